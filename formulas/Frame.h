#pragma once

#include <functional>
#include <string_view>

#include "families/Identity.h"
#include "formulas/Sink.h"
#include "formulas/SumStyle.h"

namespace formulas {

// How a form writes what stands around a sum: the fraction 1 over the denominator in front
// (or after, as code divides), the common factor, the parentheses, a quotient's fraction,
// and for the whole identity the left side and the equals sign. Every form with a frame of
// its own pieces is one constant of this type; the walk (writeFramed) is written once.
struct FrameStyle {
    const SumStyle* sum = nullptr;
    // 1 over the denominator in front of the sum, around the denominator's digits; a form
    // without fractionOpen writes none in front.
    std::string_view fractionOpen = {}, fractionClose = {};
    // The division after the sum, as code writes it: /4.0.
    std::string_view divisionOpen = {}, divisionClose = {};
    std::string_view open = {}, close = {};            // around a sum after a fraction or a factor
    std::string_view aloneOpen = {}, aloneClose = {};  // around a sum that stands alone
    // A quotient: numerator and denominator; a single factor's numerator alone.
    std::string_view quotientOpen = {}, quotientBar = {}, quotientClose = {};
    std::string_view singleOpen = {}, singleClose = {};
    // The whole output, the right side or both sides; both sides inside bothOpen/bothClose.
    std::string_view wholeOpen = {}, wholeClose = {};
    std::string_view bothOpen = {}, bothClose = {};
    std::string_view leftBetween = {}, equals = {};  // between the left side's factors, after them
    // An antiderivative's left side: the integral sign and what comes before its variable.
    std::string_view integralOpen = {}, integralClose = {};
    // A left side of the form's own (LaTeX's \prod); null: the factors one after the other.
    void (*leftSide)(const families::Identity&, Sink&) = nullptr;
};

// How the sum itself is written inside the frame: the walk of SumWriter, or a form's own
// arrangement of the same terms (C's tree, Python's fsum).
using SumBody = std::function<void(const families::Sum& sum, const SumStyle& style, Sink& s)>;

// Whether 1 over the denominator is written and whether a factor stands in front.
bool hasFraction(const families::Identity& identity);
bool hasCommonFactor(const families::Identity& identity);

void writeFramed(const families::Identity& identity, const FrameStyle& style, const SumBody& body,
                 Sink& s);
// The left side's factors and the equals sign.
void writeLeftSide(const families::Identity& identity, const FrameStyle& style, Sink& s);
// The whole output of a one-line form: the right side, or the identity with both sides.
void writeOneLine(const families::Identity& identity, const FrameStyle& style, bool bothSides,
                  Sink& s, const SumBody& body = nullptr);

}  // namespace formulas
