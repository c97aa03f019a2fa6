/*
 * Reads an expression's text into its expanded sum of terms, by recursive descent over the tokens.
 * sum calls product, product calls signedPower, then power and atom, and atom goes back to sum
 * inside parentheses; each level multiplies out and collects at once, so no syntax tree is kept.
 * The levels share the token position and two running totals of work, which read resets. A problem
 * at any depth is thrown by fail and caught in read, which returns it as a message. Context
 * travels by value and tells the inner levels whether they stand in an argument or a denominator,
 * and how deep.
 */
#include "families/ExpressionReader.h"

#include <algorithm>
#include <cstdio>

#include "families/LikeTerms.h"
#include "families/ReadingWork.h"
#include "families/SingleFactorPower.h"
#include "families/TermAlgebra.h"
#include "limits/Limits.h"

namespace families {

namespace {

using Kind = ExpressionToken::Kind;

// Carries a problem from any depth of the descent straight to read; it does not leave this code as
// an exception.
struct ReadFailure {
    ReadProblem problem;
};

// The text before a problem, as its message quotes it.
constexpr std::size_t kShownBefore = 24;

std::string coefficientTooLarge() {
    return "coefficient of more than " + std::to_string(limits::kMaxCoefficientBits) + " bits";
}

// In UTF-8 every byte of a character after its first has the form 10xxxxxx, so skipping these
// counts characters instead of bytes.
bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xc0) == 0x80;
}

std::string estimateText(double terms) {
    char text[32];
    // Below 1e15 the count is written out in whole digits; from there on it is shortened, 2e15
    // giving "2.0e+15", which keeps any estimate well within the buffer.
    std::snprintf(text, sizeof text, terms < 1e15 ? "%.0f" : "%.1e", terms);
    return text;
}

// Takes the coefficients and leaves out the factors, which loses nothing because atom refuses
// functions inside an argument. The terms come collected from sum, so no two monomials share their
// powers, and sorting is all that ofOrdered still needs. An empty sum gives a polynomial without
// monomials.
Polynomial polynomialOf(const std::vector<Term>& terms) {
    std::vector<Monomial> monomials;
    for (const Term& t : terms) {
        monomials.push_back({t.coefficient.number, t.coefficient.variables});
    }
    std::sort(monomials.begin(), monomials.end(), [](const Monomial& a, const Monomial& b) {
        return monomialOrder(a.powers, b.powers) < 0;
    });
    return Polynomial::ofOrdered(std::move(monomials));
}

}  // namespace

ReadExpression ExpressionReader::read(std::string_view text) {
    if (text.size() > static_cast<std::size_t>(limits::kMaxExpressionBytes)) {
        return {std::nullopt, "the expression is " + std::to_string(text.size()) +
                                  " bytes long; at most " +
                                  std::to_string(limits::kMaxExpressionBytes) + " are read"};
    }
    // Each reading starts from zero, so one reader can be used again and an earlier text does not
    // count against the limits. text_ is a view, and messages quote from it, so the caller's text
    // must last until read returns.
    text_ = text;
    at_ = 0;
    work_ = 0;
    numberWork_ = 0;
    if (auto problem = ExpressionTokenizer().split(text, tokens_)) {
        return {std::nullopt, message(*problem)};
    }
    if (peek().kind == Kind::End) {
        return {std::nullopt, "the expression is empty"};
    }
    try {
        Terms terms = sum({});
        // sum stops at the first token it cannot use and does not complain; without this check
        // "x)" would be read as x.
        if (peek().kind != Kind::End) {
            fail(peek().offset, "unexpected " + shown(peek()));
        }
        return {std::move(terms), {}};
    } catch (const ReadFailure& failure) {
        return {std::nullopt, message(failure.problem)};
    }
}

void ExpressionReader::fail(std::size_t offset, std::string what, std::string reason) const {
    // The reason is put directly after the column number in the message, so it brings its own
    // leading punctuation.
    throw ReadFailure{{offset, std::move(what), std::move(reason)}};
}

std::string ExpressionReader::shown(const ExpressionToken& token) const {
    if (token.kind == Kind::End) {
        return "end";
    }
    return "\"" + std::string(text_.substr(token.offset, token.length)) + "\"";
}

