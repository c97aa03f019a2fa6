/*
 * Does unsigned arithmetic of any length by the schoolbook methods, carrying partial results in 64
 * bits or more. Results are mostly built at their greatest possible width and then trimmed,
 * because compare and bitLength take the length of a vector for the size of its number. divide
 * settles a smaller dividend and a one-limb divisor itself and leaves the rest to divideLong.
 * reduceGcdOperands falls back on that division only where the leading bits settle no quotient. No
 * state is kept between calls.
 */
#include "families/Limbs.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <utility>

namespace families::limbs {

namespace {

constexpr std::uint64_t kLimbMask = 0xffffffffu;

// The remainder of a multi-limb division, shifted back by the normalising shift.
Limbs shiftRightWithin(const Limbs& value, std::size_t count, int bits) {
    Limbs result(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Each result limb takes its high bits from the limb above, so bits must lie in 0 to 31;
        // with 0 the limb passes through unchanged.
        std::uint64_t pair = value[i];
        if (i + 1 < value.size()) {
            pair |= static_cast<std::uint64_t>(value[i + 1]) << 32;
        }
        result[i] = static_cast<std::uint32_t>(pair >> bits);
    }
    trim(result);
    return result;
}

// One step of long division: subtracts quotientDigit * divisor from the window of remainder at
// offset, adding the divisor back once when the estimate was one too large. Returns the digit.
std::uint32_t subtractMultiple(Limbs& remainder, std::size_t offset, const Limbs& divisor,
                               std::uint64_t quotientDigit) {
    const std::size_t n = divisor.size();
    std::uint64_t carry = 0;
    std::uint64_t borrow = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint64_t product = quotientDigit * divisor[i] + carry;
        carry = product >> 32;
        // The borrow is added after masking, so low can reach 2^32; the 64-bit difference below
        // may wrap, but its low 32 bits are still the right limb.
        const std::uint64_t low = (product & kLimbMask) + borrow;
        const std::uint64_t current = remainder[offset + i];
        borrow = current < low ? 1 : 0;
        remainder[offset + i] = static_cast<std::uint32_t>(current - low);
    }
    const std::uint64_t top = remainder[offset + n];
    const std::uint64_t owed = carry + borrow;
    remainder[offset + n] = static_cast<std::uint32_t>(top - owed);
    // No debt left at the top limb means the digit was right. Otherwise the window went negative
    // and stands wrapped around, which the addition below undoes.
    if (top >= owed) {
        return static_cast<std::uint32_t>(quotientDigit);
    }
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        sum = static_cast<std::uint64_t>(remainder[offset + i]) + divisor[i] + (sum >> 32);
        remainder[offset + i] = static_cast<std::uint32_t>(sum);
    }
    // The carry out of the top limb is dropped on purpose: it cancels the wrap left by the
    // subtraction.
    remainder[offset + n] += static_cast<std::uint32_t>(sum >> 32);
    return static_cast<std::uint32_t>(quotientDigit - 1);
}

// Knuth's long division (TAOCP 4.3.1, algorithm D) for a divisor of two limbs or more.
void divideLong(const Limbs& dividend, const Limbs& divisor, Limbs* quotient, Limbs* remainder) {
    const std::size_t n = divisor.size();
    // Cannot wrap, since divide comes here only with dividend >= divisor.
    const std::size_t m = dividend.size() - n;
    // Shifting both numbers until the divisor's top bit is set leaves the quotient unchanged and
    // keeps the estimates below close; only the remainder has to be shifted back.
    const int shift = std::countl_zero(divisor.back());
    const Limbs normalisedDivisor = shiftLeft(divisor, shift);
    Limbs work = shiftLeft(dividend, shift);
    // shiftLeft trims its result, yet the first step reads and writes the limb at m + n, so that
    // limb must exist even when it is zero.
    work.resize(dividend.size() + 1, 0);
    Limbs digits(m + 1);
    const std::uint64_t top = normalisedDivisor[n - 1];
    const std::uint64_t next = normalisedDivisor[n - 2];
    for (std::size_t j = m + 1; j-- > 0;) {
        const std::uint64_t leading =
            (static_cast<std::uint64_t>(work[j + n]) << 32) | work[j + n - 1];
        std::uint64_t estimate = leading / top;
        std::uint64_t rest = leading % top;
        // The second divisor limb corrects the estimate until it is at most one too large, which
        // subtractMultiple can repair. The first test also keeps estimate * next within 64 bits.
        while (estimate > kLimbMask || estimate * next > ((rest << 32) | work[j + n - 2])) {
            --estimate;
            rest += top;
            // With rest past 32 bits the comparison could no longer hold, and rest << 32 would
            // lose bits.
            if (rest > kLimbMask) {
                break;
            }
        }
        digits[j] = subtractMultiple(work, j, normalisedDivisor, estimate);
    }
    if (quotient != nullptr) {
        // The top digit is zero whenever the dividend's leading limbs are below the divisor's.
        trim(digits);
        *quotient = std::move(digits);
    }
    if (remainder != nullptr) {
        *remainder = shiftRightWithin(work, n, shift);
    }
}

