#include "formulas/CodeFormats.h"

#include "formulas/SumStyle.h"
#include "formulas/SumWriter.h"
#include "formulas/TextFormats.h"

namespace formulas {

namespace {

void codeName(Sink& s, std::string_view name) {
    s.put(name == "sh"    ? "sinh"
          : name == "ch"  ? "cosh"
          : name == "th"  ? "tanh"
          : name == "cth" ? "1/tanh"
                          : name);
}

constexpr SumStyle kCode{.plusTerm = " + ",
                         .minusTerm = " - ",
                         .firstMinus = "-",
                         .plusArgument = "+",
                         .minusArgument = "-",
                         .open = "(",
                         .close = ")",
                         .timesName = "*",
                         .timesVariable = "*",
                         .name = codeName,
                         .variable = writePlainVariable,
                         .number = writeVerbatim,
                         .other = writeVerbatimChar};

// C divides in double only with a double on one side; Python's / always does.
void writeCode(const Formula& f, bool python, Sink& s) {
    if (!hasFraction(f)) {
        writeOneLine(f, kCode, "1/", s);
        return;
    }
    s.put('(');
    writeSum(f, kCode, s);
    s.put(")/");
    s.put(f.coefficient);
    if (!python) {
        s.put(".0");
    }
}

}  // namespace

void writeC(const Formula& f, Sink& s) {
    writeCode(f, false, s);
}

void writePython(const Formula& f, Sink& s) {
    writeCode(f, true, s);
}

}  // namespace formulas
