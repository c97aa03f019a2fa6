#include "families/WholeNumberSort.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace families {

namespace {

// Below this many keys the comparisons are cheaper than the counts.
constexpr std::size_t kFewestForBytes = 256;

}  // namespace

void sortWholeNumbers(std::vector<std::uint64_t>& keys, int fromBit) {
    const auto high = [fromBit](std::uint64_t key) { return fromBit >= 64 ? 0 : key >> fromBit; };
    if (keys.size() < kFewestForBytes) {
        std::stable_sort(keys.begin(), keys.end(),
                         [&](std::uint64_t a, std::uint64_t b) { return high(a) < high(b); });
        return;
    }
    // Keys alike from fromBit on may differ in the byte that holds it: that byte takes the
    // bits below fromBit as 0.
    const std::size_t lowest = static_cast<std::size_t>(std::clamp(fromBit, 0, 64)) / 8;
    const std::uint64_t below =
        lowest < 8 && fromBit % 8 != 0 ? (std::uint64_t{1} << (fromBit % 8)) - 1 : 0;
    std::array<std::uint64_t, 8> masks;
    masks.fill(255);
    if (lowest < 8) {
        masks[lowest] &= ~below;
    }
    const auto byteOf = [&](std::uint64_t key, std::size_t b) {
        return static_cast<std::size_t>((key >> (8 * b)) & masks[b]);
    };
    std::array<std::array<std::size_t, 256>, 8> counts{};
    for (const std::uint64_t key : keys) {
        for (std::size_t b = lowest; b < 8; ++b) {
            ++counts[b][byteOf(key, b)];
        }
    }
    std::vector<std::uint64_t> other(keys.size());
    for (std::size_t b = lowest; b < 8; ++b) {
        std::array<std::size_t, 256>& places = counts[b];
        if (places[byteOf(keys[0], b)] == keys.size()) {
            continue;  // every key has this byte alike
        }
        std::size_t at = 0;
        for (std::size_t& place : places) {
            const std::size_t count = place;
            place = at;
            at += count;
        }
        for (const std::uint64_t key : keys) {
            other[places[byteOf(key, b)]++] = key;
        }
        keys.swap(other);
    }
}

}  // namespace families
