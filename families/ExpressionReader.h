#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "families/ExpressionTokenizer.h"
#include "families/Identity.h"

namespace families {

// What reading an expression gives: its sum of terms, or the one line that says where and
// what the trouble is.
struct ReadExpression {
    std::optional<std::vector<Term>> terms;
    std::string problem;
};

// An expression as an engineer types it, "3 sh(x) ch(y)", "V*I*cos(ωt+φ)", "sh^3(x)",
// "(sh(x)+ch(y))^12", read into a sum of terms: each a coefficient (a rational times powers
// of variables) times factors, like factors merged into powers and like terms collected,
// in the order they first come. An argument is a polynomial in the variables; numbers and
// variables, and products and powers of them, may divide. Every expansion is estimated
// before it is made and refused beyond limits::kMaxExpressionTerms.
class ExpressionReader {
public:
    ReadExpression read(std::string_view text);

private:
    struct Context {
        bool argument = false;     // inside a function's argument
        bool denominator = false;  // after "/"
        int depth = 0;             // parentheses and arguments around
    };
    using Terms = std::vector<Term>;

    Terms sum(Context context);
    Terms product(Context context);
    Terms signedPower(Context context);
    Terms power(Context context);
    Terms atom(Context context);
    Terms function(const ExpressionToken& name, Context context);
    Terms parenthesized(Context context);
    Terms denominator(Context context);
    int exponent(bool negativeAllowed);

    struct Counting;  // the limits of the products made for one operator
    Terms multiply(const Terms& a, const Terms& b, std::size_t offset);
    void addNumberWork(double work, std::size_t offset);
    Terms raise(const Terms& base, int n, std::size_t offset);
    Terms invert(const Terms& divisor, std::size_t offset);

    const ExpressionToken& peek() const { return tokens_[at_]; }
    const ExpressionToken& next() { return tokens_[at_ < tokens_.size() - 1 ? at_++ : at_]; }
    [[noreturn]] void fail(std::size_t offset, std::string what, std::string reason = {}) const;
    std::string shown(const ExpressionToken& token) const;
    std::string message(const ReadProblem& problem) const;

    std::string_view text_;
    std::vector<ExpressionToken> tokens_;
    std::size_t at_ = 0;
    double work_ = 0;        // the products of terms made so far, weighed (ReadingWork.h)
    double numberWork_ = 0;  // the arithmetic on long coefficients so far (Limits.h)
};

}  // namespace families
