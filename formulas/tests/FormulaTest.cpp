/*
 * Checks the formulas that the product, power and quotient builders make from the engine's kinds,
 * both as formatFormula writes them and in the fields the panels use. The written forms are
 * compared with whole literal texts. The panel test reads coefficient and sum directly and
 * compares the sum with and without its parentheses.
 */
#include "formulas/Formula.h"

#include <gtest/gtest.h>

#include "formulas/Format.h"

namespace {

using engine::HyperbolicFunction;
using engine::QuotientKind;
using formulas::Format;
using formulas::formatFormula;

// One builder per kind, written out in each form; the texts are the identities themselves.
TEST(FormulaBuilders, WriteEachFormulaInEveryForm) {
    // An even power of sh turns into a sum of ch, so sh^2 gives ch(2x)-1, and the internal form
    // accordingly says cos, not sin.
    const struct {
        formulas::Formula formula;
        const char* text;
        const char* latex;
        const char* internal;
    } cases[] = {
        {formulas::productFormula(HyperbolicFunction::Sh, 1), "sh(x1)", "\\operatorname{sh}(x_{1})",
         "sin(x1)"},
        {formulas::productFormula(HyperbolicFunction::Ch, 2), "1/2 (ch(x1-x2)+ch(x1+x2))",
         "\\frac{1}{2}\\left(\\operatorname{ch}(x_{1}-x_{2})+\\operatorname{ch}(x_{1}+x_{2})"
         "\\right)",
         "cos(x1-x2)+cos(x1+x2)"},
        {formulas::powerFormula(HyperbolicFunction::Sh, 2), "1/2 (ch(2x)-1)",
         "\\frac{1}{2}\\left(\\operatorname{ch}(2x)-1\\right)", "cos(2x)-1"},
        {formulas::powerFormula(HyperbolicFunction::Ch, 1), "ch(x)", "\\operatorname{ch}(x)",
         "cos(x)"},
        {formulas::quotientFormula(QuotientKind::Th, 2), "(th(x1)+th(x2))/(cth(x1)+cth(x2))",
         "\\frac{\\operatorname{th}(x_{1})+\\operatorname{th}(x_{2})}{\\operatorname{cth}(x_{1})+"
         "\\operatorname{cth}(x_{2})}",
         "(th(x1)+th(x2))/(cth(x1)+cth(x2))"},
        {formulas::quotientFormula(QuotientKind::Cth, 1), "cth(x1)", "\\operatorname{cth}(x_{1})",
         "cth(x1)"},
    };
    for (const auto& c : cases) {
        // The text names the case in the two checks below; here it is the expected value and gtest
        // prints it anyway.
        EXPECT_EQ(formatFormula(c.formula, Format::Text), c.text);
        EXPECT_EQ(formatFormula(c.formula, Format::Latex), c.latex) << c.text;
        EXPECT_EQ(formatFormula(c.formula, Format::Internal), c.internal) << c.text;
    }
}

TEST(FormulaBuilders, ThePanelsSumStandsInParenthesesUnlessNIsOne) {
    // The coefficient is the fraction's denominator as a string, 2^(N-1) in these cases: 4 for N =
    // 3, 1 for N = 1 and 1024 for N = 11.
    const formulas::Formula three = formulas::powerFormula(HyperbolicFunction::Sh, 3);
    EXPECT_EQ(three.coefficient, "4");
    EXPECT_EQ(three.sum, "(sh(3x)-3sh(x))");
    EXPECT_EQ(three.bareSum(), "sh(3x)-3sh(x)");
    const formulas::Formula one = formulas::productFormula(HyperbolicFunction::Sh, 1);
    EXPECT_EQ(one.coefficient, "1");
    EXPECT_EQ(one.bareSum(), "sh(x1)");
    // The size can be worked out: 1024 terms of 38 characters, such as sh(x1+...+x11), make 38912,
    // the 1023 signs between them bring it to 39935, and the two parentheses to 39937.
    const formulas::Formula eleven = formulas::productFormula(HyperbolicFunction::Sh, 11);
    EXPECT_EQ(eleven.coefficient, "1024");
    EXPECT_EQ(eleven.sum.size(), 39937u);
}

TEST(FormulaBuilders, MathmlAppliesNamesAndSubscriptsTheArguments) {
    // The fraction holds only 1 and 4; the sum follows as a factor in an mrow of its own, with its
    // parentheses written as operators.
    EXPECT_EQ(formatFormula(formulas::powerFormula(HyperbolicFunction::Sh, 3), Format::Mathml),
              "<math xmlns=\"http://www.w3.org/1998/Math/MathML\" display=\"block\">"
              "<mfrac><mn>1</mn><mn>4</mn></mfrac><mo>&#x2062;</mo><mrow><mo>(</mo>"
              "<mi>sh</mi><mo>&#x2061;</mo><mo>(</mo><mn>3</mn><mo>&#x2062;</mo><mi>x</mi>"
              "<mo>)</mo><mo>&#x2212;</mo><mn>3</mn><mo>&#x2062;</mo><mi>sh</mi>"
              "<mo>&#x2061;</mo><mo>(</mo><mi>x</mi><mo>)</mo><mo>)</mo></mrow></math>");
    EXPECT_EQ(formatFormula(formulas::quotientFormula(QuotientKind::Th, 1), Format::Mathml),
              "<math xmlns=\"http://www.w3.org/1998/Math/MathML\" display=\"block\"><mrow>"
              "<mi>th</mi><mo>&#x2061;</mo><mo>(</mo><msub><mi>x</mi><mn>1</mn></msub>"
              "<mo>)</mo></mrow></math>");
}

}  // namespace
