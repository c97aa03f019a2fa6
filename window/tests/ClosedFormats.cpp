/*
 * Builds plain texts of sums, products and quotients and derives from them what their LaTeX and
 * MathML copies should contain. Both derivations first try to split off a coefficient, then a
 * quotient, and otherwise take the text whole. The split parts are views into the caller's string,
 * so they are used only while it lives.
 */
#include "window/tests/ClosedFormats.h"

#include <cctype>
#include <cstddef>
#include <string_view>

namespace closed {

namespace {

// "1/C (S)" as C and S (with its parentheses); nothing for another text.
bool splitCoefficient(std::string_view plain, std::string_view& coefficient,
                      std::string_view& sum) {
    if (plain.substr(0, 2) != "1/") {
        return false;
    }
    // The first space ends the coefficient, so a text that starts with "1/" must have one: "1/8
    // (S)" gives "8" and "(S)".
    const std::size_t space = plain.find(' ');
    coefficient = plain.substr(2, space - 2);
    sum = plain.substr(space + 1);
    return true;
}

// "(N)/(D)" as N and D.
bool splitQuotient(std::string_view plain, std::string_view& numerator,
                   std::string_view& denominator) {
    const std::size_t bar = plain.find(")/(");
    if (bar == std::string_view::npos) {
        return false;
    }
    numerator = plain.substr(1, bar - 1);
    // Skips ")/(" and drops the last parenthesis: in "(a)/(b)" the bar is at 2, so one character
    // is taken from 5.
    denominator = plain.substr(bar + 3, plain.size() - bar - 4);
    return true;
}

std::string latexTerms(std::string_view sum) {
    std::string out;
    // No step in the header, because each branch moves i past what it has read. "2sh(x12)" becomes
    // "2\operatorname{sh}(x_{12})", and an x without digits stays bare.
    for (std::size_t i = 0; i < sum.size();) {
        // The cast matters: a negative char passed to isalpha is undefined behaviour.
        if (!std::isalpha(static_cast<unsigned char>(sum[i]))) {
            out += sum[i++];
            continue;
        }
        std::size_t end = i;
        while (end < sum.size() && std::isalpha(static_cast<unsigned char>(sum[end]))) {
            ++end;
        }
        const std::string_view word = sum.substr(i, end - i);
        if (word == "x") {
            std::size_t digits = end;
            while (digits < sum.size() && std::isdigit(static_cast<unsigned char>(sum[digits]))) {
                ++digits;
            }
            out += "x";
            if (digits > end) {
                out += "_{" + std::string(sum.substr(end, digits - end)) + "}";
            }
            i = digits;
            continue;
        }
        out += "\\operatorname{" + std::string(word) + "}";
        i = end;
    }
    return out;
}

}  // namespace

std::string quotientText(bool th, int n) {
    const std::string name = th ? "th" : "cth", other = th ? "cth" : "th";
    if (n == 1) {
        return name + "(x1)";
    }
    return "(" + name + "(x1)+" + name + "(x2))/(" + other + "(x1)+" + other + "(x2))";
}

std::string plainText(const std::string& coefficient, const std::string& sum) {
    return coefficient == "1" ? sum : "1/" + coefficient + " " + sum;
}

std::string latexOf(const std::string& plain) {
    std::string_view a, b;
    if (splitCoefficient(plain, a, b)) {
        // The sum's own parentheses are cut off, since \left( and \right) take their place.
        return "\\frac{1}{" + std::string(a) + "}\\left(" + latexTerms(b.substr(1, b.size() - 2)) +
               "\\right)";
    }
    if (splitQuotient(plain, a, b)) {
        return "\\frac{" + latexTerms(a) + "}{" + latexTerms(b) + "}";
    }
    return latexTerms(plain);
}

std::string mathmlTokensOf(const std::string& plain) {
    std::string_view a, b;
    if (splitCoefficient(plain, a, b)) {
        // Here the sum keeps its parentheses: "1/2 (S)" gives "12(S)".
        return "1" + std::string(a) + std::string(b);
    }
    if (splitQuotient(plain, a, b)) {
        return std::string(a) + std::string(b);
    }
    return plain;
}

}  // namespace closed
