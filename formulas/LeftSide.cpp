/*
 * Turns a formula into the text of its left side. A formula that carries an identity description
 * is written from that description; for the others leftSideFactors lists name, index and power of
 * each factor, which writeLeftSide sends to a sink with the style's joins and equals sign, and
 * latexLeftSide returns as separate pieces. Both write a listed factor through writeLeftFactor.
 */
#include "formulas/LeftSide.h"

#include "formulas/DescribedDisplay.h"
#include "formulas/DescribedSum.h"
#include "formulas/LatexFormat.h"

namespace formulas {

namespace {

const char* displayName(engine::HyperbolicFunction kind) {
    return kind == engine::HyperbolicFunction::Sh ? "sh" : "ch";
}

// An empty list counts as one kind, and the loop then never reads factorKinds[0]; leftSideFactors
// gives such a product f.function throughout.
bool oneKind(const Formula& f) {
    for (const engine::HyperbolicFunction kind : f.factorKinds) {
        if (kind != f.factorKinds[0]) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::vector<LeftFactor> leftSideFactors(const Formula& f) {
    std::vector<LeftFactor> factors;
    if (f.kind == FormulaKind::Power) {
        factors.push_back({displayName(f.function), "", f.factors});
    } else if (f.kind == FormulaKind::Quotient) {
        const char* name = f.quotientKind == engine::QuotientKind::Th ? "th" : "cth";
        // Only whether the denominator is empty matters, not its length: empty gives index 1
        // alone, otherwise indices 1 and 2.
        for (long long k = 1; k <= (f.denominator.empty() ? 1 : 2); ++k) {
            factors.push_back({name, std::to_string(k), 1});
        }
    } else {
        // Kinds listed factor by factor take precedence; f.factors and f.function count only when
        // the list is empty.
        std::vector<engine::HyperbolicFunction> kinds = f.factorKinds;
        if (kinds.empty()) {
            kinds.assign(static_cast<std::size_t>(f.factors), f.function);
        }
        for (std::size_t k = 0; k < kinds.size(); ++k) {
            factors.push_back({displayName(kinds[k]), std::to_string(k + 1), 1});
        }
    }
    return factors;
}

void writeLeftFactor(const LeftFactor& factor, const LeftSideStyle& style, Sink& s) {
    if (factor.power == 1) {
        style.sum->name(s, factor.name);
    } else if (style.poweredName != nullptr) {
        style.poweredName(s, factor.name, factor.power);
    } else {
        style.sum->name(s, factor.name);
        s.put(style.powerOpen);
        s.put(std::to_string(factor.power));
        s.put(style.powerClose);
    }
    s.put(style.sum->open);
    style.sum->variable(s, factor.index);
    s.put(style.sum->close);
}

void writeLeftSide(const Formula& f, const LeftSideStyle& style, Sink& s) {
    if (f.identity) {
        // The families' factors with their arguments and powers, as their sums write them.
        for (std::size_t k = 0; k < f.identity->left.size(); ++k) {
            s.put(k > 0 ? style.between : "");
            writeDescribedFactor(f.identity->left[k], *style.sum, s);
        }
        s.put(style.equals);
        return;
    }
    bool first = true;
    for (const LeftFactor& factor : leftSideFactors(f)) {
        if (!first) {
            s.put(style.between);
        }
        writeLeftFactor(factor, style, s);
        first = false;
    }
    s.put(style.equals);
}

std::vector<std::string> latexLeftSide(const Formula& f) {
    if (f.identity) {
        return describedLeftSide(*f.identity);
    }
    // The joins stay empty because the pieces are returned apart, and writeLeftFactor reads
    // neither of them.
    const LeftSideStyle style{.sum = &latexStyle(),
                              .between = "",
                              .poweredName = nullptr,
                              .powerOpen = "^{",
                              .powerClose = "}",
                              .equals = ""};
    const std::vector<LeftFactor> factors = leftSideFactors(f);
    // One kind is required because the product sign carries a single name: four sh factors become
    // one piece with upper limit 4, while two factors, or sh mixed with ch, stay one piece each.
    if (f.kind == FormulaKind::Product && factors.size() >= 3 && oneKind(f)) {
        Sink name(nullptr);
        latexStyle().name(name, factors[0].name);
        return {"\\prod_{k=1}^{" + std::to_string(factors.size()) + "}" + name.take() + "(x_{k})"};
    }
    std::vector<std::string> pieces;
    for (const LeftFactor& factor : factors) {
        Sink piece(nullptr);
        writeLeftFactor(factor, style, piece);
        pieces.push_back(piece.take());
    }
    return pieces;
}

}  // namespace formulas
