/*
 * Picks the function and its reciprocal from kind; th with n 2 gives "th(x1)+th(x2)" over
 * "cth(x1)+cth(x2)".
 */
#include "engine/Quotient.h"

namespace engine {

Quotient quotient(QuotientKind kind, long long n) {
    const std::string name = kind == QuotientKind::Th ? "th" : "cth";
    const std::string reciprocal = kind == QuotientKind::Th ? "cth" : "th";
    if (n == 1) {
        return {name + "(x1)", {}};
    }
    return {name + "(x1)+" + name + "(x2)", reciprocal + "(x1)+" + reciprocal + "(x2)"};
}

}  // namespace engine
