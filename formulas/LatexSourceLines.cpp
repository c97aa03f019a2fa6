/*
 * Cuts a stream of LaTeX into source lines of limited length. Characters gather in line_ across
 * calls, and one too many sends the part before a break point to out_ and keeps the rest.
 */
#include "formulas/LatexSourceLines.h"

namespace formulas {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

// Reads the character before, so at must be 1 or more.
bool LatexSourceLines::breaksBefore(std::size_t at) const {
    const char c = line_[at];
    // Not inside \\, whose second backslash would start a control word of its own.
    return (c == '\\' && line_[at - 1] != '\\') || c == '+' || c == '-';
}

// A command or sign wins over a later place between digits: with a limit of 100, a + at 90 and
// digits at 95 and 96, the cut is at 90. 0 means no place yet, and the line grows.
std::size_t LatexSourceLines::breakPoint() const {
    std::size_t betweenDigits = 0;
    for (std::size_t at = kLongest; at > 0; --at) {
        if (breaksBefore(at)) {
            return at;
        }
        if (betweenDigits == 0 && isDigit(line_[at - 1]) && isDigit(line_[at])) {
            betweenDigits = at;
        }
    }
    // Past the longest, the first place that comes.
    const std::size_t last = line_.size() - 1;
    const bool atLast = breaksBefore(last) || (isDigit(line_[last - 1]) && isDigit(line_[last]));
    return betweenDigits == 0 && atLast ? last : betweenDigits;
}

void LatexSourceLines::operator()(std::string_view piece) {
    for (const char c : piece) {
        if (c == '\n') {
            out_.put(line_);
            out_.put('\n');
            line_.clear();
            continue;
        }
        line_.push_back(c);
        if (line_.size() <= kLongest) {
            continue;
        }
        if (const std::size_t at = breakPoint(); at > 0) {
            out_.put(std::string_view(line_).substr(0, at));
            out_.put('\n');
            line_.erase(0, at);
        }
    }
}

// Call it last, after the Sink that feeds this is flushed; it writes the rest without a newline.
void LatexSourceLines::finish() {
    out_.put(line_);
    line_.clear();
}

}  // namespace formulas
