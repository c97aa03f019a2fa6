#include "formulas/LatexLeftSide.h"

#include "formulas/LatexFormat.h"
#include "formulas/SumWriter.h"
#include "formulas/TextFormats.h"

namespace formulas {

namespace {

// A product of one function of three or more factors.
bool productOfOneFunction(const families::Identity& identity) {
    bool one = identity.kind == families::IdentityKind::Product && identity.left.size() >= 3;
    for (const families::Factor& factor : identity.left) {
        one = one && factor.function == identity.left[0].function;
    }
    return one;
}

// The argument of an addition theorem of more than four, written with \dots.
bool isLongSum(const families::Identity& identity) {
    return identity.kind == families::IdentityKind::Expansion && identity.n > 4;
}

// The LaTeX name of the left side's first function.
std::string leftName(const families::Identity& identity) {
    families::Factor factor = identity.left[0];
    factor.argument = families::multipleOfX(1);
    const std::string written = writtenFactor(factor, latexStyle());
    return written.substr(0, written.size() - 3);  // without "(x)"
}

}  // namespace

std::vector<std::string> latexLeftSidePieces(const families::Identity& identity) {
    if (productOfOneFunction(identity)) {
        return {"\\prod_{k=1}^{" + std::to_string(identity.left.size()) + "}" + leftName(identity) +
                "(x_{k})"};
    }
    if (isLongSum(identity)) {
        return {leftName(identity) + "(x_{1}+x_{2}+\\dots+x_{" + std::to_string(identity.n) + "})"};
    }
    std::vector<std::string> factors;
    for (const families::Factor& factor : identity.left) {
        factors.push_back(writtenFactor(factor, latexStyle()));
    }
    return factors;
}

double latexLeftSideWidth(const families::Identity& identity, TextWidth width) {
    if (productOfOneFunction(identity)) {
        return 50;
    }
    if (isLongSum(identity)) {
        return width("sin(x1+x2+x16)") + 3 * 4.44;
    }
    double total = 0;
    for (const families::Factor& factor : identity.left) {
        total += width(writtenFactor(factor, textStyle()));
    }
    return total;
}

}  // namespace formulas
