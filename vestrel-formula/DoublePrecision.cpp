#include "vestrel-formula/DoublePrecision.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "families/Sum.h"
#include "formulas/Frame.h"
#include "formulas/SumTree.h"
#include "vestrel-formula/IdentityCheck.h"

namespace {

using Point = DescriptionEvaluator::Point;

constexpr mpfr_prec_t kDoubleBits = 53;
// The exact sum of 2^16 doubles of any exponents, 2^-1074 to 2^1023: 2098 bits and the carries.
constexpr mpfr_prec_t kExactSumBits = 2200;
// The left side, a product of a few factors, rounds by a few units of its last bit; an
// antiderivative, the reference in its place, has a few terms that cancel by some bits.
constexpr mpfr_prec_t kReferenceBits = 512;
constexpr std::uint64_t kTermsPerPart = 256;  // the C function's parts
constexpr double kMostDigits = 17;

// How the form adds its terms: left to right; SumTree's balanced tree of chains; the C
// function's parts of kTermsPerPart, each left to right, then the parts; fsum's one rounding.
enum class Adding { Chain, Tree, Parts, Exact };

// One point's right side in double, walked in the printed form's order.
class DoubleEvaluator {
public:
    DoubleEvaluator(const MpfrLibrary& mpfr, formulas::Format format, const Point& point)
        : mpfr_(mpfr), format_(format), point_(point) {
        mpfr_.init2(in_, kDoubleBits);
        mpfr_.init2(out_, kDoubleBits);
        mpfr_.init2(wide_[0], kExactSumBits);
        mpfr_.init2(wide_[1], kExactSumBits);
    }
    ~DoubleEvaluator() {
        mpfr_.clear(in_);
        mpfr_.clear(out_);
        mpfr_.clear(wide_[0]);
        mpfr_.clear(wide_[1]);
    }
    DoubleEvaluator(const DoubleEvaluator&) = delete;
    DoubleEvaluator& operator=(const DoubleEvaluator&) = delete;

    double rightSide(const families::Identity& identity) {
        const bool python = format_ == formulas::Format::Python;
        const Adding chains =
            format_ == formulas::Format::CFunction ? Adding::Parts : Adding::Chain;
        if (identity.kind == families::IdentityKind::Quotient || identity.over) {
            // A quotient, a family's or an expansion's of th or tg, is two chains; Python
            // writes a long one's numerator and denominator as an fsum each.
            const bool sums = python && identity.over &&
                              std::max(identity.sum->count(), identity.over->count()) >
                                  formulas::SumTree::kChain &&
                              std::min(identity.sum->count(), identity.over->count()) >= 2;
            const Adding adding = sums ? Adding::Exact : chains;
            const double numerator = sum(*identity.sum, adding);
            return identity.over ? numerator / sum(*identity.over, adding) : numerator;
        }
        Adding adding = format_ == formulas::Format::C ? Adding::Tree : chains;
        if (python) {
            // The Python form is one chain where it is short and plain, else one fsum.
            const bool plain = !formulas::hasFraction(identity) &&
                               !formulas::hasCommonFactor(identity) &&
                               identity.sum->count() <= formulas::SumTree::kChain;
            adding = plain || identity.sum->count() < 2 ? Adding::Chain : Adding::Exact;
        }
        double value = sum(*identity.sum, adding);
        if (identity.commonFactor) {
            value = factor(*identity.commonFactor) * value;
        }
        if (formulas::hasFraction(identity)) {
            value /= integer(identity.denominator);
        }
        return value;
    }

private:
    double variable(const families::Variable& variable) const {
        const auto at = std::lower_bound(point_.begin(), point_.end(), variable,
                                         [](const std::pair<families::Variable, double>& v,
                                            const families::Variable& x) { return v.first < x; });
        return at != point_.end() && at->first == variable ? at->second : NAN;
    }

    // An integer constant: C's long long or its double constant, Python's int, each turned
    // into the nearest double where it meets a double.
    double integer(const families::Integer& value) {
        if (value.fitsInt64()) {
            return static_cast<double>(value.toInt64());
        }
        mpfr_.setString(out_, value.decimalText().c_str(), 10, MPFR_RNDN);
        return mpfr_.toDouble(out_, MPFR_RNDN);
    }

    // C's (p.0/q) rounds p, then the quotient; Python's (p/q) of two ints rounds once.
    double magnitude(const families::Rational& value) {
        const families::Rational m = value.abs();
        if (m.isInteger()) {
            return integer(m.numerator());
        }
        if (format_ != formulas::Format::Python) {
            return integer(m.numerator()) / integer(m.denominator());
        }
        mpfr_.setString(wide_[0], m.numerator().decimalText().c_str(), 10, MPFR_RNDN);
        mpfr_.setString(wide_[1], m.denominator().decimalText().c_str(), 10, MPFR_RNDN);
        mpfr_.divide(out_, wide_[0], wide_[1], MPFR_RNDN);
        return mpfr_.toDouble(out_, MPFR_RNDN);
    }

