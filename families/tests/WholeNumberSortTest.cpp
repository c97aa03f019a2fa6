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

}  // namespace
}  // namespace families
