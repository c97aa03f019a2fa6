#include "families/VectorTable.h"

#include <algorithm>
#include <bit>

namespace families {

namespace {

// splitmix64: well-spread odd multipliers, the same for every table.
std::uint64_t multiplierAt(std::size_t place) {
    std::uint64_t z = 0x9e3779b97f4a7c15ULL * (place + 1);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return (z ^ (z >> 31)) | 1;
}

}  // namespace

VectorTable::VectorTable(std::size_t width) : width_(width), multipliers_(width), slots_(64, 0) {
    for (std::size_t k = 0; k < width; ++k) {
        multipliers_[k] = multiplierAt(k);
    }
}

std::uint64_t VectorTable::rowHash(const std::int64_t* row) const {
    std::uint64_t hash = 0;
    for (std::size_t k = 0; k < width_; ++k) {
        hash += static_cast<std::uint64_t>(row[k]) * multipliers_[k];
    }
    return hash;
}

// The linear hash's low bits depend on the numbers' low bits only: the slot is chosen from
// all of its bits, mixed with the tag.
std::size_t VectorTable::slotHash(std::uint32_t tag, std::uint64_t rowHash) {
    std::uint64_t h = rowHash + 0x9e3779b97f4a7c15ULL * (tag + 1ULL);
    h = (h ^ (h >> 32)) * 0xff51afd7ed558ccdULL;
    h = (h ^ (h >> 29)) * 0xc4ceb9fe1a85ec53ULL;
    return static_cast<std::size_t>(h ^ (h >> 32));
}

std::pair<std::size_t, bool> VectorTable::insert(std::uint32_t tag, const std::int64_t* row,
                                                 std::uint64_t hash) {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = slotHash(tag, hash) & mask;; at = (at + 1) & mask) {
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
        placeKeys();
    }
}

void VectorTable::placeKeys() {
    std::fill(slots_.begin(), slots_.end(), 0);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t k = 0; k < tags_.size(); ++k) {
        std::size_t at = slotHash(tags_[k], hashes_[k]) & mask;
        while (slots_[at] != 0) {
            at = (at + 1) & mask;
        }
        slots_[at] = static_cast<std::uint32_t>(k + 1);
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
