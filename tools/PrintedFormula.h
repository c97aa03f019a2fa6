#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A right side as vestrel-formula prints it (Format::Text), read into a tree of sums and
// products with any number of operands, so that the depth is that of the parentheses only.
// sh, ch, sin and cos of a sum of whole multiples of variables, as every printed argument is,
// keep that sum as a list of terms instead of a tree: the exponential of it is a product of
// the variables' exponentials, and for sin and cos it is summed exactly. A function may stand
// with a power, cos^3(x).
class PrintedFormula {
public:
    enum class Op : std::uint8_t {
        Number,
        Variable,
        Sum,
        Product,
        Sh,
        Ch,
        Th,
        Cth,
        Sin,
        Cos,
        Tg,
        Ctg
    };

    // Sum: whether the operand is subtracted; Product: whether it divides; a function's
    // argument: false.
    struct Operand {
        bool inverted;
        int node;
    };

    // coefficient · x (variable 0) or coefficient · xk (variable k); four bytes, as a
    // product of 16 has half a million of them.
    struct LinearTerm {
        std::int16_t coefficient;
        std::uint8_t variable;
        bool operator==(const LinearTerm&) const = default;
    };
    static LinearTerm opposite(LinearTerm term) {
        return {static_cast<std::int16_t>(-term.coefficient), term.variable};
    }
    // A linear argument's value in double at a point.
    static double value(std::span<const LinearTerm> terms, const std::vector<double>& point) {
        double sum = 0;
        for (const LinearTerm& t : terms) {
            sum += t.coefficient * point[t.variable];
        }
        return sum;
    }
    // sh(a) = (exp(a) - exp(-a)) / 2 loses the bits of ch(a) / |sh(a)|: no more than one
    // from |a| = 1/2 on. Below, sh is computed from a itself.
    static constexpr double kSmallestExponentialSh = 0.5;

    struct Node {
        Op op = Op::Number;
        bool fitsWord = false;      // Number: its value is `word`
        std::uint8_t exponent = 1;  // a function: its power, cos^3(x)
        int variable = 0;           // Variable: 0 for x, k for xk
        std::uint64_t word = 0;     // Number
        int first = 0, count = 0;   // Sum, Product, function: its operands; Number: its digits
        int linearFirst = 0, linearCount = 0;  // sh or ch: its argument's terms, if linear,
                                               // and then no operand
    };

    static constexpr int kMaxDepth = 64;
    static constexpr int kMaxVariable = 64;
    static constexpr std::int16_t kMaxCoefficient = INT16_MAX;
    static constexpr int kMaxExponent = 255;

    // The tree of text, or nullopt with problem set to what is wrong and where.
    static std::optional<PrintedFormula> read(std::string_view text, std::string& problem);

    int root() const { return root_; }
    const Node& node(int index) const { return nodes_[static_cast<std::size_t>(index)]; }
    std::span<const Operand> operands(const Node& node) const {
        return {operands_.data() + node.first, static_cast<std::size_t>(node.count)};
    }
    std::span<const LinearTerm> linearArgument(const Node& node) const {
        return {linear_.data() + node.linearFirst, static_cast<std::size_t>(node.linearCount)};
    }
    std::string_view digits(const Node& node) const {
        return std::string_view(digits_).substr(static_cast<std::size_t>(node.first),
                                                static_cast<std::size_t>(node.count));
    }

    // Nodes beside the text's, for the left side: a function of one variable, which keeps
    // no linear argument and so is evaluated as the function itself, and a product.
    int addFunction(Op function, int variable);
    // function^exponent of the sum of the terms c·xk, the argument a tree of its own.
    int addFactor(Op function, const std::vector<LinearTerm>& argument, int exponent);
    int addProduct(const std::vector<int>& factors);

private:
    class Reader;

    int add(Node node);

    std::vector<Node> nodes_;
    std::vector<Operand> operands_;
    std::vector<LinearTerm> linear_;
    std::string digits_;
    int root_ = 0;
};
