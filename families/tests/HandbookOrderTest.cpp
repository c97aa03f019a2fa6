#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "families/HandbookKeys.h"
#include "families/HandbookOrder.h"
#include "families/TermAlgebra.h"
#include "families/tests/ReadTerms.h"

namespace families {
namespace {

using testing::readTerms;

// The rows' order is the order the terms themselves give, from any order they come in.
void expectOrderOfTerms(std::vector<Term> terms, std::mt19937& random, const std::string& what) {
    std::shuffle(terms.begin(), terms.end(), random);
    std::vector<Term> byRows = terms;
    std::vector<Term> byTerms = terms;
    sortInHandbookOrder(byRows);
    sortInHandbookOrderByTerms(byTerms);
    ASSERT_EQ(byRows.size(), byTerms.size()) << what;
    for (std::size_t k = 0; k < byRows.size(); ++k) {
        EXPECT_TRUE(likenessOrder(byRows[k], byTerms[k]) == 0) << what << " term " << k;
    }
}

TEST(HandbookOrder, TheRowsOrderChosenSumsAsTheTermsDo) {
    std::mt19937 random(20270102);
    const char* sums[] = {
        // the sines' arguments decide before the degree, the degree before the places
        "ch(x)^2ch(y)^2 - ch(x)^2 - ch(y)^2 + 1 + sh(x)sh(y)ch(x)ch(y) + sh(x)ch(y) + ch(x)sh(y)",
        "sh(w)sh(x)ch(y)^3 + sh(w)sh(y)ch(x) + sh(x)sh(y)ch(w)^5 + sh(w)sh(x)sh(y)sh(z) + 7",
        "8cos(x)^4 - 8cos(x)^2 + 1 + sin(x)cos(x)^3 + sin(x)cos(x)",
        "sh(2x)ch(x) + sh(x)ch(2x) + sh(x+y)ch(x) + sh(x)ch(x+y) + sh(1)ch(x) + sh(x)ch(1)",
        // tangents by rising degree
        "th(x) + th(y) + th(z) + th(x)th(y)th(z) + th(x)^2th(y) + 1",
        "tg(a)tg(b) + tg(a)^2 + tg(b)^3 + 4",
        // variables in front
        "V*ch(x) + I*ch(x) + V*I*ch(x) + V + I + sh(x)*V",
    };
    for (const char* sum : sums) {
        EXPECT_TRUE(handbookPermutation(readTerms(sum))) << sum;
        expectOrderOfTerms(readTerms(sum), random, sum);
    }
}

// Sums the rows do not take go by the terms: tangents mixed with others, a sine after a
// cosine (both families), a sine squared.
TEST(HandbookOrder, SumsTheRowsCannotOrderGoByTheTerms) {
    std::mt19937 random(7);
    const char* sums[] = {
        "th(x) + ch(x) + sh(x)th(y) + 1",
        "sh(x)ch(x)sin(a) + sh(x)sh(y) + sin(a)cos(b) + ch(x)",
        "sh(x)^2 + sh(x)sh(y) + ch(x)^3",
    };
    for (const char* sum : sums) {
        EXPECT_FALSE(handbookPermutation(readTerms(sum))) << sum;
        expectOrderOfTerms(readTerms(sum), random, sum);
    }
}

TEST(HandbookOrder, TheRowsOrderRandomSumsAsTheTermsDo) {
    std::mt19937 random(20270103);
    const char* bases[] = {"x", "y", "z", "2x", "x+y"};
    for (int k = 0; k < 100; ++k) {
        const bool circular = k % 2 == 1;
        std::string text = "1";
        for (int t = 0; t < 12; ++t) {
            text += " + " + std::to_string(1 + random() % 5) + (random() % 4 == 0 ? "*V" : "");
            std::string cosines;
            for (const char* base : bases) {
                if (random() % 3 == 0) {
                    text += std::string("*") + (circular ? "sin" : "sh") + "(" + base + ")";
                }
                if (random() % 2 == 0) {
                    cosines += std::string("*") + (circular ? "cos" : "ch") + "(" + base + ")^" +
                               std::to_string(1 + random() % 4);
                }
            }
            text += cosines;
        }
        expectOrderOfTerms(readTerms(text), random, text);
    }
}

}  // namespace
}  // namespace families

namespace families {
namespace {

// A sum of both families' terms, where a term holds ch z before sin y, comes in one order from
// whatever order its terms were made in: fewer sines first (sh counts), the sines on earlier
// arguments first, then the higher degree, then factor by factor (ch before sin).
TEST(HandbookOrder, TermsOfBothFamiliesGoOneWayFromAnyOrder) {
    const std::vector<Term> expected =
        readTerms("ch(z)*sin(x)+sin(x)*cos(y)+sin(y)*cos(w)^2+ch(z)*sin(y)+sh(z)*sin(x)*sin(y)");
    ASSERT_EQ(expected.size(), 5u);
    std::vector<std::size_t> order{0, 1, 2, 3, 4};
    do {
        std::vector<Term> terms;
        for (const std::size_t k : order) {
            terms.push_back(expected[k]);
        }
        sortInHandbookOrder(terms);
        for (std::size_t k = 0; k < terms.size(); ++k) {
            EXPECT_TRUE(likenessOrder(terms[k], expected[k]) == 0) << "term " << k;
        }
    } while (std::next_permutation(order.begin(), order.end()));
}

}  // namespace
}  // namespace families
