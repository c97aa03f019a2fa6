/*
 * Copies a held term's coefficient and factors into the Term the caller supplies.
 */
#include "families/ListedSum.h"

namespace families {

void ListedSum::term(std::uint64_t index, Term& out) const {
    const Term& t = terms_[index];
    out.coefficient = t.coefficient;
    out.factors.assign(t.factors.begin(), t.factors.end());
}

}  // namespace families