    double power(double base, int exponent) {
        mpfr_.setDouble(in_, base, MPFR_RNDN);
        mpfr_.powerSigned(out_, in_, exponent, MPFR_RNDN);
        return mpfr_.toDouble(out_, MPFR_RNDN);
    }

    double timesPowers(double value, const std::vector<families::Power>& powers) {
        for (const families::Power& p : powers) {
            const double x = variable(p.variable);
            value *= p.exponent == 1 ? x : power(x, p.exponent);
        }
        return value;
    }

    // The monomials added left to right, each its coefficient times its variables.
    double argument(const families::Polynomial& polynomial) {
        double value = 0;
        bool first = true;
        for (const families::Monomial& m : polynomial.monomials()) {
            const double magnitudeTimes = timesPowers(magnitude(m.coefficient), m.powers);
            const double monomial = m.coefficient.sign() < 0 ? -magnitudeTimes : magnitudeTimes;
            value = first ? monomial : value + monomial;
            first = false;
        }
        return value;
    }

    double function(families::Function function, double argument) {
        using families::Function;
        mpfr_.setDouble(in_, argument, MPFR_RNDN);
        switch (function) {
            case Function::Sh:
                mpfr_.sinh(out_, in_, MPFR_RNDN);
                break;
            case Function::Ch:
                mpfr_.cosh(out_, in_, MPFR_RNDN);
                break;
            case Function::Th:
            case Function::Cth:
                mpfr_.tanh(out_, in_, MPFR_RNDN);
                break;
            case Function::Sin:
                mpfr_.sin(out_, in_, MPFR_RNDN);
                break;
            case Function::Cos:
                mpfr_.cos(out_, in_, MPFR_RNDN);
                break;
            case Function::Tg:
            case Function::Ctg:
                mpfr_.tan(out_, in_, MPFR_RNDN);
                break;
        }
        const double value = mpfr_.toDouble(out_, MPFR_RNDN);
        // The forms write cth and ctg as 1/tanh and 1/tan.
        return function == Function::Cth || function == Function::Ctg ? 1 / value : value;
    }

    double factor(const families::Factor& factor) {
        const double base = function(factor.function, argument(factor.argument));
        return factor.exponent == 1 ? base : power(base, factor.exponent);
    }

    // Its magnitude, its variables, its polynomial below, then its factors, left to right;
    // the sign, exact, last.
    double term(const families::Term& term) {
        const families::Coefficient& c = term.coefficient;
        double value = timesPowers(magnitude(c.number), c.variables);
        if (c.over) {
            value /= argument(*c.over);
        }
        for (const families::Factor& f : term.factors) {
            value *= factor(f);
        }
        return term.minus() ? -value : value;
    }

    static double chain(const std::vector<double>& terms, std::size_t lo, std::size_t hi) {
        double value = terms[lo];
        for (std::size_t t = lo + 1; t < hi; ++t) {
            value += terms[t];
        }
        return value;
    }

    // SumTree's plan: a chain of up to kChain terms, else the halves at a whole chain.
    static double tree(const std::vector<double>& terms, std::size_t lo, std::size_t hi) {
        constexpr std::size_t kChain = formulas::SumTree::kChain;
        if (hi - lo <= kChain) {
            return chain(terms, lo, hi);
        }
        const std::size_t chains = (hi - lo + kChain - 1) / kChain;
        const std::size_t mid = lo + (chains + 1) / 2 * kChain;
        return tree(terms, lo, mid) + tree(terms, mid, hi);
    }

    double sum(const families::Sum& sum, Adding adding) {
        std::vector<double> terms(static_cast<std::size_t>(sum.count()));
        families::Term t;
        for (std::uint64_t index = 0; index < sum.count(); ++index) {
            sum.term(index, t);
            terms[static_cast<std::size_t>(index)] = term(t);
        }
        if (terms.empty()) {
            return 0;
        }
        switch (adding) {
            case Adding::Chain:
                return chain(terms, 0, terms.size());
            case Adding::Tree:
                return tree(terms, 0, terms.size());
            case Adding::Parts: {
                double value = 0;
                for (std::size_t lo = 0; lo < terms.size(); lo += kTermsPerPart) {
                    const double part =
                        chain(terms, lo, std::min(terms.size(), lo + kTermsPerPart));
                    value = lo == 0 ? part : value + part;
                }
                return value;
            }
            case Adding::Exact:
                break;
        }
        mpfr_.setZero(wide_[0], 1);
        for (const double v : terms) {
            mpfr_.setDouble(in_, v, MPFR_RNDN);
            mpfr_.add(wide_[0], wide_[0], in_, MPFR_RNDN);
        }
        return mpfr_.toDouble(wide_[0], MPFR_RNDN);
    }