// "expected ")" after "sh(2x+y" at column 8": the column counts characters from 1.
std::string ExpressionReader::message(const ReadProblem& problem) const {
    const std::string_view before = text_.substr(0, problem.offset);
    std::size_t column = 1;
    for (const char c : before) {
        column += isContinuationByte(c) ? 0 : 1;
    }
    // Steps back over at most kShownBefore whole characters. The inner loop passes over
    // continuation bytes, so the quotation never starts in the middle of a character. With 30
    // plain letters before the problem, start ends at 6 and the ellipsis marks the cut.
    std::size_t start = before.size();
    for (std::size_t shown = 0; start > 0 && shown < kShownBefore; ++shown) {
        do {
            --start;
        } while (start > 0 && isContinuationByte(before[start]));
    }
    std::string quoted(start > 0 ? "\u2026" : "");
    for (const char c : before.substr(start)) {
        // Tabs and line ends turn into spaces, so that the message stays on one line.
        quoted += c == '\t' || c == '\n' || c == '\r' ? ' ' : c;
    }
    return problem.what + (before.empty() ? "" : " after \"" + quoted + "\"") + " at column " +
           std::to_string(column) + problem.reason;
}

// Like terms' numbers add up to more bits than either, as a product's do; their bound holds
// for sums too, before the next step takes its time over a longer number.
ExpressionReader::Terms ExpressionReader::sum(Context context) {
    LikeTerms total;
    for (Term& t : product(context)) {
        total.add(std::move(t));
    }
    while (peek().kind == Kind::Plus || peek().kind == Kind::Minus) {
        // Kept before next moves on, so that a refusal points at the sign that joined the terms.
        const std::size_t offset = peek().offset;
        const bool minus = next().kind == Kind::Minus;
        for (Term& t : product(context)) {
            if (minus) {
                t.coefficient.number.negate();
            }
            // A number comes back from add where the term met a like one; its length is checked at
            // once, so that a long chain of additions cannot build up an ever longer number.
            if (const Rational* collected = total.add(std::move(t))) {
                if (!coefficientWithinBits(*collected)) {
                    fail(offset, coefficientTooLarge());
                }
                addNumberWork(coefficientSumWork(*collected), offset);
            }
        }
    }
    return total.take();
}

// Works from left to right with "*", "/" and plain juxtaposition on one level. A divisor is a
// single signed power, so "1/2x" divides 1 by 2 and then multiplies by x, giving x/2 and not
// 1/(2x).
ExpressionReader::Terms ExpressionReader::product(Context context) {
    Terms result = signedPower(context);
    for (;;) {
        const ExpressionToken& token = peek();
        if (token.kind == Kind::Times) {
            next();
            result = multiply(result, signedPower(context), token.offset);
        } else if (token.kind == Kind::Divide) {
            next();
            result = multiply(result, denominator(context), token.offset);
        } else if (token.kind == Kind::Variable || token.kind == Kind::Function ||
                   token.kind == Kind::Open) {
            // Juxtaposition has no operator to step over: power starts at this very token. A sign
            // cannot begin such a factor, as it belongs to the sum, so "x -y" is a difference.
            result = multiply(result, power(context), token.offset);
        } else if (token.kind == Kind::Number) {
            fail(token.offset, "unexpected number " + shown(token),
                 "; write \"*\" between numbers");
        } else {
            return result;
        }
    }
}

ExpressionReader::Terms ExpressionReader::signedPower(Context context) {
    bool minus = false;
    while (peek().kind == Kind::Plus || peek().kind == Kind::Minus) {
        // Each minus flips the sign, so "--x" is x.
        minus = minus != (next().kind == Kind::Minus);
    }
    // The power is read before the sign is applied, which makes -x^2 the negative of x², not
    // (-x)².
    Terms terms = power(context);
    if (minus) {
        for (Term& t : terms) {
            t.coefficient.number.negate();
        }
    }
    return terms;
}

ExpressionReader::Terms ExpressionReader::power(Context context) {
    Terms base = atom(context);
    // Repeated exponents apply from left to right: "x^2^3" is (x²)³ = x⁶, not x⁸.
    for (;;) {
        const std::size_t offset = peek().offset;
        if (peek().kind != Kind::Caret && peek().kind != Kind::Superscript) {
            return base;
        }
        // A lone term without functions can be inverted. The empty sum, which is zero, is let
        // through as well, so that "0^-1" is refused by invert as a division by zero rather than
        // as a negative exponent.
        const bool single = base.size() == 1 && base[0].factors.empty();
        base = raise(base, exponent(single || base.empty()), offset);
    }
}

