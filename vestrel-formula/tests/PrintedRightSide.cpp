/*
 * Parses printed formula text by recursive descent and multiplies it out while reading, so no
 * syntax tree is built. One cursor moves forward through the text: a sum calls for products, a
 * product for factors, and a factor goes back to a sum inside parentheses, each handing its caller
 * a list of terms and perhaps a denominator. The first failure is kept and passes up as an empty
 * optional to the public reader. On success the lists become the sums of a description, which can
 * then replace the right side of an identity.
 */
#include "vestrel-formula/tests/PrintedRightSide.h"

#include <utility>
#include <vector>

#include "families/ListedSum.h"

namespace tools::testing {

namespace {

using families::Term;

// A part of the text multiplied out: the sum of its terms, over the sum of `over`'s terms
// where it divides by a sum.
struct Expansion {
    std::vector<Term> terms;
    std::optional<std::vector<Term>> over;
};

// Term a times term b, into a.
void multiplyInto(Term& a, const Term& b) {
    a.coefficient.number *= b.coefficient.number;
    a.coefficient.variables =
        families::multiplyPowers(a.coefficient.variables, b.coefficient.variables);
    // Factors are appended and never merged, so cos(x)cos(x) stays two factors of power 1. a and b
    // must be different objects, since a vector cannot insert a range of itself.
    a.factors.insert(a.factors.end(), b.factors.begin(), b.factors.end());
}

std::vector<Term> productOf(const std::vector<Term>& a, const std::vector<Term>& b) {
    std::vector<Term> product;
    product.reserve(a.size() * b.size());
    for (const Term& s : a) {
        for (const Term& t : b) {
            product.push_back(s);
            multiplyInto(product.back(), t);
        }
    }
    return product;
}

// Serves as the denominator where there is none. It rests on a default Term having the coefficient
// 1, as variable() and factor() do when they fill in a fresh Term.
const std::vector<Term> kOne = {Term{}};

Expansion productOf(Expansion a, const Expansion& b) {
    // A printed term's factors come one at a time: multiply them in where they are.
    if (!a.over && !b.over && b.terms.size() == 1) {
        for (Term& t : a.terms) {
            multiplyInto(t, b.terms[0]);
        }
        return a;
    }
    Expansion product{productOf(a.terms, b.terms), std::nullopt};
    if (a.over || b.over) {
        // The denominators multiply like the numerators; the side that has none brings 1, so a/b
        // times c gives ac over b.
        product.over = productOf(a.over ? *a.over : kOne, b.over ? *b.over : kOne);
    }
    return product;
}

// Looks at the form and not the value: (2+3) is two terms, so dividing by it leaves a denominator
// of two terms instead of scaling the coefficients.
bool isNumber(const Expansion& e) {
    return !e.over && e.terms.size() == 1 && e.terms[0].factors.empty() &&
           e.terms[0].coefficient.variables.empty();
}

// Reads the text left to right, each part into its expansion; the first problem stops it.
class Reader {
public:
    // Only a view is kept, so the text must outlive the reader.
    explicit Reader(std::string_view text) : text_(text) {}

    std::optional<Expansion> read(std::string& problem) {
        std::optional<Expansion> all = sum(0);
        if (all && at_ != text_.size()) {
            fail("unexpected '" + std::string(1, text_[at_]) + "'");
        }
        // Tests the message and not the result, because leftover text fails after a sum was read.
        // For 1/2 (ch(2x)-1 the cursor stops at 13, the end, and the problem says character 14.
        if (!problem_.empty()) {
            problem = problem_ + " at character " + std::to_string(at_ + 1);
            return std::nullopt;
        }
        return all;
    }

private:
    // The zero byte at the end matches nothing the grammar looks for, so callers need no bounds
    // check of their own.
    char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
    std::nullopt_t fail(std::string why) {
        if (problem_.empty()) {
            problem_ = std::move(why);
        }
        return std::nullopt;
    }
    static bool startsFactor(char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || c == '(';
    }

