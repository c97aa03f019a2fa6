#include "families/WholeNumberSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace families {
namespace {

// Keys of every size about the counts' threshold and of a long product's, their varying bits
// in a few bytes, in all of them, or in none, against std::sort.
TEST(WholeNumberSort, SortsAsTheComparisonsDo) {
    std::mt19937_64 random(20270103);
    const std::uint64_t masks[] = {0, 0xff, 0xff00ff0000ULL, 0x7fffffffffffffULL, ~0ULL};
    for (const std::size_t size : {0, 1, 2, 255, 256, 257, 1000, 32768}) {
        for (const std::uint64_t mask : masks) {
            std::vector<std::uint64_t> keys(size);
            const std::uint64_t shared = random() & ~mask;
            for (std::uint64_t& key : keys) {
                key = shared | (random() & mask);
            }
            std::vector<std::uint64_t> expected = keys;
            std::sort(expected.begin(), expected.end());
            sortWholeNumbers(keys);
            EXPECT_EQ(keys, expected) << size << " keys, mask " << mask;
        }
    }
}

// Sorted by the bits from fromBit on only, keys alike there in the order they came: the high
// bits drawn from a few values so that many are alike, the low ones at random.
TEST(WholeNumberSort, SortsByTheHighBitsKeepingTheOrderOfKeysAlikeThere) {
    std::mt19937_64 random(20270105);
    for (const int fromBit : {0, 3, 8, 13, 16, 63, 64}) {
        for (const std::size_t size : {100, 5000}) {
            std::vector<std::uint64_t> keys(size);
            for (std::uint64_t& key : keys) {
                const std::uint64_t high = (random() % 7) * 0x0101010101010101ULL;
                const std::uint64_t low = fromBit == 0 ? 0 : random() >> (64 - fromBit);
                key = fromBit == 64 ? random() : (high << fromBit) | low;
            }
            std::vector<std::uint64_t> expected = keys;
            std::stable_sort(expected.begin(), expected.end(),
                             [&](std::uint64_t a, std::uint64_t b) {
                                 return fromBit < 64 && (a >> fromBit) < (b >> fromBit);
                             });
            sortWholeNumbers(keys, fromBit);
            EXPECT_EQ(keys, expected) << size << " keys from bit " << fromBit;
        }
    }
}

}  // namespace
}  // namespace families