    const MpfrLibrary& mpfr_;
    formulas::Format format_;
    const Point& point_;
    mpfr_t in_, out_;  // a double's value and a function's, rounded to 53 bits
    mpfr_t wide_[2];
};

// log10 of a finite v > 0 from its exponent and 2·atanh((m-1)/(m+1)) for its mantissa m in
// [1, 2), without the C library's libm, which the program does not load.
double log10Of(double v) {
    int exponent = 0;
    while (v < 0x1p-960) {
        v *= 0x1p64;
        exponent -= 64;
    }
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(v);
    exponent += static_cast<int>((bits >> 52) & 0x7ff) - 1023;
    const double m = std::bit_cast<double>((bits & ((std::uint64_t{1} << 52) - 1)) |
                                           (std::uint64_t{1023} << 52));
    const double z = (m - 1) / (m + 1);
    double logM = 0;
    double zPower = z;
    for (int k = 1; k < 40; k += 2) {
        logM += zPower / k;
        zPower *= z * z;
    }
    constexpr double kLn2 = 0.69314718055994530942;
    constexpr double kLn10 = 2.30258509299404568402;
    return (2 * logM + exponent * kLn2) / kLn10;
}

}  // namespace

double rightSideInDouble(const families::Identity& identity, formulas::Format format,
                         const Point& point, const MpfrLibrary& mpfr) {
    return DoubleEvaluator(mpfr, format, point).rightSide(identity);
}

DoublePrecision measureDoublePrecision(const families::Identity& identity, formulas::Format format,
                                       const std::vector<Point>& points, const MpfrLibrary& mpfr) {
    DoublePrecision result;
    result.relativeError = -1;
    for (const Point& point : points) {
        const double value = rightSideInDouble(identity, format, point, mpfr);
        DescriptionEvaluator reference(mpfr, kReferenceBits, point);
        mpfr_ptr left = reference.number();
        mpfr_ptr error = reference.number();
        if (identity.integrationVariable) {
            // An antiderivative's left side is its integrand: the form prints the right side.
            mpfr.setDouble(error, 1, MPFR_RNDN);
            reference.rightSide(identity, error, left);
        } else {
            reference.leftSide(identity, left, error);
        }
        mpfr.setDouble(error, value, MPFR_RNDN);
        mpfr.subtract(error, error, left, MPFR_RNDN);
        const bool exact = mpfr.toDouble(error, MPFR_RNDN) == 0;  // 0 for 0 among them
        mpfr.divide(error, error, left, MPFR_RNDN);
        mpfr.abs(error, error);
        double relative = exact ? 0 : mpfr.toDouble(error, MPFR_RNDU);
        if (!std::isfinite(value) || std::isnan(relative)) {
            relative = INFINITY;
        }
        if (relative > result.relativeError) {
            result.relativeError = relative;
            result.worst = point;
        }
    }
    result.relativeError = std::max(result.relativeError, 0.0);
    const double e = result.relativeError;
    result.digits = e == 0              ? kMostDigits
                    : !std::isfinite(e) ? 0
                                        : std::clamp(-log10Of(e), 0.0, kMostDigits);
    return result;
}

std::string doublePrecisionLine(const char* formatName, const DoublePrecision& precision) {
    std::string at;
    constexpr std::size_t kShownVariables = 3;
    for (std::size_t k = 0; k < precision.worst.size() && k < kShownVariables; ++k) {
        char value[64];
        std::snprintf(value, sizeof value, "%.3g", precision.worst[k].second);
        at += (k == 0 ? "" : ", ") + precision.worst[k].first.name() + " = " + value;
    }
    at += precision.worst.size() > kShownVariables ? ", ..." : "";
    char error[64];
    std::snprintf(error, sizeof error, "%.1e", precision.relativeError);
    const std::string name = std::string("double precision (") + formatName + ")";
    // Less than one digit is none.
    // A form without variables has its one value at every point.
    const bool everywhere = precision.worst.empty();
    if (precision.digits < 1) {
        return name + " keeps no digit at " + (everywhere ? "every point" : at) +
               " (relative error " + error + ")";
    }
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.1f", precision.digits);
    return name + ": " + digits + " significant digits at " +
           (everywhere ? "every point" : "the worst point, " + at) + " (relative error " + error +
           ")";
}

std::string doublePrecisionReport(const families::Identity& identity, formulas::Format format,
                                  const char* formatName, std::uint64_t seed,
                                  const char* mpfrLibrary) {
    std::string problem;
    const std::optional<MpfrLibrary> mpfr = MpfrLibrary::open(mpfrLibrary, problem);
    if (!mpfr) {
        return "";
    }
    return doublePrecisionLine(
        formatName, measureDoublePrecision(identity, format, checkPoints(identity, seed), *mpfr));
}
