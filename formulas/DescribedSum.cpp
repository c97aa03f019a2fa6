#include "formulas/DescribedSum.h"

#include <string>

#include "families/ProductSum.h"

namespace formulas {

namespace {

// The variables' indices as text, x1 to x32.
std::string_view indexText(int k) {
    static const char* const kIndices[] = {"",   "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",
                                           "9",  "10", "11", "12", "13", "14", "15", "16", "17",
                                           "18", "19", "20", "21", "22", "23", "24", "25", "26",
                                           "27", "28", "29", "30", "31", "32"};
    return kIndices[k];
}

void writeArgument(const families::Argument& argument, const SumStyle& style, Sink& s) {
    if (argument.isMultipleOfX()) {
        if (argument.multiple != 1) {
            style.number(s, std::to_string(argument.multiple));
            s.put(style.timesVariable);
        }
        style.variable(s, "");
        return;
    }
    bool first = true;
    for (int k = 1; k <= 32; ++k) {
        if (!argument.hasVariable(k)) {
            continue;
        }
        if (argument.minusBefore(k)) {
            s.put(style.minusArgument);
        } else if (!first) {
            s.put(style.plusArgument);
        }
        style.variable(s, indexText(k));
        first = false;
    }
}

}  // namespace

void writeDescribedFactor(const families::Factor& factor, const SumStyle& style, Sink& s) {
    const std::string_view name = families::functionName(factor.function);
    const std::string exponent =
        factor.exponent == 1 ? std::string() : std::to_string(factor.exponent);
    if (exponent.empty()) {
        style.name(s, name);
    } else {
        s.put(style.powerOpen);
        style.poweredName(s, name, exponent);
    }
    s.put(style.open);
    writeArgument(factor.argument, style, s);
    s.put(style.close);
    if (!exponent.empty() && style.powerClose) {
        style.powerClose(s, exponent);
    }
}

void writeDescribedTerm(const families::Term& term, bool first, const SumStyle& style, Sink& s,
                        const LineBreaks& breaks) {
    if (!first) {
        s.put(term.minus ? style.minusTerm : style.plusTerm);
    } else if (term.minus) {
        s.put(style.firstMinus);
    }
    if (term.coefficient != 1 || term.factors.empty()) {
        style.number(s, families::decimalText(term.coefficient));
        if (!term.factors.empty()) {
            s.put(style.timesName);
        }
    }
    for (std::size_t k = 0; k < term.factors.size(); ++k) {
        if (k > 0) {
            if (breaks.factorsPerLine > 0 &&
                k % static_cast<std::size_t>(breaks.factorsPerLine) == 0) {
                s.put(breaks.factorBreak);
            }
            s.put(style.timesFactor);
        }
        writeDescribedFactor(term.factors[k], style, s);
    }
}

void writeDescribedSum(const families::Sum& sum, const SumStyle& style, Sink& s,
                       const LineBreaks& breaks, bool tightArguments) {
    if (const auto* product = dynamic_cast<const families::ProductSum*>(&sum)) {
        writeProductSum(*product, style, s, breaks, tightArguments);
        return;
    }
    families::Term term;
    for (std::uint64_t t = 0; t < sum.count(); ++t) {
        sum.term(t, term);
        if (t > 0 && breaks.perLine != 0 && t % breaks.perLine == 0) {
            s.put(breaks.lineBreak);
        }
        writeDescribedTerm(term, t == 0, style, s, breaks);
    }
}

}  // namespace formulas
