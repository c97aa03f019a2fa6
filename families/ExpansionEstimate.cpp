#include "families/ExpansionEstimate.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "limits/Limits.h"

namespace families {

namespace {

constexpr double kSaturated = 1e300;

double saturated(double value) {
    return std::min(value, kSaturated);
}

// The terms a term's expansion makes at most: each base b of degree D (its multiples times
// the powers) gives D + 1 powers of its cosine, with or without its sine.
double expandedTermsEstimate(const Term& term) {
    std::vector<std::pair<Polynomial, double>> degrees;
    for (const Factor& factor : term.factors) {
        for (const Monomial& m : factor.argument.monomials()) {
            const Polynomial base = m.powers.empty()
                                        ? Polynomial::constant(m.coefficient)
                                        : Polynomial::ofOrdered({Monomial{1, m.powers}});
            const double multiple =
                m.powers.empty() ? 1.0 : std::abs(m.coefficient.numerator().toDouble());
            auto place = std::find_if(degrees.begin(), degrees.end(),
                                      [&](const auto& d) { return d.first == base; });
            if (place == degrees.end()) {
                degrees.push_back({base, 0});
                place = degrees.end() - 1;
            }
            place->second += multiple * factor.exponent;
        }
    }
    double estimate = 1;
    for (const auto& d : degrees) {
        estimate = saturated(estimate * (d.second + 1));
    }
    return estimate;
}

bool hasQuotient(const Term& term) {
    return std::any_of(term.factors.begin(), term.factors.end(),
                       [](const Factor& f) { return isTangentOrCotangent(f.function); });
}

// A sum with quotients multiplies each term by the others' denominators.
double termsEstimate(const std::vector<Term>& expression) {
    double plain = 0;
    double quotients = 1;
    bool anyQuotient = false;
    for (const Term& term : expression) {
        const double estimate = expandedTermsEstimate(term);
        if (hasQuotient(term)) {
            quotients = saturated(quotients * estimate);
            anyQuotient = true;
        } else {
            plain += estimate;
        }
    }
    return anyQuotient ? saturated(plain * quotients + quotients) : plain;
}

// A number within 63 bits is held in place; a longer one is allocated with each copy and each
// step of arithmetic, as much as a few factors, and more with its words.
double numberSize(double bits) {
    return bits < 64 ? 0 : 6 + std::floor(bits / 1024);
}

// Like terms of two such numbers from different terms of the expression, where they meet, add
// up by two greatest common divisors (of the denominators, then of the sum and theirs): Lehmer's
// steps, in the product of the two lengths; nothing much where one is within 63 bits.
double numbersSumSize(double bits, double otherBits) {
    return std::min(bits, otherBits) < 64 ? 0 : 12 * (bits / 1024) * (otherBits / 1024);
}

// A number times such another, or divided by one: the product of their lengths, in half the
// steps of two greatest common divisors.
double numbersProductSize(double bits, double otherBits) {
    return std::min(bits, otherBits) < 64 ? 0 : 2 * (bits / 1024) * (otherBits / 1024);
}

double bitsOf(const Rational& number) {
    return static_cast<double>(number.numerator().bitLength() + number.denominator().bitLength());
}

// A variable half a factor, and one more for every 128 bytes of its name.
double variablesSize(const std::vector<Power>& powers) {
    double size = 0;
    for (const Power& p : powers) {
        size += 0.5 + static_cast<double>(p.variable.name().size() / 128);
    }
    return size;
}

// Where a factor of a term made on the way stands: the sine and cosine of one base, or, in a
// quotient, its tangent. The base is an argument's monomial without its multiple, the
// monomial itself for a constant.
struct Place {
    const Monomial* base = nullptr;  // in the expression, which outlives the estimate
    Family family = Family::Hyperbolic;
    bool tangent = false;
    double degree = 0;
    double sineShare = 0;  // of the terms, those with the sine here
    double size = 1;       // a factor here with its base's variables and numbers

    bool samePlace(const Place& other) const {
        return family == other.family && tangent == other.tangent &&
               base->powers == other.base->powers &&
               (!base->powers.empty() || base->coefficient == other.base->coefficient);
    }
};

// A sum made on the way: its terms at most, their places, and what one of them holds. Of the
// powers that its places' degrees allow, the sine (or tangent) of an argument has those of
// one parity of sines, half of them; a product of two such shares their parity where they
// share a place, else each keeps its own.
struct Shape {
    double terms = 1;
    std::vector<Place> places;
    double parityShare = 1;
    double factorsSize = 0;  // the factors' sizes and the coefficient's variables
    double coefficientBits = 1;

