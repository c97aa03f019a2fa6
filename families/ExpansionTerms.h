#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "families/Identity.h"
#include "limits/Limits.h"

namespace families {

// The arithmetic of expansion's sums: products and sums of terms in the normal form, each
// sh² written ch² - 1 and each sin² 1 - cos², and what bounds them.

// Why expand stops, in a sentence.
struct ExpansionRefusal {
    std::string reason;
};

// The products of terms made so far, bounded as the reader bounds its own.
class ExpansionWork {
public:
    void add(std::size_t products) {
        done_ += static_cast<long long>(products);
        if (done_ > limits::kMaxExpressionWork) {
            throw ExpansionRefusal{"expand would make more than " +
                                   std::to_string(limits::kMaxExpressionWork) +
                                   " products of terms; the expression is too large to expand"};
        }
    }

private:
    long long done_ = 0;
};

// a·b, like terms collected; in the normal form where normal is set.
std::vector<Term> multiplied(const std::vector<Term>& a, const std::vector<Term>& b, bool normal,
                             ExpansionWork& work);
// The same, b's terms taken where a is the number 1.
std::vector<Term> multiplied(const std::vector<Term>& a, std::vector<Term>&& b, bool normal,
                             ExpansionWork& work);
// multiplied with the terms' factors as they are, one product after another: the way for
// what poweredOverRows does not take, and its reference in the tests.
std::vector<Term> multipliedTermByTerm(const std::vector<Term>& a, const std::vector<Term>& b,
                                       bool normal, ExpansionWork& work);
// a + b, or a - b where negateB is set, like terms collected.
std::vector<Term> added(const std::vector<Term>& a, const std::vector<Term>& b, bool negateB);
// Whether a term holds a function of the base.
bool holdsBase(const std::vector<Term>& terms, const Polynomial& base);
// Each term times a function of a base none of them holds (its negative where negate is set),
// appended to out: the products are as distinct as the terms, with nothing to collect or
// normalise.
void appendTimesNewFactor(const std::vector<Term>& terms, const Factor& factor, bool negate,
                          ExpansionWork& work, std::vector<Term>& out);

}  // namespace families
