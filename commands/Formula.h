#pragma once

#include <string>
#include <string_view>

#include "engine/Expansion.h"
#include "engine/Quotient.h"

namespace commands {

enum class FormulaKind { Product, Power, Quotient };

// A formula as a panel draws it. A product or power is the fraction 1 over the coefficient
// beside the sum, which stands in parentheses unless n is 1; a quotient is the numerator
// over the denominator.
struct Formula {
    FormulaKind kind = FormulaKind::Product;
    engine::Kind function = engine::Kind::Sin;                     // product and power
    engine::QuotientKind quotientKind = engine::QuotientKind::Th;  // quotient
    long long factors = 0;                                         // n
    std::string coefficient;  // "1": no fraction; empty for a quotient
    std::string sum;          // display names; the numerator of a quotient
    std::string denominator;  // quotient; empty for one factor
    std::string internal;     // product and power: the engine's text in internal names

    // The sum without the parentheses it is drawn in.
    std::string_view bareSum() const;
};

// The formula builders: everything that shows or prints a formula takes it from here.
// n must lie in the range of the command (1..kMaxFactors of the engine for products and
// powers).
Formula productFormula(engine::Kind function, int n);
Formula powerFormula(engine::Kind function, int n);
Formula quotientFormula(engine::QuotientKind kind, long long n);

// The power of n factors from their expanded product, as the power commands reduce it.
Formula powerFromExpansion(engine::Kind function, std::string_view expanded, long long n);

}  // namespace commands
