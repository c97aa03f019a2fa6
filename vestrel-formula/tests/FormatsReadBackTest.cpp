#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "families/ListedSum.h"
#include "formulas/Format.h"
#include "testsupport/FormulaProgram.h"

// Forms read back into the text form by their own rules, at the largest sizes offered, and
// the parts of the forms that only some formulas reach: subscripts of two digits, the
// display form's left side, MathML's escapes.

namespace {

// The unicode form as the text form: subscript digits as digits, the minus sign as "-", the
// spaced term signs closed up, the middle dot and the fraction slash as the text has them.
std::string unicodeAsText(const std::string& unicode) {
    const struct {
        std::string from, to;
    } pieces[] = {
        {" + ", "+"},    {" \u2212 ", "-"}, {"\u2212", "-"}, {"\u00b7", ""},  {"\u2044", "/"},
        {"\u2080", "0"}, {"\u2081", "1"},   {"\u2082", "2"}, {"\u2083", "3"}, {"\u2084", "4"},
        {"\u2085", "5"}, {"\u2086", "6"},   {"\u2087", "7"}, {"\u2088", "8"}, {"\u2089", "9"},
    };
    std::string text;
    for (std::size_t i = 0; i < unicode.size();) {
        bool replaced = false;
        for (const auto& p : pieces) {
            if (unicode.compare(i, p.from.size(), p.from) == 0) {
                text += p.to;
                i += p.from.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            text += unicode[i++];
        }
    }
    return text;
}

}  // namespace

TEST(FormatsReadBack, TheUnicodeFormIsTheTextFormAtTheLargestSizes) {
    const std::vector<std::vector<std::string>> commands = {
        {"product", "sh", "16"},
        {"product", "ch", "16"},
        {"product", "ch", "sh", "sh", "ch", "sh", "ch", "ch", "sh", "sh", "sh", "ch", "sh"},
        {"power", "sh", "64"},
        {"power", "ch", "63"},
        {"quotient", "cth", "2"},
    };
    for (const auto& command : commands) {
        std::vector<std::string> unicode = command;
        unicode.insert(unicode.end(), {"--format", "unicode"});
        const std::string written = formulaLine(unicode);
        EXPECT_EQ(written.find("x1"), std::string::npos) << command[1];  // subscripts only
        EXPECT_EQ(unicodeAsText(written), formulaLine(command)) << command[0] << " " << command[2];
    }
}

TEST(FormatsReadBack, TheDisplayFormsLeftSideNamesEveryFactor) {
    // The display's source lines joined: the left side stands before the first "&=" or "= ".
    const auto joined = [](std::string text) {
        std::erase(text, '\n');
        return text;
    };
    for (const char* name : {"sh", "ch"}) {
        for (int n = 3; n <= 16; ++n) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(n));
            const std::string display = joined(
                formulaLine({"product", name, std::to_string(n), "--format", "latex-display"}));
            const std::string left =
                "\\prod_{k=1}^{" + std::to_string(n) + "}\\operatorname{" + name + "}(x_{k})";
            const std::size_t at = display.find(left);
            EXPECT_NE(at, std::string::npos) << display.substr(0, 120);
            EXPECT_EQ(at, display.find("\\prod")) << display.substr(0, 120);
        }
    }
    // Factors of two kinds stand one by one.
    EXPECT_NE(joined(formulaLine({"product", "ch", "sh", "ch", "--format", "latex-display"}))
                  .find("\\operatorname{ch}(x_{1})\\operatorname{sh}(x_{2})\\operatorname{ch}(x_{"
                        "3}) &="),
              std::string::npos);
}

// A variable's name is written into the markup escaped, whatever it holds.
TEST(FormatsReadBack, MathmlEscapesTheMarkupCharactersOfAnyName) {
    families::Identity identity;
    identity.kind = families::IdentityKind::Quotient;
    const families::Variable odd("<&>");
    identity.sum = std::make_shared<families::ListedSum>(std::vector<families::Term>{
        {1, {{families::Function::Th, families::Polynomial::variable(odd), 1}}}});
    const std::string mathml = formulas::formatIdentity(identity, formulas::Format::Mathml);
    EXPECT_NE(mathml.find("<msub><mi>&lt;</mi><mn>&amp;&gt;</mn></msub>"), std::string::npos)
        << mathml;
    EXPECT_EQ(mathml.find("<mi><"), std::string::npos) << mathml;
    EXPECT_EQ(mathml.find("&>"), std::string::npos) << mathml;
}

// Arguments are set close ("{+}") only where a term of many factors would not fit a line
// otherwise: from 11 factors on, never for the short ones.
TEST(FormatsReadBack, OnlyTermsTooWideForALineSetTheirArgumentsClose) {
    for (int n = 2; n <= 16; ++n) {
        SCOPED_TRACE(n);
        const std::string display =
            formulaLine({"product", "sh", std::to_string(n), "--format", "latex-display"});
        EXPECT_EQ(display.find("{+}") != std::string::npos, n >= 11);
        EXPECT_EQ(display.find("{-}") != std::string::npos, n >= 11);
    }
}
