#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ProductTerms.h"
#include "families/ProductSum.h"
#include "formulas/Formula.h"
#include "formulas/Sink.h"
#include "formulas/SumStyle.h"

namespace formulas {

inline bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
inline bool isLetter(char c) {
    return c >= 'a' && c <= 'z';
}

// The one walk over a sum that every form writes through its SumStyle: signs outside
// parentheses separate terms, a number before a name or x multiplies it, x followed by
// digits is a subscripted variable, letters are a function's display name.
void writeSumText(std::string_view text, const SumStyle& style, Sink& s);

// Where a long sum breaks: before every perLine-th term the text lineBreak, before every
// perDisplay-th (a multiple of perLine) the text displayBreak instead, before any other term
// betweenTerms; insideTerm stands inside each term before its last arguments, to keep the
// source lines of a long term short. A term of factors too wide for a line breaks before
// every factorsPerLine-th factor.
struct LineBreaks {
    std::uint64_t perLine = 0;  // 0: never
    std::string_view lineBreak = {};
    std::uint64_t perDisplay = 0;  // 0: never
    std::string_view displayBreak = {};
    std::string_view betweenTerms = {};
    std::string_view insideTerm = {};
    int factorsPerLine = 0;  // 0: never
    std::string_view factorBreak = {};
};

// What stands before term t > 0, its sign apart.
std::string_view termSeparator(const LineBreaks& breaks, std::uint64_t t);

// A product's sum term by term from its factors, without the megabytes of its text: the
// same pieces writeSumText would write from the product's display text. Close-set
// arguments take their signs as {+} and {-}, for LaTeX.
void writeProductSum(const engine::ProductTerms& terms, const SumStyle& style, Sink& s,
                     const LineBreaks& breaks = {}, bool tightArguments = false);
// The same for a product of the families, hyperbolic or circular: the same shape of terms,
// its own function and signs.
void writeProductSum(const families::ProductSum& terms, const SumStyle& style, Sink& s,
                     const LineBreaks& breaks = {}, bool tightArguments = false);

// The sum of a product or power without its parentheses; a formula of the families from
// its description (DescribedSum).
void writeSum(const Formula& f, const SumStyle& style, Sink& s);

// Whether the formula is 1 over its coefficient beside its sum.
bool hasFraction(const Formula& f);
// Whether a factor stands in front of the sum's parentheses: sin(x) (4cos^2(x)-1).
bool hasCommonFactor(const Formula& f);
void writeCommonFactor(const Formula& f, const SumStyle& style, Sink& s);

// A piece written on its own, to be copied many times.
std::string rendered(void (*piece)(Sink&, std::string_view), std::string_view text);

}  // namespace formulas
