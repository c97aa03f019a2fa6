#include "formulas/CodeFormats.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "families/AdditionSum.h"
#include "families/GreekLetter.h"
#include "families/ProductSum.h"
#include "families/Sum.h"
#include "formulas/Frame.h"
#include "formulas/SumStyle.h"
#include "formulas/SumTree.h"
#include "formulas/SumWriter.h"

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

// C divides integers to an integer: a ratio has a double on one side.
void cRatio(Sink& s, std::string_view numerator, std::string_view denominator) {
    s.put('(');
    s.put(numerator);
    s.put(".0/");
    s.put(denominator);
    s.put(')');
}

void pythonRatio(Sink& s, std::string_view numerator, std::string_view denominator) {
    s.put('(');
    s.put(numerator);
    s.put('/');
    s.put(denominator);
    s.put(')');
}

// A Greek letter by its name, so that the variable is an identifier: omega, phi_0; λ alone
// is lambda_ in both forms, as Python keeps the word lambda for itself.
void codeVariable(Sink& s, const families::Variable& variable) {
    const families::GreekLetter* greek = families::greekLetterOf(variable.letter());
    const std::string_view index =
        std::string_view(variable.name()).substr(variable.letter().size());
    s.put(greek ? greek->name : variable.letter());
    if (greek && greek->name == "lambda" && index.empty()) {
        s.put('_');
    }
    s.put(index);
}

void cVariablePower(Sink& s, const families::Variable& variable, std::string_view exponent) {
    s.put("pow(");
    codeVariable(s, variable);
    s.put(',');
    s.put(exponent);
    s.put(')');
}

void pythonVariablePower(Sink& s, const families::Variable& variable, std::string_view exponent) {
    codeVariable(s, variable);
    s.put("**");
    s.put(exponent[0] == '-' ? "(" : "");
    s.put(exponent);
    s.put(exponent[0] == '-' ? ")" : "");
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
                      .variable = codeVariable,
                      .number = cNumber,
                      .timesFactor = "*",
                      .beforeSum = "*",
                      .poweredName = codePoweredName,
                      .powerOpen = "pow(",
                      .powerClose = cPowerClose,
                      .ratio = cRatio,
                      .variablePower = cVariablePower};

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
                           .variable = codeVariable,
                           .number = writeVerbatim,
                           .timesFactor = "*",
                           .beforeSum = "*",
                           .poweredName = codePoweredName,
                           .powerOpen = "",
                           .powerClose = pythonPowerClose,
                           .ratio = pythonRatio,
                           .variablePower = pythonVariablePower};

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
                                .variable = codeVariable,
                                .number = writeVerbatim,
                                .timesFactor = "*",
                                .beforeSum = "*",
                                .poweredName = codePoweredName,
                                .powerOpen = "",
                                .powerClose = pythonPowerClose,
                                .ratio = pythonRatio,
                                .variablePower = pythonVariablePower};

// A quotient, and a sum alone of a few terms, as one chain: (tanh(x1) + tanh(x2))/(...).
constexpr FrameStyle kCChain{
    .sum = &kC, .quotientOpen = "(", .quotientBar = ")/(", .quotientClose = ")"};
constexpr FrameStyle kPythonChain{.sum = &kPython,
                                  .divisionOpen = "/",
                                  .open = "(",
                                  .close = ")",
                                  .quotientOpen = "(",
                                  .quotientBar = ")/(",
                                  .quotientClose = ")"};
// C divides in double only with a double on one side.
constexpr FrameStyle kCTree{
    .sum = &kC, .divisionOpen = "/", .divisionClose = ".0", .open = "(", .close = ")"};
// A long quotient's numerator and denominator each as one fsum, for the same reason.
constexpr FrameStyle kPythonQuotientSums{.sum = &kPythonItems,
                                         .quotientOpen = "fsum((",
                                         .quotientBar = "))/fsum((",
                                         .quotientClose = "))"};
constexpr FrameStyle kPythonSum{.sum = &kPythonItems,
                                .divisionOpen = "/",
                                .open = "fsum((",
                                .close = "))",
                                .aloneOpen = "fsum((",
                                .aloneClose = "))"};

// A long sum added as one chain of 2^15 additions takes gcc's optimiser minutes; a balanced
// tree keeps each sum shallow.
void treeOfChains(const families::Sum& sum, const SumStyle& style, Sink& s) {
    SumTree tree(sum.count(), s);
    const std::function<void(std::string_view)> pieces = [&tree](std::string_view piece) {
        tree(piece);
    };
    Sink chains(&pieces);
    writeSum(sum, style, chains);
    chains.flush();
    tree.finish();
}

// A sum without a fraction or a factor in front stays one chain while it is short.
bool plainChain(const families::Identity& identity) {
    return identity.kind == families::IdentityKind::Quotient || identity.over ||
           (!hasFraction(identity) && !hasCommonFactor(identity) &&
            identity.sum->count() <= SumTree::kChain);
}

}  // namespace

namespace {

std::uint64_t callsIn(const families::Sum& sum) {
    if (dynamic_cast<const families::ProductSum*>(&sum)) {
        return sum.count();
    }
    if (const auto* addition = dynamic_cast<const families::AdditionSum*>(&sum)) {
        return sum.count() * static_cast<std::uint64_t>(addition->arguments());
    }
    std::uint64_t calls = 0;
    families::Term term;
    for (std::uint64_t t = 0; t < sum.count(); ++t) {
        sum.term(t, term);
        calls += term.factors.size();
    }
    return calls;
}

}  // namespace

std::uint64_t cFunctionCalls(const families::Identity& identity) {
    return callsIn(*identity.sum) + (identity.over ? callsIn(*identity.over) : 0) +
           (identity.commonFactor ? 1 : 0);
}

const SumStyle& cStyle() {
    return kC;
}

void writeC(const families::Identity& identity, Sink& s) {
    if (plainChain(identity)) {
        writeOneLine(identity, kCChain, false, s);
    } else {
        writeOneLine(identity, kCTree, false, s, treeOfChains);
    }
}

// One flat call of fsum over a tuple, a long quotient's numerator and denominator one each:
// CPython 3.11 takes a sum of 4096 terms written with + for a tree too deep for its compiler,
// and fsum adds them without losing digits.
void writePython(const families::Identity& identity, Sink& s) {
    if (identity.over &&
        std::max(identity.sum->count(), identity.over->count()) > SumTree::kChain &&
        std::min(identity.sum->count(), identity.over->count()) >= 2) {
        writeOneLine(identity, kPythonQuotientSums, false, s);
    } else if (plainChain(identity) || identity.sum->count() < 2) {
        writeOneLine(identity, kPythonChain, false, s);
    } else {
        writeOneLine(identity, kPythonSum, false, s);
    }
}

}  // namespace formulas
