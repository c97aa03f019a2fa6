#include "families/VectorTable.h"

#include <algorithm>
#include <bit>

namespace families {

VectorTable::VectorTable(std::size_t width) : width_(width), slots_(64, 0) {}

// A multiplication per number, its high bits folded into the low ones once at the end,
// where the slots are chosen.
std::uint64_t VectorTable::hashOf(std::uint32_t tag, const std::int64_t* row) const {
    constexpr std::uint64_t kMultiplier = 0xff51afd7ed558ccdULL;
    std::uint64_t hash = 0x9e3779b97f4a7c15ULL ^ tag;
    for (std::size_t k = 0; k < width_; ++k) {
        hash = (hash ^ static_cast<std::uint64_t>(row[k])) * kMultiplier;
    }
    hash ^= hash >> 32;
    hash *= 0xc4ceb9fe1a85ec53ULL;
    return hash ^ (hash >> 29);
}

std::pair<std::size_t, bool> VectorTable::insert(std::uint32_t tag, const std::int64_t* row) {
    const std::uint64_t hash = hashOf(tag, row);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const std::uint32_t slot = slots_[at];
        if (slot == 0) {
            const std::size_t number = tags_.size();
            slots_[at] = static_cast<std::uint32_t>(number + 1);
            tags_.push_back(tag);
            hashes_.push_back(hash);
            rows_.insert(rows_.end(), row, row + width_);
            if (2 * tags_.size() > slots_.size()) {
                grow();
            }
            return {number, true};
        }
        const std::size_t k = slot - 1;
        if (hashes_[k] == hash && tags_[k] == tag &&
            std::equal(row, row + width_, rows_.data() + k * width_)) {
            return {k, false};
        }
    }
}

void VectorTable::grow() {
    reserve(slots_.size());
}

void VectorTable::reserve(std::size_t keys) {
    rows_.reserve(keys * width_);
    tags_.reserve(keys);
    hashes_.reserve(keys);
    if (slots_.size() < 2 * keys) {
        slots_.assign(std::bit_ceil(2 * keys), 0);
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t k = 0; k < tags_.size(); ++k) {
            std::size_t at = hashes_[k] & mask;
            while (slots_[at] != 0) {
                at = (at + 1) & mask;
            }
            slots_[at] = static_cast<std::uint32_t>(k + 1);
        }
    }
}

void VectorTable::clear() {
    rows_.clear();
    tags_.clear();
    hashes_.clear();
    // The slots keep their number: a table cleared for the next term's singles is filled
    // about as far again.
    std::fill(slots_.begin(), slots_.end(), 0);
}

}  // namespace families
