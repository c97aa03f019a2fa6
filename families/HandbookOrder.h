#pragma once

#include <optional>
#include <vector>

#include "families/Identity.h"

namespace families {

// The terms put in the order in which the handbooks write a sum of products of sh and ch (sin and
// cos): fewer sines first (ch x ch y before sh x sh y), the sines on earlier arguments first (sh x
// ch y before ch x sh y), a higher degree first (8 cos^4 x - 8 cos^2 x + 1), numbers last. Sums
// with th, cth, tg or ctg go by rising degree: tg a + tg b - tg a tg b tg c.
// The order's rows of whole numbers (handbookPermutation) where they take the sum, else
// sortInHandbookOrderByTerms, which compares the terms themselves.
void sortInHandbookOrder(std::vector<Term>& terms);
void sortInHandbookOrderByTerms(std::vector<Term>& terms);

// The one sine, to the first power, that every one of two or more terms holds, taken out of
// them: sh 3x = sh x (4 ch^2 x - 1), as the multiple angles write it.
std::optional<Factor> takeCommonSine(std::vector<Term>& terms);

}  // namespace families
