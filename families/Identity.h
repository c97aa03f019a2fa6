#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "families/Coefficient.h"
#include "families/Function.h"
#include "families/Integer.h"
#include "families/Polynomial.h"
#include "families/Variable.h"

namespace families {

class Sum;

// The argument of a function: a polynomial in named variables (4x, x1+x2-x3, ωt+φ/2).
using Argument = Polynomial;

// m·x, the argument of a power's and a multiple angle's terms.
Argument multipleOfX(int m);
// x_k alone, and x1 + … + xn.
Argument indexedVariable(int k);
Argument sumOfIndexedVariables(int n);

// function^exponent(argument); an exponent of 1 is written without one.
struct Factor {
    Function function = Function::Sh;
    Argument argument;
    int exponent = 1;
    bool operator==(const Factor&) const = default;
};

// A term of a sum: its exact coefficient with its sign and its factors in the order they are
// written. A term without factors is its coefficient alone.
struct Term {
    Coefficient coefficient = 1;
    std::vector<Factor> factors;

    bool minus() const { return coefficient.isNegative(); }
};

// Expression: an engineer's own expression (vestrel-formula reduce), its left side a sum.
enum class IdentityKind { Product, Power, Quotient, Expansion, MultipleAngle, Expression };

// The left side, the product of its factors (or the sum leftSum where it is set), equals
// the right side:
//   (1/denominator) · commonFactor · (sum)   for every kind but Quotient,
//   sum / over                               for a quotient (sum alone for one factor).
// A denominator of 1 and an absent common factor are not written.
struct Identity {
    IdentityKind kind = IdentityKind::Product;
    Family family = Family::Hyperbolic;
    int n = 0;  // the command's N: factors, exponent, arguments or multiple
    std::vector<Factor> left;
    std::shared_ptr<const Sum> leftSum;  // an expression's left side; null otherwise
    Integer denominator = 1;
    std::optional<Factor> commonFactor;
    std::shared_ptr<const Sum> sum;
    std::shared_ptr<const Sum> over;  // a quotient's denominator; null otherwise
    // An antiderivative's variable: the left side is the integral of leftSum in it.
    std::optional<Variable> integrationVariable;
};

// The variables of the identity in their order, from its left side, which names them all
// (in its factors' arguments, in a left sum's coefficients, and an integral's variable).
std::vector<Variable> variablesOf(const Identity& identity);

// What a builder gives: the identity, or why there is none in a sentence the command line
// can print after "vestrel-formula: ".
struct Built {
    std::optional<Identity> identity;
    std::string refusal;
};

}  // namespace families
