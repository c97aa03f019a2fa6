#include "formulas/SumTree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Terms t0, t1, ... whose signs are the given ones, as C writes a sum: "t0 - t1 + t2".
std::string sumOf(const std::vector<bool>& minus) {
    std::string sum;
    for (std::size_t t = 0; t < minus.size(); ++t) {
        sum += t == 0 ? (minus[t] ? "-" : "") : minus[t] ? " - " : " + ";
        sum += "f(x" + std::to_string(t) + "-y)";
    }
    return sum;
}

std::string tree(const std::vector<std::string_view>& pieces, std::uint64_t count,
                 bool* whole = nullptr) {
    formulas::Sink out(nullptr);
    formulas::SumTree tree(count, out);
    for (std::string_view piece : pieces) {
        tree(piece);
    }
    const bool complete = tree.finish();
    if (whole) {
        *whole = complete;
    }
    return out.take();
}

std::string term(std::size_t t) {
    return "f(x" + std::to_string(t) + "-y)";
}

// Terms from..to-1 added in one chain, the first one's sign bare.
std::string chain(std::size_t from, std::size_t to, const std::vector<bool>& minus) {
    std::string text;
    for (std::size_t t = from; t < to; ++t) {
        text += t == from ? (minus[t] ? "-" : "") : minus[t] ? " - " : " + ";
        text += term(t);
    }
    return text;
}

// Chains of eight; a lone last term hangs off what stands before it, two halves are each
// in parentheses, and a half's first sign stands inside its parenthesis.
TEST(SumTree, ChainsOfEightJoinedInABalancedTree) {
    const auto with = [](std::size_t count, std::vector<std::size_t> minusTerms) {
        std::vector<bool> minus(count, false);
        for (std::size_t t : minusTerms) {
            minus[t] = true;
        }
        return minus;
    };
    struct Case {
        std::vector<bool> minus;
        std::string (*expected)(const std::vector<bool>&);
    };
    const Case cases[] = {
        {with(1, {0}), [](const std::vector<bool>& m) { return chain(0, 1, m); }},
        {with(3, {1}), [](const std::vector<bool>& m) { return chain(0, 3, m); }},
        {with(8, {0, 7}), [](const std::vector<bool>& m) { return chain(0, 8, m); }},
        {with(9, {8}),
         [](const std::vector<bool>& m) { return "(" + chain(0, 8, m) + ") - " + term(8); }},
        {with(17, {}),
         [](const std::vector<bool>& m) {
             return "((" + chain(0, 8, m) + ") + (" + chain(8, 16, m) + ")) + " + term(16);
         }},
        {with(20, {8, 16}),
         [](const std::vector<bool>& m) {
             return "((" + chain(0, 8, m) + ") + (" + chain(8, 16, m) + ")) + (" +
                    chain(16, 20, m) + ")";
         }},
    };
    for (const Case& c : cases) {
        const std::string sum = sumOf(c.minus);
        bool whole = false;
        EXPECT_EQ(tree({sum}, c.minus.size(), &whole), c.expected(c.minus)) << sum;
        EXPECT_TRUE(whole) << sum;
    }
}

// The writer hands the sum on in pieces that may end anywhere, inside a sign too.
TEST(SumTree, PiecesSplitAnywhereGiveTheSameTree) {
    std::vector<bool> minus(21, false);
    for (std::size_t t = 0; t < minus.size(); t += 3) {
        minus[t] = true;
    }
    const std::string sum = sumOf(minus);
    const std::string whole = tree({sum}, minus.size());
    const std::string_view text = sum;
    for (std::size_t a = 0; a <= sum.size(); ++a) {
        for (std::size_t b = a; b <= sum.size(); b += 7) {
            ASSERT_EQ(
                tree({text.substr(0, a), text.substr(a, b - a), text.substr(b)}, minus.size()),
                whole)
                << "split at " << a << " and " << b;
        }
    }
}

TEST(SumTree, SaysWhenTheTextHasOtherThanThePlannedTerms) {
    bool whole = true;
    tree({sumOf(std::vector<bool>(10, false))}, 9, &whole);
    EXPECT_FALSE(whole);
    tree({sumOf(std::vector<bool>(8, false))}, 9, &whole);
    EXPECT_FALSE(whole);
    EXPECT_EQ(formulas::SumTree::termsIn(sumOf(std::vector<bool>(13, true))), 13u);
    EXPECT_EQ(formulas::SumTree::termsIn("a - b"), 2u);
}

}  // namespace
