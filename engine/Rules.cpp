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
    char* written = out.data();
    const char* read = text.data();
    const char* const end = read + text.size();
    const char* nextI = nextOf(read, end, 'i');
    const char* nextO = nextOf(read, end, 'o');
    for (;;) {
        const char* const nameAt = nextI < nextO ? nextI : nextO;
        std::memcpy(written, read, static_cast<std::size_t>(nameAt - read));
        written += nameAt - read;
        if (end - nameAt <= 2) {
            if (nameAt < end) {
                *written++ = 'h';
            }
            break;
        }
        *written++ = 'h';
        *written++ = nameAt[2];
        read = nameAt + 3;
        if (nextI < read) {
            nextI = nextOf(read, end, 'i');
        }
        if (nextO < read) {
            nextO = nextOf(read, end, 'o');
        }
    }
    out.resize(static_cast<std::size_t>(written - out.data()));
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

// Writes name(left op1 right1) between name(left op2 right2), where right1 and right2 are
// the right argument or its negation.
std::string rule(const char* name, std::string_view leftArgument, std::string_view rightArgument,
                 bool firstIsSum, char between) {
    const std::string negatedRight = swapSigns(rightArgument);
    const std::string_view rightInFirst =
        firstIsSum ? rightArgument : std::string_view(negatedRight);
    const std::string_view rightInSecond =
        firstIsSum ? std::string_view(negatedRight) : rightArgument;
    std::string out;
    out.reserve(2 * (leftArgument.size() + rightArgument.size()) + 12);
    out += name;
    out += '(';
    out += leftArgument;
    out += firstIsSum ? '+' : '-';
    out += rightInFirst;
    out += ')';
    out += between;
    out += name;
    out += '(';
    out += leftArgument;
    out += firstIsSum ? '-' : '+';
    out += rightInSecond;
    out += ')';
    return out;
}

}  // namespace

std::string sinTimesSin(std::string_view leftArgument, std::string_view rightArgument) {
    return rule("cos", leftArgument, rightArgument, true, '-');
}

std::string cosTimesCos(std::string_view leftArgument, std::string_view rightArgument) {
    return rule("cos", leftArgument, rightArgument, false, '+');
}

std::string cosTimesSin(std::string_view leftArgument, std::string_view rightArgument) {
    return rule("sin", leftArgument, rightArgument, true, '-');
}

std::string sinTimesCos(std::string_view leftArgument, std::string_view rightArgument) {
    return rule("sin", leftArgument, rightArgument, false, '+');
}

}  // namespace engine
