#include "commands/PanelFormula.h"

#include <gtest/gtest.h>

#include <string>

#include "formulas/Format.h"
#include "limits/Limits.h"

namespace {

using formulas::Format;
using formulas::formatIdentity;

// What a panel shows, read as one line the way the text form writes it: 1/4 (sum) beside a
// coefficient other than 1, (numerator)/(denominator) for a quotient of two.
std::string panelLine(const commands::PanelFormula& f) {
    if (f.coefficient.empty()) {
        return f.denominator.empty() ? f.sum : "(" + f.sum + ")/(" + f.denominator + ")";
    }
    return f.coefficient == "1" ? f.sum : "1/" + f.coefficient + " " + f.sum;
}

// The panels draw the window's own rewriting; their menus copy the families' description of
// the same identity. Over every n the window takes, the two are one text byte for byte: the
// drawn line is the description's text form, and the engine's sum its internal form.
TEST(PanelFormula, TheRewritingIsTheDescriptionOverTheWindowsRanges) {
    for (const engine::HyperbolicFunction kind :
         {engine::HyperbolicFunction::Sh, engine::HyperbolicFunction::Ch}) {
        for (int n = 1; n <= limits::kMaxProductFactors; ++n) {
            SCOPED_TRACE("product " + std::to_string(n));
            const commands::PanelFormula f = commands::productPanelFormula(kind, n);
            EXPECT_TRUE(panelLine(f) == formatIdentity(f.identity, Format::Text));
            EXPECT_TRUE(f.internal == formatIdentity(f.identity, Format::Internal));
        }
        for (int n = 1; n <= limits::kMaxPowerExponent; ++n) {
            SCOPED_TRACE("power " + std::to_string(n));
            const commands::PanelFormula f =
                commands::powerPanelFormula(kind, engine::expandProduct(kind, n), n);
            EXPECT_EQ(panelLine(f), formatIdentity(f.identity, Format::Text));
            EXPECT_EQ(f.internal, formatIdentity(f.identity, Format::Internal));
        }
    }
    for (const engine::QuotientKind kind : {engine::QuotientKind::Th, engine::QuotientKind::Cth}) {
        for (long long n = 1; n <= limits::kMaxQuotientFactors; ++n) {
            const commands::PanelFormula f = commands::quotientPanelFormula(kind, n);
            EXPECT_EQ(panelLine(f), formatIdentity(f.identity, Format::Text)) << n;
        }
    }
}

// The panel's texts are the handbook's: sh(x1)sh(x2) = (ch(x1+x2) - ch(x1-x2))/2,
// sh^3 = (sh 3x - 3 sh x)/4, th x1 th x2 = (th x1 + th x2)/(cth x1 + cth x2).
TEST(PanelFormula, TheTextsAreTheHandbooks) {
    const commands::PanelFormula product =
        commands::productPanelFormula(engine::HyperbolicFunction::Sh, 2);
    EXPECT_EQ(product.coefficient, "2");
    EXPECT_EQ(product.sum, "(ch(x1+x2)-ch(x1-x2))");
    const commands::PanelFormula one =
        commands::productPanelFormula(engine::HyperbolicFunction::Ch, 1);
    EXPECT_EQ(one.coefficient, "1");
    EXPECT_EQ(one.sum, "ch(x1)");
    const commands::PanelFormula cube =
        commands::powerPanelFormula(engine::HyperbolicFunction::Sh,
                                    engine::expandProduct(engine::HyperbolicFunction::Sh, 3), 3);
    EXPECT_EQ(cube.coefficient, "4");
    EXPECT_EQ(cube.sum, "(sh(3x)-3sh(x))");
    const commands::PanelFormula quotient =
        commands::quotientPanelFormula(engine::QuotientKind::Th, 2);
    EXPECT_EQ(quotient.sum, "th(x1)+th(x2)");
    EXPECT_EQ(quotient.denominator, "cth(x1)+cth(x2)");
}

}  // namespace
