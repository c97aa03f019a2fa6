#include "engine/Rules.h"

#include <utility>

#include "engine/Text.h"

namespace engine {

std::string toDisplayNames(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    const long long length = static_cast<long long>(text.size());
    long long i = 1;
    while (i <= length) {
        const int c = charAt(text, i);
        if (c == 'i' || c == 'o') {
            out.push_back('h');
            i += 2;
        }
        // The character at the advanced position is copied unexamined; past the end there
        // is none to copy.
        if (i <= length) {
            out.push_back(text[static_cast<std::size_t>(i - 1)]);
        }
        ++i;
    }
    return out;
}

std::string swapSigns(std::string_view in) {
    std::string text(in);
    for (char& c : text) {
        if (c == '+') {
            c = '-';
        } else if (c == '-') {
            c = '+';
        }
    }
    return text;
}

std::string swapSignsBeforeNames(std::string_view in) {
    std::string text(in);
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i] == 'c' || text[i] == 's') {
            char& sign = text[i - 1];
            if (sign == '+') {
                sign = '-';
            } else if (sign == '-') {
                sign = '+';
            }
        }
    }
    return text;
}

std::string multiplyTerms(std::string_view sum, std::string_view factor) {
    std::string out;
    for (std::size_t i = 0; i < sum.size(); ++i) {
        const char c = sum[i];
        if ((c == '+' || c == '-') && i > 0 && sum[i - 1] == ')') {
            out += factor;
        }
        out.push_back(c);
    }
    out += factor;
    return out;
}

namespace {

// Writes name1(P op1 Q1)sep name2(P op2 Q2) where Q1/Q2 are Q or its negation Q'.
std::string rule(const char* name, std::string_view P, std::string_view Q, bool firstIsSum,
                 char between) {
    const std::string negated = swapSigns(Q);
    const std::string_view first = firstIsSum ? Q : std::string_view(negated);
    const std::string_view second = firstIsSum ? std::string_view(negated) : Q;
    std::string out;
    out.reserve(2 * (P.size() + Q.size()) + 12);
    out += name;
    out += '(';
    out += P;
    out += firstIsSum ? '+' : '-';
    out += first;
    out += ')';
    out += between;
    out += name;
    out += '(';
    out += P;
    out += firstIsSum ? '-' : '+';
    out += second;
    out += ')';
    return out;
}

}  // namespace

std::string sinTimesSin(std::string_view P, std::string_view Q) {
    return rule("cos", P, Q, true, '-');
}

std::string cosTimesCos(std::string_view P, std::string_view Q) {
    return rule("cos", P, Q, false, '+');
}

std::string cosTimesSin(std::string_view P, std::string_view Q) {
    return rule("sin", P, Q, true, '-');
}

std::string sinTimesCos(std::string_view P, std::string_view Q) {
    return rule("sin", P, Q, false, '+');
}

}  // namespace engine
