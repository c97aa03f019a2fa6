#include "tools/IdentityCheck.h"

#include <mpfr.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <optional>
#include <vector>

namespace {

// The right side as a tree: sums and products with any number of operands, so that the
// depth is that of the parentheses only.
struct Node {
    enum class Op { Number, Variable, Sum, Product, Sh, Ch, Th, Cth };
    Op op = Op::Number;
    std::string digits;  // Number
    int variable = 0;    // Variable: 0 for x, k for xk
    // Sum: (negated, operand); Product: (divided, operand); a function: its argument.
    std::vector<std::pair<bool, int>> operands;
};

constexpr int kMaxDepth = 64;
constexpr int kMaxVariable = 64;

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    std::optional<int> formula(std::vector<Node>& nodes, std::string& problem) {
        nodes_ = &nodes;
        const std::optional<int> root = sum(0);
        if (root && at_ != text_.size()) {
            fail("unexpected '" + std::string(1, text_[at_]) + "'");
        }
        if (!problem_.empty()) {
            problem = problem_ + " at character " + std::to_string(at_ + 1);
            return std::nullopt;
        }
        return root;
    }

private:
    char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
    void fail(std::string why) {
        if (problem_.empty()) {
            problem_ = std::move(why);
        }
    }
    int add(Node node) {
        nodes_->push_back(std::move(node));
        return static_cast<int>(nodes_->size() - 1);
    }
    static bool startsFactor(char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || c == '(';
    }

    std::optional<int> sum(int depth) {
        if (depth > kMaxDepth) {
            fail("parentheses nested too deeply");
            return std::nullopt;
        }
        Node node;
        node.op = Node::Op::Sum;
        bool negated = false;
        if (peek() == '-' || peek() == '+') {
            negated = peek() == '-';
            ++at_;
        }
        for (;;) {
            const std::optional<int> operand = product(depth);
            if (!operand) {
                return std::nullopt;
            }
            node.operands.emplace_back(negated, *operand);
            if (peek() != '+' && peek() != '-') {
                break;
            }
            negated = peek() == '-';
            ++at_;
        }
        if (node.operands.size() == 1 && !node.operands[0].first) {
            return node.operands[0].second;
        }
        return add(std::move(node));
    }

    std::optional<int> product(int depth) {
        Node node;
        node.op = Node::Op::Product;
        bool divided = false;
        for (;;) {
            const std::optional<int> operand = factor(depth);
            if (!operand) {
                return std::nullopt;
            }
            node.operands.emplace_back(divided, *operand);
            divided = false;
            if (peek() == '/' || peek() == '*') {
                divided = peek() == '/';
                ++at_;
            } else if (peek() == ' ' && at_ + 1 < text_.size() && startsFactor(text_[at_ + 1])) {
                ++at_;
            } else if (!startsFactor(peek())) {
                break;
            }
        }
        if (node.operands.size() == 1) {
            return node.operands[0].second;
        }
        return add(std::move(node));
    }

    std::optional<int> parenthesized(int depth) {
        if (peek() != '(') {
            fail("'(' expected");
            return std::nullopt;
        }
        ++at_;
        const std::optional<int> inner = sum(depth + 1);
        if (!inner) {
            return std::nullopt;
        }
        if (peek() != ')') {
            fail("')' expected");
            return std::nullopt;
        }
        ++at_;
        return inner;
    }

    std::optional<int> factor(int depth) {
        const char c = peek();
        if (c >= '0' && c <= '9') {
            Node node;
            while (peek() >= '0' && peek() <= '9') {
                node.digits.push_back(text_[at_++]);
            }
            return add(std::move(node));
        }
        if (c == '(') {
            return parenthesized(depth);
        }
        if (c == 'x') {
            ++at_;
            Node node;
            node.op = Node::Op::Variable;
            while (peek() >= '0' && peek() <= '9') {
                node.variable = node.variable * 10 + (text_[at_++] - '0');
                if (node.variable > kMaxVariable) {
                    fail("no such variable");
                    return std::nullopt;
                }
            }
            return add(std::move(node));
        }
        std::size_t end = at_;
        while (end < text_.size() && text_[end] >= 'a' && text_[end] <= 'z') {
            ++end;
        }
        const std::string_view name = text_.substr(at_, end - at_);
        Node node;
        if (name == "sh") {
            node.op = Node::Op::Sh;
        } else if (name == "ch") {
            node.op = Node::Op::Ch;
        } else if (name == "th") {
            node.op = Node::Op::Th;
        } else if (name == "cth") {
            node.op = Node::Op::Cth;
        } else {
            fail(name.empty() ? "a term expected" : "unknown name");
            return std::nullopt;
        }
        at_ = end;
        const std::optional<int> argument = parenthesized(depth);
        if (!argument) {
            return std::nullopt;
        }
        node.operands.emplace_back(false, *argument);
        return add(std::move(node));
    }

