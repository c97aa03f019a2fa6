#include "engine/reference/ReferenceExpansion.h"

#include "engine/Rules.h"
#include "engine/Text.h"

namespace engine::reference {

namespace {

// Position of the first c at or after from, or 0 when there is none.
long long findFrom(std::string_view text, char c, long long from) {
    if (from < 1) {
        from = 1;
    }
    const auto found = text.find(c, static_cast<std::size_t>(from - 1));
    return found == std::string_view::npos ? 0 : static_cast<long long>(found) + 1;
}

using Rule = std::string (*)(std::string_view, std::string_view);

Rule ruleFor(int first, int second) {
    if (first == 's') {
        return second == 's' ? sinTimesSin : sinTimesCos;
    }
    return second == 's' ? cosTimesSin : cosTimesCos;
}

}  // namespace

std::string expandProduct(HyperbolicFunction kind, int n) {
    if (n < 1 || n > kMaxFactors) {
        return {};
    }
    const char* name = kind == HyperbolicFunction::Sh ? "sin" : "cos";
    if (n == 1) {
        return std::string(name) + "(x1)";
    }

    std::string W;
    for (int k = 1; k <= n; ++k) {
        W += name;
        W += "(x";
        W += std::to_string(k);
        W += ')';
    }
    std::string R;
    R.reserve(std::size_t{1} << (n + 6));

    std::string result;
    for (;;) {
        const long long L = static_cast<long long>(W.size());
        if (charAt(W, 1) != '(') {
            // A leading function term: combine it with the next factor of its product.
            const long long e = findFrom(W, ')', 1);
            const long long f = findFrom(W, ')', e + 5);
            if (e == 0 || f == 0) {
                R += W;  // not reached for the products built above
                break;
            }
            const std::string_view P = slice(W, 5, e - 1);
            const std::string_view Q = slice(W, e + 5, f - 1);
            std::string T = "(" + ruleFor(charAt(W, 1), charAt(W, e + 1))(P, Q) + ")";
            if (!R.empty() && R.back() == '-') {
                T = swapSignsBeforeNames(T);
            }
            T.append(slice(W, f + 1, L));
            W = std::move(T);
            continue;
        }

        // A leading group: find the ")" that closes it.
        long long g = 2;
        for (int depth = 1; g <= L; ++g) {
            const int c = charAt(W, g);
            depth += c == '(' ? 1 : c == ')' ? -1 : 0;
            if (depth == 0) {
                break;
            }
        }
        const std::string_view G = slice(W, 2, g - 1);
        if (g >= L) {
            R += G;
            break;
        }
        const int next = charAt(W, g + 1);
        if (next == '+' || next == '-') {
            // A finished pair of terms.
            R += G;
            R.push_back(static_cast<char>(next));
            W.erase(0, static_cast<std::size_t>(g + 1));
            continue;
        }
        // Factors follow the group: multiply them into each of its terms.
        long long h = g + 1;
        for (int depth = 0; h <= L; ++h) {
            const int c = charAt(W, h);
            if (depth == 0 && (c == '+' || c == '-')) {
                break;
            }
            depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        }
        result = multiplyTerms(G, slice(W, g + 1, h - 1));
        result.append(slice(W, h, L));
        W = std::move(result);
    }
    return R;
}

}  // namespace engine::reference
