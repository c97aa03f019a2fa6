#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/PowerReduction.h"
#include "engine/ProductExpansion.h"
#include "engine/ProductTerms.h"
#include "engine/Rules.h"
#include "families/Binomial.h"
#include "families/Builders.h"
#include "formulas/Format.h"
#include "testsupport/ClosedForms.h"

namespace {

using engine::HyperbolicFunction;

// The families' power in the engine's internal names, as the engine's reduction writes it.
std::string reducedPower(HyperbolicFunction kind, int n) {
    const families::Built built = families::powerIdentity(
        kind == HyperbolicFunction::Sh ? families::Function::Sh : families::Function::Ch, n);
    return built.identity ? formulas::formatIdentity(*built.identity, formulas::Format::Internal)
                          : "";
}

std::string factorText(HyperbolicFunction kind, int k) {
    return std::string(kind == HyperbolicFunction::Sh ? "sin" : "cos") + "(x" + std::to_string(k) +
           ")";
}

// The expansion carried on factor by factor with the engine's own steps: multiplyTerms
// writes the next factor behind every term, the product-to-sum rule of each pair makes two
// terms of it, and after a minus the second term's sign turns, as the expansion loop turns
// it. From one factor this gives expandProduct's text, and it goes on past twelve.
std::string expandFurther(std::string expanded, const std::vector<HyperbolicFunction>& kinds,
                          int done) {
    for (int k = done + 1; k <= static_cast<int>(kinds.size()); ++k) {
        const HyperbolicFunction next = kinds[static_cast<std::size_t>(k - 1)];
        const std::string multiplied = engine::multiplyTerms(expanded, factorText(next, k));
        std::string out;
        std::size_t start = 0;
        while (start < multiplied.size()) {
            char sign = '+';
            if (multiplied[start] == '+' || multiplied[start] == '-') {
                sign = multiplied[start++];
            }
            const std::size_t open = multiplied.find('(', start);
            const std::size_t close = multiplied.find(')', open);
            const std::size_t end = multiplied.find(')', close + 1) + 1;
            const std::string_view args(multiplied.data() + open + 1, close - open - 1);
            const bool firstSin = multiplied[start] == 's';
            const std::string q = "x" + std::to_string(k);
            std::string pair =
                firstSin ? (next == HyperbolicFunction::Sh ? engine::sinTimesSin(args, q)
                                                           : engine::sinTimesCos(args, q))
                         : (next == HyperbolicFunction::Sh ? engine::cosTimesSin(args, q)
                                                           : engine::cosTimesCos(args, q));
            if (sign == '-') {
                pair = engine::swapSignsBeforeNames(pair);
            }
            if (!out.empty() || sign == '-') {
                out.push_back(sign);
            }
            out += pair;
            start = end;
        }
        expanded = std::move(out);
    }
    return expanded;
}

std::string expandFromOne(const std::vector<HyperbolicFunction>& kinds) {
    return expandFurther(factorText(kinds[0], 1), kinds, 1);
}

TEST(ClosedForms, TheStepwiseExpansionIsTheEnginesUpToItsLimit) {
    for (const HyperbolicFunction kind : {HyperbolicFunction::Sh, HyperbolicFunction::Ch}) {
        for (int n = 1; n <= limits::kMaxExpansionFactors; ++n) {
            const std::vector<HyperbolicFunction> kinds(static_cast<std::size_t>(n), kind);
            EXPECT_EQ(expandFromOne(kinds), engine::expandProduct(kind, n)) << n;
        }
    }
}

TEST(ClosedForms, ProductTermsGiveTheExpansionByteForByte) {
    for (const HyperbolicFunction kind : {HyperbolicFunction::Sh, HyperbolicFunction::Ch}) {
        for (int n = 1; n <= limits::kMaxExpansionFactors; ++n) {
            EXPECT_EQ(engine::ProductTerms(
                          std::vector<HyperbolicFunction>(static_cast<std::size_t>(n), kind))
                          .internalText(),
                      engine::expandProduct(kind, n))
                << n;
        }
    }
    // Mixed factors, every sh/ch pattern of up to seven factors.
    for (int n = 2; n <= 7; ++n) {
        for (int pattern = 0; pattern < (1 << n); ++pattern) {
            std::vector<HyperbolicFunction> kinds;
            for (int j = 0; j < n; ++j) {
                kinds.push_back((pattern >> j) & 1 ? HyperbolicFunction::Sh
                                                   : HyperbolicFunction::Ch);
            }
            EXPECT_EQ(engine::ProductTerms(kinds).internalText(), expandFromOne(kinds))
                << "pattern " << pattern << " of " << n;
        }
    }
}

// The closed form against the whole rewriting chain, expansion and reduction, for every n
// the chain reaches: the engine's expansion to twelve factors, the stepwise one beyond. The
// families' powers are the window's reduction byte for byte.
TEST(ClosedForms, PowersEqualTheReducedExpansionToSixteen) {
    for (const HyperbolicFunction kind : {HyperbolicFunction::Sh, HyperbolicFunction::Ch}) {
        for (int n = 1; n <= limits::kMaxExpansionFactors; ++n) {
            EXPECT_EQ(reducedPower(kind, n), engine::reducePower(engine::expandProduct(kind, n)))
                << n;
        }
        std::string expanded = engine::expandProduct(kind, limits::kMaxExpansionFactors);
        for (int n = limits::kMaxExpansionFactors + 1; n <= 16; ++n) {
            const std::vector<HyperbolicFunction> kinds(static_cast<std::size_t>(n), kind);
            expanded = expandFurther(std::move(expanded), kinds, n - 1);
            EXPECT_EQ(engine::ProductTerms(kinds).internalText(), expanded) << n;
            EXPECT_EQ(reducedPower(kind, n), engine::reducePower(expanded)) << n;
        }
    }
}

TEST(ClosedForms, CoefficientsAreExactToSixtyFour) {
    // The largest coefficient and the constant C(64,32)/2 as printed.
    const std::string sh64 = reducedPower(HyperbolicFunction::Sh, 64);
    EXPECT_EQ(sh64.rfind("cos(64x)-64cos(62x)+2016cos(60x)-41664cos(58x)", 0), 0u);
    EXPECT_NE(sh64.find("-1777090076065542336cos(2x)+916312070471295267"), std::string::npos);
    const std::string ch63 = reducedPower(HyperbolicFunction::Ch, 63);
    EXPECT_TRUE(ch63.ends_with("+916312070471295267cos(x)+cos(63x)"));
    EXPECT_EQ(reducedPower(HyperbolicFunction::Sh, 65), "");
    EXPECT_EQ(reducedPower(HyperbolicFunction::Ch, 0), "");
}

// Every row against the coefficients worked out by the multiplicative formula, and every
// reduced power against the binomial sum written from the identity, to the largest power.
TEST(ClosedForms, RowsAndPowersAreTheBinomialSumsToSixtyFour) {
    for (int n = 0; n <= 64; ++n) {
        for (int k = 0; k <= n; ++k) {
            EXPECT_EQ(families::binomial(n, k), closed::binomial(n, k)) << n << " " << k;
        }
    }
    for (const HyperbolicFunction kind : {HyperbolicFunction::Sh, HyperbolicFunction::Ch}) {
        for (int n = 1; n <= 64; ++n) {
            EXPECT_EQ(reducedPower(kind, n),
                      closed::powerTerms(kind == HyperbolicFunction::Ch, n, closed::Names::Engine))
                << n;
        }
    }
}

}  // namespace
