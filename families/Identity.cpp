#include "families/Identity.h"

#include <algorithm>

namespace families {

Argument multipleOfX(int m) {
    return Polynomial::variable(Variable::x(), m);
}

Argument indexedVariable(int k) {
    return Polynomial::variable(Variable::indexed(k));
}

Argument sumOfIndexedVariables(int n) {
    std::vector<Monomial> monomials;
    for (int k = 1; k <= n; ++k) {
        monomials.push_back({1, {{Variable::indexed(k), 1}}});
    }
    return Polynomial::ofOrdered(std::move(monomials));
}

std::vector<Variable> variablesOf(const Identity& identity) {
    std::vector<Variable> variables;
    for (const Factor& factor : identity.left) {
        for (const Monomial& m : factor.argument.monomials()) {
            for (const Power& p : m.powers) {
                variables.push_back(p.variable);
            }
        }
    }
    std::sort(variables.begin(), variables.end());
    variables.erase(std::unique(variables.begin(), variables.end()), variables.end());
    return variables;
}

}  // namespace families