// After "^" or "**", or raised: a whole number up to the largest exponent; a negative one
// only where negativeAllowed, for a number or a product of variables.
int ExpressionReader::exponent(bool negativeAllowed) {
    const ExpressionToken& sign = next();
    int value = sign.superscript;
    std::size_t offset = sign.offset;
    std::size_t end = sign.offset + sign.length;  // the message quotes no space after it
    if (sign.kind == Kind::Caret) {
        bool minus = false;
        if (peek().kind == Kind::Minus || peek().kind == Kind::Plus) {
            minus = next().kind == Kind::Minus;
        }
        const ExpressionToken& digits = peek();
        offset = digits.offset;
        if (digits.kind != Kind::Number || !digits.number.isInteger()) {
            fail(digits.offset, "expected a whole exponent");
        }
        next();
        end = digits.offset + digits.length;
        const Integer& n = digits.number.numerator();
        // A number too large for the range is replaced by one certain to fail the check below, so
        // the narrowing to int cannot wrap it round to an acceptable exponent. The message quotes
        // the text, so the replacement is not seen.
        value = n.fitsInt64() && n.toInt64() <= 10 * limits::kMaxExpressionExponent
                    ? static_cast<int>(n.toInt64())
                    : 10 * limits::kMaxExpressionExponent + 1;
        value = minus ? -value : value;
    }
    if (value > limits::kMaxExpressionExponent || value < -limits::kMaxExpressionExponent) {
        fail(offset, "exponent " + std::string(text_.substr(offset, end - offset)),
             "; exponents go up to " + std::to_string(limits::kMaxExpressionExponent));
    }
    if (value < 0 && !negativeAllowed) {
        fail(offset, "negative exponent", ": only numbers and variables divide");
    }
    return value;
}

ExpressionReader::Terms ExpressionReader::atom(Context context) {
    const ExpressionToken& token = next();
    switch (token.kind) {
        case Kind::Number:
            // Zero is the empty sum, as a sum that cancels is.
            return token.number.isZero() ? Terms{} : Terms{Term{token.number, {}}};
        case Kind::Variable: {
            Term t;
            t.coefficient.variables.push_back({Variable(token.name), 1});
            return {std::move(t)};
        }
        case Kind::Function:
            // The flags of context pass down through parentheses, so a function is refused however
            // deep it sits in an argument or a divisor: "1/(2(sh(x)))" fails here too.
            if (context.argument) {
                fail(token.offset, "function " + shown(token) + " inside an argument",
                     ": an argument is a polynomial in the variables");
            }
            if (context.denominator) {
                fail(token.offset, "function " + shown(token) + " in a denominator",
                     ": only numbers and variables divide");
            }
            return function(token, context);
        case Kind::Open:
            return parenthesized(context);
        case Kind::End:
            fail(token.offset, "expected a term");
        default:
            fail(token.offset, "unexpected " + shown(token));
    }
}

ExpressionReader::Terms ExpressionReader::parenthesized(Context context) {
    // The opening parenthesis is the token just taken, so a caller must have stepped over it
    // before calling.
    const std::size_t open = tokens_[at_ - 1].offset;
    // Raises this call's own copy, so parentheses side by side do not add up, only nested ones.
    // The limit also bounds how deep the recursion goes.
    if (++context.depth > limits::kMaxExpressionDepth) {
        fail(open, "parentheses nested deeper than " + std::to_string(limits::kMaxExpressionDepth));
    }
    Terms inside = sum(context);
    if (peek().kind != Kind::Close) {
        fail(peek().offset, "expected \")\"");
    }
    next();
    return inside;
}

ExpressionReader::Terms ExpressionReader::function(const ExpressionToken& name, Context context) {
    int power = 1;
    if (peek().kind == Kind::Caret || peek().kind == Kind::Superscript) {
        // An exponent between name and parenthesis raises the function's value: "sh^2(x)" is
        // sh(x)². A negative one is refused, so "sh^-1(x)" is read neither as an inverse function
        // nor as a reciprocal.
        power = exponent(false);
    }
    if (peek().kind != Kind::Open) {
        fail(peek().offset, "expected \"(\"");
    }
    next();
    // Set on the local copy, so it ends with the argument and a function may follow it in the same
    // product.
    context.argument = true;
    const Terms argument = parenthesized(context);
    Term t;
    t.factors.push_back({name.function, polynomialOf(argument), 1});
    return raise({std::move(t)}, power, name.offset);
}

ExpressionReader::Terms ExpressionReader::denominator(Context context) {
    const std::size_t offset = peek().offset;
    context.denominator = true;
    // The sign and the exponent belong to the divisor: "1/x^2" becomes x to the -2.
    const Terms divisor = signedPower(context);
    // Judged after collecting, so "1/(x+x)" passes as 1/(2x) while "1/(x+y)" is refused.
    if (divisor.size() > 1) {
        fail(offset, "sum in a denominator", ": only numbers and variables divide");
    }
    return invert(divisor, offset);
}

ExpressionReader::Terms ExpressionReader::invert(const Terms& divisor, std::size_t offset) {
    if (divisor.empty()) {
        fail(offset, "division by zero");
    }
    Term inverse;
    // Needs a single term without functions, which the callers see to. 2x³ becomes 1/2 times x to
    // the -3.
    inverse.coefficient.number = Rational(1) / divisor[0].coefficient.number;
    for (const Power& p : divisor[0].coefficient.variables) {
        inverse.coefficient.variables.push_back({p.variable, -p.exponent});
    }
    return {std::move(inverse)};
}