    // The whole text is depth 0 and each open parenthesis adds one, those around arguments too, so
    // 64 may be open at once and the 65th is refused. This bounds the recursion.
    std::optional<Expansion> sum(int depth) {
        if (depth > PrintedRightSide::kMaxDepth) {
            return fail("parentheses nested too deeply");
        }
        Expansion total;
        bool negated = false;
        if (peek() == '-' || peek() == '+') {
            negated = peek() == '-';
            ++at_;
        }
        for (bool first = true;; first = false) {
            std::optional<Expansion> operand = product(depth);
            if (!operand) {
                return std::nullopt;
            }
            // A quotient may only be the sole operand, since an Expansion has one denominator for
            // all its terms: -a/b is read, a/b+1 is refused.
            if (operand->over && !(first && peek() != '+' && peek() != '-')) {
                return fail("a quotient among the terms of a sum");
            }
            if (operand->over) {
                total.over = std::move(operand->over);
            }
            // The sign goes to every term of the operand: in a-(b-c) the terms b and -c turn into
            // -b and c.
            for (Term& t : operand->terms) {
                if (negated) {
                    t.coefficient.number.negate();
                }
                total.terms.push_back(std::move(t));
            }
            if (peek() != '+' && peek() != '-') {
                return total;
            }
            negated = peek() == '-';
            ++at_;
        }
    }

    // Works from left to right, so 1/2 sh(x) is 1/2 times sh(x) and not 1 over 2sh(x).
    std::optional<Expansion> product(int depth) {
        std::optional<Expansion> total = factor(depth);
        while (total) {
            bool divided = false;
            if (peek() == '/' || peek() == '*') {
                divided = peek() == '/';
                ++at_;
            } else if (peek() == ' ' && at_ + 1 < text_.size() && startsFactor(text_[at_ + 1])) {
                // This space is a product sign because a factor follows it; any other space ends
                // the product.
                ++at_;
            } else if (!startsFactor(peek())) {
                break;
            }
            const std::optional<Expansion> next = factor(depth);
            if (!next) {
                return std::nullopt;
            }
            total = divided ? quotientOf(std::move(*total), *next)
                            : productOf(std::move(*total), *next);
        }
        return total;
    }

    // A number divides every coefficient; anything else becomes the denominator.
    std::optional<Expansion> quotientOf(Expansion a, const Expansion& b) {
        if (isNumber(b)) {
            const families::Rational& divisor = b.terms[0].coefficient.number;
            if (divisor.isZero()) {
                return fail("a division by zero");
            }
            for (Term& t : a.terms) {
                t.coefficient.number /= divisor;
            }
            return a;
        }
        // Dividing by c/d is multiplying by d/c, so b's terms move below and its denominator, or
        // 1, goes on top.
        Expansion inverse{b.over ? *b.over : kOne, b.terms};
        return productOf(a, inverse);
    }

    std::optional<Expansion> parenthesized(int depth) {
        if (peek() != '(') {
            return fail("'(' expected");
        }
        ++at_;
        std::optional<Expansion> inner = sum(depth + 1);
        if (!inner) {
            return std::nullopt;
        }
        if (peek() != ')') {
            return fail("')' expected");
        }
        ++at_;
        return inner;
    }

    std::optional<Expansion> number() {
        const std::size_t start = at_;
        while (peek() >= '0' && peek() <= '9') {
            ++at_;
        }
        const std::optional<families::Integer> value =
            families::Integer::fromDecimal(text_.substr(start, at_ - start));
        if (!value) {
            return fail("a number of more than " +
                        std::to_string(families::Integer::kMaxDecimalDigits) + " digits");
        }
        return Expansion{{Term{families::Rational(*value), {}}}, std::nullopt};
    }

    std::optional<Expansion> variable() {
        ++at_;
        int index = 0;
        bool indexed = false;
        while (peek() >= '0' && peek() <= '9') {
            index = index * 10 + (text_[at_++] - '0');
            indexed = true;
            // Checked after each digit, so index is at most 64 before the next one and cannot pass
            // 649; a long run of digits never overflows the int.
            if (index > PrintedRightSide::kMaxVariable) {
                return fail("no such variable");
            }
        }
        if (indexed && index == 0) {
            return fail("no such variable");
        }
        Term t;
        t.coefficient.variables = {
            {indexed ? families::Variable::indexed(index) : families::Variable::x(), 1}};
        return Expansion{{std::move(t)}, std::nullopt};
    }

