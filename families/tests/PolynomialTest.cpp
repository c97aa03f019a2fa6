/*
 * Checks polynomial arithmetic in two ways: by the text of a result, which shows order and signs,
 * and by its monomials or equality, which show that equal polynomials are stored alike. The cases
 * build polynomials from single variables and constants, combine them with the operators, and
 * compare with results worked out separately. The last test applies the same checks to the
 * arguments the identities use.
 */
#include <gtest/gtest.h>

#include <vector>

#include "families/Identity.h"
#include "families/Polynomial.h"
#include "families/tests/PlainText.h"

namespace families {
namespace {

using testing::plainPolynomial;

// One variable times a coefficient. The coefficient may be 0, which must give the zero polynomial
// rather than a monomial 0x.
Polynomial v(const char* name, Rational coefficient = 1) {
    return Polynomial::variable(Variable(name), coefficient);
}

Polynomial c(Rational value) {
    return Polynomial::constant(value);
}

struct WrittenPolynomial {
    Polynomial polynomial;
    const char* text;
};

// Like monomials collected, zeros dropped, and the order by variables, a higher power first,
// the constant last, however the terms were put together. The texts are worked by hand.
TEST(PolynomialTest, SumsAndProductsCollectLikeMonomialsInTheirOrder) {
    // Several rows reach one text by different routes, so the order of the operands must not show.
    // In (x+1)(x+1) the two middle products x and x collect to 2x; 1/2x and 1/3x collect to 5/6x.
    // Indexed names go by number: x10 stands after x2, though as plain text it would come before.
    const WrittenPolynomial table[] = {
        {(v("x") + v("y")) * (v("x") - v("y")), "x^2-y^2"},
        {(v("x") - v("y")) * (v("y") + v("x")), "x^2-y^2"},
        {(v("x") + c(1)) * (v("x") + c(1)), "x^2+2x+1"},
        {(c(1) + v("x")) * (v("x") - c(1)), "x^2-1"},
        {(v("x") + c(1)) * (v("y") + c(1)), "xy+x+y+1"},
        {(v("z") + v("x")) * v("y"), "xy+yz"},
        {(v("x") + v("y")) * (v("x") + v("y")) * (v("x") + v("y")), "x^3+3x^2y+3xy^2+y^3"},
        {v("x1") + v("x2") - v("x3"), "x1+x2-x3"},
        {-v("x3") + v("x2") + v("x1"), "x1+x2-x3"},
        {v("x2") + (v("x1") - v("x3")), "x1+x2-x3"},
        {v("x10") + v("x2") + v("x"), "x+x2+x10"},
        {v("x", 4), "4x"},
        {v("x") + v("x") + v("x") + v("x"), "4x"},
        {v("x", Rational(1, 2)) + v("x", Rational(1, 3)), "5/6x"},
        {v("x", Rational(1, 2)) + v("x", Rational(1, 2)), "x"},
        {v("φ", Rational(1, 2)) + v("ω") * v("t"), "tω+1/2φ"},
        {(v("x") + v("y")) - v("x"), "y"},
        {(v("x") + v("y")) - (v("y") + v("x")), "0"},
        {(v("x") + v("y")) * c(0), "0"},
        {c(0) * (v("x") + v("y")), "0"},
        {(v("x") - v("y")).scaled(-3), "-3x+3y"},
        {(v("x") - v("y")).scaled(0), "0"},
        {-(v("x") + c(Rational(-1, 2))), "-x+1/2"},
        {c(Rational(3, 4)) + c(Rational(1, 4)), "1"},
        {c(0), "0"},
        {v("x", 0), "0"},
    };
    // A row that differs is reported and the remaining rows are still checked.
    for (const WrittenPolynomial& row : table) {
        EXPECT_EQ(plainPolynomial(row.polynomial), row.text);
    }
}

// The same polynomial however it was made is the same value, powers and all: x·x^-1 is 1.
TEST(PolynomialTest, EqualPolynomialsHaveTheSameMonomials) {
    const Polynomial square = (v("x") + v("y")) * (v("x") - v("y"));
    // The products xy and -xy cancel, so exactly two monomials may remain, with no zero one
    // between them.
    const std::vector<Monomial> expected = {{1, {{Variable("x"), 2}}}, {-1, {{Variable("y"), 2}}}};
    EXPECT_EQ(square.monomials(), expected);
    EXPECT_EQ(square, v("x") * v("x") - v("y") * v("y"));
    EXPECT_TRUE(((v("x") + v("y")) - (v("y") + v("x"))).isZero());
    // The helper above makes first powers only, so the exponent -1 is given as a finished
    // monomial.
    const Polynomial reciprocal = Polynomial::ofOrdered({{1, {{Variable("x"), -1}}}});
    // The exponents -1 and 1 add to 0, and the variable must then vanish from the monomial; a
    // leftover x^0 would make it differ from the constant 1.
    EXPECT_EQ(reciprocal * v("x"), c(1));
    // The same cancelling beside another variable: 1 times 2 is the coefficient, x goes and y
    // stays.
    EXPECT_EQ((reciprocal * v("x", 2) * v("y")).monomials(),
              (std::vector<Monomial>{{2, {{Variable("y"), 1}}}}));
}

// The families' arguments: m·x, x_k alone, and x1 + … + xn with x10 after x9.
TEST(PolynomialTest, TheFamiliesArgumentsAreTheirPolynomials) {
    // The ends matter here: a multiple of 1 shows no digit, 64 is the largest exponent
    // powerIdentity takes, and 16 is the most factors productIdentity takes.
    EXPECT_EQ(plainPolynomial(multipleOfX(1)), "x");
    EXPECT_EQ(plainPolynomial(multipleOfX(7)), "7x");
    EXPECT_EQ(plainPolynomial(multipleOfX(64)), "64x");
    EXPECT_EQ(plainPolynomial(indexedVariable(3)), "x3");
    EXPECT_EQ(plainPolynomial(indexedVariable(16)), "x16");
    EXPECT_EQ(plainPolynomial(sumOfIndexedVariables(1)), "x1");
    EXPECT_EQ(plainPolynomial(sumOfIndexedVariables(12)), "x1+x2+x3+x4+x5+x6+x7+x8+x9+x10+x11+x12");
    // Adding from x12 down to x1 starts at the zero polynomial and runs against the stored order,
    // so equality holds only if each addition puts its monomial in place.
    Polynomial added;
    for (int k = 12; k >= 1; --k) {
        added = added + indexedVariable(k);
    }
    EXPECT_EQ(sumOfIndexedVariables(12), added);
}

}  // namespace
}  // namespace families
