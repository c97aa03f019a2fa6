#include "families/Expansion.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "families/ExpansionEstimate.h"
#include "families/ExpansionPieces.h"
#include "families/ExpansionPower.h"
#include "families/ExpansionTerms.h"
#include "families/HandbookOrder.h"
#include "families/LikeTerms.h"
#include "families/ListedSum.h"
#include "families/PackedPowerSum.h"
#include "families/RowProduct.h"
#include "families/TermAlgebra.h"
#include "limits/Limits.h"

namespace families {

namespace {

using Terms = std::vector<Term>;

// numerator / denominator, each a sum of terms; a plain sum is over 1.
struct Fraction {
    Terms numerator;
    Terms denominator;
};

const Terms kOne{Term{1, {}}};

std::string numberText(double value) {
    char text[32];
    std::snprintf(text, sizeof text, value < 1e15 ? "%.0f" : "%.1e", value);
    return text;
}

// sine and cosine of the argument, in the sine and cosine of its pieces' bases.
std::pair<Terms, Terms> sineAndCosine(const Polynomial& argument, Function f, bool normal,
                                      ExpansionWork& work) {
    const Family family = familyOf(f);
    const Function sineFunction = sineOf(family);
    const Function cosineFunction = cosineOf(family);
    // cos(a+b) = cos a cos b - sin a sin b; ch(a+b) = ch a ch b + sh a sh b.
    const bool cosineMinus = family == Family::Circular;
    Terms sine;
    Terms cosine = kOne;
    for (const Piece& piece : piecesOf(argument, f)) {
        if ((piece.multiple == 1 || piece.multiple == -1) && !holdsBase(sine, piece.base) &&
            !holdsBase(cosine, piece.base)) {
            // sin(s + b) = sin s cos b + cos s sin b for a new b, sin(s - b) likewise.
            const Factor sineOfBase{sineFunction, piece.base, 1};
            const Factor cosineOfBase{cosineFunction, piece.base, 1};
            const bool minus = piece.multiple < 0;
            Terms nextSine, nextCosine;
            appendTimesNewFactor(sine, cosineOfBase, false, work, nextSine);
            appendTimesNewFactor(cosine, sineOfBase, minus, work, nextSine);
            appendTimesNewFactor(cosine, cosineOfBase, false, work, nextCosine);
            appendTimesNewFactor(sine, sineOfBase, minus != cosineMinus, work, nextCosine);
            sine = std::move(nextSine);
            cosine = std::move(nextCosine);
            continue;
        }
        const Terms unitSine{Term{1, {Factor{sineFunction, piece.base, 1}}}};
        const Terms unitCosine{Term{1, {Factor{cosineFunction, piece.base, 1}}}};
        Terms pieceSine = unitSine;
        Terms pieceCosine = unitCosine;
        const long long steps = piece.multiple < 0 ? -piece.multiple : piece.multiple;
        for (long long k = 1; k < steps; ++k) {
            Terms nextSine = added(multiplied(pieceSine, unitCosine, normal, work),
                                   multiplied(pieceCosine, unitSine, normal, work), false);
            pieceCosine = added(multiplied(pieceCosine, unitCosine, normal, work),
                                multiplied(pieceSine, unitSine, normal, work), cosineMinus);
            pieceSine = std::move(nextSine);
        }
        if (piece.multiple < 0) {
            pieceSine = added({}, pieceSine, true);
        }
        Terms nextSine = added(multiplied(sine, pieceCosine, normal, work),
                               multiplied(cosine, pieceSine, normal, work), false);
        cosine = added(multiplied(cosine, pieceCosine, normal, work),
                       multiplied(sine, pieceSine, normal, work), cosineMinus);
        sine = std::move(nextSine);
    }
    return {std::move(sine), std::move(cosine)};
}

// A sum homogeneous in each base's sine and cosine, divided by each base's cosine to its
// degree: sh^a ch^c becomes th^a.
Terms inTangents(const Terms& terms) {
    LikeTerms result;
    for (const Term& t : terms) {
        Term tangent{t.coefficient, {}};
        for (const Factor& factor : t.factors) {
            if (isSine(factor.function)) {
                tangent.factors.push_back(
                    {tangentOf(familyOf(factor.function)), factor.argument, factor.exponent});
            }
        }
        result.add(std::move(tangent));
    }
    return result.take();
}

// base^exponent in the normal form, multiplied from the left one base at a time.
Terms powered(const Terms& base, int exponent, ExpansionWork& work) {
    if (exponent > 1) {
        if (std::optional<Terms> rows = poweredOverRows(base, base, exponent - 1, true, work)) {
            return std::move(*rows);
        }
    }
    Terms power = base;
    for (int k = 1; k < exponent; ++k) {
        power = multiplied(power, base, true, work);
    }
    return power;
}

Fraction factorFraction(const Factor& factor, ExpansionWork& work) {
    const Function f = factor.function;
    if (takesMultipleAngles(factor)) {
        if (std::optional<Terms> power = poweredByMultipleAngles(factor, work)) {
            return {std::move(*power), kOne};
        }
    }
    Fraction one;
    if (isSineOrCosine(f)) {
        auto [sine, cosine] = sineAndCosine(factor.argument, f, true, work);
        one = {isSine(f) ? std::move(sine) : std::move(cosine), kOne};
    } else {
        auto [sine, cosine] = sineAndCosine(factor.argument, f, false, work);
        Terms s = inTangents(sine);
        Terms c = inTangents(cosine);
        const bool tangent = f == tangentOf(familyOf(f));
        one = {tangent ? std::move(s) : std::move(c), tangent ? std::move(c) : std::move(s)};
    }
    return {powered(one.numerator, factor.exponent, work),
            powered(one.denominator, factor.exponent, work)};
}

bool sameSum(Terms a, Terms b) {
    if (a.size() != b.size()) {
        return false;
    }
    const auto before = [](const Term& x, const Term& y) { return likenessOrder(x, y) < 0; };
    std::sort(a.begin(), a.end(), before);
    std::sort(b.begin(), b.end(), before);
    for (std::size_t k = 0; k < a.size(); ++k) {
        if (likenessOrder(a[k], b[k]) != 0 || a[k].coefficient.number != b[k].coefficient.number) {
            return false;
        }
    }
    return true;
}

// The terms over the same denominator are gathered as they come, so that a long sum costs
// its terms once rather than once for each term after it.
Fraction expandedSum(const Terms& expression, ExpansionWork& work) {
    Terms denominator = kOne;
    LikeTerms numerator;
    for (const Term& term : expression) {
        Fraction t{{Term{term.coefficient, {}}}, kOne};
        for (const Factor& factor : term.factors) {
            Fraction f = factorFraction(factor, work);
            t.numerator = multiplied(t.numerator, std::move(f.numerator), true, work);
            t.denominator = multiplied(t.denominator, std::move(f.denominator), true, work);
        }
        if (expression.size() == 1) {
            return t;  // one term's products are collected already
        }
        if (!sameSum(t.denominator, denominator)) {
            const Terms sofar = numerator.take();
            t.numerator = added(multiplied(sofar, t.denominator, true, work),
                                multiplied(t.numerator, denominator, true, work), false);
            denominator = multiplied(denominator, t.denominator, true, work);
        }
        for (Term& x : t.numerator) {
            numerator.add(std::move(x));
        }
    }
    return {numerator.take(), std::move(denominator)};
}

Integer commonDenominator(const Terms& a, const Terms& b) {
    Integer denominator = 1;
    for (const Terms* terms : {&a, &b}) {
        for (const Term& t : *terms) {
            const Integer& d = t.coefficient.number.denominator();
            denominator = denominator / Integer::gcd(denominator, d) * d;
        }
    }
    return denominator;
}

void scale(Terms& terms, const Rational& by) {
    for (Term& t : terms) {
        t.coefficient.number *= by;
    }
}

// Why expand refuses the expression before the work, from its estimate; nullopt where it
// takes it.
std::optional<std::string> estimateRefusal(const Terms& expression) {
    const ExpansionEstimate estimate = expansionEstimate(expression);
    if (estimate.terms > static_cast<double>(limits::kMaxExpressionTerms)) {
        return "expand would make about " + numberText(estimate.terms) +
               " terms; it makes at most " + std::to_string(limits::kMaxExpressionTerms);
    }
    if (estimate.work > static_cast<double>(limits::kMaxExpansionWork)) {
        return "expand would write about " + numberText(estimate.work) +
               " symbols into the terms it makes on the way; it writes at most " +
               std::to_string(limits::kMaxExpansionWork);
    }
    return std::nullopt;
}

// The expression that is a power of one sine or cosine of a sum and nothing else, which
// factorFraction makes by the multiple angles: its identity over its packed rows, which hold
// it in a fraction of the memory its terms would take; nullopt for any other.
std::optional<Identity> packedPowerIdentity(const Terms& expression, ExpansionWork& work) {
    if (expression.size() != 1 || !expression[0].coefficient.isNumber() ||
        !expression[0].coefficient.number.isOne() || expression[0].factors.size() != 1) {
        return std::nullopt;
    }
    const Factor& factor = expression[0].factors[0];
    if (!takesMultipleAngles(factor)) {
        return std::nullopt;
    }
    std::optional<PackedPower> power = packedPower(factor, work);
    if (!power) {
        return std::nullopt;
    }
    Identity identity;
    identity.kind = IdentityKind::Expression;
    identity.family = familyOf(factor.function);
    identity.leftSum = std::make_shared<ListedSum>(expression);
    const auto sum = std::make_shared<PackedPowerSum>(std::move(*power));
    identity.commonFactor = sum->commonSine();
    identity.sum = sum;
    return identity;
}

}  // namespace

Built expandedIdentity(const std::vector<Term>& expression) {
    Fraction expanded;
    try {
        if (std::optional<std::string> refusal = estimateRefusal(expression)) {
            return {std::nullopt, std::move(*refusal)};
        }
        ExpansionWork work;
        if (std::optional<Identity> packed = packedPowerIdentity(expression, work)) {
            return {std::move(*packed), {}};
        }
        expanded = expandedSum(expression, work);
    } catch (const ExpansionRefusal& refusal) {
        return {std::nullopt, refusal.reason};
    }
    if (expanded.denominator.empty()) {
        return {std::nullopt,
                "the expression divides by zero: a cotangent of 0 or a quotient "
                "whose denominator cancels"};
    }
    Identity identity;
    identity.kind = IdentityKind::Expression;
    for (const Term& t : expression) {
        if (!t.factors.empty()) {
            identity.family = familyOf(t.factors[0].function);
            break;
        }
    }
    identity.leftSum = std::make_shared<ListedSum>(
        expression.empty() ? std::vector<Term>{Term{0, {}}} : expression);
    Terms& numerator = expanded.numerator;
    Terms& denominator = expanded.denominator;
    const bool quotient = !(denominator.size() == 1 && denominator[0].factors.empty() &&
                            denominator[0].coefficient.variables.empty());
    if (numerator.empty()) {
        numerator.push_back(Term{0, {}});
    } else if (quotient) {
        sortInHandbookOrder(numerator);
        sortInHandbookOrder(denominator);
        Rational by(commonDenominator(numerator, denominator));
        scale(denominator, by);
        // The constant of the denominator positive, 1 + th x th y; else its first term.
        const Term& leading =
            denominator.back().factors.empty() ? denominator.back() : denominator.front();
        if (leading.minus()) {
            by.negate();
            scale(denominator, Rational(-1));
        }
        scale(numerator, by);
        identity.over = std::make_shared<ListedSum>(std::move(denominator));
    } else {
        // A denominator of plain number: over 1, the numbers' common denominator apart.
        const Rational by = Rational(1) / denominator[0].coefficient.number;
        scale(numerator, by);
        identity.denominator = commonDenominator(numerator, {});
        scale(numerator, Rational(identity.denominator));
        sortInHandbookOrder(numerator);
        identity.commonFactor = takeCommonSine(numerator);
    }
    identity.sum = std::make_shared<ListedSum>(std::move(numerator));
    return {std::move(identity), {}};
}

}  // namespace families
