/*
 * Turns printed formula text into a tree and lets callers append further expressions to it. The
 * reader is a recursive descent: a sum reads products, a product reads factors, and a factor may
 * open a parenthesized sum again. Nodes refer to one another by index, and each node's operands
 * form one unbroken range of a shared array. That is why operands are gathered apart and stored
 * only when their node is complete. sh, ch, sin and cos of a plain linear argument skip the tree
 * and keep a range of coefficient and variable pairs.
 */
#include "tools/PrintedFormula.h"

#include <utility>

// Reads the text left to right. A node's operands are gathered on a stack while its operands'
// own operands are read, and stored together once the node is complete.
class PrintedFormula::Reader {
public:
    Reader(std::string_view text, PrintedFormula& formula) : text_(text), formula_(formula) {}

    // Each path that returns no node has called fail first, so an empty problem_ means root is
    // set. The position reported is where reading stopped, counted from 1.
    bool read(std::string& problem) {
        const std::optional<int> root = sum(0);
        if (root && at_ != text_.size()) {
            fail("unexpected '" + std::string(1, text_[at_]) + "'");
        }
        if (!problem_.empty()) {
            problem = problem_ + " at character " + std::to_string(at_ + 1);
            return false;
        }
        formula_.root_ = *root;
        return true;
    }

private:
    // The zero character at the end matches no digit, letter or sign, so the callers can test it
    // without a bounds check.
    char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
    // The first reason is kept, being the one closest to the cause.
    void fail(std::string why) {
        if (problem_.empty()) {
            problem_ = std::move(why);
        }
    }
    static bool startsFactor(char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || c == '(';
    }

    // The node with the operands gathered since `base`.
    int complete(Node node, std::size_t base) {
        // Nested nodes have stored their operands and left the stack by now, so this node's lie
        // together above base. Entries below base belong to the enclosing nodes.
        node.first = static_cast<int>(formula_.operands_.size());
        node.count = static_cast<int>(pending_.size() - base);
        formula_.operands_.insert(formula_.operands_.end(),
                                  pending_.begin() + static_cast<std::ptrdiff_t>(base),
                                  pending_.end());
        pending_.resize(base);
        return formula_.add(node);
    }

    std::optional<int> sum(int depth) {
        // Depth grows with each open parenthesis, and this limit bounds the recursion.
        if (depth > kMaxDepth) {
            fail("parentheses nested too deeply");
            return std::nullopt;
        }
        const std::size_t base = pending_.size();
        bool negated = false;
        // One sign may stand before the first term and applies to that whole product.
        if (peek() == '-' || peek() == '+') {
            negated = peek() == '-';
            ++at_;
        }
        for (;;) {
            const std::optional<int> operand = product(depth);
            if (!operand) {
                return std::nullopt;
            }
            pending_.push_back({negated, *operand});
            if (peek() != '+' && peek() != '-') {
                break;
            }
            negated = peek() == '-';
            ++at_;
        }
        // A single term without a minus is its own node: "x1" gives just the variable, while "-x1"
        // needs a sum with one inverted operand to carry the sign.
        if (pending_.size() == base + 1 && !pending_.back().inverted) {
            const int only = pending_.back().node;
            pending_.pop_back();
            return only;
        }
        Node node;
        node.op = Op::Sum;
        return complete(node, base);
    }

    std::optional<int> product(int depth) {
        const std::size_t base = pending_.size();
        bool divided = false;
        for (;;) {
            const std::optional<int> operand = factor(depth);
            if (!operand) {
                return std::nullopt;
            }
            pending_.push_back({divided, *operand});
            // A division reaches only the next factor: "x1/x2 x3" is read as (x1/x2)·x3.
            divided = false;
            if (peek() == '/' || peek() == '*') {
                divided = peek() == '/';
                ++at_;
            } else if (peek() == ' ' && at_ + 1 < text_.size() && startsFactor(text_[at_ + 1])) {
                // A space multiplies only when a factor follows it. Any other space stays unread
                // and ends the product.
                ++at_;
            } else if (!startsFactor(peek())) {
                // Without a separator the next factor may follow at once, as in "2x1" or
                // "(x1)(x2)", and the loop simply continues.
                break;
            }
        }
        if (pending_.size() == base + 1) {
            const int only = pending_.back().node;
            pending_.pop_back();
            return only;
        }
        Node node;
        node.op = Op::Product;
        return complete(node, base);
    }

    // The only place that raises the depth. The reader stands behind the closing parenthesis on
    // success.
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

