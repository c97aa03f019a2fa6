#include "formulas/LatexLeftSide.h"

#include "families/Sum.h"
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

// An expression's terms in the style given, a piece for each factor, the first with the
// term's sign and coefficient: the pieces a long left side breaks between. The style sets
// factors side by side, so the pieces one after the other are the sum.
std::vector<std::string> leftTerms(const families::Sum& sum, const SumStyle& style) {
    std::vector<std::string> pieces;
    families::Term term;
    for (std::uint64_t t = 0; t < sum.count(); ++t) {
        sum.term(t, term);
        std::vector<families::Factor> rest;
        if (term.factors.size() > 1) {
            rest.assign(term.factors.begin() + 1, term.factors.end());
            term.factors.resize(1);
        }
        Sink s(nullptr);
        writeTerm(term, t == 0, style, s);
        pieces.push_back(s.take());
        for (const families::Factor& factor : rest) {
            pieces.push_back(writtenFactor(factor, style));
        }
    }
    return pieces;
}

// The variable an antiderivative is taken in, in the style given.
std::string integrationVariable(const families::Identity& identity, const SumStyle& style) {
    Sink s(nullptr);
    writeArgument(families::Polynomial::variable(*identity.integrationVariable), style, s);
    return s.take();
}

// An integrand of one term stands after the integral sign as the handbooks write it; a sum
// goes in parentheses that may open and close on different lines.
std::vector<std::string> integralPieces(const families::Identity& identity) {
    std::vector<std::string> pieces = leftTerms(*identity.leftSum, latexStyle());
    const bool sum = identity.leftSum->count() > 1;
    pieces.front().insert(0, sum ? "\\int\\bigl(" : "\\int ");
    pieces.back() += (sum ? "\\bigr)\\,d" : "\\,d") + integrationVariable(identity, latexStyle());
    return pieces;
}

}  // namespace

std::vector<std::string> latexLeftSidePieces(const families::Identity& identity) {
    if (identity.integrationVariable && identity.leftSum) {
        return integralPieces(identity);
    }
    if (identity.leftSum) {
        return leftTerms(*identity.leftSum, latexStyle());
    }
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
    if (identity.leftSum) {
        double total = 0;
        for (const std::string& term : leftTerms(*identity.leftSum, textStyle())) {
            total += width(term);
        }
        if (identity.integrationVariable) {
            // The integral sign, its spaces and d as wide as six d, as pdflatex sets them at
            // 11 pt beside a long first term; the parentheses of a sum.
            total += width("dddddd" + integrationVariable(identity, textStyle())) +
                     (identity.leftSum->count() > 1 ? width("()") : 0);
        }
        return total;
    }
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
