#pragma once

// Every range the system serves, in one place, each with why it is what it is.
namespace limits {

// The window's ranges, which its fields keep and its help text states.
// The factors field: the upper panel's layout (the bar of 11 factors included) is reckoned
// up to 11.
inline constexpr int kMaxProductFactors = 11;
// The exponent field: a power is reduced from the product of as many equal factors, which
// the engine expands.
inline constexpr int kMaxPowerExponent = 12;
// The quotients: the engine writes the one and the two factors out, no more.
inline constexpr int kMaxQuotientFactors = 2;
// The engine's expansion (2^(n-1) terms written in full): the window's products and powers
// expand within it.
inline constexpr int kMaxExpansionFactors = 12;
static_assert(kMaxProductFactors <= kMaxExpansionFactors &&
              kMaxPowerExponent <= kMaxExpansionFactors);

// A quotient's scroll bar runs over 0..100 whatever the texts; at its end both texts have
// moved left by 5 pixels per character of the longer one.
inline constexpr int kQuotientScrollRange = 100;
inline constexpr long long kQuotientPixelsPerCharacter = 5;

// The command line's wider ranges, which vestrel-formula's builders serve.
// A product's variables are bits of a 32-bit mask and its 2^(N-1) terms the index of a
// 64-bit one.
inline constexpr int kMaxWideProductFactors = 16;
// Every binomial coefficient of row 64 and the common factor 2^63 fit an unsigned 64-bit
// integer, and the coefficients at this power the families' Coefficient.
inline constexpr int kMaxWidePower = 64;
// An addition theorem's arguments are bits of the same masks as a product's variables.
inline constexpr int kMaxAdditionArguments = 16;
// The coefficients of the largest multiple fit the families' Coefficient.
inline constexpr int kMaxMultiple = 64;

// An expression as an engineer types it (vestrel-formula reduce): its length; every exponent,
// written or reached by merging like factors, as the powers' closed forms go to 64; the digits of
// one number; the nesting of parentheses, which the reading follows by recursion.
inline constexpr int kMaxExpressionBytes = 4096;
inline constexpr int kMaxExpressionExponent = 64;
inline constexpr int kMaxExpressionDigits = 64;
inline constexpr int kMaxExpressionDepth = 64;
// The terms an expansion or a reduction may make, as estimated before it starts, and the
// products of terms a whole expression may take: each million takes one to four seconds
// (ten times as long under the fuzzers' sanitizers), so a quarter of a million keeps every
// input within a second; a product of 16 factors makes 32768. A product of terms whose
// variables' names run long weighs once more for every 64 bytes (families/ReadingWork.h).
inline constexpr long long kMaxExpressionTerms = 1LL << 18;
inline constexpr long long kMaxExpressionWork = 1LL << 18;
// The symbols expand may write into the terms it makes on the way, as estimated before it
// starts (families/ExpansionEstimate.h): each takes 0.1 to 0.5 microseconds (3 to 5 under the
// fuzzers' sanitizers, whose expression target has its time limit set for it), so that two
// million keep every input within a second. th(x1+...+x13), 4096 terms a side, and
// ch(x+y+z+w)^8 come within; ch(x1+...+x16) is the family's, expand ch 16.
inline constexpr long long kMaxExpansionWork = 1LL << 21;
// The bits of an exact coefficient the reading makes, by products and by sums of like terms: a
// 64-digit number to the 64th power takes 13600.
inline constexpr unsigned kMaxCoefficientBits = 65536;
// The arithmetic the reading does on coefficients longer than 64 bits, in products of their
// 64-bit words: a product takes the greatest common divisors of each numerator and the other
// denominator, a sum of like terms those of the denominators and of the sum, each about the
// product of the two lengths. 4 million take a twentieth of a second (a second under the
// fuzzers' sanitizers); 46 sums of 64-digit fractions to the 64th power come within.
inline constexpr double kMaxCoefficientWork = 1 << 22;

// The C form is one expression, whose compile time gcc -O2 makes grow faster than its calls:
// a product of 13 factors (4096 calls) takes it 16-19 s and 250 MB on one core, an addition
// theorem of 10 arguments (5120) 12 s and 150 MB, one of 11 minutes. Beyond this the C form
// is refused for the C function form, which compiles at every size.
inline constexpr unsigned long long kMaxCExpressionCalls = 5120;

}  // namespace limits
