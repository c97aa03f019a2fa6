/*
 * Expands a product of n equal functions by rewriting one working text until it is used up. A
 * leading pair of functions is replaced by a bracketed sum built with the product-to-sum rules,
 * factors behind a bracket are multiplied into its terms, and a bracket with no factors left moves
 * to the result. The sign of a bracket's first term is the last character already in the result,
 * so text has to leave the front of the work in order.
 */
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
    // A start past the end finds nothing and gives 0, which the caller relies on when firstClose +
    // 5 runs off the text.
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

std::string expandProduct(HyperbolicFunction function, int n) {
    if (n < 1 || n > limits::kMaxExpansionFactors) {
        return {};
    }
    const char* name = function == HyperbolicFunction::Sh ? "sin" : "cos";
    if (n == 1) {
        return std::string(name) + "(x1)";
    }

    std::string work;
    for (int k = 1; k <= n; ++k) {
        work += name;
        work += "(x";
        work += std::to_string(k);
        work += ')';
    }
    std::string done;
    // Room of 128 characters for each of the 2^(n-1) terms; with n = 12 a term and its sign take
    // 44.
    done.reserve(std::size_t{1} << (n + 6));

    std::string multiplied;
    for (;;) {
        const long long workLength = static_cast<long long>(work.size());
        if (charAt(work, 1) != '(') {
            // A leading function term: combine it with the next factor of its product.
            const long long firstClose = findFrom(work, ')', 1);
            const long long secondClose = findFrom(work, ')', firstClose + 5);
            if (firstClose == 0 || secondClose == 0) {
                done += work;  // not reached for the products built above
                break;
            }
            const std::string_view firstArgument = slice(work, 5, firstClose - 1);
            const std::string_view secondArgument = slice(work, firstClose + 5, secondClose - 1);
            const Rule combine = ruleFor(charAt(work, 1), charAt(work, firstClose + 1));
            std::string combined = "(" + combine(firstArgument, secondArgument) + ")";
            // With "-" already at the end of done, a bracket (A-B) has to come out as -A+B: that
            // "-" serves A, and the sign before B is turned here.
            if (!done.empty() && done.back() == '-') {
                combined = swapSignsBeforeNames(combined);
            }
            combined.append(slice(work, secondClose + 1, workLength));
            work = std::move(combined);
            continue;
        }

        // A leading group: find the ")" that closes it.
        long long groupClose = 2;
        for (int depth = 1; groupClose <= workLength; ++groupClose) {
            const int c = charAt(work, groupClose);
            depth += c == '(' ? 1 : c == ')' ? -1 : 0;
            if (depth == 0) {
                break;
            }
        }
        const std::string_view group = slice(work, 2, groupClose - 1);
        if (groupClose >= workLength) {
            done += group;
            break;
        }
        const int next = charAt(work, groupClose + 1);
        if (next == '+' || next == '-') {
            // A finished pair of terms.
            done += group;
            done.push_back(static_cast<char>(next));
            // group is a view into work, so it had to be copied to done before this erase.
            work.erase(0, static_cast<std::size_t>(groupClose + 1));
            continue;
        }
        // Factors follow the group: multiply them into each of its terms.
        long long factorsEnd = groupClose + 1;
        for (int depth = 0; factorsEnd <= workLength; ++factorsEnd) {
            const int c = charAt(work, factorsEnd);
            // Signs inside argument lists stay with the factors: in
            // "sin(x4)-cos(x1-x2)sin(x3)sin(x4)" the first "-" ends them, leaving "sin(x4)".
            if (depth == 0 && (c == '+' || c == '-')) {
                break;
            }
            depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        }
        multiplied = multiplyTerms(group, slice(work, groupClose + 1, factorsEnd - 1));
        multiplied.append(slice(work, factorsEnd, workLength));
        work = std::move(multiplied);
    }
    return done;
}

}  // namespace engine::reference
