#pragma once

#include <optional>
#include <string>
#include <vector>

#include "families/Function.h"
#include "families/Identity.h"

namespace families {

// A formula of a family for a symbolic n, as a handbook writes it: sh^n(x) as a sum with
// binomial coefficients, the product of n functions as a sum over the signs, f(nx) by the
// Chebyshev polynomials, f(x1+…+xn) as a sum over the subsets of the arguments. An
// expression tree that the formulas library writes and GeneralFormulaValue evaluates at a
// whole n, so that the formula written is the formula checked against the identities.
struct GeneralExpression {
    enum class Kind {
        Number,            // number
        Symbol,            // name: n, k, x, or |S| (the size of the subset S)
        Indexed,           // name (x or ε) with the index parts[0]: x_1, x_i, ε_n
        Sum,               // parts added; a Negative part is subtracted
        Negative,          // −parts[0]
        Product,           // parts side by side
        Fraction,          // parts[0] over parts[1]
        Power,             // parts[0] to the power parts[1]
        Binomial,          // parts[0] choose parts[1]
        Floor,             // ⌊parts[0]⌋
        Apply,             // function of parts[0]
        ApplyPower,        // function to the power parts[1] of parts[0]: ch^(n−2k)(x)
        RangeSum,          // the sum of parts[3] for the symbol parts[0] from parts[1] to parts[2]
        SignSum,           // the sum of parts[0] over ε_2, …, ε_n each +1 or −1 (ε_1 = 1)
        SubsetSum,         // the sum of parts[0] over the subsets S of {1, …, n}, |S| odd or
                           // even as name says
        IndexProduct,      // the product of parts[0] for i from 1 to n
        InSubsetProduct,   // the product of parts[0] for i in S
        OutSubsetProduct,  // the product of parts[0] for i from 1 to n not in S
        Arguments,         // x_1 + x_2 + ⋯ + x_n
        SignedArguments,   // x_1 + ε_2 x_2 + ⋯ + ε_n x_n
        SignProduct,       // ε_2 ε_3 ⋯ ε_n
    };
    Kind kind = Kind::Number;
    long long number = 0;
    std::string name;
    Function function = Function::Sh;
    std::vector<GeneralExpression> parts;
};

// For which n a case holds.
enum class Parity { Any, Odd, Even };

// left = right for every n ≥ 1 of the parity.
struct GeneralCase {
    Parity parity = Parity::Any;
    GeneralExpression left;
    GeneralExpression right;
};

struct GeneralFormula {
    std::vector<GeneralCase> cases;
};

// The general formula of the identities the builders make for the kind and function
// (products of one function, powers, expansions, multiple angles); nullopt with the reason
// for the quotients, which exist for n = 1 and 2 only, and for a function the kind does
// not take.
std::optional<GeneralFormula> generalFormula(IdentityKind kind, Function function,
                                             std::string& refusal);

}  // namespace families