// value >> from, which the caller knows to fit 62 bits.
std::int64_t bitsFrom(const Limbs& value, std::uint64_t from) {
    const std::size_t whole = static_cast<std::size_t>(from / 32);
    unsigned __int128 window = 0;
    // Three limbs are enough: 62 bits starting at most 31 bits into a limb end within 96.
    for (std::size_t i = std::min(value.size(), whole + 3); i-- > whole;) {
        window = (window << 32) | value[i];
    }
    return static_cast<std::int64_t>(window >> (from % 32));
}

// a·x + b·y for cofactors whose combination is known to be neither negative nor larger than x.
Limbs combination(std::int64_t a, const Limbs& x, std::int64_t b, const Limbs& y) {
    Limbs result(x.size());
    // The carry is signed because one cofactor may be negative; the right shift keeps its sign, so
    // a debt passes on to the next limb.
    __int128 carry = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        carry += static_cast<__int128>(a) * x[i];
        if (i < y.size()) {
            carry += static_cast<__int128>(b) * y[i];
        }
        result[i] = static_cast<std::uint32_t>(carry);
        carry >>= 32;
    }
    assert(carry == 0);
    trim(result);
    return result;
}

}  // namespace

Limbs fromUnsigned(unsigned __int128 value) {
    Limbs result;
    // Zero runs no step and gives the empty vector; 2^32 + 5 gives {5, 1}.
    while (value != 0) {
        result.push_back(static_cast<std::uint32_t>(value));
        value >>= 32;
    }
    return result;
}

void trim(Limbs& value) {
    while (!value.empty() && value.back() == 0) {
        value.pop_back();
    }
}

int compare(const Limbs& a, const Limbs& b) {
    // Without zero limbs at the top the longer number is the larger, so {0, 1} is above
    // {0xffffffff}. An untrimmed operand would break this.
    if (a.size() != b.size()) {
        return a.size() < b.size() ? -1 : 1;
    }
    for (std::size_t i = a.size(); i-- > 0;) {
        if (a[i] != b[i]) {
            return a[i] < b[i] ? -1 : 1;
        }
    }
    return 0;
}

Limbs add(const Limbs& a, const Limbs& b) {
    const Limbs& longer = a.size() >= b.size() ? a : b;
    const Limbs& shorter = a.size() >= b.size() ? b : a;
    Limbs result(longer.size() + 1);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < longer.size(); ++i) {
        carry += longer[i];
        if (i < shorter.size()) {
            carry += shorter[i];
        }
        result[i] = static_cast<std::uint32_t>(carry);
        carry >>= 32;
    }
    result.back() = static_cast<std::uint32_t>(carry);
    trim(result);
    return result;
}

Limbs subtract(const Limbs& larger, const Limbs& smaller) {
    assert(compare(larger, smaller) >= 0);
    Limbs result(larger.size());
    std::uint64_t borrow = 0;
    for (std::size_t i = 0; i < larger.size(); ++i) {
        // In {0, 1} - {1} the low limb owes 1 and wraps to 0xffffffff with a borrow, which then
        // clears the upper limb; trim leaves {0xffffffff}.
        const std::uint64_t owed = (i < smaller.size() ? smaller[i] : 0) + borrow;
        borrow = larger[i] < owed ? 1 : 0;
        result[i] = static_cast<std::uint32_t>(larger[i] - owed);
    }
    trim(result);
    return result;
}

Limbs multiply(const Limbs& a, const Limbs& b) {
    if (a.empty() || b.empty()) {
        return {};
    }
    Limbs result(a.size() + b.size(), 0);
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::uint64_t carry = 0;
        const std::uint64_t factor = a[i];
        for (std::size_t j = 0; j < b.size(); ++j) {
            // Cannot overflow: (2^32-1)^2 plus two more values of at most 2^32-1, the old limb and
            // the carry, is exactly 2^64-1.
            carry += factor * b[j] + result[i + j];
            result[i + j] = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        // Plain assignment is enough, as earlier rows ended one limb lower.
        result[i + b.size()] = static_cast<std::uint32_t>(carry);
    }
    trim(result);
    return result;
}

