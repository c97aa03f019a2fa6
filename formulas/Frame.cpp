/*
 * Writes the pieces that surround a sum, taking every delimiter from a FrameStyle, so that one
 * walk serves all one-line forms. The outer routine opens the whole, writes the left side if
 * asked, then the framed right side, and closes in reverse order. The sum itself goes through a
 * replaceable body, by default the common sum walk.
 */
#include "formulas/Frame.h"

#include "families/Sum.h"
#include "formulas/SumWriter.h"

namespace formulas {

namespace {

// Gives writeSum, which can also take line breaks, the exact shape of a SumBody.
void walkedSum(const families::Sum& sum, const SumStyle& style, Sink& s) {
    writeSum(sum, style, s);
}

}  // namespace

bool hasFraction(const families::Identity& identity) {
    return !identity.over && !identity.denominator.isOne();
}

bool hasCommonFactor(const families::Identity& identity) {
    return identity.commonFactor.has_value();
}

void writeFramed(const families::Identity& identity, const FrameStyle& style, const SumBody& body,
                 Sink& s) {
    const SumStyle& sum = *style.sum;
    if (identity.kind == families::IdentityKind::Quotient || identity.over) {
        if (!identity.over) {
            s.put(style.singleOpen);
            body(*identity.sum, sum, s);
            s.put(style.singleClose);
            return;
        }
        s.put(style.quotientOpen);
        body(*identity.sum, sum, s);
        s.put(style.quotientBar);
        body(*identity.over, sum, s);
        s.put(style.quotientClose);
        return;
    }
    // The style decides where the denominator goes by which opener it fills: with 4, in front as
    // in 1/4 (...), or after as in (...)/4.0. Filling both would write it twice, and filling
    // neither leaves it out.
    const bool inFront = hasFraction(identity) && !style.fractionOpen.empty();
    const bool after = hasFraction(identity) && !style.divisionOpen.empty();
    if (!inFront && !after && !hasCommonFactor(identity)) {
        s.put(style.aloneOpen);
        body(*identity.sum, sum, s);
        s.put(style.aloneClose);
        return;
    }
    const std::string denominator = identity.denominator.decimalText();
    if (inFront) {
        s.put(style.fractionOpen);
        s.put(denominator);
        s.put(style.fractionClose);
    }
    if (hasCommonFactor(identity)) {
        writeFactor(*identity.commonFactor, sum, s);
        s.put(sum.beforeSum);
    }
    s.put(style.open);
    body(*identity.sum, sum, s);
    s.put(style.close);
    if (after) {
        s.put(style.divisionOpen);
        s.put(denominator);
        s.put(style.divisionClose);
    }
}

// The first case that fits wins: an integral, the style's own left side, a left sum, then the
// plain factors. A style with its own leftSide is therefore also handed identities that have a
// leftSum but no integration variable.
void writeLeftSide(const families::Identity& identity, const FrameStyle& style, Sink& s) {
    if (identity.integrationVariable && identity.leftSum) {
        s.put(style.integralOpen);
        writeSum(*identity.leftSum, *style.sum, s);
        s.put(style.integralClose);
        writeArgument(families::Polynomial::variable(*identity.integrationVariable), *style.sum, s);
    } else if (style.leftSide) {
        style.leftSide(identity, s);
    } else if (identity.leftSum) {
        writeSum(*identity.leftSum, *style.sum, s);
    } else {
        for (std::size_t k = 0; k < identity.left.size(); ++k) {
            s.put(k > 0 ? style.leftBetween : "");
            writeFactor(identity.left[k], *style.sum, s);
        }
    }
    s.put(style.equals);
}

void writeOneLine(const families::Identity& identity, const FrameStyle& style, bool bothSides,
                  Sink& s, const SumBody& body) {
    s.put(style.wholeOpen);
    if (bothSides) {
        s.put(style.bothOpen);
        writeLeftSide(identity, style, s);
    }
    // An empty body, the default argument, selects the common walk.
    writeFramed(identity, style, body ? body : walkedSum, s);
    if (bothSides) {
        s.put(style.bothClose);
    }
    s.put(style.wholeClose);
}

}  // namespace formulas
