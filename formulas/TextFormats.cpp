#include "formulas/TextFormats.h"

#include <string>

#include "formulas/SumWriter.h"

namespace formulas {

namespace {

void internalName(Sink& s, std::string_view name) {
    s.put(name == "sh" ? "sin" : name == "ch" ? "cos" : name);
}

void internalPower(Sink& s, std::string_view name, std::string_view exponent) {
    internalName(s, name);
    s.put('^');
    s.put(exponent);
}

// cos³(x): the exponent's digits as superscripts.
void unicodePower(Sink& s, std::string_view name, std::string_view exponent) {
    static const char* const kSuperscripts[] = {"\u2070", "\u00b9", "\u00b2", "\u00b3", "\u2074",
                                                "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
    s.put(name);
    for (const char d : exponent) {
        s.put(kSuperscripts[d - '0']);
    }
}

void unicodeVariable(Sink& s, std::string_view index) {
    s.put('x');
    for (const char d : index) {
        const char subscript[] = {'\xe2', '\x82', static_cast<char>('\x80' + (d - '0'))};
        s.put(std::string_view(subscript, 3));
    }
}

constexpr SumStyle kText{.plusTerm = "+",
                         .minusTerm = "-",
                         .firstMinus = "-",
                         .plusArgument = "+",
                         .minusArgument = "-",
                         .open = "(",
                         .close = ")",
                         .timesName = "",
                         .timesVariable = "",
                         .name = writeVerbatim,
                         .variable = writePlainVariable,
                         .number = writeVerbatim,
                         .other = writeVerbatimChar,
                         .timesFactor = "",
                         .beforeSum = " ",
                         .poweredName = writeCaretPower};
constexpr SumStyle kInternal{.plusTerm = "+",
                             .minusTerm = "-",
                             .firstMinus = "-",
                             .plusArgument = "+",
                             .minusArgument = "-",
                             .open = "(",
                             .close = ")",
                             .timesName = "",
                             .timesVariable = "",
                             .name = internalName,
                             .variable = writePlainVariable,
                             .number = writeVerbatim,
                             .other = writeVerbatimChar,
                             .timesFactor = "",
                             .beforeSum = " ",
                             .poweredName = internalPower};
constexpr SumStyle kUnicode{.plusTerm = " + ",
                            .minusTerm = " \u2212 ",
                            .firstMinus = "\u2212",
                            .plusArgument = "+",
                            .minusArgument = "\u2212",
                            .open = "(",
                            .close = ")",
                            .timesName = "\u00b7",
                            .timesVariable = "",
                            .name = writeVerbatim,
                            .variable = unicodeVariable,
                            .number = writeVerbatim,
                            .other = writeVerbatimChar,
                            .timesFactor = "\u00b7",
                            .beforeSum = " ",
                            .poweredName = unicodePower};

// The digits of a power raised: ⁰ ¹ ² ³ ⁴ … ⁹.
void unicodePoweredName(Sink& s, std::string_view name, long long power) {
    static const char* const kSuperscripts[] = {"\u2070", "\u00b9", "\u00b2", "\u00b3", "\u2074",
                                                "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
    s.put(name);
    for (const char d : std::to_string(power)) {
        s.put(kSuperscripts[d - '0']);
    }
}

constexpr LeftSideStyle kTextLeft{.sum = &kText,
                                  .between = " ",
                                  .poweredName = nullptr,
                                  .powerOpen = "^",
                                  .powerClose = "",
                                  .equals = " = "};
constexpr LeftSideStyle kUnicodeLeft{.sum = &kUnicode,
                                     .between = " ",
                                     .poweredName = unicodePoweredName,
                                     .powerOpen = "",
                                     .powerClose = "",
                                     .equals = " = "};

}  // namespace

const SumStyle& textStyle() {
    return kText;
}

const LeftSideStyle& textLeftSide() {
    return kTextLeft;
}

const LeftSideStyle& unicodeLeftSide() {
    return kUnicodeLeft;
}

void writeOneLine(const Formula& f, const SumStyle& style, std::string_view oneOver, Sink& s) {
    if (f.kind == FormulaKind::Quotient) {
        if (f.denominator.empty()) {
            writeSumText(f.sum, style, s);
            return;
        }
        s.put('(');
        writeSumText(f.sum, style, s);
        s.put(")/(");
        writeSumText(f.denominator, style, s);
        s.put(')');
        return;
    }
    if (!hasFraction(f) && !hasCommonFactor(f)) {
        writeSum(f, style, s);
        return;
    }
    if (hasFraction(f)) {
        s.put(oneOver);
        s.put(f.coefficient);
        s.put(' ');
    }
    if (hasCommonFactor(f)) {
        writeCommonFactor(f, style, s);
        s.put(style.beforeSum);
    }
    s.put('(');
    writeSum(f, style, s);
    s.put(')');
}

void writeText(const Formula& f, Sink& s) {
    writeOneLine(f, kText, "1/", s);
}

void writeInternal(const Formula& f, Sink& s) {
    if (f.kind == FormulaKind::Quotient) {
        writeText(f, s);
    } else if (hasCommonFactor(f)) {
        // The sum as the engine would hold it, without the fraction: the factor in front
        // belongs to it.
        writeCommonFactor(f, kInternal, s);
        s.put(" (");
        writeSum(f, kInternal, s);
        s.put(')');
    } else {
        writeSum(f, kInternal, s);
    }
}

void writeUnicode(const Formula& f, Sink& s) {
    writeOneLine(f, kUnicode, "1\u2044", s);
}

}  // namespace formulas
