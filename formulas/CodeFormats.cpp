#include "formulas/CodeFormats.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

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

// Up to this many terms are added in one chain; longer sums are a balanced tree of such
// chains.
constexpr std::size_t kChain = 8;

struct Term {
    bool minus;
    std::string_view body;  // without its sign
};

// The terms of a sum written in kC, split at the signs between them.
std::vector<Term> termsOf(std::string_view sum) {
    std::vector<Term> terms;
    int depth = 0;
    std::size_t start = 0;
    bool minus = !sum.empty() && sum[0] == '-';
    if (minus) {
        start = 1;
    }
    for (std::size_t i = start; i < sum.size(); ++i) {
        const char c = sum[i];
        depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        if (depth == 0 && c == ' ' && i + 2 < sum.size() && sum[i + 2] == ' ' &&
            (sum[i + 1] == '+' || sum[i + 1] == '-')) {
            terms.push_back({minus, sum.substr(start, i - start)});
            minus = sum[i + 1] == '-';
            i += 2;
            start = i + 1;
        }
    }
    terms.push_back({minus, sum.substr(start)});
    return terms;
}

// Terms lo..hi-1: a chain of a few, or the sum of two halves, each in parentheses.
void writeTree(const std::vector<Term>& terms, std::size_t lo, std::size_t hi, Sink& s) {
    if (hi - lo <= kChain) {
        for (std::size_t i = lo; i < hi; ++i) {
            s.put(i == lo ? (terms[i].minus ? "-" : "") : terms[i].minus ? " - " : " + ");
            s.put(terms[i].body);
        }
        return;
    }
    const std::size_t chains = (hi - lo + kChain - 1) / kChain;
    const std::size_t mid = lo + (chains + 1) / 2 * kChain;
    s.put('(');
    writeTree(terms, lo, mid, s);
    if (hi - mid == 1) {
        s.put(terms[mid].minus ? ") - " : ") + ");
        s.put(terms[mid].body);
        return;
    }
    s.put(") + (");
    writeTree(terms, mid, hi, s);
    s.put(')');
}

// The terms of the sum: a product's or a power's many, a single factor's one.
std::uint64_t termCount(const Formula& f) {
    return f.identity ? f.identity->sum->count() : hasFraction(f) ? 2 : 1;
}

// A sum without a fraction or a factor in front stays one chain while it is short.
bool plainChain(const Formula& f) {
    return f.kind == FormulaKind::Quotient ||
           (!hasFraction(f) && !hasCommonFactor(f) && termCount(f) <= kChain);
}

}  // namespace

// C divides in double only with a double on one side. A long sum added as one chain of
// 2^15 additions takes gcc's optimiser minutes; a balanced tree keeps each sum shallow.
void writeC(const Formula& f, Sink& s) {
    if (plainChain(f)) {
        writeOneLine(f, kC, "1/", s);
        return;
    }
    Sink sum(nullptr);
    writeSum(f, kC, sum);
    const std::string text = sum.take();
    const std::vector<Term> terms = termsOf(text);
    if (hasCommonFactor(f)) {
        writeCommonFactor(f, kC, s);
        s.put('*');
    }
    const bool parenthesized = hasFraction(f) || hasCommonFactor(f);
    s.put(parenthesized ? "(" : "");
    writeTree(terms, 0, terms.size(), s);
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