    // The digits are always stored, and word is the value as well while it fits. Once fitsWord is
    // false it stays so, and word has wrapped and must not be used.
    std::optional<int> number() {
        Node node;
        node.first = static_cast<int>(formula_.digits_.size());
        node.fitsWord = true;
        while (peek() >= '0' && peek() <= '9') {
            const std::uint64_t digit = static_cast<std::uint64_t>(text_[at_] - '0');
            // Tests the next step before it is made: after 1844674407370955161 the digit 5 still
            // fits, giving 2^64 - 1, but 6 does not.
            node.fitsWord = node.fitsWord && node.word <= (UINT64_MAX - digit) / 10;
            node.word = node.word * 10 + digit;
            formula_.digits_.push_back(text_[at_++]);
        }
        node.count = static_cast<int>(formula_.digits_.size()) - node.first;
        return formula_.add(node);
    }

    // A bare x is variable 0 and x3 is variable 3. Checking the limit after every digit stops a
    // long number before it can overflow.
    std::optional<int> variable() {
        ++at_;
        Node node;
        node.op = Op::Variable;
        while (peek() >= '0' && peek() <= '9') {
            node.variable = node.variable * 10 + (text_[at_++] - '0');
            if (node.variable > kMaxVariable) {
                fail("no such variable");
                return std::nullopt;
            }
        }
        return formula_.add(node);
    }

    std::optional<int> factor(int depth) {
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
        // The name is the whole run of small letters, so cth is not taken for a shorter name, and
        // "shx" is unknown because the argument needs its parentheses.
        while (end < text_.size() && text_[end] >= 'a' && text_[end] <= 'z') {
            ++end;
        }
        const std::string_view name = text_.substr(at_, end - at_);
        Node node;
        constexpr std::pair<std::string_view, Op> kNames[] = {
            {"sh", Op::Sh},   {"ch", Op::Ch},   {"th", Op::Th}, {"cth", Op::Cth},
            {"sin", Op::Sin}, {"cos", Op::Cos}, {"tg", Op::Tg}, {"ctg", Op::Ctg}};
        bool known = false;
        for (const auto& [word, op] : kNames) {
            if (name == word) {
                node.op = op;
                known = true;
            }
        }
        if (!known) {
            fail(name.empty() ? "a term expected" : "unknown name");
            return std::nullopt;
        }
        at_ = end;
        if (peek() == '^') {
            ++at_;
            int exponent = 0;
            // Reading stops as soon as the exponent passes the limit, so a long one cannot
            // overflow the int. A missing number leaves 0, which the next test refuses.
            while (peek() >= '0' && peek() <= '9' && exponent <= kMaxExponent) {
                exponent = exponent * 10 + (text_[at_++] - '0');
            }
            if (exponent < 1 || exponent > kMaxExponent) {
                fail("an exponent from 1 to " + std::to_string(kMaxExponent) + " expected");
                return std::nullopt;
            }
            node.exponent = static_cast<std::uint8_t>(exponent);
        }
        const bool linear =
            node.op == Op::Sh || node.op == Op::Ch || node.op == Op::Sin || node.op == Op::Cos;
        // At the depth limit the direct reading is skipped, so the general one refuses these
        // parentheses just as it would any others.
        if (linear && depth < kMaxDepth && linearArgument(node)) {
            return formula_.add(node);
        }
        const std::optional<int> argument = parenthesized(depth);
        if (!argument) {
            return std::nullopt;
        }
        // The argument becomes the function's only operand, and linearCount is left unset, which
        // tells the evaluator to compute the argument as a tree.
        const std::size_t base = pending_.size();
        pending_.push_back({false, *argument});
        return complete(node, base);
    }

    // sh and ch of the printed arguments, read directly into their terms: a parenthesized
    // sum of terms such as -12x3 or +x, as the general reading would read it. Any other
    // argument is left to that reading and evaluated as a tree.
    bool linearArgument(Node& function) {
        // Both positions are kept so that a failed attempt can be undone completely. A successful
        // one turns "(2x1-x3)" into the terms {2, 1}, {-1, 3}.
        const std::size_t start = at_;
        const std::size_t base = formula_.linear_.size();
        // False when there is no digit or the value passes the limit. The characters already
        // consumed do not matter, since the caller then gives up and goes back to start.
        const auto digits = [&](int limit, int& value) {
            value = 0;
            bool any = false;
            while (peek() >= '0' && peek() <= '9') {
                value = value * 10 + (text_[at_++] - '0');
                any = true;
                if (value > limit) {
                    return false;
                }
            }
            return any;
        };
        bool ok = peek() == '(';
        // Steps on even when no parenthesis was there or the text has ended; the restoring below
        // takes it back.
        ++at_;
        // Every term after the first needs its sign, so "(x1 x2)" is left to the general reading.
        // At the end of the text no x is found, which ends the loop.
        for (bool first = true; ok; first = false) {
            const bool negated = peek() == '-';
            if (negated || peek() == '+') {
                ++at_;
            } else if (!first) {
                ok = false;
                break;
            }
            int coefficient = 1;
            if (peek() >= '0' && peek() <= '9' && !digits(kMaxCoefficient, coefficient)) {
                ok = false;
                break;
            }
            int variable = 0;
            if (peek() != 'x') {
                ok = false;
                break;
            }
            ++at_;
            if (peek() >= '0' && peek() <= '9' && !digits(kMaxVariable, variable)) {
                ok = false;
                break;
            }
            // Both numbers have passed their limits in digits before they are narrowed here.
            formula_.linear_.push_back(
                {static_cast<std::int16_t>(negated ? -coefficient : coefficient),
                 static_cast<std::uint8_t>(variable)});
            if (peek() == ')') {
                ++at_;
                break;
            }
        }
        if (!ok) {
            // Removes the terms already added and returns to the parenthesis. No problem is
            // recorded, because the argument may still be valid for the general reading.
            at_ = start;
            formula_.linear_.resize(base);
            return false;
        }
        function.linearFirst = static_cast<int>(base);
        function.linearCount = static_cast<int>(formula_.linear_.size() - base);
        return true;
    }

