#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ProductExpansion.h"
#include "engine/Quotient.h"
#include "families/Identity.h"
#include "limits/Limits.h"

namespace formulas {

enum class FormulaKind { Product, Power, Quotient, Expansion, MultipleAngle };

// A formula as a panel draws it. A product or power is the fraction 1 over the coefficient
// beside the sum, which stands in parentheses unless n is 1; a quotient is the numerator
// over the denominator.
struct Formula {
    FormulaKind kind = FormulaKind::Product;
    engine::HyperbolicFunction function =
        engine::HyperbolicFunction::Sh;  // the factors' kind; a mixed product's first
    engine::QuotientKind quotientKind = engine::QuotientKind::Th;  // quotient
    long long factors = 0;                                         // n
    std::string coefficient;  // "1": no fraction; empty for a quotient
    std::string sum;          // display names; the numerator of a quotient
    std::string denominator;  // quotient; empty for one factor
    std::string internal;     // product and power: the engine's text in internal names
    std::vector<engine::HyperbolicFunction>
        factorKinds;  // product: the kind of x1, x2, ... in order
    // A formula of the families (describedFormula): its sum is written from the description,
    // and only a quotient's texts are filled.
    std::shared_ptr<const families::Identity> identity;

    // The sum without the parentheses it is drawn in.
    std::string_view bareSum() const;
};

// The formula builders: everything that shows or prints a formula takes it from here.
// n must lie in the range of the command (1..limits::kMaxExpansionFactors for products).
Formula productFormula(engine::HyperbolicFunction function, int n);
// sh^n or ch^n for n from 1 to kMaxWidePower, from the binomial closed form.
Formula powerFormula(engine::HyperbolicFunction function, int n);
Formula quotientFormula(engine::QuotientKind kind, long long n);

// Whether a builder fills the panel's texts (sum and internal). The formats are written
// from the factors alone, and the texts of a wide product run to megabytes.
enum class PanelTexts { Filled, Omitted };

// The product of factors of the given kinds, x1 ... xn in order, 1 to kMaxWideProductFactors
// of them; the factors of one kind give what productFormula gives.
Formula productFormula(const std::vector<engine::HyperbolicFunction>& kinds,
                       PanelTexts texts = PanelTexts::Filled);

// A formula of the families library: the circular products, powers and quotients, the
// addition theorems and the multiple angles of either family.
Formula describedFormula(families::Identity identity);

// The power of n factors from their expanded product, as the power commands reduce it.
Formula powerFromExpansion(engine::HyperbolicFunction function, std::string_view expanded,
                           long long n);

}  // namespace formulas
