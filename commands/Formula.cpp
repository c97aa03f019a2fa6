/*
 * Builds the formulas the panels draw from the engine's texts. Products and powers both pass
 * through displayed(), a power after its expanded product has been reduced; a quotient is filled
 * in directly and has no coefficient or internal text.
 */
#include "commands/Formula.h"

#include <utility>

#include "engine/Coefficient.h"
#include "engine/PowerReduction.h"
#include "engine/Rules.h"

namespace commands {

namespace {

// Display names, parentheses unless n is 1, the coefficient in front.
Formula displayed(FormulaKind kind, engine::Kind function, std::string internal, long long n) {
    Formula f;
    f.kind = kind;
    f.function = function;
    f.factors = n;
    f.coefficient = engine::coefficientText(n);
    f.sum = engine::toDisplayNames(internal);
    if (n != 1) {
        f.sum = "(" + f.sum + ")";
    }
    // The move comes last because toDisplayNames still reads internal above.
    f.internal = std::move(internal);
    return f;
}

}  // namespace

std::string_view Formula::bareSum() const {
    const std::string_view all(sum);
    // Undoes the wrapping done in displayed(): "(a+b)" has 5 characters, and substr(1, 3) leaves
    // "a+b". The size check keeps size() - 2 from wrapping round on a shorter sum. The view points
    // into sum.
    if (kind != FormulaKind::Quotient && factors != 1 && all.size() >= 2) {
        return all.substr(1, all.size() - 2);
    }
    return all;
}

Formula productFormula(engine::Kind function, int n) {
    return displayed(FormulaKind::Product, function, engine::expandProduct(function, n), n);
}

Formula powerFormula(engine::Kind function, int n) {
    return powerFromExpansion(function, engine::expandProduct(function, n), n);
}

Formula powerFromExpansion(engine::Kind function, std::string_view expanded, long long n) {
    return displayed(FormulaKind::Power, function, engine::reducePower(expanded), n);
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

}  // namespace commands
