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
          : name == "tg"  ? "tan"
          : name == "ctg" ? "1/tan"
                          : name);
}

void codePoweredName(Sink& s, std::string_view name, std::string_view) {
    codeName(s, name);
}

void cPowerClose(Sink& s, std::string_view exponent) {
    s.put(',');
    s.put(exponent);
    s.put(')');
}

void pythonPowerClose(Sink& s, std::string_view exponent) {
    s.put("**");
    s.put(exponent);
}

// A C integer constant is exact up to the largest long long; a larger coefficient (cos(64x)'s
// reach 2.6e23) is written as a double constant with all its digits, the nearest double.
void cNumber(Sink& s, std::string_view digits) {
    constexpr std::string_view kLargestLongLong = "9223372036854775807";
    s.put(digits);
    if (digits.size() > kLargestLongLong.size() ||
        (digits.size() == kLargestLongLong.size() && digits > kLargestLongLong)) {
        s.put(".0");
    }
}

constexpr SumStyle kC{.plusTerm = " + ",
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
                      .number = cNumber,
                      .other = writeVerbatimChar,
                      .timesFactor = "*",
                      .beforeSum = "*",
                      .poweredName = codePoweredName,
                      .powerOpen = "pow(",
                      .powerClose = cPowerClose};

// Python's integers are exact at any size.
constexpr SumStyle kPython{.plusTerm = " + ",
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
                           .other = writeVerbatimChar,
                           .timesFactor = "*",
                           .beforeSum = "*",
                           .poweredName = codePoweredName,
                           .powerOpen = "",
                           .powerClose = pythonPowerClose};

// C divides in double only with a double on one side; Python's / always does.
void writeCode(const Formula& f, bool python, Sink& s) {
    const SumStyle& style = python ? kPython : kC;
    if (!hasFraction(f)) {
        writeOneLine(f, style, "1/", s);
        return;
    }
    s.put('(');
    if (hasCommonFactor(f)) {
        writeCommonFactor(f, style, s);
        s.put("*(");
    }
    writeSum(f, style, s);
    if (hasCommonFactor(f)) {
        s.put(')');
    }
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