void divide(const Limbs& dividend, const Limbs& divisor, Limbs* quotient, Limbs* remainder) {
    assert(!divisor.empty());
    // Also covers a zero dividend, and ensures that divideLong gets a dividend at least as long as
    // its divisor.
    if (compare(dividend, divisor) < 0) {
        if (quotient != nullptr) {
            quotient->clear();
        }
        if (remainder != nullptr) {
            *remainder = dividend;
        }
        return;
    }
    if (divisor.size() == 1) {
        Limbs digits = dividend;
        const std::uint32_t rest = divideInPlace(digits, divisor[0]);
        if (quotient != nullptr) {
            *quotient = std::move(digits);
        }
        if (remainder != nullptr) {
            *remainder = fromUnsigned(rest);
        }
        return;
    }
    divideLong(dividend, divisor, quotient, remainder);
}

std::uint32_t divideInPlace(Limbs& value, std::uint32_t divisor) {
    assert(divisor != 0);
    std::uint64_t rest = 0;
    for (std::size_t i = value.size(); i-- > 0;) {
        // rest is below divisor, so each quotient digit fits 32 bits. For {0, 1} / 3 the top limb
        // gives 0 rest 1, then 2^32 / 3 gives 1431655765 rest 1.
        const std::uint64_t current = (rest << 32) | value[i];
        value[i] = static_cast<std::uint32_t>(current / divisor);
        rest = current % divisor;
    }
    trim(value);
    return static_cast<std::uint32_t>(rest);
}

void multiplyAddInPlace(Limbs& value, std::uint32_t factor, std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (std::uint32_t& limb : value) {
        carry += static_cast<std::uint64_t>(limb) * factor;
        limb = static_cast<std::uint32_t>(carry);
        carry >>= 32;
    }
    // An empty value skips the loop, so a nonzero addend becomes its only limb here.
    if (carry != 0) {
        value.push_back(static_cast<std::uint32_t>(carry));
    }
    // Needed for a factor of zero, which turns the old limbs into zeros.
    trim(value);
}

Limbs shiftLeft(const Limbs& value, std::uint64_t bits) {
    if (value.empty()) {
        return {};
    }
    const std::size_t whole = static_cast<std::size_t>(bits / 32);
    const int part = static_cast<int>(bits % 32);
    Limbs result(whole + value.size() + 1, 0);
    for (std::size_t i = 0; i < value.size(); ++i) {
        const std::uint64_t moved = static_cast<std::uint64_t>(value[i]) << part;
        // The low half joins the bits the previous limb pushed up. {0x80000001} shifted by 33 has
        // whole = 1 and part = 1, giving {0, 2, 1}.
        result[whole + i] |= static_cast<std::uint32_t>(moved);
        result[whole + i + 1] = static_cast<std::uint32_t>(moved >> 32);
    }
    trim(result);
    return result;
}

std::uint64_t bitLength(const Limbs& value) {
    if (value.empty()) {
        return 0;
    }
    // For {0, 1} this is 64 - 31 = 33.
    return 32 * static_cast<std::uint64_t>(value.size()) -
           static_cast<std::uint64_t>(std::countl_zero(value.back()));
}

// The leading 62 bits of both, from the larger's top, give the quotients of the next steps
// for as long as both ends of their range agree on one; the cofactors of those steps then
// make the new pair in one pass. Where not even one step is sure, one long division.
void reduceGcdOperands(Limbs& larger, Limbs& smaller) {
    while (smaller.size() > 2) {
        // smaller has at least 65 bits here and larger no fewer, so this cannot wrap. Both are cut
        // at the same place, which keeps their ratio.
        const std::uint64_t from = bitLength(larger) - 62;
        std::int64_t x = bitsFrom(larger, from);
        std::int64_t y = bitsFrom(smaller, from);
        std::int64_t a = 1, b = 0, c = 0, d = 1;
        // Both divisors must stay positive, as the cofactors may bring either down to zero.
        while (y + c > 0 && y + d > 0) {
            // In small numbers, 100 and 30 give 101/30 = 3 and 100/31 = 3, so the step is sure; 10
            // and 3 give 11/3 = 3 but 10/4 = 2, so it is not.
            const std::int64_t q = (x + a) / (y + c);
            if (q != (x + b) / (y + d)) {
                break;
            }
            a = std::exchange(c, a - q * c);
            b = std::exchange(d, b - q * d);
            x = std::exchange(y, x - q * y);
        }
        // b is zero only before the first step, which sets it to 1.
        if (b == 0) {
            Limbs remainder;
            divide(larger, smaller, nullptr, &remainder);
            larger = std::move(smaller);
            smaller = std::move(remainder);
        } else {
            // Both combinations need the old pair, so larger is overwritten only after next is
            // made.
            Limbs next = combination(c, larger, d, smaller);
            larger = combination(a, larger, b, smaller);
            smaller = std::move(next);
        }
    }
}

}  // namespace families::limbs
