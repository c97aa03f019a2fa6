#include "families/WholeNumberSort.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace families {

namespace {

// Below this many keys the comparisons are cheaper than the counts.
constexpr std::size_t kFewestForBytes = 256;

}  // namespace

void sortWholeNumbers(std::vector<std::uint64_t>& keys) {
    if (keys.size() < kFewestForBytes) {
        std::sort(keys.begin(), keys.end());
        return;
    }
    std::array<std::array<std::size_t, 256>, 8> counts{};
    for (const std::uint64_t key : keys) {
        for (std::size_t b = 0; b < 8; ++b) {
            ++counts[b][(key >> (8 * b)) & 255];
        }
    }
    std::vector<std::uint64_t> other(keys.size());
    for (std::size_t b = 0; b < 8; ++b) {
        std::array<std::size_t, 256>& places = counts[b];
        if (places[(keys[0] >> (8 * b)) & 255] == keys.size()) {
            continue;  // every key has this byte alike
        }
        std::size_t at = 0;
        for (std::size_t& place : places) {
            const std::size_t count = place;
            place = at;
            at += count;
        }
        for (const std::uint64_t key : keys) {
            other[places[(key >> (8 * b)) & 255]++] = key;
        }
        keys.swap(other);
    }
}

}  // namespace families
