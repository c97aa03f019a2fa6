#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "families/Coefficient.h"
#include "families/Function.h"

namespace families {

class Sum;

// The argument of a function: a multiple m·x of the single variable x, or a signed sum of
// some of the variables x1 ... x16 in increasing order.
struct Argument {
    int multiple = 0;             // m >= 1 for m·x; 0 for a sum of variables
    std::uint32_t variables = 0;  // bit k-1: x_k is in the sum
    std::uint32_t negative = 0;   // bit k-1: x_k stands with a minus (a subset of variables)

    static Argument multipleOfX(int m) { return {m, 0, 0}; }
    static Argument variable(int k) { return {0, std::uint32_t{1} << (k - 1), 0}; }
    // x1 + x2 + ... + xn.
    static Argument sumOfVariables(int n) { return {0, (std::uint32_t{1} << n) - 1, 0}; }

    bool isMultipleOfX() const { return multiple != 0; }
    bool hasVariable(int k) const { return (variables >> (k - 1)) & 1; }
    bool minusBefore(int k) const { return (negative >> (k - 1)) & 1; }
    bool operator==(const Argument&) const = default;
};

// function^exponent(argument); an exponent of 1 is written without one.
struct Factor {
    Function function = Function::Sh;
    Argument argument;
    int exponent = 1;
    bool operator==(const Factor&) const = default;
};

// A term of a sum: its sign, exact coefficient and factors in the order they are written.
// A term without factors is the constant coefficient.
struct Term {
    bool minus = false;
    Coefficient coefficient = 1;
    std::vector<Factor> factors;
};

enum class IdentityKind { Product, Power, Quotient, Expansion, MultipleAngle };

// The left side, the product of its factors, equals the right side:
//   (1/denominator) · commonFactor · (sum)   for every kind but Quotient,
//   sum / over                               for a quotient (sum alone for one factor).
// A denominator of 1 and an absent common factor are not written.
struct Identity {
    IdentityKind kind = IdentityKind::Product;
    Family family = Family::Hyperbolic;
    int n = 0;          // the command's N: factors, exponent, arguments or multiple
    int variables = 0;  // the right side uses x1 ... x_variables; 0: the single variable x
    std::vector<Factor> left;
    Coefficient denominator = 1;
    std::optional<Factor> commonFactor;
    std::shared_ptr<const Sum> sum;
    std::shared_ptr<const Sum> over;  // a quotient's denominator; null otherwise
};

// What a builder gives: the identity, or why there is none in a sentence the command line
// can print after "vestrel-formula: ".
struct Built {
    std::optional<Identity> identity;
    std::string refusal;
};

}  // namespace families
