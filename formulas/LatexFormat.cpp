#include "formulas/LatexFormat.h"

#include "formulas/SumWriter.h"

namespace formulas {

namespace {

// sin and cos have LaTeX's own operators; sh, ch, th, cth, tg and ctg are named.
void latexName(Sink& s, std::string_view name) {
    if (name == "sin" || name == "cos") {
        s.put('\\');
        s.put(name);
        return;
    }
    s.put("\\operatorname{");
    s.put(name);
    s.put('}');
}

void latexPower(Sink& s, std::string_view name, std::string_view exponent) {
    latexName(s, name);
    s.put("^{");
    s.put(exponent);
    s.put('}');
}

void latexVariable(Sink& s, std::string_view index) {
    s.put('x');
    if (!index.empty()) {
        s.put("_{");
        s.put(index);
        s.put('}');
    }
}

constexpr SumStyle kLatex{.plusTerm = "+",
                          .minusTerm = "-",
                          .firstMinus = "-",
                          .plusArgument = "+",
                          .minusArgument = "-",
                          .open = "(",
                          .close = ")",
                          .timesName = "",
                          .timesVariable = "",
                          .name = latexName,
                          .variable = latexVariable,
                          .number = writeVerbatim,
                          .other = writeVerbatimChar,
                          .timesFactor = "",
                          .beforeSum = "",
                          .poweredName = latexPower};

}  // namespace

const SumStyle& latexStyle() {
    return kLatex;
}

std::string latexOfText(std::string_view text) {
    Sink s(nullptr);
    writeSumText(text, kLatex, s);
    return s.take();
}

void writeLatex(const Formula& f, Sink& s) {
    if (f.kind == FormulaKind::Quotient) {
        if (f.denominator.empty()) {
            writeSumText(f.sum, kLatex, s);
            return;
        }
        s.put("\\frac{");
        writeSumText(f.sum, kLatex, s);
        s.put("}{");
        writeSumText(f.denominator, kLatex, s);
        s.put('}');
        return;
    }
    if (!hasFraction(f) && !hasCommonFactor(f)) {
        writeSum(f, kLatex, s);
        return;
    }
    if (hasFraction(f)) {
        s.put("\\frac{1}{");
        s.put(f.coefficient);
        s.put('}');
    }
    if (hasCommonFactor(f)) {
        writeCommonFactor(f, kLatex, s);
    }
    s.put("\\left(");
    writeSum(f, kLatex, s);
    s.put("\\right)");
}

}  // namespace formulas
