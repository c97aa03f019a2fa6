/*
 * Builds the Formula records that panels and writers read, from the engine's text for hyperbolic
 * products, powers and quotients, or from a families identity. Products and powers share one
 * helper that derives the display text, coefficient and parentheses from the internal text. A
 * described formula keeps its identity instead, and has its texts filled only when it is a
 * quotient.
 */
#include "formulas/Formula.h"

#include <utility>

#include "engine/CoefficientText.h"
#include "engine/PowerReduction.h"
#include "engine/ProductTerms.h"
#include "engine/Rules.h"
#include "families/Sum.h"
#include "formulas/DescribedSum.h"
#include "formulas/PowerClosedForm.h"
#include "formulas/TextFormats.h"

namespace formulas {

namespace {

// Display names, parentheses unless n is 1, the coefficient in front.
Formula displayed(FormulaKind kind, engine::HyperbolicFunction function, std::string internal,
                  long long n) {
    Formula f;
    f.kind = kind;
    f.function = function;
    f.factors = n;
    f.coefficient = engine::coefficientText(n);
    f.sum = engine::toDisplayNames(internal);
    if (n != 1) {
        f.sum = "(" + f.sum + ")";
    }
    // Moved last, because the display text above is made from the same string.
    f.internal = std::move(internal);
    return f;
}

}  // namespace

// Undoes the parentheses that displayed adds: with 3 factors "(a-b)" gives "a-b". A quotient's sum
// never gets them, so its end characters belong to its terms. The size check covers sums left
// empty, by PanelTexts::Omitted or by describedFormula. The view points into sum and is valid only
// while that string is unchanged.
std::string_view Formula::bareSum() const {
    const std::string_view all(sum);
    if (kind != FormulaKind::Quotient && factors != 1 && all.size() >= 2) {
        return all.substr(1, all.size() - 2);
    }
    return all;
}

Formula productFormula(engine::HyperbolicFunction function, int n) {
    Formula f = displayed(FormulaKind::Product, function, engine::expandProduct(function, n), n);
    f.factorKinds.assign(static_cast<std::size_t>(n), function);
    return f;
}

// The first kind is read without a check, so kinds must not be empty.
Formula productFormula(const std::vector<engine::HyperbolicFunction>& kinds, PanelTexts texts) {
    const engine::ProductTerms terms(kinds);
    const long long n = terms.factors();
    Formula f;
    if (texts == PanelTexts::Filled) {
        f = displayed(FormulaKind::Product, kinds[0], terms.internalText(), n);
    } else {
        // The fields displayed would set, except sum and internal, which stay empty; internalText
        // is not called at all.
        f.kind = FormulaKind::Product;
        f.function = kinds[0];
        f.factors = n;
        f.coefficient = engine::coefficientText(n);
    }
    f.factorKinds = kinds;
    return f;
}

Formula powerFormula(engine::HyperbolicFunction function, int n) {
    return displayed(FormulaKind::Power, function, reducedPower(function, n), n);
}

// Differs from powerFormula only in its source: the caller already has the expanded product, and
// it is reduced here instead of using the closed form.
Formula powerFromExpansion(engine::HyperbolicFunction function, std::string_view expanded,
                           long long n) {
    return displayed(FormulaKind::Power, function, engine::reducePower(expanded), n);
}

Formula describedFormula(families::Identity identity) {
    Formula f;
    switch (identity.kind) {
        case families::IdentityKind::Product:
            f.kind = FormulaKind::Product;
            break;
        case families::IdentityKind::Power:
            f.kind = FormulaKind::Power;
            break;
        case families::IdentityKind::Quotient:
            f.kind = FormulaKind::Quotient;
            break;
        case families::IdentityKind::Expansion:
            f.kind = FormulaKind::Expansion;
            break;
        case families::IdentityKind::MultipleAngle:
            f.kind = FormulaKind::MultipleAngle;
            break;
    }
    f.factors = identity.n;
    f.coefficient = families::decimalText(identity.denominator);
    if (f.kind == FormulaKind::Quotient) {
        // A quotient of two terms over two is written as the engine's quotients are.
        f.coefficient.clear();
        Sink numerator(nullptr);
        writeDescribedSum(*identity.sum, textStyle(), numerator);
        f.sum = numerator.take();
        // Without a second sum the denominator stays empty, which marks a quotient of one factor.
        if (identity.over) {
            Sink denominator(nullptr);
            writeDescribedSum(*identity.over, textStyle(), denominator);
            f.denominator = denominator.take();
        }
    }
    // The identity is moved only after everything above has read it. Copies of the Formula then
    // share this one constant object.
    f.identity = std::make_shared<const families::Identity>(std::move(identity));
    return f;
}

Formula quotientFormula(engine::QuotientKind kind, long long n) {
    engine::Quotient q = engine::quotient(kind, n);
    Formula f;
    f.kind = FormulaKind::Quotient;
    f.quotientKind = kind;
    f.factors = n;
    f.sum = std::move(q.numerator);
    f.denominator = std::move(q.denominator);
    return f;
}

}  // namespace formulas
