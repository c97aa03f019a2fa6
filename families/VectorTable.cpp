#include "families/VectorTable.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace families {

namespace {

// splitmix64: well-spread odd multipliers, the same for every table.
std::uint64_t multiplierAt(std::size_t place) {
    std::uint64_t z = 0x9e3779b97f4a7c15ULL * (place + 1);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return (z ^ (z >> 31)) | 1;
}

// The fewest bytes of the four widths that hold v.
std::size_t bytesFor(std::int64_t v) {
    if (v >= std::numeric_limits<std::int8_t>::min() &&
        v <= std::numeric_limits<std::int8_t>::max()) {
        return 1;
    }
    if (v >= std::numeric_limits<std::int16_t>::min() &&
        v <= std::numeric_limits<std::int16_t>::max()) {
        return 2;
    }
    if (v >= std::numeric_limits<std::int32_t>::min() &&
        v <= std::numeric_limits<std::int32_t>::max()) {
        return 4;
    }
    return 8;
}

// row's numbers into out, and whether out's numbers hold them all: v fits where v, or -v - 1
// for a negative v, has no bit above Number's greatest, so where their bits together have
// none. One pass, unrolled: a row is a few machine words.
template <typename Number>
bool narrowedInto(const std::int64_t* __restrict row, std::size_t width, Number* __restrict out) {
    std::uint64_t bits = 0;
#pragma GCC unroll 8
    for (std::size_t k = 0; k < width; ++k) {
        out[k] = static_cast<Number>(row[k]);
        if constexpr (sizeof(Number) < sizeof(std::int64_t)) {
            bits |= static_cast<std::uint64_t>(row[k] ^ (row[k] >> 63));
        }
    }
    return bits <= static_cast<std::uint64_t>(std::numeric_limits<Number>::max());
}

template <typename Wider, typename Number>
std::vector<Wider> widened(const std::vector<Number>& rows) {
    std::vector<Wider> wider;
    wider.reserve(rows.capacity());
    wider.assign(rows.begin(), rows.end());
    return wider;
}

// from's width numbers into out, unrolled: a row is a few machine words, read for every
// term that is ordered or written.
template <typename Number>
void widenRow(const Number* __restrict from, std::size_t width, std::int64_t* __restrict out) {
#pragma GCC unroll 8
    for (std::size_t k = 0; k < width; ++k) {
        out[k] = from[k];
    }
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
    placeWhereNeeded();
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = slotHash(tag, hash) & mask;
    // A row that its numbers do not hold is no key of the table: it ends at an empty slot.
    const bool found = std::visit(
        [&](const auto& rows) {
            for (;; at = (at + 1) & mask) {
                const std::uint32_t slot = slots_[at];
                if (slot == 0) {
                    return false;
                }
                const std::size_t k = slot - 1;
                if (hashes_[k] == hash && tags_[k] == tag &&
                    std::equal(row, row + width_, rows.data() + k * width_)) {
                    return true;
                }
            }
        },
        rows_);
    if (found) {
        return {slots_[at] - 1, false};
    }
    const std::size_t number = tags_.size();
    slots_[at] = static_cast<std::uint32_t>(number + 1);
    addKey(tag, row, hash);
    if (2 * tags_.size() > slots_.size()) {
        grow();
    }
    return {number, true};
}

void VectorTable::append(std::uint32_t tag, const std::int64_t* row, std::uint64_t hash) {
    addKey(tag, row, hash);
    placed_ = false;
}

void VectorTable::addKey(std::uint32_t tag, const std::int64_t* row, std::uint64_t hash) {
    const bool held = std::visit(
        [&](auto& rows) {
            const std::size_t end = rows.size();
            rows.resize(end + width_);
            if (narrowedInto(row, width_, rows.data() + end)) {
                return true;
            }
            rows.resize(end);
            return false;
        },
        rows_);
    if (!held) {
        widenFor(row);
        addKey(tag, row, hash);
        return;
    }
    tags_.push_back(tag);
    hashes_.push_back(hash);
}

void VectorTable::placeWhereNeeded() {
    if (placed_) {
        return;
    }
    if (slots_.size() < 2 * tags_.size()) {
        slots_.assign(std::bit_ceil(2 * tags_.size()), 0);
    }
    placeKeys();
    placed_ = true;
}

void VectorTable::widenFor(const std::int64_t* row) {
    std::size_t bytes = 1;
    for (std::size_t k = 0; k < width_; ++k) {
        bytes = std::max(bytes, bytesFor(row[k]));
    }
    rows_ = std::visit(
        [&](const auto& rows) -> decltype(rows_) {
            if (bytes <= 2) {
                return widened<std::int16_t>(rows);
            }
            if (bytes <= 4) {
                return widened<std::int32_t>(rows);
            }
            return widened<std::int64_t>(rows);
        },
        rows_);
}

void VectorTable::rowInto(std::size_t k, std::int64_t* out) const {
    std::visit([&](const auto& rows) { widenRow(rows.data() + k * width_, width_, out); }, rows_);
}

void VectorTable::grow() {
    reserve(slots_.size());
}

void VectorTable::reserveRows(std::size_t keys) {
    std::visit([&](auto& rows) { rows.reserve(keys * width_); }, rows_);
    tags_.reserve(keys);
    hashes_.reserve(keys);
}

void VectorTable::reserve(std::size_t keys) {
    reserveRows(keys);
    if (slots_.size() < 2 * keys) {
        slots_.assign(std::bit_ceil(2 * keys), 0);
        placed_ = false;
    }
    placeWhereNeeded();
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
    std::visit([](auto& rows) { rows.clear(); }, rows_);
    tags_.clear();
    hashes_.clear();
    // The slots keep their number: a table cleared for the next term's singles is filled
    // about as far again.
    std::fill(slots_.begin(), slots_.end(), 0);
    placed_ = true;
}

}  // namespace families
