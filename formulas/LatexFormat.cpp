/*
 * Supplies the LaTeX spelling of formulas as two constant tables of strings and functions, one for
 * the terms of a sum and one for the frame around it. The functions put their text straight into
 * the Sink they are given. The frame points to the sum table, and its left side joins the same
 * pieces that the display spreads over lines.
 */
#include "formulas/LatexFormat.h"

#include <string>
#include <vector>

#include "families/GreekLetter.h"
#include "formulas/LatexLeftSide.h"

namespace formulas {

namespace {

// sin and cos have LaTeX's own operators; sh, ch, th, cth, tg and ctg are named.
void latexName(Sink& s, std::string_view name) {
    if (name == "sin" || name == "cos") {
        s.put('\\');
        s.put(name);
        return;
    }
    s.put("\\operatorname{");
    s.put(name);
    s.put('}');
}

// The exponent goes on the name, as in \sin^{2}; its braces keep 12 whole, as TeX would raise only
// the 1 without them.
void latexPower(Sink& s, std::string_view name, std::string_view exponent) {
    latexName(s, name);
    s.put("^{");
    s.put(exponent);
    s.put('}');
}

// A Greek letter by its command, braced so that a letter after it stays apart: {\omega}t.
void latexVariable(Sink& s, const families::Variable& variable) {
    if (const families::GreekLetter* greek = families::greekLetterOf(variable.letter())) {
        s.put('{');
        s.put(greek->latex);
        s.put('}');
    } else {
        s.put(variable.letter());
    }
    if (!variable.index().empty()) {
        s.put("_{");
        s.put(variable.index());
        s.put('}');
    }
}

void latexRatio(Sink& s, std::string_view numerator, std::string_view denominator) {
    s.put("\\tfrac{");
    s.put(numerator);
    s.put("}{");
    s.put(denominator);
    s.put('}');
}

// The exponent follows any subscript: x with index 1 and exponent 2 gives x_{1}^{2}.
void latexExponent(Sink& s, const families::Variable& variable, std::string_view exponent) {
    latexVariable(s, variable);
    s.put("^{");
    s.put(exponent);
    s.put('}');
}

void latexLeftSide(const families::Identity& identity, Sink& s) {
    for (const std::string& piece : latexLeftSidePieces(identity)) {
        s.put(piece);
    }
}

// leftName cuts the last three characters off a factor written with the argument x, so open and
// close must stay one character each.
constexpr SumStyle kLatex{.plusTerm = "+",
                          .minusTerm = "-",
                          .firstMinus = "-",
                          .plusArgument = "+",
                          .minusArgument = "-",
                          .open = "(",
                          .close = ")",
                          .timesName = "",
                          .timesVariable = "",
                          .name = latexName,
                          .variable = latexVariable,
                          .number = writeVerbatim,
                          .timesFactor = "",
                          .beforeSum = "",
                          .poweredName = latexPower,
                          .ratio = latexRatio,
                          .variablePower = latexExponent,
                          .overOpen = "/\\left(",
                          .overClose = "\\right)"};

// \left and \right must pair up within one alignment cell, so the display, which may break inside
// a sum, writes \bigl( and \bigr) itself. writeQuotient looks for \frac{ at the start of the text
// to split the fraction, so quotientOpen must keep that form.
constexpr FrameStyle kLatexFrame{.sum = &kLatex,
                                 .fractionOpen = "\\frac{1}{",
                                 .fractionClose = "}",
                                 .open = "\\left(",
                                 .close = "\\right)",
                                 .quotientOpen = "\\frac{",
                                 .quotientBar = "}{",
                                 .quotientClose = "}",
                                 .equals = " = ",
                                 .integralOpen = "\\int\\left(",
                                 .integralClose = "\\right)\\,d",
                                 .leftSide = latexLeftSide};

}  // namespace

const SumStyle& latexStyle() {
    return kLatex;
}

const FrameStyle& latexFrame() {
    return kLatexFrame;
}

}  // namespace formulas
