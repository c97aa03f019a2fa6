/*
 * Writes an expanded product as one flat text. The constructor condenses the factor kinds into a
 * sign mask and the resulting function, and internalText then resets the signs in a single term
 * buffer for each term number and copies it out.
 */
#include "engine/ProductTerms.h"

#include <cstring>
#include <utility>

namespace engine {

ProductTerms::ProductTerms(std::vector<HyperbolicFunction> kinds) : kinds_(std::move(kinds)) {
    const int n = factors();
    int sh = 0;
    for (int j = 1; j <= n; ++j) {
        if (kinds_[static_cast<std::size_t>(j - 1)] == HyperbolicFunction::Sh) {
            ++sh;
            // Factor 1 gets no bit, as x1 carries no sign; with n = 3, factors 2 and 3 take bits 1
            // and 0.
            if (j >= 2) {
                shMask_ |= std::uint64_t{1} << (n - j);
            }
        }
    }
    function_ = sh % 2 == 1 ? HyperbolicFunction::Sh : HyperbolicFunction::Ch;
}

std::string ProductTerms::internalText() const {
    const int n = factors();
    const char* name = function_ == HyperbolicFunction::Sh ? "sin(" : "cos(";
    // Every term has the same length; only the signs differ.
    std::string term = name;
    std::vector<std::size_t> signAt(static_cast<std::size_t>(n) + 1, 0);
    term += "x1";
    for (int j = 2; j <= n; ++j) {
        signAt[static_cast<std::size_t>(j)] = term.size();
        term += '+';
        term += 'x';
        term += std::to_string(j);
    }
    term += ')';
    const std::size_t width = term.size();
    // The first term has no sign in front, hence the -1: two factors give 2 * (10 + 1) - 1 = 21
    // characters.
    std::string out(static_cast<std::size_t>(count()) * (width + 1) - 1, '\0');
    char* at = out.data();
    for (std::uint64_t t = 0; t < count(); ++t) {
        if (t > 0) {
            *at++ = termMinus(t) ? '-' : '+';
        }
        for (int j = 2; j <= n; ++j) {
            term[signAt[static_cast<std::size_t>(j)]] = argumentMinus(t, j) ? '-' : '+';
        }
        std::memcpy(at, term.data(), width);
        at += width;
    }
    return out;
}

}  // namespace engine
