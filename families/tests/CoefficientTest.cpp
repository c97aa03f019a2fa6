#include <gmp.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "families/Coefficient.h"

namespace families {
namespace {

std::string gmpDecimal(const mpz_t value) {
    std::unique_ptr<char, void (*)(void*)> text(mpz_get_str(nullptr, 10, value), free);
    return text.get();
}

// Every power of two a 128-bit coefficient holds, and each less one, against GMP's digits.
TEST(CoefficientTest, DecimalTextMatchesGmpAcrossTheWholeRange) {
    mpz_t expected;
    mpz_init(expected);
    EXPECT_EQ(decimalText(0), "0");
    for (int e = 0; e < 128; ++e) {
        mpz_ui_pow_ui(expected, 2, static_cast<unsigned long>(e));
        EXPECT_EQ(decimalText(powerOfTwo(e)), gmpDecimal(expected)) << e;
        mpz_sub_ui(expected, expected, 1);
        EXPECT_EQ(decimalText(powerOfTwo(e) - 1), gmpDecimal(expected)) << e;
    }
    EXPECT_EQ(decimalText(~Coefficient{0}), "340282366920938463463374607431768211455");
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
    EXPECT_EQ(binomial(65, 1), 0u);
    mpz_clear(expected);
}

}  // namespace
}  // namespace families
