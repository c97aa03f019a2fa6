/*
 * Gathers the engine's rewritten text and the families' identity for one formula into a single
 * value that owns its strings. Products and powers share one helper, differing in the engine call
 * that yields the sum; quotients are filled separately, having no coefficient or parentheses.
 */
#include "commands/PanelFormula.h"

#include <utility>

#include "engine/CoefficientText.h"
#include "engine/PowerReduction.h"
#include "engine/Rules.h"
#include "families/Builders.h"

namespace commands {

namespace {

families::Function familiesFunction(engine::HyperbolicFunction function) {
    return function == engine::HyperbolicFunction::Sh ? families::Function::Sh
                                                      : families::Function::Ch;
}

// Display names, parentheses unless n is 1, the coefficient in front.
PanelFormula displayed(std::string_view internal, long long n, families::Built built) {
    PanelFormula f;
    f.factors = n;
    f.coefficient = engine::coefficientText(n);
    f.sum = engine::toDisplayNames(internal);
    if (n != 1) {
        f.sum = "(" + f.sum + ")";
    }
    // Kept without parentheses or display names, and copied because the view need not outlive this
    // call.
    f.internal = std::string(internal);
    // Dereferenced unchecked, so n must be one for which the families build an identity.
    f.identity = std::move(*built.identity);
    return f;
}

}  // namespace

PanelFormula productPanelFormula(engine::HyperbolicFunction function, int n) {
    return displayed(engine::expandProduct(function, n), n,
                     families::productIdentity(familiesFunction(function), n));
}

PanelFormula quotientPanelFormula(engine::QuotientKind kind, long long n) {
    engine::Quotient q = engine::quotient(kind, n);
    PanelFormula f;
    f.factors = n;
    f.quotientKind = kind;
    f.sum = std::move(q.numerator);
    f.denominator = std::move(q.denominator);
    const families::Function function =
        kind == engine::QuotientKind::Th ? families::Function::Th : families::Function::Cth;
    // The factor count comes from the denominator just stored, not from n: an empty one selects 1,
    // any other text 2.
    f.identity =
        std::move(*families::quotientIdentity(function, f.denominator.empty() ? 1 : 2).identity);
    return f;
}

// The expansion must belong to the same function and n, since nothing here compares them.
PanelFormula powerPanelFormula(engine::HyperbolicFunction function, std::string_view expanded,
                               long long n) {
    return displayed(engine::reducePower(expanded), n,
                     families::powerIdentity(familiesFunction(function), static_cast<int>(n)));
}

}  // namespace commands
