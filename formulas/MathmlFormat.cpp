/*
 * Supplies the MathML markup as two constant tables: one for sums, holding fixed strings and
 * pointers to the small writers above it, and one for the frame around them, which points to the
 * first. A caller gets the second from mathmlFrame and reaches both through it. The writers put
 * their text straight into the sink they are given and keep no state.
 */
#include "formulas/MathmlFormat.h"

#include <string_view>

namespace formulas {

namespace {

void mathmlName(Sink& s, std::string_view name) {
    s.put("<mi>");
    s.put(name);
    s.put("</mi><mo>&#x2061;</mo>");  // function application
}
// The exponent sits on the name, ahead of the application sign, so the power belongs to the
// function and not to its argument.
void mathmlPower(Sink& s, std::string_view name, std::string_view exponent) {
    s.put("<msup><mi>");
    s.put(name);
    s.put("</mi><mn>");
    s.put(exponent);
    s.put("</mn></msup><mo>&#x2061;</mo>");
}
// A name's text with the markup characters escaped.
void escaped(Sink& s, std::string_view text) {
    for (const char c : text) {
        // The one-character view points at the loop's own copy, so it is valid only within this
        // pass.
        s.put(c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '&' ? "&amp;" : std::string_view(&c, 1));
    }
}
void mathmlVariable(Sink& s, const families::Variable& variable) {
    if (variable.index().empty()) {
        s.put("<mi>");
        escaped(s, variable.letter());
        s.put("</mi>");
        return;
    }
    s.put("<msub><mi>");
    escaped(s, variable.letter());
    s.put("</mi><mn>");
    escaped(s, variable.index());
    s.put("</mn></msub>");
}
// An msup takes exactly two children; mathmlVariable writes a single element, mi or msub, so it
// can be the base without an mrow around it.
void mathmlVariablePower(Sink& s, const families::Variable& variable, std::string_view exponent) {
    s.put("<msup>");
    mathmlVariable(s, variable);
    s.put("<mn>");
    s.put(exponent);
    s.put("</mn></msup>");
}
void mathmlNumber(Sink& s, std::string_view digits) {
    s.put("<mn>");
    s.put(digits);
    s.put("</mn>");
}
void mathmlRatio(Sink& s, std::string_view numerator, std::string_view denominator) {
    s.put("<mfrac><mn>");
    s.put(numerator);
    s.put("</mn><mn>");
    s.put(denominator);
    s.put("</mn></mfrac>");
}

// Opening and closing strings are halves of the same elements: overOpen leaves an mrow open that
// overClose ends, so neither can change alone.
constexpr SumStyle kMathml{.plusTerm = "<mo>+</mo>",
                           .minusTerm = "<mo>&#x2212;</mo>",
                           .firstMinus = "<mo>&#x2212;</mo>",
                           .plusArgument = "<mo>+</mo>",
                           .minusArgument = "<mo>&#x2212;</mo>",
                           .open = "<mo>(</mo>",
                           .close = "<mo>)</mo>",
                           .timesName = "<mo>&#x2062;</mo>",  // invisible times
                           .timesVariable = "<mo>&#x2062;</mo>",
                           .name = mathmlName,
                           .variable = mathmlVariable,
                           .number = mathmlNumber,
                           .timesFactor = "<mo>&#x2062;</mo>",
                           .beforeSum = "<mo>&#x2062;</mo>",
                           .poweredName = mathmlPower,
                           .ratio = mathmlRatio,
                           .variablePower = mathmlVariablePower,
                           .overOpen = "<mo>/</mo><mrow><mo>(</mo>",
                           .overClose = "<mo>)</mo></mrow>"};

constexpr FrameStyle kMathmlFrame{
    .sum = &kMathml,
    .fractionOpen = "<mfrac><mn>1</mn><mn>",
    .fractionClose = "</mn></mfrac><mo>&#x2062;</mo>",
    .open = "<mrow><mo>(</mo>",
    .close = "<mo>)</mo></mrow>",
    .aloneOpen = "<mrow>",
    .aloneClose = "</mrow>",
    .quotientOpen = "<mfrac><mrow>",
    .quotientBar = "</mrow><mrow>",
    .quotientClose = "</mrow></mfrac>",
    .singleOpen = "<mrow>",
    .singleClose = "</mrow>",
    .wholeOpen = "<math xmlns=\"http://www.w3.org/1998/Math/MathML\" display=\"block\">",
    .wholeClose = "</math>",
    .bothOpen = "<mrow>",
    .bothClose = "</mrow>",
    .leftBetween = "<mo>&#x2062;</mo>",
    .equals = "<mo>=</mo>",
    .integralOpen = "<mo>&#x222B;</mo><mrow><mo>(</mo>",
    .integralClose = "<mo>)</mo></mrow><mo>&#x2062;</mo><mi>d</mi>"};

}  // namespace

const FrameStyle& mathmlFrame() {
    return kMathmlFrame;
}

}  // namespace formulas