    std::string_view text_;
    std::size_t at_ = 0;
    std::vector<Node>* nodes_ = nullptr;
    std::string problem_;
};

// A value and the sum of the magnitudes it was made from: their ratio is the cancellation.
struct Estimate {
    double value;
    double magnitude;
};

Estimate estimate(const std::vector<Node>& nodes, int index, const std::vector<double>& x) {
    const Node& node = nodes[static_cast<std::size_t>(index)];
    switch (node.op) {
        case Node::Op::Number: {
            const double v = std::strtod(node.digits.c_str(), nullptr);
            return {v, v};
        }
        case Node::Op::Variable: {
            const double v = x[static_cast<std::size_t>(node.variable)];
            return {v, std::fabs(v)};
        }
        case Node::Op::Sum: {
            Estimate e{0, 0};
            for (const auto& [negated, operand] : node.operands) {
                const Estimate o = estimate(nodes, operand, x);
                e.value += negated ? -o.value : o.value;
                e.magnitude += o.magnitude;
            }
            return e;
        }
        case Node::Op::Product: {
            Estimate e{1, 1};
            for (const auto& [divided, operand] : node.operands) {
                const Estimate o = estimate(nodes, operand, x);
                e.value = divided ? e.value / o.value : e.value * o.value;
                e.magnitude =
                    divided ? e.magnitude / std::fabs(o.value) : e.magnitude * o.magnitude;
            }
            return e;
        }
        default: {
            // The arguments are sums of the points' variables, exact at any precision used.
            const double a = estimate(nodes, node.operands[0].second, x).value;
            const double v = node.op == Node::Op::Sh   ? std::sinh(a)
                             : node.op == Node::Op::Ch ? std::cosh(a)
                             : node.op == Node::Op::Th ? std::tanh(a)
                                                       : 1 / std::tanh(a);
            return {v, std::fabs(v)};
        }
    }
}

// MPFR values, one scratch value per depth of the tree.
class Evaluator {
public:
    Evaluator(const std::vector<Node>& nodes, mpfr_prec_t precision, const std::vector<double>& x)
        : nodes_(nodes), precision_(precision) {
        for (const double v : x) {
            mpfr_init2(variables_.emplace_back().value, precision);
            mpfr_set_d(variables_.back().value, v, MPFR_RNDN);
        }
    }
    ~Evaluator() {
        for (Value& v : variables_) {
            mpfr_clear(v.value);
        }
        for (Value& v : scratch_) {
            mpfr_clear(v.value);
        }
    }
    Evaluator(const Evaluator&) = delete;
    Evaluator& operator=(const Evaluator&) = delete;

    void evaluate(int index, mpfr_ptr out, std::size_t depth = 0) {
        const Node& node = nodes_[static_cast<std::size_t>(index)];
        switch (node.op) {
            case Node::Op::Number:
                mpfr_set_str(out, node.digits.c_str(), 10, MPFR_RNDN);
                return;
            case Node::Op::Variable:
                mpfr_set(out, variables_[static_cast<std::size_t>(node.variable)].value, MPFR_RNDN);
                return;
            case Node::Op::Sum:
                mpfr_set_zero(out, 1);
                for (const auto& [negated, operand] : node.operands) {
                    mpfr_ptr o = scratch(depth);
                    evaluate(operand, o, depth + 1);
                    (negated ? mpfr_sub : mpfr_add)(out, out, o, MPFR_RNDN);
                }
                return;
            case Node::Op::Product:
                mpfr_set_ui(out, 1, MPFR_RNDN);
                for (const auto& [divided, operand] : node.operands) {
                    mpfr_ptr o = scratch(depth);
                    evaluate(operand, o, depth + 1);
                    (divided ? mpfr_div : mpfr_mul)(out, out, o, MPFR_RNDN);
                }
                return;
            default: {
                mpfr_ptr a = scratch(depth);
                evaluate(node.operands[0].second, a, depth + 1);
                if (node.op == Node::Op::Sh) {
                    mpfr_sinh(out, a, MPFR_RNDN);
                } else if (node.op == Node::Op::Ch) {
                    mpfr_cosh(out, a, MPFR_RNDN);
                } else if (node.op == Node::Op::Th) {
                    mpfr_tanh(out, a, MPFR_RNDN);
                } else {
                    mpfr_coth(out, a, MPFR_RNDN);
                }
                return;
            }
        }
    }

