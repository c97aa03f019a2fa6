#include "families/tests/PlainText.h"

namespace families::testing {

namespace {

std::string plainArgument(const Argument& argument) {
    if (argument.isMultipleOfX()) {
        return argument.multiple == 1 ? "x" : std::to_string(argument.multiple) + "x";
    }
    std::string text;
    for (int k = 1; k <= 32; ++k) {
        if (argument.hasVariable(k)) {
            if (argument.minusBefore(k)) {
                text += '-';
            } else if (!text.empty()) {
                text += '+';
            }
            text += "x" + std::to_string(k);
        }
    }
    return text;
}

}  // namespace

std::string plainFactor(const Factor& factor, Names names) {
    std::string name(functionName(factor.function));
    if (names == Names::EngineNames) {
        name = factor.function == Function::Sh   ? "sin"
               : factor.function == Function::Ch ? "cos"
                                                 : name;
    }
    if (factor.exponent != 1) {
        name += "^" + std::to_string(factor.exponent);
    }
    return name + "(" + plainArgument(factor.argument) + ")";
}

std::string plainSum(const Sum& sum, Names names) {
    std::string text;
    Term term;
    for (std::uint64_t t = 0; t < sum.count(); ++t) {
        sum.term(t, term);
        if (term.minus) {
            text += '-';
        } else if (t > 0) {
            text += '+';
        }
        if (term.coefficient != 1 || term.factors.empty()) {
            text += decimalText(term.coefficient);
        }
        for (const Factor& factor : term.factors) {
            text += plainFactor(factor, names);
        }
    }
    return text;
}

std::string plainRightSide(const Identity& identity) {
    if (identity.over) {
        return "(" + plainSum(*identity.sum) + ")/(" + plainSum(*identity.over) + ")";
    }
    std::string text;
    if (identity.denominator != 1) {
        text += "1/" + decimalText(identity.denominator) + " ";
    }
    if (identity.commonFactor) {
        text += plainFactor(*identity.commonFactor) + " ";
    }
    if (text.empty()) {
        return plainSum(*identity.sum);
    }
    return text + "(" + plainSum(*identity.sum) + ")";
}

std::string plainLeftSide(const Identity& identity) {
    std::string text;
    for (const Factor& factor : identity.left) {
        text += text.empty() ? "" : " ";
        text += plainFactor(factor);
    }
    return text;
}

}  // namespace families::testing
