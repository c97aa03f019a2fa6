#include "engine/Rules.h"

#include <utility>

#include "engine/Text.h"

namespace engine {

void uproshenie6(std::string& text) {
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
    text = std::move(out);
}

void invert1(std::string& text) {
    for (char& c : text) {
        if (c == '+') {
            c = '-';
        } else if (c == '-') {
            c = '+';
        }
    }
}

void invert2(std::string& text) {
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
}

void uproshenie1(const std::string& sum, const std::string& factor, std::string& result) {
    // Built aside, so that result may be sum or factor itself.
    std::string out;
    for (std::size_t i = 0; i < sum.size(); ++i) {
        const char c = sum[i];
        if ((c == '+' || c == '-') && i > 0 && sum[i - 1] == ')') {
            out += factor;
        }
        out.push_back(c);
    }
    out += factor;
    result = std::move(out);
}

namespace {

// Writes name1(P op1 Q1)sep name2(P op2 Q2) where Q1/Q2 are Q or its negation Q'.
void rule(const char* name, const std::string& P, const std::string& Q, bool firstIsSum,
          char between, std::string& result) {
    std::string negated = Q;
    invert1(negated);
    const std::string& first = firstIsSum ? Q : negated;
    const std::string& second = firstIsSum ? negated : Q;
    // Built aside, so that result may be P or Q itself.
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
    result = std::move(out);
}

}  // namespace

void sinus1(const std::string& P, const std::string& Q, std::string& result) {
    rule("cos", P, Q, true, '-', result);
}

void cosinus1(const std::string& P, const std::string& Q, std::string& result) {
    rule("cos", P, Q, false, '+', result);
}

void cossinus1(const std::string& P, const std::string& Q, std::string& result) {
    rule("sin", P, Q, true, '-', result);
}

void sincosinus1(const std::string& P, const std::string& Q, std::string& result) {
    rule("sin", P, Q, false, '+', result);
}

}  // namespace engine
