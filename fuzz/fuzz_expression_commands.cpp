#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "families/Expansion.h"
#include "families/ExpressionReader.h"
#include "families/Factoring.h"
#include "families/Integration.h"
#include "families/Reduction.h"

namespace {

// The variables of the terms in the order they are first read: the arguments' before the
// coefficient's, term by term.
std::vector<families::Variable> variablesRead(const std::vector<families::Term>& terms) {
    std::vector<families::Variable> variables;
    const auto add = [&](const families::Variable& v) {
        for (const families::Variable& known : variables) {
            if (known == v) {
                return;
            }
        }
        variables.push_back(v);
    };
    for (const families::Term& term : terms) {
        for (const families::Factor& factor : term.factors) {
            for (const families::Monomial& m : factor.argument.monomials()) {
                for (const families::Power& p : m.powers) {
                    add(p.variable);
                }
            }
        }
        for (const families::Power& p : term.coefficient.variables) {
            add(p.variable);
        }
    }
    return variables;
}

families::Built commandResult(std::uint8_t choice, const std::vector<families::Term>& terms) {
    switch (choice % 4) {
        case 0:
            return families::reductionIdentity(terms);
        case 1:
            return families::expandedIdentity(terms);
        case 2: {
            const std::vector<families::Variable> variables = variablesRead(terms);
            const std::size_t which = choice / 4 % 4;
            return families::integralIdentity(terms, variables.empty()
                                                         ? families::Variable::x()
                                                         : variables[which % variables.size()]);
        }
        default:
            return families::factoredIdentity(terms);
    }
}

}  // namespace

// An expression command from arbitrary bytes: the first byte chooses it (its value mod 4:
// reduce, expand, integrate, factor; the seeds write '0' to '3') and, for integrate, which
// of the variables read is the variable (the value / 4 mod 4: '2' the first, '6' the
// second); the rest is the expression, read and, when it reads, given to that command.
// Properties: a reading gives terms or one line of message, never both and never neither;
// the command gives an identity or a one-line reason, never both and never neither.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const families::ReadExpression read = families::ExpressionReader().read(text);
    if (read.terms.has_value() == !read.problem.empty() ||
        read.problem.find('\n') != std::string::npos) {
        std::abort();
    }
    if (read.terms) {
        const families::Built built = commandResult(data[0], *read.terms);
        if (built.identity.has_value() == !built.refusal.empty() ||
            built.refusal.find('\n') != std::string::npos) {
            std::abort();
        }
    }
    return 0;
}
