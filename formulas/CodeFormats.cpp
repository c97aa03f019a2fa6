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
                                .other = writeVerbatimChar};

// Up to this many terms are added in one chain; longer sums are a balanced tree of such
// chains.
constexpr std::size_t kChain = 8;

struct Term {
    bool minus;
    std::string_view body;  // without its sign
};

// The terms of a sum written in kCode, split at the signs between them.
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

}  // namespace

// C divides in double only with a double on one side. A long sum added as one chain of
// 2^15 additions takes gcc's optimiser minutes; a balanced tree keeps each sum shallow.
void writeC(const Formula& f, Sink& s) {
    if (!hasFraction(f)) {
        writeOneLine(f, kCode, "1/", s);
        return;
    }
    Sink sum(nullptr);
    writeSum(f, kCode, sum);
    const std::string text = sum.take();
    const std::vector<Term> terms = termsOf(text);
    s.put('(');
    writeTree(terms, 0, terms.size(), s);
    s.put(")/");
    s.put(f.coefficient);
    s.put(".0");
}

// One flat call of fsum over a tuple: CPython compiles a sum of 2^15 terms written with +
// into a tree too deep for its compiler, and fsum adds them without losing digits.
void writePython(const Formula& f, Sink& s) {
    if (!hasFraction(f)) {
        writeOneLine(f, kCode, "1/", s);
        return;
    }
    s.put("fsum((");
    writeSum(f, kPythonItems, s);
    s.put("))/");
    s.put(f.coefficient);
}

}  // namespace formulas