    std::string_view text_;
    PrintedFormula& formula_;
    std::size_t at_ = 0;
    std::vector<Operand> pending_;
    std::string problem_;
};

std::optional<PrintedFormula> PrintedFormula::read(std::string_view text, std::string& problem) {
    PrintedFormula formula;
    // Room for a printed product, whose terms of n factors take 3n + 6 characters or more, to
    // grow into without copying: each copy would touch its megabytes anew.
    formula.nodes_.reserve(text.size() / 48 + 16);
    formula.operands_.reserve(text.size() / 48 + 16);
    formula.linear_.reserve(text.size() / 3 + 16);
    // The reader fills the formula in place. On failure the half-built tree is dropped, and
    // problem is written only in that case.
    if (!Reader(text, formula).read(problem)) {
        return std::nullopt;
    }
    return formula;
}

// The index is the node's handle and survives the vector's growth, which a pointer would not.
// Operands are added before the node that uses them, so their indexes are smaller.
int PrintedFormula::add(Node node) {
    nodes_.push_back(node);
    return static_cast<int>(nodes_.size() - 1);
}

// The argument is a tree node, not a linear term, so the evaluator calls the MPFR function itself
// and shares no exponentials with the side read from text.
int PrintedFormula::addFunction(Op function, int variable) {
    Node x;
    x.op = Op::Variable;
    x.variable = variable;
    Node node;
    node.op = function;
    node.first = static_cast<int>(operands_.size());
    node.count = 1;
    operands_.push_back({false, add(x)});
    return add(node);
}

int PrintedFormula::addFactor(Op function, const std::vector<LinearTerm>& argument, int exponent) {
    // Gathered here first because addProduct appends operands of its own in between, which would
    // break up the range the sum needs. For 2x1-x3 the sum gets the product 2·x1 and an inverted
    // x3.
    std::vector<Operand> terms;
    for (const LinearTerm& t : argument) {
        Node x;
        x.op = Op::Variable;
        x.variable = t.variable;
        int term = add(x);
        // The sign travels in the operand's inverted flag, so the number node holds a magnitude,
        // and a factor of 1 needs no node.
        const int magnitude = t.coefficient < 0 ? -t.coefficient : t.coefficient;
        if (magnitude != 1) {
            Node c;
            c.fitsWord = true;
            c.word = static_cast<std::uint64_t>(magnitude);
            // The digits are stored beside the word, as for a number read from text.
            const std::string text = std::to_string(magnitude);
            c.first = static_cast<int>(digits_.size());
            c.count = static_cast<int>(text.size());
            digits_ += text;
            term = addProduct({add(c), term});
        }
        terms.push_back({t.coefficient < 0, term});
    }
    // Even a single term gets a sum, which can carry its minus. A sum without terms evaluates to
    // 0.
    Node sum;
    sum.op = Op::Sum;
    sum.first = static_cast<int>(operands_.size());
    sum.count = static_cast<int>(terms.size());
    operands_.insert(operands_.end(), terms.begin(), terms.end());
    const int argumentNode = add(sum);
    Node node;
    node.op = function;
    node.exponent = static_cast<std::uint8_t>(exponent);
    node.first = static_cast<int>(operands_.size());
    node.count = 1;
    operands_.push_back({false, argumentNode});
    return add(node);
}

// Takes indexes returned by the other add functions and leaves root_ alone, so the caller has to
// keep the index returned. One factor still makes a product node.
int PrintedFormula::addProduct(const std::vector<int>& factors) {
    Node node;
    node.op = Op::Product;
    node.first = static_cast<int>(operands_.size());
    node.count = static_cast<int>(factors.size());
    for (const int factor : factors) {
        operands_.push_back({false, factor});
    }
    return add(node);
}
