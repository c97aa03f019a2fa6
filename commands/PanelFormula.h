#pragma once

#include <string>
#include <string_view>

#include "engine/ProductExpansion.h"
#include "engine/Quotient.h"
#include "families/Identity.h"

namespace commands {

// A formula as a panel draws it, in the texts of the window's rewriting: a product or power
// is the fraction 1 over the coefficient beside the sum, which stands in parentheses unless
// n is 1; a quotient is the numerator over the denominator. Beside the texts, the same
// identity as the families describe it, which the panel's menu copies in every format.
struct PanelFormula {
    std::string coefficient;  // "1": no fraction; empty for a quotient
    std::string sum;          // display names; the numerator of a quotient
    std::string denominator;  // a quotient's; empty for one factor
    std::string internal;     // a product's or power's sum as the engine holds it
    long long factors = 0;    // n
    engine::QuotientKind quotientKind = engine::QuotientKind::Th;
    families::Identity identity;
};

// The product of n sh or ch, 1 <= n <= the window's largest, as the sh and ch buttons draw it.
PanelFormula productPanelFormula(engine::HyperbolicFunction function, int n);
// The quotient of n th or cth (n 1 or 2).
PanelFormula quotientPanelFormula(engine::QuotientKind kind, long long n);
// The power of n factors from their expanded product, as the power buttons reduce it.
PanelFormula powerPanelFormula(engine::HyperbolicFunction function, std::string_view expanded,
                               long long n);

}  // namespace commands
