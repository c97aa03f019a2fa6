#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "formulas/Sink.h"

namespace formulas {

// The display's source handed on in lines of at most kLongest characters: a longer line (an
// expression's term of sixteen factors, a coefficient of sixty digits) is broken before a
// control sequence or a sign, else between two digits, where math mode reads a line's end as
// nothing. A line with no such place within kLongest breaks at the first that comes.
class LatexSourceLines {
public:
    static constexpr std::size_t kLongest = 100;

    explicit LatexSourceLines(Sink& out) : out_(out) {}

    void operator()(std::string_view piece);
    // Hands on the last line.
    void finish();

private:
    // Whether the current line may break before its character at.
    bool breaksBefore(std::size_t at) const;
    // Where the current line breaks: the last place within kLongest, or past it the first
    // that comes; 0 for none yet.
    std::size_t breakPoint() const;

    Sink& out_;
    std::string line_;
};

}  // namespace formulas
