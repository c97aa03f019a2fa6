#include "formulas/CodeFormats.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/ProductTerms.h"
#include "formulas/SumStyle.h"
#include "formulas/SumTree.h"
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

// The terms as the items of one tuple for math.fsum.
constexpr SumStyle kPythonItems{.plusTerm = ", ",
                                .minusTerm = ", -",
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

// The terms of the sum: a product's or a power's many, a single factor's one.
std::uint64_t termCount(const Formula& f) {
    return f.identity ? f.identity->sum->count() : hasFraction(f) ? 2 : 1;
}

// A sum without a fraction or a factor in front stays one chain while it is short.
bool plainChain(const Formula& f) {
    return f.kind == FormulaKind::Quotient ||
           (!hasFraction(f) && !hasCommonFactor(f) && termCount(f) <= SumTree::kChain);
}

// How many terms the sum that writeSum writes has: a product's and a description's say it,
// a power's short text is counted.
std::uint64_t sumTerms(const Formula& f) {
    if (f.identity) {
        return f.identity->sum->count();
    }
    if (f.kind == FormulaKind::Product && !f.factorKinds.empty()) {
        return engine::ProductTerms(f.factorKinds).count();
    }
    Sink sum(nullptr);
    writeSum(f, kC, sum);
    return SumTree::termsIn(sum.take());
}

}  // namespace

// C divides in double only with a double on one side. A long sum added as one chain of
// 2^15 additions takes gcc's optimiser minutes; a balanced tree keeps each sum shallow.
void writeC(const Formula& f, Sink& s) {
    if (plainChain(f)) {
        writeOneLine(f, kC, "1/", s);
        return;
    }
    if (hasCommonFactor(f)) {
        writeCommonFactor(f, kC, s);
        s.put('*');
    }
    const bool parenthesized = hasFraction(f) || hasCommonFactor(f);
    s.put(parenthesized ? "(" : "");
    SumTree tree(sumTerms(f), s);
    const std::function<void(std::string_view)> pieces = [&tree](std::string_view piece) {
        tree(piece);
    };
    Sink sum(&pieces);
    writeSum(f, kC, sum);
    sum.flush();
    tree.finish();
    s.put(parenthesized ? ")" : "");
    if (hasFraction(f)) {
        s.put('/');
        s.put(f.coefficient);
        s.put(".0");
    }
}

// One flat call of fsum over a tuple: CPython compiles a sum of 2^15 terms written with +
// into a tree too deep for its compiler, and fsum adds them without losing digits.
void writePython(const Formula& f, Sink& s) {
    if (plainChain(f) || termCount(f) < 2) {
        writeOneLine(f, kPython, "1/", s);
        return;
    }
    if (hasCommonFactor(f)) {
        writeCommonFactor(f, kPython, s);
        s.put('*');
    }
    s.put("fsum((");
    writeSum(f, kPythonItems, s);
    s.put("))");
    if (hasFraction(f)) {
        s.put('/');
        s.put(f.coefficient);
    }
}

}  // namespace formulas
