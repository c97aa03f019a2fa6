#include "engine/Expansion.h"

#include <bit>
#include <cstring>
#include <vector>

namespace engine {

// The rewriting (engine::literal::expandProduct) always ends in the same sum: one term per
// choice of the signs of x2..xn, x2 changing slowest and xn fastest. A sine product has "+"
// first and each term the sign of its number of minuses; a cosine product has "-" first and
// every term "+". The name is cos, except for an odd number of sines. This writes that sum
// directly: one term written once, then copied with its signs set for each choice.
std::string expandProduct(Kind kind, int n) {
    if (n < 1 || n > kMaxFactors) {
        return {};
    }
    const bool sine = kind == Kind::Sin;
    const char* name = !sine || n % 2 == 0 ? "cos(" : "sin(";

    std::string term = name;
    term += "x1";
    std::vector<std::size_t> signAt;  // the sign in front of x2..xn
    for (int v = 2; v <= n; ++v) {
        signAt.push_back(term.size());
        term += '+';
        term += 'x';
        term += std::to_string(v);
    }
    term += ')';

    const std::size_t terms = std::size_t{1} << (n - 1);
    const std::size_t width = term.size();
    std::string out(terms * width + terms - 1, '\0');
    char* at = out.data();
    for (std::size_t k = 0; k < terms; ++k) {
        if (k > 0) {
            *at++ = !sine || std::popcount(k) % 2 == 0 ? '+' : '-';
        }
        for (int v = 2; v <= n; ++v) {
            const bool bit = (k >> (n - v)) & 1;
            term[signAt[static_cast<std::size_t>(v - 2)]] = bit == sine ? '-' : '+';
        }
        std::memcpy(at, term.data(), width);
        at += width;
    }
    return out;
}

}  // namespace engine