    mpfr_ptr variable(std::size_t k) { return variables_[k].value; }

private:
    struct Value {
        mpfr_t value;
    };
    mpfr_ptr scratch(std::size_t depth) {
        while (scratch_.size() <= depth) {
            mpfr_init2(scratch_.emplace_back().value, precision_);
        }
        return scratch_[depth].value;
    }

    const std::vector<Node>& nodes_;
    mpfr_prec_t precision_;
    // A deque, as callers hold a scratch value while deeper ones are added.
    std::deque<Value> variables_;
    std::deque<Value> scratch_;
};

std::uint64_t nextRandom(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// The function of factor k (1-based) of the left side.
Node::Op factorOp(const formulas::Formula& f, std::size_t k) {
    if (f.kind == formulas::FormulaKind::Quotient) {
        return f.quotientKind == engine::QuotientKind::Th ? Node::Op::Th : Node::Op::Cth;
    }
    const engine::Kind kind = f.kind == formulas::FormulaKind::Product && k <= f.factorKinds.size()
                                  ? f.factorKinds[k - 1]
                                  : f.function;
    return kind == engine::Kind::Sin ? Node::Op::Sh : Node::Op::Ch;
}

std::size_t leftFactors(const formulas::Formula& f) {
    if (f.kind == formulas::FormulaKind::Quotient) {
        return f.denominator.empty() ? 1 : 2;
    }
    return static_cast<std::size_t>(std::max<long long>(f.factors, 1));
}

}  // namespace

CheckResult checkIdentity(const formulas::Formula& formula, std::string_view rightSide,
                          std::uint64_t seed, int points) {
    CheckResult result;
    std::vector<Node> nodes;
    Reader reader(rightSide);
    const std::optional<int> root = reader.formula(nodes, result.problem);
    if (!root) {
        return result;
    }
    // The left side as a product of function nodes over the variables it uses.
    const bool power = formula.kind == formulas::FormulaKind::Power;
    const std::size_t factors = leftFactors(formula);
    Node left;
    left.op = Node::Op::Product;
    for (std::size_t k = 1; k <= factors; ++k) {
        Node variable;
        variable.op = Node::Op::Variable;
        variable.variable = power ? 0 : static_cast<int>(k);
        nodes.push_back(variable);
        Node function;
        function.op = factorOp(formula, k);
        function.operands.emplace_back(false, static_cast<int>(nodes.size() - 1));
        nodes.push_back(function);
        left.operands.emplace_back(false, static_cast<int>(nodes.size() - 1));
    }
    nodes.push_back(left);
    const int leftRoot = static_cast<int>(nodes.size() - 1);

    std::uint64_t state = seed;
    result.passed = true;
    for (int p = 0; p < points; ++p) {
        std::vector<double> x(kMaxVariable + 1, 1.0);
        for (double& v : x) {
            const double u = static_cast<double>(nextRandom(state) >> 11) * 0x1p-53;
            v = (1.0 / 64 + u * (4 - 1.0 / 64)) * ((nextRandom(state) & 1) ? -1 : 1);
        }
        const Estimate right = estimate(nodes, *root, x);
        const double leftValue = std::fabs(estimate(nodes, leftRoot, x).value);
        double cancellation = right.magnitude / leftValue;
        if (!std::isfinite(cancellation) || cancellation < 1) {
            cancellation = 1;
        }
        const long precision =
            std::min(128L + 32 + static_cast<long>(std::ceil(std::log2(cancellation))), 1L << 16);
        result.precision = std::max(result.precision, precision);

        Evaluator evaluator(nodes, precision, x);
        mpfr_t l, r;
        mpfr_inits2(precision, l, r, static_cast<mpfr_ptr>(nullptr));
        evaluator.evaluate(leftRoot, l);
        evaluator.evaluate(*root, r);
        mpfr_sub(r, r, l, MPFR_RNDN);
        mpfr_div(r, r, l, MPFR_RNDN);
        mpfr_abs(r, r, MPFR_RNDN);
        double error = mpfr_get_d(r, MPFR_RNDU);
        if (std::isnan(error)) {
            error = INFINITY;
        }
        mpfr_clears(l, r, static_cast<mpfr_ptr>(nullptr));
        result.largestRelativeError = std::max(result.largestRelativeError, error);
        ++result.points;
    }
    result.passed = result.largestRelativeError <= kCheckBound;
    return result;
}
