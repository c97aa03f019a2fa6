/*
 * Tests the reduction of an expanded power to its short sum, first step by step, then as the
 * single call engine::reducePower. Literal texts fix the output of the steps, malformed input
 * included, and the pass-by-pass forms in engine::passes and engine::reference are the measure for
 * the one-sweep forms. A sweep may decline a text by returning no value, so the comparison tests
 * count the texts it took and two of them require a minimum. Random texts come from seeded
 * generators, some close to the expected notation and some made of arbitrary bytes.
 */
#include "engine/PowerReduction.h"

#include <gtest/gtest.h>

#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "engine/ProductExpansion.h"
#include "engine/ReductionPasses.h"
#include "engine/Rules.h"
#include "engine/reference/ReferenceReduction.h"

namespace {

using engine::HyperbolicFunction;
using Routine = std::string (*)(std::string_view);

std::string applied(Routine routine, std::string text) {
    return routine(text);
}

struct ChainStep {
    Routine routine;  // nullptr: the "+" the power commands put in front
    const char* after;
};

// Feeds each step the actual result of the one before, not the expected one, so after a wrong step
// the later comparisons may fail too; the first failure is the one to look at.
void expectChain(const std::string& start, const std::vector<ChainStep>& steps) {
    std::string text = start;
    for (const ChainStep& step : steps) {
        if (step.routine) {
            text = step.routine(text);
        } else {
            text.insert(text.begin(), '+');
        }
        EXPECT_EQ(text, step.after);
    }
}

// The signs of each argument list are added up: x1+x2-x3 gives 1 and x1-x2-x3 gives -1. Since sin
// is odd, +sin(-1x) turns into -sin(1x), which makes three equal terms and the coefficient -3.
TEST(PowerChain, CubeOfShStepByStep) {
    expectChain(engine::expandProduct(HyperbolicFunction::Sh, 3),
                {{engine::collapseArguments, "sin(3x)-sin(1x)-sin(1x)+sin(-1x)"},
                 {nullptr, "+sin(3x)-sin(1x)-sin(1x)+sin(-1x)"},
                 {engine::makeMultipliersPositive, "+sin(3x)-sin(1x)-sin(1x)-sin(1x)"},
                 {engine::collectLikeTerms, "+sin(3x)-3sin(1x)"},
                 {engine::finishPowerText, "sin(3x)-3sin(x)"}});
}

// cos is even, so cos(-2x) loses its minus and the sign in front stays. The three other cos(2x)
// terms are then merged into it at its place, which is why 4cos(2x) leads. cos(0x) is 1, so
// 3cos(0x) ends as the plain 3.
TEST(PowerChain, FourthPowerOfChStepByStep) {
    expectChain(engine::expandProduct(HyperbolicFunction::Ch, 4),
                {{engine::collapseArguments,
                  "cos(-2x)+cos(0x)+cos(0x)+cos(2x)+cos(0x)+cos(2x)+cos(2x)+cos(4x)"},
                 {nullptr, "+cos(-2x)+cos(0x)+cos(0x)+cos(2x)+cos(0x)+cos(2x)+cos(2x)+cos(4x)"},
                 {engine::makeMultipliersPositive,
                  "+cos(2x)+cos(0x)+cos(0x)+cos(2x)+cos(0x)+cos(2x)+cos(2x)+cos(4x)"},
                 {engine::collectLikeTerms, "+4cos(2x)+3cos(0x)+cos(4x)"},
                 {engine::finishPowerText, "4cos(2x)+3+cos(4x)"}});
}

// The coefficients are those of binomial row n: 1, 8, 28, 56 for n = 8 and, as the constant of an
// even power, half the middle one, 70/2 = 35. The texts hold 2^(n-1) times the power, without the
// divisor: sin(3x)-3sin(x) is four times the cube of sh. Entry n-1 belongs to power n.
TEST(PowerChain, EveryPowerGivesItsReductionFormula) {
    const char* sh[] = {"sin(x)",
                        "cos(2x)-1",
                        "sin(3x)-3sin(x)",
                        "cos(4x)-4cos(2x)+3",
                        "sin(5x)-5sin(3x)+10sin(x)",
                        "cos(6x)-6cos(4x)+15cos(2x)-10",
                        "sin(7x)-7sin(5x)+21sin(3x)-35sin(x)",
                        "cos(8x)-8cos(6x)+28cos(4x)-56cos(2x)+35",
                        "sin(9x)-9sin(7x)+36sin(5x)-84sin(3x)+126sin(x)",
                        "cos(10x)-10cos(8x)+45cos(6x)-120cos(4x)+210cos(2x)-126",
                        "sin(11x)-11sin(9x)+55sin(7x)-165sin(5x)+330sin(3x)-462sin(x)",
                        "cos(12x)-12cos(10x)+66cos(8x)-220cos(6x)+495cos(4x)-792cos(2x)+462"};
    // The same magnitudes in another order: the expansion of ch begins with the term whose signs
    // after x1 are all negative, so the highest multiplier comes last.
    const char* ch[] = {"cos(x)",
                        "1+cos(2x)",
                        "3cos(x)+cos(3x)",
                        "4cos(2x)+3+cos(4x)",
                        "5cos(3x)+10cos(x)+cos(5x)",
                        "6cos(4x)+15cos(2x)+10+cos(6x)",
                        "7cos(5x)+21cos(3x)+35cos(x)+cos(7x)",
                        "8cos(6x)+28cos(4x)+56cos(2x)+35+cos(8x)",
                        "9cos(7x)+36cos(5x)+84cos(3x)+126cos(x)+cos(9x)",
                        "10cos(8x)+45cos(6x)+120cos(4x)+210cos(2x)+126+cos(10x)",
                        "11cos(9x)+55cos(7x)+165cos(5x)+330cos(3x)+462cos(x)+cos(11x)",
                        "12cos(10x)+66cos(8x)+220cos(6x)+495cos(4x)+792cos(2x)+462+cos(12x)"};
    for (int n = 1; n <= 12; ++n) {
        EXPECT_EQ(engine::reducePower(engine::expandProduct(HyperbolicFunction::Sh, n)), sh[n - 1])
            << n;
        EXPECT_EQ(engine::reducePower(engine::expandProduct(HyperbolicFunction::Ch, n)), ch[n - 1])
            << n;
    }
}

// The counts follow from n. Each merge pass removes one term, so for n = 8 the 128 terms with 5
// different multipliers need 123 passes. Negative multipliers arise there from five or more minus
// signs among seven, 21+7+1 = 29 terms, one pass each. Both functions share the rows because their
// names are equally long and their multipliers are the same.
TEST(PowerChain, LengthsAndPassCountsAlongTheChain) {
    const struct {
        int n;
        std::size_t expanded, afterMultiples;
        int negativePasses, mergePasses;
        std::size_t finished;
    } rows[] = {{3, 55, 32, 1, 2, 15},
                {8, 3711, 1052, 29, 123, 39},
                {11, 40959, 8578, 386, 1018, 60},
                {12, 90111, 16958, 562, 2041, 66}};
    for (HyperbolicFunction kind : {HyperbolicFunction::Sh, HyperbolicFunction::Ch}) {
        for (const auto& row : rows) {
            std::string text = engine::expandProduct(kind, row.n);
            EXPECT_EQ(text.size(), row.expanded);
            text = engine::collapseArguments(text);
            EXPECT_EQ(text.size(), row.afterMultiples);
            text.insert(text.begin(), '+');
            const engine::passes::PassResult positive =
                engine::passes::makeMultipliersPositive(text);
            EXPECT_EQ(positive.passes, row.negativePasses) << row.n;
            text = engine::makeMultipliersPositive(text);
            EXPECT_EQ(text, positive.text);
            const engine::passes::PassResult collected = engine::passes::collectLikeTerms(text);
            EXPECT_EQ(collected.passes, row.mergePasses) << row.n;
            text = engine::collectLikeTerms(text);
            EXPECT_EQ(text, collected.text);
            text = engine::finishPowerText(text);
            EXPECT_EQ(text.size(), row.finished) << row.n;
        }
    }
}

struct RoutineCase {
    Routine routine;
    const char* input;
    const char* expected;
};

TEST(PowerRoutines, EdgeCases) {
    // Twelve variables with eleven minuses give 1-11 = -10. The 1x of one term must not match the
    // end of 11x. A sin of multiplier 0 disappears with its sign, while a cos leaves 1 or its
    // coefficient. In "+12cos(0x)-cos(0x)" only the first cos(0x) is replaced, so like terms have
    // to be collected before finishPowerText runs.
    const RoutineCase cases[] = {
        {engine::collapseArguments, "sin(x1)", "sin(1x)"},
        {engine::collapseArguments, "sin(x1+x2-x3)", "sin(1x)"},
        {engine::collapseArguments, "cos(x1-x2-x3-x4)", "cos(-2x)"},
        {engine::collapseArguments, "cos(x1-x2-x3-x4-x5-x6-x7-x8-x9-x10-x11-x12)", "cos(-10x)"},
        {engine::makeMultipliersPositive, "+cos(-2x)", "+cos(2x)"},
        {engine::makeMultipliersPositive, "+sin(-1x)", "-sin(1x)"},
        {engine::makeMultipliersPositive, "-sin(-3x)", "+sin(3x)"},
        {engine::makeMultipliersPositive, "+sin(1x)", "+sin(1x)"},
        {engine::collectLikeTerms, "+sin(3x)-sin(1x)-sin(1x)-sin(1x)", "+sin(3x)-3sin(1x)"},
        {engine::collectLikeTerms, "+9sin(1x)+sin(1x)", "+10sin(1x)"},
        {engine::collectLikeTerms, "+10sin(1x)+sin(1x)", "+11sin(1x)"},
        {engine::collectLikeTerms, "-10cos(2x)-cos(2x)", "-11cos(2x)"},
        {engine::collectLikeTerms, "+cos(1x)+cos(11x)", "+cos(1x)+cos(11x)"},
        {engine::collectLikeTerms, "+cos(11x)+cos(1x)+cos(11x)", "+2cos(11x)+cos(1x)"},
        {engine::collectLikeTerms, "+sin(1x)", "+sin(1x)"},
        // mixed signs: a coefficient that reaches 0 is written "+0", so the term keeps a
        // sign; 1 reached by merging is written out
        {engine::collectLikeTerms, "+sin(1x)-sin(1x)", "+0sin(1x)"},
        {engine::collectLikeTerms, "+cos(2x)+sin(1x)-sin(1x)-sin(1x)", "+cos(2x)-1sin(1x)"},
        {engine::collectLikeTerms, "-cos(2x)+cos(2x)+cos(2x)", "+1cos(2x)"},
        {engine::finishPowerText, "+sin(1x)", "sin(x)"},
        {engine::finishPowerText, "+cos(2x)-cos(0x)", "cos(2x)-1"},
        {engine::finishPowerText, "+sin(2x)-sin(0x)", "sin(2x)"},
        {engine::finishPowerText, "+4cos(2x)+3cos(0x)+cos(4x)", "4cos(2x)+3+cos(4x)"},
        {engine::finishPowerText, "+cos(11x)+cos(1x)", "cos(11x)+cos(x)"},
        {engine::finishPowerText, "-cos(2x)+cos(0x)", "-cos(2x)+1"},
        {engine::finishPowerText, "+12cos(0x)-cos(0x)", "12-cos(0x)"},
        {engine::finishPowerText, "+cos(0x)+cos(2x)", "1+cos(2x)"},
        {engine::finishPowerText, "+sin(1x)+cos(1x)-sin(11x)", "sin(x)+cos(x)-sin(11x)"},
    };
    for (const RoutineCase& c : cases) {
        EXPECT_EQ(applied(c.routine, c.input), c.expected) << c.input;
    }
}

TEST(PowerRoutines, NoCoefficientEverPassesThroughZeroOnTheChain) {
    for (HyperbolicFunction kind : {HyperbolicFunction::Sh, HyperbolicFunction::Ch}) {
        for (int n = 1; n <= 12; ++n) {
            const std::string finished = engine::reducePower(engine::expandProduct(kind, n));
            // A coefficient that ends at zero keeps its term with "+0" in front, as in
            // "+0sin(1x)"; the finished powers must not contain that mark.
            EXPECT_EQ(finished.find("+0"), std::string::npos) << n;
        }
    }
}

// Texts the routines were not made for. A position past either end holds no character:
// nothing is read or written out of bounds and every routine stops.
TEST(PowerRoutines, TextsOutsideTheNotationAreHandledSafely) {
    // An argument list counts from 1 and moves by one per sign, so a list with nothing in it, even
    // an unclosed one, gives 1x. Changing such a result also affects the later comparisons on
    // malformed texts.
    const RoutineCase cases[] = {
        {engine::collapseArguments, "(", "(1x)"},  // no ")" to end the list
        {engine::collapseArguments, "sin(x1", "sin(1x)"},
        {engine::collapseArguments, ")(", ")(1x)"},
        {engine::makeMultipliersPositive, "sin(-1x)",
         "sin(1x)"},  // no sign in front of the first term
        {engine::makeMultipliersPositive, "in(-1x)", "in(1x)"},
        {engine::makeMultipliersPositive, "+sin(-", "-sin("},
        {engine::makeMultipliersPositive, "o", "o"},
        {engine::makeMultipliersPositive, "i-", "i-"},
        {engine::makeMultipliersPositive, "co(-", "co(-"},  // the "-" is not after the "("
        // the sign in front of the name is read from the text, not from the "n(" written
        // over it
        {engine::makeMultipliersPositive, "i-+i++-", "i+(in("},
        {engine::collectLikeTerms, "+sin(1)+sin(1)", "+sin(1)+sin(1)"},  // a name without "x"
        {engine::collectLikeTerms, "si", "si"},
        // no sign in front of either term: the character taken for the twin's sign is ")"
        {engine::collectLikeTerms, "sin(1x)sin(1x)", "+2sin(1x"},
        {engine::finishPowerText, "+sin(0x)", ""},  // a lone sin term of multiplier 0
        {engine::finishPowerText, "(0x)", ""},      // no name in front of the "("
        {engine::finishPowerText, "", ""},
        {engine::finishPowerText, "-", "-"},
        {engine::finishPowerText, "(1x)", "1x)"},
    };
    for (const RoutineCase& c : cases) {
        EXPECT_EQ(applied(c.routine, c.input), c.expected) << c.input;
    }
}

// Seeded generator of texts in the power form: every term with a sign, optional
// coefficient, sin or cos, a multiplier from -12 to 12, including twins that carry
// coefficients and runs of digits far beyond 64 bits.
std::string randomPowerText(std::mt19937& rng) {
    std::uniform_int_distribution<int> terms(1, 40), multiplier(-12, 12), pick(0, 9);
    std::string text;
    const int count = terms(rng);
    for (int k = 0; k < count; ++k) {
        text += pick(rng) < 5 ? '+' : '-';
        const int coefficient = pick(rng);
        if (coefficient == 0) {
            text += std::to_string(2 + pick(rng) * 7);
        } else if (coefficient == 1) {
            // A leading zero, from "00" to "09", which has to count as 0 or as the plain digit.
            text += "0" + std::to_string(pick(rng));
        } else if (coefficient == 2 && pick(rng) == 0) {
            // One more in magnitude carries through all thirty digits, which a 64-bit integer
            // could not hold.
            text += std::string(30, '9');
        }
        text += pick(rng) < 5 ? "sin(" : "cos(";
        // Division by 3 in seven of ten cases narrows the multipliers to -4 to 4, so that like
        // terms meet often; rounding toward zero also makes 0 frequent, as -2 to 2 all end there.
        text += std::to_string(multiplier(rng) / (pick(rng) < 7 ? 3 : 1));
        text += "x)";
    }
    return text;
}

// The fewest texts of a table that a one-sweep form must take itself for the comparison with
// the passes to count.
constexpr int kMinimumSwept = 500;

TEST(PowerRoutines, OneSweepFormsAgreeWithThePassByPassForms) {
    std::vector<std::string> texts;
    for (HyperbolicFunction kind : {HyperbolicFunction::Sh, HyperbolicFunction::Ch}) {
        for (int n = 1; n <= 12; ++n) {
            std::string text = engine::expandProduct(kind, n);
            text = engine::collapseArguments(text);
            text.insert(text.begin(), '+');
            // Both stages are kept: this one still has the negative multipliers that the first
            // sweep is for, the next is what collectLikeTerms receives in the chain.
            texts.push_back(text);
            text = engine::passes::makeMultipliersPositive(text).text;
            texts.push_back(text);
        }
    }
    // The seed fixes the generator, but how the distributions draw from it is left to the standard
    // library, so another library may give other texts and other printed counts.
    std::mt19937 rng(20261222);
    for (int k = 0; k < 3000; ++k) {
        texts.push_back(randomPowerText(rng));
    }
    // The one-sweep forms by themselves against the passes, and how many texts they took.
    int sweptMultipliers = 0, sweptLikeTerms = 0;
    for (const std::string& text : texts) {
        // An empty optional means the sweep declined the text; it is then compared only through
        // the public functions further down. ASSERT ends the test at the first mismatch, so one
        // text is reported instead of thousands.
        if (const auto swept = engine::sweepMultipliersPositive(text)) {
            ++sweptMultipliers;
            ASSERT_EQ(*swept, engine::passes::makeMultipliersPositive(text).text) << text;
        }
        if (const auto swept = engine::sweepLikeTerms(text)) {
            ++sweptLikeTerms;
            ASSERT_EQ(*swept, engine::passes::collectLikeTerms(text).text) << text;
        }
        std::string fast = text, reference = text;
        fast = engine::makeMultipliersPositive(fast);
        reference = engine::passes::makeMultipliersPositive(reference).text;
        ASSERT_EQ(fast, reference) << text;
        // Both start again from the original text, so that collectLikeTerms also meets negative
        // multipliers.
        fast = reference = text;
        fast = engine::collectLikeTerms(fast);
        reference = engine::passes::collectLikeTerms(reference).text;
        ASSERT_EQ(fast, reference) << text;
    }
    std::cout << "one sweep of " << texts.size() << " texts: the multipliers' took "
              << sweptMultipliers << ", the like terms' " << sweptLikeTerms << std::endl;
    // Without a minimum, a sweep that declined every text would pass with nothing compared.
    EXPECT_GE(sweptMultipliers, kMinimumSwept);
    EXPECT_GE(sweptLikeTerms, kMinimumSwept);
}

// Sums in the shape of an expansion whose argument lists hold more than variables and
// signs, and near-misses of that shape (a missing ")", a stray character between terms,
// another name), so that both the one-sweep reading and the fall-back to the steps are met.
std::string randomExpansionText(std::mt19937& rng) {
    std::uniform_int_distribution<int> terms(1, 30), length(0, 14), pick(0, 99);
    // Ten characters, matching the % 10 below, so the terminating NUL is never picked. Six of them
    // are signs, which moves the multipliers in both directions.
    static const char inside[] = "x1+-+-+-(9";
    std::string text;
    const int count = terms(rng);
    for (int k = 0; k < count; ++k) {
        if (k > 0) {
            text += pick(rng) < 50 ? '+' : '-';
        }
        // tan needs a miss on both draws, about one term in 200. Together with the dropped ")" and
        // the stray "7", one in a hundred each, about half of the texts of 30 terms have such a
        // flaw and short ones seldom do.
        text += pick(rng) < 50 ? "sin(" : pick(rng) < 99 ? "cos(" : "tan(";
        for (int c = length(rng); c > 0; --c) {
            text += inside[pick(rng) % 10];
        }
        if (pick(rng) < 99) {
            text += ')';
        }
        if (pick(rng) == 0) {
            text += '7';
        }
    }
    return text;
}

TEST(PowerChain, TheOneSweepReductionGivesTheReferenceChainsTextByteForByte) {
    std::vector<std::string> texts;
    for (HyperbolicFunction kind : {HyperbolicFunction::Sh, HyperbolicFunction::Ch}) {
        for (int n = 1; n <= 12; ++n) {
            texts.push_back(engine::expandProduct(kind, n));
        }
    }
    std::mt19937 rng(1412);
    for (int k = 0; k < 3000; ++k) {
        texts.push_back(randomExpansionText(rng));
    }
    // Shapes the generator reaches seldom or not at all, such as a sign with no term behind it or
    // two terms with no sign between them. "+cos(x1)" gets a second "+" in front from the chain.
    texts.insert(texts.end(), {"", "sin()", "sin(", "cos(x1)+", "+cos(x1)", "sin(x1)sin(x2)"});
    int swept = 0;
    for (const std::string& text : texts) {
        const std::string reference = engine::reference::reducePower(text);
        if (const auto sweep = engine::sweepExpansion(text)) {
            ++swept;
            ASSERT_EQ(*sweep, reference) << text;
        }
        ASSERT_EQ(engine::reducePower(text), reference) << text;
    }
    std::cout << "the expansion's sweep took " << swept << " of " << texts.size() << " texts"
              << std::endl;
    EXPECT_GE(swept, kMinimumSwept);
}

TEST(PowerRoutines, ArbitraryBytesNeverBreakAnyRoutine) {
    int swept = 0;
    std::mt19937 rng(7);
    // 0xFF would be -1 as a signed char, the value of engine::kNoChar; charAt goes through
    // unsigned char, which keeps such a byte apart from a position outside the text.
    static const char letters[] = "sincoxh()+-0123456789$ \x00\xFF";
    const std::string alphabet(letters, sizeof letters - 1);  // the NUL byte included
    std::uniform_int_distribution<std::size_t> length(0, 60), letter(0, alphabet.size() - 1);
    for (int k = 0; k < 4000; ++k) {
        std::string text;
        for (std::size_t n = length(rng); n > 0; --n) {
            text.push_back(alphabet[letter(rng)]);
        }
        // The results are not compared here; the loop only requires that each routine returns for
        // these bytes, the empty text included.
        for (Routine routine :
             {engine::collapseArguments, engine::makeMultipliersPositive, engine::collectLikeTerms,
              engine::finishPowerText, engine::toDisplayNames, engine::swapSignsBeforeNames}) {
            (void)routine(text);
        }
        std::string fast = text, reference = text;
        fast = engine::collectLikeTerms(fast);
        reference = engine::passes::collectLikeTerms(reference).text;
        ASSERT_EQ(fast, reference) << text;
        ASSERT_EQ(engine::reducePower(text), engine::reference::reducePower(text)) << text;
        // Random bytes seldom have the power form: these comparisons are mostly the passes
        // against themselves, which the tests above do not rely on.
        swept +=
            engine::sweepLikeTerms(text).has_value() + engine::sweepExpansion(text).has_value();
    }
    std::cout << "random bytes: the one-sweep forms took " << swept << " of 8000 chances"
              << std::endl;
}

}  // namespace
