/*
 * Checks what formatIdentity writes, mostly against texts spelled out by hand. Identities come
 * from the families' builders, unwrapped by built() where a test needs the identity itself, or are
 * put together from terms in a ListedSum where no builder makes the shape. Two tests check a
 * property instead of a whole text: the length of the display's source lines, and the variable
 * names inside the C function. The tests share no state, so they can run in any order.
 */
#include "formulas/Format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "families/Builders.h"
#include "families/ListedSum.h"
#include "limits/Limits.h"

namespace {

using families::Function;
using formulas::Format;
using formulas::formatIdentity;

// A refused build is reported with its reason and gives an empty identity, so the tables below can
// still be filled. EXPECT is needed here, as gtest's ASSERT macros only work in functions that
// return void.
families::Identity built(families::Built b) {
    EXPECT_TRUE(b.identity) << b.refusal;
    return b.identity ? *b.identity : families::Identity{};
}

// One identity of each kind, written out in each form; the texts are the identities themselves.
TEST(Formats, WriteEachFormulaInEveryForm) {
    // N = 1 and N = 2 stand side by side because N = 1 has neither fraction nor parentheses: ch(x)
    // against 1/2 (ch(2x)-1). The internal column drops the 1/2 but keeps a quotient whole.
    const struct {
        families::Identity identity;
        const char* text;
        const char* latex;
        const char* internal;
    } cases[] = {
        {built(families::productIdentity(Function::Sh, 1)), "sh(x1)", "\\operatorname{sh}(x_{1})",
         "sin(x1)"},
        {built(families::productIdentity(Function::Ch, 2)), "1/2 (ch(x1-x2)+ch(x1+x2))",
         "\\frac{1}{2}\\left(\\operatorname{ch}(x_{1}-x_{2})+\\operatorname{ch}(x_{1}+x_{2})"
         "\\right)",
         "cos(x1-x2)+cos(x1+x2)"},
        {built(families::powerIdentity(Function::Sh, 2)), "1/2 (ch(2x)-1)",
         "\\frac{1}{2}\\left(\\operatorname{ch}(2x)-1\\right)", "cos(2x)-1"},
        {built(families::powerIdentity(Function::Ch, 1)), "ch(x)", "\\operatorname{ch}(x)",
         "cos(x)"},
        {built(families::quotientIdentity(Function::Th, 2)), "(th(x1)+th(x2))/(cth(x1)+cth(x2))",
         "\\frac{\\operatorname{th}(x_{1})+\\operatorname{th}(x_{2})}{\\operatorname{cth}(x_{1})+"
         "\\operatorname{cth}(x_{2})}",
         "(th(x1)+th(x2))/(cth(x1)+cth(x2))"},
        {built(families::quotientIdentity(Function::Cth, 1)), "cth(x1)",
         "\\operatorname{cth}(x_{1})", "cth(x1)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatIdentity(c.identity, Format::Text), c.text);
        EXPECT_EQ(formatIdentity(c.identity, Format::Latex), c.latex) << c.text;
        EXPECT_EQ(formatIdentity(c.identity, Format::Internal), c.internal) << c.text;
    }
}

TEST(Formats, MathmlAppliesNamesAndSubscriptsTheArguments) {
    // U+2062 is the invisible times and U+2061 the function application, so 3x and sh(x) keep
    // their meaning without a visible sign. The minus is U+2212, not a hyphen. A power has the
    // plain x, hence no msub.
    EXPECT_EQ(formatIdentity(built(families::powerIdentity(Function::Sh, 3)), Format::Mathml),
              "<math xmlns=\"http://www.w3.org/1998/Math/MathML\" display=\"block\">"
              "<mfrac><mn>1</mn><mn>4</mn></mfrac><mo>&#x2062;</mo><mrow><mo>(</mo>"
              "<mi>sh</mi><mo>&#x2061;</mo><mo>(</mo><mn>3</mn><mo>&#x2062;</mo><mi>x</mi>"
              "<mo>)</mo><mo>&#x2212;</mo><mn>3</mn><mo>&#x2062;</mo><mi>sh</mi>"
              "<mo>&#x2061;</mo><mo>(</mo><mi>x</mi><mo>)</mo><mo>)</mo></mrow></math>");
    // With one factor the quotient is th(x1) alone, so no mfrac is written, and the index goes
    // into an msub.
    EXPECT_EQ(formatIdentity(built(families::quotientIdentity(Function::Th, 1)), Format::Mathml),
              "<math xmlns=\"http://www.w3.org/1998/Math/MathML\" display=\"block\"><mrow>"
              "<mi>th</mi><mo>&#x2061;</mo><mo>(</mo><msub><mi>x</mi><mn>1</mn></msub>"
              "<mo>)</mo></mrow></math>");
}

// What the families' builders never make but an engineer's expression holds: rational and
// negative coefficients in an argument, a coefficient of named variables over a polynomial,
// a power of a variable. Written out by hand in each form.
TEST(Formats, ArgumentsAndCoefficientsOfNamedVariables) {
    using families::Polynomial;
    using families::Rational;
    using families::Variable;
    const Variable t("t"), omega("\u03c9"), phi("\u03c6"), a("a"), b("b"), v("V"), i("I");
    // The first term is -3/4 · IV/(a²+b²) · cos(tω - φ/2). The polynomial in "over" divides the
    // coefficient, and every form has to put it in parentheses, or only a² would divide.
    families::Term term;
    term.coefficient.number = Rational(-3, 4);
    term.coefficient.variables = {{i, 1}, {v, 1}};
    term.coefficient.over =
        std::make_shared<Polynomial>(Polynomial::ofOrdered({{1, {{a, 2}}}, {1, {{b, 2}}}}));
    term.factors.push_back(
        {Function::Cos,
         Polynomial::ofOrdered({{1, {{t, 1}, {omega, 1}}}, {Rational(-1, 2), {{phi, 1}}}}), 1});
    // A term without factors is its coefficient alone, here 2/t. The exponent -1 tests how each
    // form writes a negative power.
    families::Term constant;
    constant.coefficient.number = 2;
    constant.coefficient.variables = {{t, -1}};
    families::Identity identity;
    identity.kind = families::IdentityKind::Power;
    identity.sum =
        std::make_shared<families::ListedSum>(std::vector<families::Term>{term, constant});
    EXPECT_EQ(formatIdentity(identity, Format::Text),
              "-3/4IV/(a^2+b^2)cos(t\u03c9-1/2\u03c6)+2t^-1");
    // Python needs each product sign written out, and the fractions and the negative exponent are
    // put in parentheses. The Greek letters become the names omega and phi.
    EXPECT_EQ(formatIdentity(identity, Format::Python),
              "-(3/4)*I*V/(a**2+b**2)*cos(t*omega-(1/2)*phi) + 2*t**(-1)");
    // The numerator is written 3.0 because 3/4 between C integers would be 0. Powers go through
    // pow, as C has no operator for them.
    EXPECT_EQ(formatIdentity(identity, Format::C),
              "-(3.0/4)*I*V/(pow(a,2)+pow(b,2))*cos(t*omega-(1.0/2)*phi) + 2*pow(t,-1)");
    // The braces around \omega and \varphi end the command name, so that a letter written after it
    // cannot run into it.
    EXPECT_EQ(formatIdentity(identity, Format::Latex),
              "-\\tfrac{3}{4}IV/"
              "\\left(a^{2}+b^{2}\\right)\\cos(t{\\omega}-\\tfrac{1}{2}{\\varphi})+2t^{-1}");
}

}  // namespace

namespace {

// The longest source line of a text.
std::size_t longestLine(const std::string& text) {
    std::size_t longest = 0;
    std::size_t start = 0;
    // The loop goes one step past the last character so that a final line without a newline is
    // measured too: "ab\ncde" gives 2 at the newline and 3 at the end. Lengths are in bytes, so a
    // character outside ASCII counts more than once, which makes the limit stricter, never looser.
    for (std::size_t at = 0; at <= text.size(); ++at) {
        if (at == text.size() || text[at] == '\n') {
            longest = std::max(longest, at - start);
            start = at + 1;
        }
    }
    return longest;
}

// A display is pasted into a LaTeX source that editors and diffs read by the line: every
// identity of every command, at every N, in source lines of at most 100 characters.
TEST(Formats, EveryDisplayKeepsItsSourceLinesToAHundredCharacters) {
    // Each result is kept with its command and N, so that a failure says which display broke the
    // limit.
    std::vector<std::pair<std::string, families::Built>> all;
    const Function sinesAndCosines[] = {Function::Sh, Function::Ch, Function::Sin, Function::Cos};
    for (const Function f : sinesAndCosines) {
        const std::string name(families::functionName(f));
        for (int n = 1; n <= limits::kMaxWideProductFactors; ++n) {
            all.emplace_back("product " + name + " " + std::to_string(n),
                             families::productIdentity(f, n));
            all.emplace_back("expand " + name + " " + std::to_string(n),
                             families::expansionIdentity(f, n));
        }
        for (int n = 1; n <= limits::kMaxWidePower; ++n) {
            all.emplace_back("power " + name + " " + std::to_string(n),
                             families::powerIdentity(f, n));
            all.emplace_back("multiple " + name + " " + std::to_string(n),
                             families::multipleAngleIdentity(f, n));
        }
    }
    // Quotients have their own four functions and their own limit on N, hence the separate loop.
    for (const Function f : {Function::Th, Function::Cth, Function::Tg, Function::Ctg}) {
        for (int n = 1; n <= limits::kMaxQuotientFactors; ++n) {
            all.emplace_back("quotient " + std::to_string(n), families::quotientIdentity(f, n));
        }
    }
    // Mixed products, which the loops above leave out as they repeat one function. An s stands for
    // sh, any other letter for ch.
    for (const char* pattern : {"cs", "scc", "cscscscscscscscs"}) {
        std::vector<Function> factors;
        for (const char* c = pattern; *c; ++c) {
            factors.push_back(*c == 's' ? Function::Sh : Function::Ch);
        }
        all.emplace_back(std::string("product ") + pattern, families::productIdentity(factors));
    }
    for (auto& [name, b] : all) {
        // ASSERT ends the test here, since the next line dereferences the optional. The length
        // check is an EXPECT, so one run reports every display that is too long.
        ASSERT_TRUE(b.identity) << name;
        EXPECT_LE(longestLine(formatIdentity(*b.identity, Format::LatexDisplay)), 100u) << name;
    }
}

}  // namespace

namespace {

// The C function declares its variables by the names its terms use: ω is omega in C.
TEST(Formats, TheCFunctionNamesItsVariablesAsItsTermsDo) {
    using families::Polynomial;
    using families::Variable;
    const Variable t("t"), omega("\u03c9");
    const Polynomial argument = Polynomial::ofOrdered({{1, {{t, 1}, {omega, 1}}}});
    // The identity is cos(tω) = 1/2 (cos(tω)+cos(tω)), a true one with the same argument on both
    // sides, so ω could turn up wherever a variable is written.
    families::Identity identity;
    identity.kind = families::IdentityKind::Power;
    identity.left.push_back({Function::Cos, argument, 1});
    identity.denominator = 2;
    identity.sum = std::make_shared<families::ListedSum>(std::vector<families::Term>{
        {1, {{Function::Cos, argument, 1}}}, {1, {{Function::Cos, argument, 1}}}});
    const std::string function = formatIdentity(identity, Format::CFunction);
    EXPECT_NE(function.find("const double omega = point[1];"), std::string::npos) << function;
    EXPECT_NE(function.find("cos(t*omega)"), std::string::npos) << function;
    const std::string code = function.substr(function.find("*/"));
    EXPECT_EQ(code.find("\u03c9"), std::string::npos) << function;
}

}  // namespace
