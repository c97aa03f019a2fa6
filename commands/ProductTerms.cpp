/*
 * Turns a list of sh and ch factors into a bit mask and a result function, from which the signs of
 * each term follow by bit tests, and writes the expanded sum from them.
 */
#include "commands/ProductTerms.h"

#include <utility>

namespace commands {

ProductTerms::ProductTerms(std::vector<engine::Kind> kinds) : kinds_(std::move(kinds)) {
    const int n = factors();
    int sh = 0;
    for (int j = 1; j <= n; ++j) {
        if (kinds_[static_cast<std::size_t>(j - 1)] == engine::Kind::Sin) {
            ++sh;
            // x1 never has a sign in front, so factor 1 counts for the parity but gets no bit:
            // sh·ch·sh has mask 01.
            if (j >= 2) {
                shMask_ |= std::uint64_t{1} << (n - j);
            }
        }
    }
    function_ = sh % 2 == 1 ? engine::Kind::Sin : engine::Kind::Cos;
}

std::string ProductTerms::internalText() const {
    const int n = factors();
    const char* name = function_ == engine::Kind::Sin ? "sin(" : "cos(";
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
    std::string out;
    out.reserve(static_cast<std::size_t>(count()) * (term.size() + 1));
    for (std::uint64_t t = 0; t < count(); ++t) {
        for (int j = 2; j <= n; ++j) {
            // Overwrites the sign characters in place; for sh·ch, term 0 gives sin(x1-x2) and term
            // 1 sin(x1+x2).
            term[signAt[static_cast<std::size_t>(j)]] = argumentMinus(t, j) ? '-' : '+';
        }
        if (t > 0) {
            out.push_back(termMinus(t) ? '-' : '+');
        }
        out += term;
    }
    return out;
}

}  // namespace commands
