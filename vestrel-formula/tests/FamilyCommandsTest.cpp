/*
 * Runs the family commands product, power, quotient, expand and multiple through the command line
 * and compares what they print. Small cases stand in tables of Case rows, which expectLines runs
 * one by one and compares character for character. The cases at the size limits are too long to
 * write out, so they are tested by their first and last terms, by single large coefficients and by
 * counting terms. Refused requests have a loop of their own, which looks for a part of the message
 * and for status 2. The tables are local to their tests, so the tests share no state and may run
 * in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "testsupport/FormulaProgram.h"

namespace {

// One command and its output: args are the words after the program's name, and line is the
// expected output without its newline, which expectLines adds.
struct Case {
    std::vector<std::string> args;
    std::string line;
};

// Holds for commands that succeed: each must give status 0, exactly one expected line and nothing
// on the error stream. The expectations don't stop the loop, so one run reports every row that
// differs.
void expectLines(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        const FormulaRun o = runFormulaCommand(c.args);
        // The words joined again, such as "product sin 3 ", serve only to name the failing row,
        // since all rows share the same three expectations.
        std::string command;
        for (const std::string& word : c.args) {
            command += word + " ";
        }
        // The error text goes into this message because a command that was refused gives its
        // reason there.
        EXPECT_EQ(o.status, 0) << command << o.err;
        EXPECT_EQ(o.out, c.line + "\n") << command;
        EXPECT_EQ(o.err, "") << command;
    }
}

// The handbook's identities, in the terms' order the builders give (sin(-u) = -sin(u) and
// cos(-u) = cos(u) turn the handbook's arguments into these): the product-to-sum rules,
// the reduction of powers, the addition theorems and the multiple angles.
TEST(FamilyCommands, TheHandbookIdentitiesInText) {
    // Strings are compared, not values, so an equal sum with its terms in another order fails:
    // sin^2 must keep -cos(2x) before the 1. A new row can be tried by hand at one point: sin^4 at
    // x = 0 gives (1 - 4 + 3)/8 = 0, and cos^4 gives (4 + 3 + 1)/8 = 1.
    expectLines({
        {{"product", "sin", "sin"}, "1/2 (cos(x1-x2)-cos(x1+x2))"},
        {{"product", "sin", "cos"}, "1/2 (sin(x1-x2)+sin(x1+x2))"},
        {{"product", "cos", "sin"}, "1/2 (sin(x1+x2)-sin(x1-x2))"},
        {{"product", "cos", "2"}, "1/2 (cos(x1-x2)+cos(x1+x2))"},
        // sin a sin b sin c = 1/4 (sin(a-b+c) + sin(-a+b+c) - sin(a+b+c) + sin(a+b-c))
        {{"product", "sin", "3"}, "1/4 (sin(x1-x2+x3)-sin(x1-x2-x3)-sin(x1+x2+x3)+sin(x1+x2-x3))"},
        // cos a sin b sin c = 1/4 (cos(a+b-c) - cos(a+b+c) - cos(a-b-c) + cos(a-b+c))
        {{"product", "cos", "sin", "sin"},
         "1/4 (cos(x1+x2-x3)-cos(x1+x2+x3)-cos(x1-x2-x3)+cos(x1-x2+x3))"},
        {{"power", "sin", "1"}, "sin(x)"},
        {{"power", "sin", "2"}, "1/2 (-cos(2x)+1)"},
        {{"power", "sin", "3"}, "1/4 (-sin(3x)+3sin(x))"},
        {{"power", "sin", "4"}, "1/8 (cos(4x)-4cos(2x)+3)"},
        {{"power", "sin", "5"}, "1/16 (sin(5x)-5sin(3x)+10sin(x))"},
        {{"power", "cos", "3"}, "1/4 (3cos(x)+cos(3x))"},
        {{"power", "cos", "4"}, "1/8 (4cos(2x)+3+cos(4x))"},
        {{"quotient", "tg", "1"}, "tg(x1)"},
        {{"quotient", "tg", "2"}, "(tg(x1)+tg(x2))/(ctg(x1)+ctg(x2))"},
        {{"quotient", "ctg", "2"}, "(ctg(x1)+ctg(x2))/(tg(x1)+tg(x2))"},
        {{"expand", "cos", "1"}, "cos(x1)"},
        {{"expand", "sin", "2"}, "sin(x1)cos(x2)+cos(x1)sin(x2)"},
        {{"expand", "cos", "2"}, "cos(x1)cos(x2)-sin(x1)sin(x2)"},
        {{"expand", "sh", "2"}, "sh(x1)ch(x2)+ch(x1)sh(x2)"},
        {{"expand", "ch", "2"}, "ch(x1)ch(x2)+sh(x1)sh(x2)"},
        {{"expand", "sin", "3"},
         "sin(x1)cos(x2)cos(x3)+cos(x1)sin(x2)cos(x3)+cos(x1)cos(x2)sin(x3)"
         "-sin(x1)sin(x2)sin(x3)"},
        {{"expand", "ch", "3"},
         "ch(x1)ch(x2)ch(x3)+sh(x1)sh(x2)ch(x3)+sh(x1)ch(x2)sh(x3)+ch(x1)sh(x2)sh(x3)"},
        {{"multiple", "sin", "1"}, "sin(x)"},
        {{"multiple", "sin", "2"}, "2sin(x)cos(x)"},
        {{"multiple", "sh", "2"}, "2sh(x)ch(x)"},
        {{"multiple", "cos", "2"}, "2cos^2(x)-1"},
        // sin 3x = 3 sin x - 4 sin^3 x, sh 3x = 3 sh x + 4 sh^3 x
        {{"multiple", "sin", "3"}, "sin(x) (4cos^2(x)-1)"},
        {{"multiple", "sh", "3"}, "sh(x) (4ch^2(x)-1)"},
        {{"multiple", "cos", "3"}, "4cos^3(x)-3cos(x)"},
        {{"multiple", "ch", "3"}, "4ch^3(x)-3ch(x)"},
        {{"multiple", "cos", "4"}, "8cos^4(x)-8cos^2(x)+1"},
    });
}

// Each new piece in each format: a power of a function and a factor in front of the sum
// (sin 3x), factors side by side (cos(a+b)), tg and ctg, sin and cos as LaTeX's own.
TEST(FamilyCommands, EachFormatWritesTheNewPiecesItsWay) {
    // The opening tag that the MathML rows share; each row adds its own content and the closing
    // tag.
    const std::string math =
        "<math xmlns=\"http://www.w3.org/1998/Math/MathML\" display=\"block\">";
    // Some rows differ from the text form in more than spelling. The internal form writes sh and
    // ch as sin and cos, so sin 3x and sh 3x give the same line, and it leaves out the 1/2 before
    // 1+cos(2x). The C form divides by 4.0 at the end, where a literal 1/4 in front would be an
    // integer division with the value 0. C and Python have no cotangent function, so ctg(x1) is
    // written 1/tan(x1).
    expectLines({
        {{"multiple", "sin", "3", "--internal"}, "sin(x) (4cos^2(x)-1)"},
        {{"multiple", "sh", "3", "--internal"}, "sin(x) (4cos^2(x)-1)"},
        {{"multiple", "sin", "3", "--latex"}, "\\sin(x)\\left(4\\cos^{2}(x)-1\\right)"},
        {{"multiple", "sin", "3", "--format", "unicode"}, "sin(x) (4\u00b7cos\u00b2(x) \u2212 1)"},
        {{"multiple", "cos", "12", "--format", "unicode"},
         "2048\u00b7cos\u00b9\u00b2(x) \u2212 6144\u00b7cos\u00b9\u2070(x) + "
         "6912\u00b7cos\u2078(x) \u2212 3584\u00b7cos\u2076(x) + 840\u00b7cos\u2074(x) \u2212 "
         "72\u00b7cos\u00b2(x) + 1"},
        {{"multiple", "sin", "3", "--format", "c"}, "sin(x)*(4*pow(cos(x),2) - 1)"},
        {{"multiple", "sin", "3", "--format", "python"}, "sin(x)*fsum((4*cos(x)**2, -1))"},
        {{"multiple", "sin", "3", "--format", "mathml"},
         math + "<mi>sin</mi><mo>&#x2061;</mo><mo>(</mo><mi>x</mi><mo>)</mo><mo>&#x2062;</mo>"
                "<mrow><mo>(</mo><mn>4</mn><mo>&#x2062;</mo><msup><mi>cos</mi><mn>2</mn></msup>"
                "<mo>&#x2061;</mo><mo>(</mo><mi>x</mi><mo>)</mo><mo>&#x2212;</mo><mn>1</mn>"
                "<mo>)</mo></mrow></math>"},
        {{"multiple", "sin", "3", "--format", "latex-display"},
         "{\\allowdisplaybreaks\n\\begin{align*}\n\\sin(3x) &= "
         "\\sin(x)\\bigl(4\\cos^{2}(x)\n-1\\bigr)\n\\end{align*}}"},
        {{"expand", "cos", "2", "--latex"}, "\\cos(x_{1})\\cos(x_{2})-\\sin(x_{1})\\sin(x_{2})"},
        {{"expand", "cos", "2", "--format", "unicode"},
         "cos(x\u2081)\u00b7cos(x\u2082) \u2212 sin(x\u2081)\u00b7sin(x\u2082)"},
        {{"expand", "cos", "2", "--format", "c"}, "cos(x1)*cos(x2) - sin(x1)*sin(x2)"},
        {{"expand", "sh", "2", "--format", "python"}, "sinh(x1)*cosh(x2) + cosh(x1)*sinh(x2)"},
        {{"expand", "cos", "2", "--format", "mathml"},
         math +
             "<mrow><mi>cos</mi><mo>&#x2061;</mo><mo>(</mo><msub><mi>x</mi><mn>1</mn></msub>"
             "<mo>)</mo><mo>&#x2062;</mo><mi>cos</mi><mo>&#x2061;</mo><mo>(</mo><msub><mi>x</mi>"
             "<mn>2</mn></msub><mo>)</mo><mo>&#x2212;</mo><mi>sin</mi><mo>&#x2061;</mo><mo>(</mo>"
             "<msub><mi>x</mi><mn>1</mn></msub><mo>)</mo><mo>&#x2062;</mo><mi>sin</mi>"
             "<mo>&#x2061;</mo><mo>(</mo><msub><mi>x</mi><mn>2</mn></msub><mo>)</mo></mrow>"
             "</math>"},
        {{"expand", "sin", "2", "--format", "latex-display"},
         "{\\allowdisplaybreaks\n\\begin{align*}\n\\sin(x_{1}+x_{2}) &= "
         "\\sin(x_{1})\\cos(x_{2})\n+\\cos(x_{1})\\sin(x_{2})\n\\end{align*}}"},
        {{"quotient", "ctg", "2", "--latex"},
         "\\frac{\\operatorname{ctg}(x_{1})+\\operatorname{ctg}(x_{2})}{\\operatorname{tg}(x_{1})+"
         "\\operatorname{tg}(x_{2})}"},
        {{"quotient", "ctg", "2", "--format", "c"}, "(1/tan(x1) + 1/tan(x2))/(tan(x1) + tan(x2))"},
        {{"quotient", "tg", "2", "--format", "python"},
         "(tan(x1) + tan(x2))/(1/tan(x1) + 1/tan(x2))"},
        {{"quotient", "tg", "2", "--format", "latex-display"},
         "{\\allowdisplaybreaks\n\\begin{align*}\n\\operatorname{tg}(x_{1})\n\\operatorname{tg}(x_{"
         "2}"
         ") "
         "&= "
         "\\frac{\\operatorname{tg}(x_{1})+\\operatorname{tg}(x_{2})}\n{\\operatorname{ctg}(x_{1})"
         "+\\operatorname{ctg}(x_{2})}\n\\end{align*}}"},
        {{"product", "sin", "sin", "--format", "unicode"},
         "1\u20442 (cos(x\u2081\u2212x\u2082) \u2212 cos(x\u2081+x\u2082))"},
        {{"product", "sin", "sin", "--latex"},
         "\\frac{1}{2}\\left(\\cos(x_{1}-x_{2})-\\cos(x_{1}+x_{2})\\right)"},
        {{"product", "sin", "cos", "--format", "latex-display"},
         "{\\allowdisplaybreaks\n\\begin{align*}\n\\sin(x_{1})\n\\cos(x_{2}) &= "
         "\\frac{1}{2}\\bigl(\n\\sin(x_{1}-x_{2})\n+\\sin(x_{1}+x_{2})\\bigr)\n\\end{align*}}"},
        {{"product", "sin", "3", "--format", "c"},
         "(sin(x1-x2+x3) - sin(x1-x2-x3) - sin(x1+x2+x3) + sin(x1+x2-x3))/4.0"},
        {{"power", "sin", "2", "--latex"}, "\\frac{1}{2}\\left(-\\cos(2x)+1\\right)"},
        {{"power", "cos", "2", "--format", "latex-display"},
         "{\\allowdisplaybreaks\n\\begin{align*}\n\\cos^{2}(x) &= "
         "\\frac{1}{2}\\bigl(1\n+\\cos(2x)\\bigr)\n\\end{align*}}"},
        {{"power", "sin", "3", "--format", "c"}, "(-sin(3*x) + 3*sin(x))/4.0"},
        {{"power", "cos", "2", "--internal"}, "1+cos(2x)"},
    });
}

// The whole identity: the left side from the description, its arguments and powers included,
// in each format that writes both sides; the code forms refuse it.
TEST(FamilyCommands, TheWholeIdentityWithItsLeftSide) {
    // The left side takes its shape from the family: one function of a sum for expand, of a
    // multiple for multiple, a power for power, and separate factors for product and quotient.
    expectLines({
        {{"multiple", "sin", "3", "--identity"}, "sin(3x) = sin(x) (4cos^2(x)-1)"},
        {{"power", "sin", "4", "--identity", "--format", "unicode"},
         "sin\u2074(x) = 1\u20448 (cos(4x) \u2212 4\u00b7cos(2x) + 3)"},
        {{"expand", "cos", "2", "--identity", "--latex"},
         "\\cos(x_{1}+x_{2}) = \\cos(x_{1})\\cos(x_{2})-\\sin(x_{1})\\sin(x_{2})"},
        {{"quotient", "tg", "2", "--identity"},
         "tg(x1) tg(x2) = (tg(x1)+tg(x2))/(ctg(x1)+ctg(x2))"},
        {{"product", "sin", "cos", "--identity"}, "sin(x1) cos(x2) = 1/2 (sin(x1-x2)+sin(x1+x2))"},
    });
    const FormulaRun mathml =
        runFormulaCommand({"power", "cos", "3", "--identity", "--format", "mathml"});
    // Only the left side and the equals sign are looked for. The exponent belongs to the
    // function's name, so msup closes before the apply sign and the argument, as in cos^3(x).
    EXPECT_NE(mathml.out.find("<msup><mi>cos</mi><mn>3</mn></msup><mo>&#x2061;</mo><mo>(</mo>"
                              "<mi>x</mi><mo>)</mo><mo>=</mo>"),
              std::string::npos)
        << mathml.out;
    // Only the status is compared, with Python as the example of a code form; 2 is the status of
    // the refusals below as well.
    EXPECT_EQ(
        runFormulaCommand({"multiple", "cos", "4", "--identity", "--format", "python"}).status, 2);
}

// A product of sin and cos of N factors written out is the product of N; a product of one
// function: every term is that function or its twin, 2^(N-1) of them.
TEST(FamilyCommands, NamedFactorsAndTheSizesAtTheLimits) {
    for (const char* format : {"text", "latex", "latex-display", "mathml", "c", "python"}) {
        // Built from the middle outwards: sixteen times "sin", then the command in front, then the
        // format at the end, which gives "product sin ... sin --format text".
        std::vector<std::string> named(16, "sin");
        named.insert(named.begin(), "product");
        named.insert(named.end(), {"--format", format});
        EXPECT_EQ(runFormulaCommand(named).out,
                  runFormulaCommand({"product", "sin", "16", "--format", format}).out)
            << format;
    }
    // Counts the terms of a sum that stands in one pair of parentheses. Signs inside a function's
    // argument are at depth 2 and don't count: 1/2 (cos(x1-x2)+cos(x1+x2)) has one sign at depth
    // 1, so two terms. The sum must begin without a sign, because a leading minus would be counted
    // as one term more.
    const auto terms = [](const std::string& line) {
        std::size_t count = 0;
        int depth = 0;
        for (const char c : line) {
            depth += c == '(' ? 1 : c == ')' ? -1 : 0;
            count += (c == '+' || c == '-') && depth == 1;
        }
        return count + 1;
    };
    const std::string product = runFormulaCommand({"product", "cos", "16"}).out;
    // Searching backwards from position 0 can only match at the start, so this asks whether the
    // line begins with the text; the same form is used below. The factor is 1/2^15, as 16 factors
    // give 2^15 terms.
    EXPECT_EQ(product.rfind("1/32768 (cos(x1-x2-", 0), 0u);
    EXPECT_EQ(terms(product), 32768u);
    const std::string expansion = runFormulaCommand({"expand", "sin", "16"}).out;
    EXPECT_EQ(expansion.rfind("sin(x1)cos(x2)cos(x3)", 0), 0u);
    // The sine of a sum has the terms with an odd number of sines, with the signs alternating as
    // that number grows by two. Fifteen is the largest odd number here, and its sign is (-1)^7, a
    // minus.
    EXPECT_NE(expansion.find("-sin(x1)sin(x2)sin(x3)sin(x4)sin(x5)sin(x6)sin(x7)sin(x8)sin(x9)"
                             "sin(x10)sin(x11)sin(x12)sin(x13)sin(x14)sin(x15)cos(x16)"),
              std::string::npos);
    // This sum has no parentheses around it, so the lambda above doesn't fit. Each of the 2^15
    // terms has 16 factors and each factor closes one parenthesis, which makes 524288.
    EXPECT_EQ(std::count(expansion.begin(), expansion.end(), ')'), 32768 * 16);
    // The largest coefficients of the family: in cos(64x) at cos^46, 2^63 in front, and the
    // central binomial coefficients of sin^64; T_64 ends in -64^2/2 cos^2 + 1.
    const std::string cosine = runFormulaCommand({"multiple", "cos", "64"}).out;
    // The digits must be exact. The second coefficient is 64·2^61 = 2^67, already beyond a 64-bit
    // integer, so arithmetic of that width would show here.
    EXPECT_EQ(cosine.rfind("9223372036854775808cos^64(x)-147573952589676412928cos^62(x)", 0), 0u);
    EXPECT_NE(cosine.find("-260324519118652707962880cos^46(x)+"), std::string::npos);
    // The last 16 characters are the term -2048cos^2(x), the +1 and the newline, so nothing may
    // follow the constant; 2048 is 64^2/2.
    EXPECT_EQ(cosine.substr(cosine.size() - 16), "-2048cos^2(x)+1\n");
    // With ".0" the coefficient is a floating constant in C; as an integer its 24 digits would fit
    // no standard type.
    EXPECT_NE(runFormulaCommand({"multiple", "cos", "64", "--format", "c"})
                  .out.find("- 260324519118652707962880.0*pow(cos(x),46) +"),
              std::string::npos);
    // Python's integers have no such limit, so the digits stand without ".0". The terms are
    // arguments separated by commas, and the minus belongs to the coefficient.
    EXPECT_NE(runFormulaCommand({"multiple", "cos", "64", "--format", "python"})
                  .out.find(", -260324519118652707962880*cos(x)**46, "),
              std::string::npos);
    const std::string sine = runFormulaCommand({"multiple", "sin", "64"}).out;
    // With sin(x) taken out in front, sin(64x) leaves odd powers of the cosine, from cos^63 down,
    // just as sin(2x) leaves 2cos(x).
    EXPECT_NE(sine.find("-187108248116531633848320cos^45(x)"), std::string::npos);
    EXPECT_EQ(sine.rfind("sin(x) (9223372036854775808cos^63(x)-", 0), 0u);
    const std::string power = runFormulaCommand({"power", "sin", "64"}).out;
    EXPECT_EQ(power.rfind("1/9223372036854775808 (cos(64x)-64cos(62x)+", 0), 0u);
    // The constant is half the central binomial coefficient, C(64,32)/2, and the coefficient
    // before it is C(64,31). In the same way sin^4 ends in -4cos(2x)+3, with 4 = C(4,1) and 3 =
    // C(4,2)/2.
    EXPECT_NE(power.find("-1777090076065542336cos(2x)+916312070471295267)\n"), std::string::npos);
}

// The rows try one step past each upper limit: 17 where 16 is the largest N, 65 where it is 64,
// and 3 for quotient. The others give an N of 0, a function that the command doesn't take, a
// missing word or one too many.
TEST(FamilyCommands, RefusalsAreOneLineAndStatusTwo) {
    const struct {
        std::vector<std::string> args;
        // A part of the error line, not all of it, so a row may hold just the words that matter to
        // it, such as "not cos with ch".
        std::string message;
    } cases[] = {
        {{"product", "sin", "sh"},
         "a product takes sin and cos or sh and ch, not sin with sh: a circular times a "
         "hyperbolic function is no sum of functions of x1 + x2 and x1 - x2"},
        {{"product", "ch", "ch", "cos"}, "not cos with ch"},
        {{"product", "sin", "cos", "th"}, "takes sh, ch, sin or cos for each, not 'th'"},
        {{"product", "sin", "17"}, "N must be a whole number from 1 to 16, not '17'"},
        {{"power", "cos", "65"}, "N must be a whole number from 1 to 64, not '65'"},
        {{"power", "tg", "2"}, "power takes sh, ch, sin or cos, not 'tg'"},
        {{"quotient", "tg", "3"}, "N must be a whole number from 1 to 2, not '3'"},
        {{"quotient", "sin", "2"}, "quotient takes th, cth, tg or ctg, not 'sin'"},
        {{"expand", "sin", "17"}, "N must be a whole number from 1 to 16, not '17'"},
        {{"expand", "th", "2"}, "expand takes sh, ch, sin or cos, not 'th'"},
        {{"expand", "cos"}, "expand cos needs N, a whole number from 1 to 16"},
        {{"expand", "cos", "cos"}, "from 1 to 16, not 'cos'"},
        {{"multiple", "cos", "65"}, "N must be a whole number from 1 to 64, not '65'"},
        {{"multiple", "sin", "0"}, "from 1 to 64, not '0'"},
        {{"multiple", "sin", "2", "3"}, "unexpected argument '3'; multiple takes"},
        {{"multiple"}, "multiple needs sh, ch, sin or cos"},
    };
    for (const auto& c : cases) {
        const FormulaRun o = runFormulaCommand(c.args);
        EXPECT_EQ(o.status, 2) << c.message;
        EXPECT_EQ(o.out, "");
        EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
        // The first newline must be the last character, so the message is a single, finished line.
        // On an empty text both sides would be npos and agree, but the search above already fails
        // for that.
        EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << o.err;
    }
}

}  // namespace
