#include "formulas/LatexFormat.h"

#include "formulas/SumWriter.h"

namespace formulas {

namespace {

void latexName(Sink& s, std::string_view name) {
    s.put("\\operatorname{");
    s.put(name);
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
                          .other = writeVerbatimChar};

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
    if (!hasFraction(f)) {
        writeSum(f, kLatex, s);
        return;
    }
    s.put("\\frac{1}{");
    s.put(f.coefficient);
    s.put("}\\left(");
    writeSum(f, kLatex, s);
    s.put("\\right)");
}

}  // namespace formulas
