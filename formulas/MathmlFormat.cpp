#include "formulas/MathmlFormat.h"

#include <string>
#include <string_view>

#include "formulas/LeftSide.h"
#include "formulas/SumStyle.h"
#include "formulas/SumWriter.h"

namespace formulas {

namespace {

void mathmlName(Sink& s, std::string_view name) {
    s.put("<mi>");
    s.put(name);
    s.put("</mi><mo>&#x2061;</mo>");  // function application
}
void mathmlPower(Sink& s, std::string_view name, std::string_view exponent) {
    s.put("<msup><mi>");
    s.put(name);
    s.put("</mi><mn>");
    s.put(exponent);
    s.put("</mn></msup><mo>&#x2061;</mo>");
}
void mathmlVariable(Sink& s, std::string_view index) {
    if (index.empty()) {
        s.put("<mi>x</mi>");
        return;
    }
    s.put("<msub><mi>x</mi><mn>");
    s.put(index);
    s.put("</mn></msub>");
}
void mathmlNumber(Sink& s, std::string_view digits) {
    s.put("<mn>");
    s.put(digits);
    s.put("</mn>");
}
void mathmlOther(Sink& s, char c) {
    s.put("<mo>");
    s.put(c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '&' ? "&amp;" : std::string_view(&c, 1));
    s.put("</mo>");
}

constexpr SumStyle kMathml{.plusTerm = "<mo>+</mo>",
                           .minusTerm = "<mo>&#x2212;</mo>",
                           .firstMinus = "<mo>&#x2212;</mo>",
                           .plusArgument = "<mo>+</mo>",
                           .minusArgument = "<mo>&#x2212;</mo>",
                           .open = "<mo>(</mo>",
                           .close = "<mo>)</mo>",
                           .timesName = "<mo>&#x2062;</mo>",  // invisible times
                           .timesVariable = "<mo>&#x2062;</mo>",
                           .name = mathmlName,
                           .variable = mathmlVariable,
                           .number = mathmlNumber,
                           .other = mathmlOther,
                           .timesFactor = "<mo>&#x2062;</mo>",
                           .beforeSum = "<mo>&#x2062;</mo>",
                           .poweredName = mathmlPower};

void mathmlPoweredName(Sink& s, std::string_view name, long long power) {
    s.put("<msup><mi>");
    s.put(name);
    s.put("</mi><mn>");
    s.put(std::to_string(power));
    s.put("</mn></msup><mo>&#x2061;</mo>");
}

constexpr LeftSideStyle kMathmlLeft{.sum = &kMathml,
                                    .between = "<mo>&#x2062;</mo>",
                                    .poweredName = mathmlPoweredName,
                                    .powerOpen = "",
                                    .powerClose = "",
                                    .equals = "<mo>=</mo>"};

void writeRightSide(const Formula& f, Sink& s) {
    if (f.kind == FormulaKind::Quotient) {
        if (!f.denominator.empty()) {
            s.put("<mfrac>");
        }
        s.put("<mrow>");
        writeSumText(f.sum, kMathml, s);
        s.put("</mrow>");
        if (!f.denominator.empty()) {
            s.put("<mrow>");
            writeSumText(f.denominator, kMathml, s);
            s.put("</mrow></mfrac>");
        }
    } else if (!hasFraction(f) && !hasCommonFactor(f)) {
        s.put("<mrow>");
        writeSum(f, kMathml, s);
        s.put("</mrow>");
    } else {
        if (hasFraction(f)) {
            s.put("<mfrac><mn>1</mn><mn>");
            s.put(f.coefficient);
            s.put("</mn></mfrac><mo>&#x2062;</mo>");
        }
        if (hasCommonFactor(f)) {
            writeCommonFactor(f, kMathml, s);
            s.put("<mo>&#x2062;</mo>");
        }
        s.put("<mrow><mo>(</mo>");
        writeSum(f, kMathml, s);
        s.put("<mo>)</mo></mrow>");
    }
}

constexpr std::string_view kMathOpen =
    "<math xmlns=\"http://www.w3.org/1998/Math/MathML\" display=\"block\">";

}  // namespace

void writeMathml(const Formula& f, Sink& s) {
    s.put(kMathOpen);
    writeRightSide(f, s);
    s.put("</math>");
}

void writeMathmlIdentity(const Formula& f, Sink& s) {
    s.put(kMathOpen);
    s.put("<mrow>");
    writeLeftSide(f, kMathmlLeft, s);
    writeRightSide(f, s);
    s.put("</mrow></math>");
}

}  // namespace formulas
