/*
 * Checks the decimal text of Integer and the binomial coefficients against GMP, which works out
 * the same numbers on its own. Each test reuses one mpz_t for the expected value and compares
 * decimal strings, so a failure shows both numbers in full.
 */
#include <gmp.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "families/Binomial.h"
#include "families/Integer.h"

namespace families {
namespace {

std::string gmpDecimal(const mpz_t value) {
    // Given a null buffer, GMP allocates the text itself, by default with malloc, so free releases
    // it once it has been copied into the returned string.
    std::unique_ptr<char, void (*)(void*)> text(mpz_get_str(nullptr, 10, value), free);
    return text.get();
}

// Every power of two of 128 bits and a few beyond, each less one, and all of them negated,
// against GMP's digits; then the edges of 128 bits, signed and unsigned.
TEST(CoefficientTest, DecimalTextMatchesGmpAcrossTheWholeRange) {
    mpz_t expected;
    mpz_init(expected);
    EXPECT_EQ(Integer(0).decimalText(), "0");
    for (int e = 0; e < 131; ++e) {
        mpz_ui_pow_ui(expected, 2, static_cast<unsigned long>(e));
        EXPECT_EQ(powerOfTwo(e).decimalText(), gmpDecimal(expected)) << e;
        mpz_neg(expected, expected);
        EXPECT_EQ((-powerOfTwo(e)).decimalText(), gmpDecimal(expected)) << e;
        // Back to +2^e before 1 is taken off: for e = 3 expected runs 8, -8, 8, 7, -7.
        mpz_neg(expected, expected);
        mpz_sub_ui(expected, expected, 1);
        EXPECT_EQ((powerOfTwo(e) - 1).decimalText(), gmpDecimal(expected)) << e;
        mpz_neg(expected, expected);
        EXPECT_EQ((1 - powerOfTwo(e)).decimalText(), gmpDecimal(expected)) << e;
    }
    EXPECT_EQ(Integer(~static_cast<unsigned __int128>(0)).decimalText(),
              "340282366920938463463374607431768211455");
    // This is 2^127 - 1, built so that no step leaves the signed 128-bit range.
    const Integer largest = (powerOfTwo(126) - 1) * 2 + 1;
    EXPECT_EQ(largest.decimalText(), "170141183460469231731687303715884105727");
    EXPECT_EQ((-largest - 1).decimalText(), "-170141183460469231731687303715884105728");
    EXPECT_EQ(Integer(-1).decimalText(), "-1");
    EXPECT_EQ(Integer(~0ULL).decimalText(), "18446744073709551615");
    mpz_clear(expected);
}

TEST(CoefficientTest, BinomialsMatchGmpUpToRow64) {
    mpz_t expected;
    mpz_init(expected);
    for (int n = 0; n <= 64; ++n) {
        for (int k = 0; k <= n; ++k) {
            mpz_bin_uiui(expected, static_cast<unsigned long>(n), static_cast<unsigned long>(k));
            ASSERT_EQ(std::to_string(binomial(n, k)), gmpDecimal(expected)) << n << " " << k;
        }
        EXPECT_EQ(binomial(n, -1), 0u);
        EXPECT_EQ(binomial(n, n + 1), 0u);
    }
    EXPECT_EQ(binomial(64, 32), 1832624140942590534u);
    // Row 65 gives 0 although 65 over 1 is 65, so a zero can also mean a row out of range.
    EXPECT_EQ(binomial(65, 1), 0u);
    mpz_clear(expected);
}

}  // namespace
}  // namespace families
