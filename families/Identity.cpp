/*
 * Builds the arguments that identities are written with and gathers the variables an identity
 * uses, each listed once and in sorted order.
 */
#include "families/Identity.h"

#include <algorithm>

#include "families/Sum.h"

namespace families {

Argument multipleOfX(int m) {
    return Polynomial::variable(Variable::x(), m);
}

Argument indexedVariable(int k) {
    return Polynomial::variable(Variable::indexed(k));
}

// The monomials are handed over in rising index, each with coefficient 1 and power 1; n below 1
// gives an empty list.
Argument sumOfIndexedVariables(int n) {
    std::vector<Monomial> monomials;
    for (int k = 1; k <= n; ++k) {
        monomials.push_back({1, {{Variable::indexed(k), 1}}});
    }
    return Polynomial::ofOrdered(std::move(monomials));
}

namespace {

void addVariables(const std::vector<Factor>& factors, std::vector<Variable>& variables) {
    for (const Factor& factor : factors) {
        for (const Monomial& m : factor.argument.monomials()) {
            for (const Power& p : m.powers) {
                variables.push_back(p.variable);
            }
        }
    }
}

}  // namespace

std::vector<Variable> variablesOf(const Identity& identity) {
    std::vector<Variable> variables;
    addVariables(identity.left, variables);
    if (identity.leftSum) {
        // One Term serves for the whole loop and is filled anew for each index. Variables in the
        // coefficients count as well as those in the factors' arguments.
        Term term;
        for (std::uint64_t t = 0; t < identity.leftSum->count(); ++t) {
            identity.leftSum->term(t, term);
            addVariables(term.factors, variables);
            for (const Power& p : term.coefficient.variables) {
                variables.push_back(p.variable);
            }
        }
    }
    if (identity.integrationVariable) {
        variables.push_back(*identity.integrationVariable);
    }
    // unique drops only neighbouring duplicates, so the sort must come first: x, y, x becomes x,
    // x, y and then x, y.
    std::sort(variables.begin(), variables.end());
    variables.erase(std::unique(variables.begin(), variables.end()), variables.end());
    return variables;
}

}  // namespace families
