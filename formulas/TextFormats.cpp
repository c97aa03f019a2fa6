/*
 * Defines the plain-text looks of a formula as constant tables: a SumStyle for the pieces of a sum
 * and a FrameStyle for what stands around it, each frame pointing to the style of its sum. The
 * small functions above the tables are the spellings that the shared writers do not cover, such as
 * raised exponents and lowered indices. The accessors at the end return references to constants
 * that last as long as the program, so a caller may keep them.
 */
#include "formulas/TextFormats.h"

#include <string>

namespace formulas {

namespace {

void internalName(Sink& s, std::string_view name) {
    // sh comes out as sin and ch as cos, and other names pass unchanged. The written text
    // therefore no longer tells sh(x) from sin(x).
    s.put(name == "sh" ? "sin" : name == "ch" ? "cos" : name);
}

void internalPower(Sink& s, std::string_view name, std::string_view exponent) {
    // Goes through internalName so that a powered name is replaced too: sh with exponent 2 gives
    // sin^2.
    internalName(s, name);
    s.put('^');
    s.put(exponent);
}

// Listed one by one because the raised 1, 2 and 3 lie apart from the other digits in Unicode, so
// no offset from a raised zero would reach them.
constexpr const char* kSuperscripts[] = {"\u2070", "\u00b9", "\u00b2", "\u00b3", "\u2074",
                                         "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};

// ³ or ⁻¹: the exponent's sign and digits raised.
void unicodeExponent(Sink& s, std::string_view exponent) {
    for (const char d : exponent) {
        // Takes digits and a minus only, since any other character would index outside the table;
        // std::to_string of an integer gives nothing else.
        s.put(d == '-' ? "\u207b" : kSuperscripts[d - '0']);
    }
}

// Declared ahead because the power writer below calls it.
void unicodeVariable(Sink& s, const families::Variable& variable);

// The raised exponent follows the lowered index directly: x with index 12 and exponent 3 becomes
// x₁₂³.
void unicodeVariablePower(Sink& s, const families::Variable& variable, std::string_view exponent) {
    unicodeVariable(s, variable);
    unicodeExponent(s, exponent);
}

// cos³(x).
void unicodePower(Sink& s, std::string_view name, std::string_view exponent) {
    s.put(name);
    unicodeExponent(s, exponent);
}

// x₁₂: an index of digits lowered; any other index after an underscore, as written.
void unicodeVariable(Sink& s, const families::Variable& variable) {
    s.put(variable.letter());
    const std::string_view index = variable.index();
    // An empty index counts as not being digits, so it takes the branch that copies the rest of
    // the name.
    bool digits = !index.empty();
    for (const char d : index) {
        digits = digits && d >= '0' && d <= '9';
    }
    if (!digits) {
        // Drops the letter already written and keeps what follows it in the name. The view is used
        // within this one statement, so it would hold even over a temporary string.
        s.put(std::string_view(variable.name()).substr(variable.letter().size()));
        return;
    }
    for (const char d : index) {
        // The lowered digits U+2080 to U+2089 are the UTF-8 bytes E2 82 80 to E2 82 89, so adding
        // the digit to the last byte is enough: 7 gives E2 82 87. The array has no closing zero,
        // hence the explicit length of 3.
        const char subscript[] = {'\xe2', '\x82', static_cast<char>('\x80' + (d - '0'))};
        s.put(std::string_view(subscript, 3));
    }
}

void unicodeRatio(Sink& s, std::string_view numerator, std::string_view denominator) {
    s.put(numerator);
    // The fraction slash U+2044, not the ordinary one that writeSlashRatio puts.
    s.put("\u2044");
    s.put(denominator);
}

// Members left out keep their defaults: without ratio and variablePower the walk writes 3/4 and
// x^2 itself, and without powerOpen and powerClose the exponent stays on the function's name. With
// the empty product signs, 2 times x times sin(y) reads 2xsin(y).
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
                         .timesFactor = "",
                         .beforeSum = " ",
                         .poweredName = writeCaretPower};
// Differs from kText in name and poweredName only; a change to the signs of one probably belongs
// in both.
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
                             .timesFactor = "",
                             .beforeSum = " ",
                             .poweredName = internalPower};
// Signs between terms are spaced and those inside an argument are not, which keeps the two levels
// apart to the eye. Minus is U+2212 rather than a hyphen. A middle dot stands before and between
// functions but not before variables: 2x·sin(y)·cos(z).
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
                            .timesFactor = "\u00b7",
                            .beforeSum = " ",
                            .poweredName = unicodePower,
                            .ratio = unicodeRatio,
                            .variablePower = unicodeVariablePower};

constexpr FrameStyle kTextFrame{.sum = &kText,
                                .fractionOpen = "1/",
                                .fractionClose = " ",
                                .open = "(",
                                .close = ")",
                                .quotientOpen = "(",
                                .quotientBar = ")/(",
                                .quotientClose = ")",
                                .leftBetween = " ",
                                .equals = " = ",
                                .integralOpen = "\u222b(",
                                .integralClose = ") d"};
// The engine holds the sum without its fraction; a factor in front belongs to it.
constexpr FrameStyle kInternalFrame{.sum = &kInternal,
                                    .open = "(",
                                    .close = ")",
                                    .quotientOpen = "(",
                                    .quotientBar = ")/(",
                                    .quotientClose = ")"};
// The same parentheses and quotient pieces as kInternalFrame, but over kText, so sh and ch keep
// their names here.
constexpr FrameStyle kExpressionInternalFrame{.sum = &kText,
                                              .open = "(",
                                              .close = ")",
                                              .quotientOpen = "(",
                                              .quotientBar = ")/(",
                                              .quotientClose = ")"};
// Matches kTextFrame except for the sum's style and the fraction slash in fractionOpen.
constexpr FrameStyle kUnicodeFrame{.sum = &kUnicode,
                                   .fractionOpen = "1\u2044",
                                   .fractionClose = " ",
                                   .open = "(",
                                   .close = ")",
                                   .quotientOpen = "(",
                                   .quotientBar = ")/(",
                                   .quotientClose = ")",
                                   .leftBetween = " ",
                                   .equals = " = ",
                                   .integralOpen = "\u222b(",
                                   .integralClose = ") d"};

}  // namespace

const SumStyle& textStyle() {
    return kText;
}

const FrameStyle& textFrame() {
    return kTextFrame;
}

const FrameStyle& internalFrame() {
    return kInternalFrame;
}

const FrameStyle& expressionInternalFrame() {
    return kExpressionInternalFrame;
}

const FrameStyle& unicodeFrame() {
    return kUnicodeFrame;
}

}  // namespace formulas