// The reading's limits on the products it makes, each refusal said at the operator's offset.
struct ExpressionReader::Counting final : ProductCounter {
    Counting(ExpressionReader& reader, std::size_t offset) : reader(reader), offset(offset) {}

    void products(double count, double weight) override {
        // Two limits apply: this one to the size of a single product, the one below to the work of
        // the whole reading. Both are held in double, so a huge count is compared without integer
        // overflow.
        if (count > static_cast<double>(limits::kMaxExpressionTerms)) {
            reader.fail(
                offset, "product of about " + estimateText(count) + " terms",
                "; an expansion makes at most " + std::to_string(limits::kMaxExpressionTerms));
        }
        reader.work_ += count * weight;
        if (reader.work_ > static_cast<double>(limits::kMaxExpressionWork)) {
            reader.fail(offset,
                        "expansion of more than " + std::to_string(limits::kMaxExpressionWork) +
                            " products of terms",
                        "; the expression is too large to expand");
        }
    }
    void product(const Rational& a, const Rational& b) override {
        reader.addNumberWork(coefficientProductWork(a, b), offset);
    }
    // Must not be called with None: whatever is not the exponent's limit is reported as the
    // coefficient's.
    [[noreturn]] void refuse(ProductLimit limit) override {
        if (limit == ProductLimit::Exponent) {
            reader.fail(offset,
                        "power beyond the " + std::to_string(limits::kMaxExpressionExponent) + "th",
                        "; exponents go up to " + std::to_string(limits::kMaxExpressionExponent));
        }
        reader.fail(offset, coefficientTooLarge());
    }
    void collected(const Rational& sum) override {
        if (!coefficientWithinBits(sum)) {
            reader.fail(offset, coefficientTooLarge());
        }
        reader.addNumberWork(coefficientSumWork(sum), offset);
    }

    ExpressionReader& reader;
    std::size_t offset;
};

ExpressionReader::Terms ExpressionReader::raise(const Terms& base, int n, std::size_t offset) {
    // Comes before the inversion and takes any base, so "0^0" reads as 1.
    if (n == 0) {
        return {Term{1, {}}};
    }
    if (n < 0) {
        // exponent lets a negative power through for a lone term without functions or for zero,
        // which is what invert can take or refuse. (2x)^-2 inverts to 1/2 times x to the -1 and
        // then squares it.
        return raise(invert(base, offset), -n, offset);
    }
    if (base.size() > 1) {
        // Estimated before anything is multiplied, so a hopeless power is refused at once instead
        // of after many products.
        const double estimate = multinomialTerms(n, base.size());
        if (estimate > static_cast<double>(limits::kMaxExpressionTerms)) {
            fail(offset, "power of about " + estimateText(estimate) + " terms",
                 "; an expansion makes at most " + std::to_string(limits::kMaxExpressionTerms));
        }
        Counting counter(*this, offset);
        if (std::optional<Terms> power = powerOfSingleFactors(base, n, counter)) {
            return std::move(*power);
        }
    }
    Terms result = base;
    // Makes n - 1 products, two for a cube. Each collects its like terms before the next, and each
    // is charged against the limits on its own.
    for (int k = 1; k < n; ++k) {
        result = multiply(result, base, offset);
    }
    return result;
}

ExpressionReader::Terms ExpressionReader::multiply(const Terms& a, const Terms& b,
                                                   std::size_t offset) {
    Counting counter(*this, offset);
    // Charged for the whole product before the first pair is made. A zero operand is an empty
    // list, so the loops make nothing and the result is zero again.
    counter.products(static_cast<double>(a.size()) * static_cast<double>(b.size()),
                     termProductWeight(a, b));
    LikeTerms product;
    Term out;
    for (const Term& x : a) {
        for (const Term& y : b) {
            // The cost of long numbers is counted before they are multiplied, so the limit stops
            // the reading ahead of the expensive step.
            counter.product(x.coefficient.number, y.coefficient.number);
            const ProductLimit limit = multiplyTerms(x, y, out);
            if (limit != ProductLimit::None) {
                counter.refuse(limit);
            }
            if (const Rational* collected = product.add(out)) {
                counter.collected(*collected);
            }
        }
    }
    return product.take();
}

void ExpressionReader::addNumberWork(double work, std::size_t offset) {
    // Adds up over the whole reading, over sums and products alike, so many moderate numbers can
    // reach the limit as well as a few long ones.
    numberWork_ += work;
    if (numberWork_ > limits::kMaxCoefficientWork) {
        fail(offset,
             "arithmetic on long coefficients of more than " +
                 std::to_string(static_cast<long long>(limits::kMaxCoefficientWork)) +
                 " products of 64-bit words",
             "; the numbers are too long to collect");
    }
}

}  // namespace families