    double termSize() const { return 1 + factorsSize + numberSize(coefficientBits); }
};

struct Fraction {
    Shape numerator;
    Shape denominator;
};

class WorkTally {
public:
    void add(double terms, double termSize) { work_ = saturated(work_ + terms * termSize); }
    double work() const { return work_; }

private:
    double work_ = 0;
};

// a·b: every term of a times every term of b, and once more for each place where both have
// a sine that sh² = ch² - 1 (sin² = 1 - cos²) splits.
Shape multiplied(const Shape& a, const Shape& b, WorkTally& tally) {
    Shape product = a;
    product.factorsSize += b.factorsSize;
    product.coefficientBits += b.coefficientBits;
    double splits = 1;
    bool shared = false;
    for (const Place& place : b.places) {
        const auto at = std::find_if(product.places.begin(), product.places.end(),
                                     [&](const Place& p) { return p.samePlace(place); });
        if (at == product.places.end()) {
            product.places.push_back(place);
            continue;
        }
        shared = true;
        product.factorsSize -= place.size;
        at->degree += place.degree;
        if (!place.tangent) {
            splits *= 1 + at->sineShare * place.sineShare;
            // A sine times a cosine leaves a sine, two sines or two cosines a cosine.
            at->sineShare =
                at->sineShare * (1 - place.sineShare) + place.sineShare * (1 - at->sineShare);
        }
    }
    product.parityShare =
        shared ? std::max(a.parityShare, b.parityShare) : a.parityShare * b.parityShare;
    double bound = product.parityShare;
    for (const Place& p : product.places) {
        bound = saturated(bound * (p.degree + 1));
    }
    const double made = saturated(a.terms * b.terms * splits);
    product.terms = std::min(made, bound);
    tally.add(made, product.termSize());
    return product;
}

// The sum of two sums: terms added, the larger term's size.
Shape sumOf(const Shape& a, const Shape& b) {
    Shape sum = a;
    for (const Place& place : b.places) {
        const auto at = std::find_if(sum.places.begin(), sum.places.end(),
                                     [&](const Place& p) { return p.samePlace(place); });
        if (at == sum.places.end()) {
            sum.places.push_back(place);
        } else {
            at->degree = std::max(at->degree, place.degree);
        }
    }
    double bound = 1;
    for (const Place& p : sum.places) {
        bound = saturated(bound * (p.degree + 1));
    }
    sum.terms = std::min(saturated(a.terms + b.terms), bound);
    sum.parityShare = 1;
    sum.factorsSize = std::max(a.factorsSize, b.factorsSize);
    sum.coefficientBits = std::max(a.coefficientBits, b.coefficientBits);
    return sum;
}

struct SineAndCosine {
    Shape sine;
    Shape cosine;
};

// sin(kb) and cos(kb) step by step from sin b and cos b, each step four products and two sums
// gathered, then the pieces' sines and cosines multiplied in one by one, as the expansion
// makes them; ceil(m/2) and floor(m/2) + 1 terms in the sine and cosine of mb.
SineAndCosine sineAndCosineShapes(const Polynomial& argument, Function f, WorkTally& tally) {
    const bool normal = isSineOrCosine(f);
    SineAndCosine result;
    result.sine.terms = 0;
    for (const Monomial& m : argument.monomials()) {
        // Multiples beyond the largest exponent are refused before any is made.
        const double multiple =
            m.powers.empty() ? 1.0
                             : std::min(std::abs(m.coefficient.numerator().toDouble()),
                                        static_cast<double>(limits::kMaxExpressionExponent + 1));
        Place place{&m, familyOf(f), false, multiple, 0, 1 + variablesSize(m.powers)};
        if (m.powers.empty()) {
            place.size += numberSize(bitsOf(m.coefficient));
        }
        for (double k = 1; k < multiple; ++k) {
            const double sines = std::ceil(k / 2);
            const double made = 2 * (sines + std::floor(k / 2) + 1) + (normal ? sines : 0);
            tally.add(2 * made, 1 + place.size + numberSize(k + 1));
        }
        const double pieceSines = std::ceil(multiple / 2);
        const double pieceCosines = std::floor(multiple / 2) + 1;
        Shape& sine = result.sine;
        Shape& cosine = result.cosine;
        const double sines = sine.terms * pieceCosines + cosine.terms * pieceSines;
        const double cosines = cosine.terms * pieceCosines + sine.terms * pieceSines;
        cosine.factorsSize += place.size;
        cosine.coefficientBits += multiple + 1;
        tally.add(2 * (sines + cosines), cosine.termSize());
        sine.terms = sines;
        cosine.terms = cosines;
        sine.factorsSize = cosine.factorsSize;
        sine.coefficientBits = cosine.coefficientBits;
        sine.places.push_back(place);
        cosine.places.push_back(place);
    }
    if (!argument.isZero()) {
        result.sine.parityShare = 0.5;
        result.cosine.parityShare = 0.5;
    }
    // One base: the sine of its multiple has the sine there, the cosine none; more share it.
    const bool one = result.sine.places.size() == 1;
    for (Place& p : result.sine.places) {
        p.sineShare = one ? 1 : 0.5;
    }
    for (Place& p : result.cosine.places) {
        p.sineShare = one ? 0 : 0.5;
    }
    return result;
}

// sh^a ch^c (sin^a cos^c) of the same degree over the cosines to that degree: th^a (tg^a),
// each term once more.
Shape inTangents(Shape sum, WorkTally& tally) {
    for (Place& p : sum.places) {
        p.tangent = true;
        p.sineShare = 0;
    }
    tally.add(sum.terms, sum.termSize());
    return sum;
}

// A factor's numerator and denominator, its power multiplied out factor by factor.
Fraction factorShapes(const Factor& factor, WorkTally& tally) {
    const Function f = factor.function;
    SineAndCosine parts = sineAndCosineShapes(factor.argument, f, tally);
    Fraction one;
    if (isSineOrCosine(f)) {
        one.numerator = isSine(f) ? std::move(parts.sine) : std::move(parts.cosine);
    } else {
        Shape sine = inTangents(std::move(parts.sine), tally);
        Shape cosine = inTangents(std::move(parts.cosine), tally);
        const bool tangent = f == tangentOf(familyOf(f));
        one = {tangent ? sine : cosine, tangent ? cosine : sine};
    }
    Fraction power = one;
    const int exponent = std::min(factor.exponent, limits::kMaxExpressionExponent + 1);
    for (int k = 1; k < exponent; ++k) {
        power.numerator = multiplied(power.numerator, one.numerator, tally);
        power.denominator = multiplied(power.denominator, one.denominator, tally);
    }
    return power;
}

// A term's numerator and denominator: its coefficient times its factors one by one.
Fraction termShapes(const Term& term, WorkTally& tally) {
    Fraction t;
    t.numerator.factorsSize = variablesSize(term.coefficient.variables);
    t.numerator.coefficientBits = bitsOf(term.coefficient.number);
    for (const Factor& factor : term.factors) {
        const Fraction f = factorShapes(factor, tally);
        t.numerator = multiplied(t.numerator, f.numerator, tally);
        t.denominator = multiplied(t.denominator, f.denominator, tally);
    }
    return t;
}

// The terms over one denominator, as they come: a term over another denominator takes the
// sum so far times its denominator, its numerator times the one so far, and their product.
double workEstimate(const std::vector<Term>& expression) {
    WorkTally tally;
    Shape numerator{0, {}, 0, 1};
    Shape denominator;
    double allBits = 0;
    double longestBits = 0;
    for (const Term& term : expression) {
        allBits = saturated(allBits + bitsOf(term.coefficient.number));
        longestBits = std::max(longestBits, bitsOf(term.coefficient.number));
        Fraction t = termShapes(term, tally);
        if (!t.denominator.places.empty() || !denominator.places.empty()) {
            const Shape sofar = multiplied(numerator, t.denominator, tally);
            const Shape scaled = multiplied(t.numerator, denominator, tally);
            t.numerator = sumOf(sofar, scaled);
            tally.add(t.numerator.terms,
                      t.numerator.termSize() +
                          numbersSumSize(sofar.coefficientBits, scaled.coefficientBits));
            numerator = Shape{0, {}, 0, 1};
            denominator = multiplied(denominator, t.denominator, tally);
        }
        const double merging = numerator.terms > 0 ? numbersSumSize(numerator.coefficientBits,
                                                                    t.numerator.coefficientBits)
                                                   : 0;
        tally.add(t.numerator.terms, t.numerator.termSize() + merging);
        numerator = sumOf(numerator, t.numerator);
        if (tally.work() >= kSaturated) {
            break;
        }
    }
    // The result scaled and sorted: each term times the least common denominator of all, which
    // is longer than the term's own by at most the other terms' coefficients.
    tally.add(numerator.terms,
              numerator.termSize() +
                  numbersProductSize(allBits - longestBits, numerator.coefficientBits));
    return tally.work();
}

}  // namespace

ExpansionEstimate expansionEstimate(const std::vector<Term>& expression) {
    return {termsEstimate(expression), workEstimate(expression)};
}

}  // namespace families