    std::optional<int> exponent() {
        if (peek() != '^') {
            return 1;
        }
        ++at_;
        int value = 0;
        // Stops at the first value above 255, which stays below 2560, so no run of digits
        // overflows. With no digit, as in ^(x) or ^-2, value stays 0 and is refused below.
        while (peek() >= '0' && peek() <= '9' && value <= PrintedRightSide::kMaxExponent) {
            value = value * 10 + (text_[at_++] - '0');
        }
        if (value < 1 || value > PrintedRightSide::kMaxExponent) {
            fail("an exponent from 1 to " + std::to_string(PrintedRightSide::kMaxExponent) +
                 " expected");
            return std::nullopt;
        }
        return value;
    }

    // An argument is a polynomial: terms without functions, and no denominator of its own.
    std::optional<families::Argument> argumentOf(const Expansion& e) {
        if (e.over) {
            fail("a quotient in an argument");
            return std::nullopt;
        }
        families::Polynomial argument;
        for (const Term& t : e.terms) {
            if (!t.factors.empty()) {
                fail("a function in an argument");
                return std::nullopt;
            }
            families::Polynomial monomial = families::Polynomial::constant(t.coefficient.number);
            for (const families::Power& p : t.coefficient.variables) {
                for (int k = 0; k < p.exponent; ++k) {
                    monomial = monomial * families::Polynomial::variable(p.variable);
                }
            }
            argument = argument + monomial;
        }
        return argument;
    }

    std::optional<Expansion> factor(int depth) {
        const char c = peek();
        if (c >= '0' && c <= '9') {
            return number();
        }
        if (c == '(') {
            return parenthesized(depth);
        }
        if (c == 'x') {
            return variable();
        }
        std::size_t end = at_;
        while (end < text_.size() && text_[end] >= 'a' && text_[end] <= 'z') {
            ++end;
        }
        const std::string_view name = text_.substr(at_, end - at_);
        const std::optional<families::Function> f = families::functionNamed(name);
        if (!f) {
            return fail(name.empty() ? "a term expected" : "unknown name");
        }
        // The cursor moves past the name only once it is known, so an unknown one is reported at
        // its first letter.
        at_ = end;
        const std::optional<int> power = exponent();
        if (!power) {
            return std::nullopt;
        }
        const std::optional<Expansion> inner = parenthesized(depth);
        if (!inner) {
            return std::nullopt;
        }
        std::optional<families::Argument> argument = argumentOf(*inner);
        if (!argument) {
            return std::nullopt;
        }
        Term t;
        t.factors.push_back({*f, std::move(*argument), *power});
        return Expansion{{std::move(t)}, std::nullopt};
    }

    std::string_view text_;
    std::size_t at_ = 0;
    std::string problem_;
};

}  // namespace

std::optional<PrintedRightSide> PrintedRightSide::read(std::string_view text,
                                                       std::string& problem) {
    std::optional<Expansion> all = Reader(text).read(problem);
    if (!all) {
        return std::nullopt;
    }
    PrintedRightSide read;
    read.sum = std::make_shared<families::ListedSum>(std::move(all->terms));
    if (all->over) {
        read.over = std::make_shared<families::ListedSum>(std::move(*all->over));
    }
    return read;
}

std::optional<families::Identity> withPrintedRightSide(const families::Identity& identity,
                                                       std::string_view text,
                                                       std::string& problem) {
    std::optional<PrintedRightSide> read = PrintedRightSide::read(text, problem);
    if (!read) {
        return std::nullopt;
    }
    families::Identity withText = identity;
    // The 1/4 in 1/4 (sh(3x)-3sh(x)) is already in the terms as 1/4 and -3/4, so keeping the
    // identity's own denominator would divide twice.
    withText.denominator = 1;
    withText.commonFactor.reset();
    withText.sum = read->sum;
    withText.over = read->over;
    return withText;
}

}  // namespace tools::testing
