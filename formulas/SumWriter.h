#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "families/Identity.h"
#include "families/Sum.h"
#include "formulas/Sink.h"
#include "formulas/SumStyle.h"

namespace formulas {

// Where a long sum breaks: before every perLine-th term the text lineBreak, before every
// perDisplay-th (a multiple of perLine) the text displayBreak instead, before any other term
// betweenTerms; insideTerm stands inside each term before its last arguments, to keep the
// source lines of a long term short. A term of factors too wide for a line breaks before
// every factorsPerLine-th factor, and an argument too wide for a line (an expression's)
// before every monomialsPerLine-th monomial.
struct LineBreaks {
    std::uint64_t perLine = 0;  // 0: never
    std::string_view lineBreak = {};
    std::uint64_t perDisplay = 0;  // 0: never
    std::string_view displayBreak = {};
    std::string_view betweenTerms = {};
    std::string_view insideTerm = {};
    int factorsPerLine = 0;  // 0: never
    std::string_view factorBreak = {};
    int monomialsPerLine = 0;  // 0: never
    std::string_view argumentBreak = {};
};

// The pieces of the walk that a fast way writes alike: whether a number is +1 or -1 (a
// coefficient leaves it unwritten), a number's magnitude, a monomial's variables with their
// powers.
bool isUnit(const families::Rational& value);
void writeMagnitude(const families::Rational& value, const SumStyle& style, Sink& s);
void writePowers(const std::vector<families::Power>& powers, const SumStyle& style, Sink& s);

// What stands before term t > 0, its sign apart.
std::string_view termSeparator(const LineBreaks& breaks, std::uint64_t t);

// A piece written on its own, to be copied many times.
std::string rendered(void (*piece)(Sink&, std::string_view), std::string_view text);
std::string renderedVariable(const SumStyle& style, const families::Variable& variable);

// The one walk over a description that every form writes through its SumStyle: an
// argument's monomials with their signs, a function with its power and argument, a term's
// sign, coefficient and factors side by side, a sum term by term. A product's and an
// addition theorem's sums go fast ways of their own (ProductSumWriter, AdditionSumWriter),
// which must write what the term-by-term walk writes.
void writeArgument(const families::Argument& argument, const SumStyle& style, Sink& s,
                   const LineBreaks& breaks = {});
void writeFactor(const families::Factor& factor, const SumStyle& style, Sink& s,
                 const LineBreaks& breaks = {});
std::string writtenFactor(const families::Factor& factor, const SumStyle& style);
// A term with its sign: first decides whether a plus is written.
void writeTerm(const families::Term& term, bool first, const SumStyle& style, Sink& s,
               const LineBreaks& breaks = {});
// Close-set arguments take their signs as {+} and {-}, for LaTeX.
void writeSum(const families::Sum& sum, const SumStyle& style, Sink& s,
              const LineBreaks& breaks = {}, bool tightArguments = false);
void writeTermByTerm(const families::Sum& sum, const SumStyle& style, Sink& s,
                     const LineBreaks& breaks = {});

}  // namespace formulas
