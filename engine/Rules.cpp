#include "engine/Rules.h"

#include <cstring>
#include <utility>

#include "engine/Text.h"

namespace engine {

namespace {

// The first c in [from, end), or end.
const char* nextOf(const char* from, const char* end, char c) {
    const void* found = std::memchr(from, c, static_cast<std::size_t>(end - from));
    return found ? static_cast<const char*>(found) : end;
}

}  // namespace

// An "i" or "o" becomes "h", the character after it is dropped and the one after that is
// copied without being looked at; the runs in between are copied whole. The next "i" and
// the next "o" are each searched for only once the position has passed them. The text
// never grows, so the result is written into place and cut to length.
std::string toDisplayNames(std::string_view text) {
    if (text.empty()) {
        return {};  // an empty view may hold no address to search from
    }
    std::string out(text.size(), '\0');
    char* w = out.data();
    const char* p = text.data();
    const char* const end = p + text.size();
    const char* nextI = nextOf(p, end, 'i');
    const char* nextO = nextOf(p, end, 'o');
    for (;;) {
        const char* const q = nextI < nextO ? nextI : nextO;
        std::memcpy(w, p, static_cast<std::size_t>(q - p));
        w += q - p;
        if (end - q <= 2) {
            if (q < end) {
                *w++ = 'h';
            }
            break;
        }
        *w++ = 'h';
        *w++ = q[2];
        p = q + 3;
        if (nextI < p) {
            nextI = nextOf(p, end, 'i');
        }
        if (nextO < p) {
            nextO = nextOf(p, end, 'o');
        }
    }
    out.resize(static_cast<std::size_t>(w - out.data()));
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
