/*
 * Multiplies and orders power lists by walking two of them side by side. Both functions rely on
 * each list being in variable order with no variable twice, and the product keeps that form.
 */
#include "families/Monomial.h"

namespace families {

std::vector<Power> multiplyPowers(const std::vector<Power>& a, const std::vector<Power>& b) {
    std::vector<Power> product;
    product.reserve(a.size() + b.size());
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() || j < b.size()) {
        // The size tests come first, so a list that is used up is never read and the rest of the
        // other follows.
        if (j == b.size() || (i < a.size() && a[i].variable < b[j].variable)) {
            product.push_back(a[i++]);
        } else if (i == a.size() || b[j].variable < a[i].variable) {
            product.push_back(b[j++]);
        } else {
            const int exponent = a[i].exponent + b[j].exponent;
            // x²·y times x^-2 leaves just y.
            if (exponent != 0) {
                product.push_back({a[i].variable, exponent});
            }
            ++i;
            ++j;
        }
    }
    return product;
}

std::weak_ordering monomialOrder(const std::vector<Power>& a, const std::vector<Power>& b) {
    for (std::size_t k = 0; k < a.size() && k < b.size(); ++k) {
        if (a[k].variable != b[k].variable) {
            return a[k].variable < b[k].variable ? std::weak_ordering::less
                                                 : std::weak_ordering::greater;
        }
        if (a[k].exponent != b[k].exponent) {
            // Reversed on purpose: the higher power counts as less, so x² stands before x.
            return a[k].exponent > b[k].exponent ? std::weak_ordering::less
                                                 : std::weak_ordering::greater;
        }
    }
    // A monomial that goes on has more variables than one that ends here: x·y before x.
    return b.size() <=> a.size();
}

}  // namespace families
