#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <variant>
#include <vector>

namespace families {

// Distinct keys, each a small whole-number tag and a row of `width` whole numbers, numbered in
// the order they first came: the like-term table of the reductions that hold their arguments
// as rows of numbers, where comparing two rows is a few machine words, not a walk over named
// variables. The values stay with the caller, indexed by the key's number.
//
// A row's hash is linear in its numbers (a fixed odd multiplier per place, modulo 2^64), so
// that the hash of a sum or difference of two rows, or of a row negated, is that of its
// parts summed, subtracted or negated: a reduction that makes 2^15 rows from sums of rows
// hashes each in one addition. Tables of the same width hash alike.
//
// The rows are held in the narrowest whole numbers (8, 16, 32 or 64 bits) that hold every
// number put in so far, a wider number widening them all once: the 32768 rows of 16 small
// numbers a long product reduces to take half a megabyte, not four, which a fresh process
// would fault in page by page.
class VectorTable {
public:
    explicit VectorTable(std::size_t width);

    // The number of (tag, row), and whether it is new; row holds width numbers.
    std::pair<std::size_t, bool> insert(std::uint32_t tag, const std::int64_t* row) {
        return insert(tag, row, rowHash(row));
    }
    // The same, where hash is rowHash(row), found from the rows it was made of.
    std::pair<std::size_t, bool> insert(std::uint32_t tag, const std::int64_t* row,
                                        std::uint64_t hash);
    // A key known to be new, numbered next without a look at the others: the keys are
    // placed in their slots when one is next looked for, so that a table whose keys are all
    // distinct by their making (a product of first powers of independent arguments) never
    // places them.
    void append(std::uint32_t tag, const std::int64_t* row, std::uint64_t hash);
    std::uint64_t rowHash(const std::int64_t* row) const;
    // Key k's rowHash.
    std::uint64_t rowHash(std::size_t k) const { return hashes_[k]; }
    std::size_t size() const { return tags_.size(); }
    std::size_t width() const { return width_; }
    std::uint32_t tag(std::size_t k) const { return tags_[k]; }
    // Key k's row into out, width numbers.
    void rowInto(std::size_t k, std::int64_t* out) const;
    // f(rows), rows the first of every key's numbers as they are held (key k's from
    // rows + k * width()), for a walk over all rows that reads them unwidened.
    template <typename F>
    void visitRows(F f) const {
        std::visit([&](const auto& rows) { f(rows.data()); }, rows_);
    }
    void clear();
    // Room for keys keys without growing, their slots among them, or without their slots
    // (for keys that are appended).
    void reserve(std::size_t keys);
    void reserveRows(std::size_t keys);
    // Every key's tag t made retag(t), which keeps distinct keys distinct: a table of one
    // family's singles becomes the table of the terms they make without a copy of its rows.
    template <typename Retag>
    void retag(Retag retag) {
        for (std::uint32_t& tag : tags_) {
            tag = retag(tag);
        }
        placed_ = false;
    }

private:
    void placeKeys();
    // Every key in its slot, where appends or a retag left them out.
    void placeWhereNeeded();
    // The key added last, its row in numbers that hold it.
    void addKey(std::uint32_t tag, const std::int64_t* row, std::uint64_t hash);
    // The rows in numbers wide enough for row's as well.
    void widenFor(const std::int64_t* row);
    static std::size_t slotHash(std::uint32_t tag, std::uint64_t rowHash);
    void grow();

    std::size_t width_;
    std::vector<std::uint64_t> multipliers_;  // one per place of a row
    std::variant<std::vector<std::int8_t>, std::vector<std::int16_t>, std::vector<std::int32_t>,
                 std::vector<std::int64_t>>
        rows_;
    std::vector<std::uint32_t> tags_;
    std::vector<std::uint64_t> hashes_;
    std::vector<std::uint32_t> slots_;  // a key's number + 1; 0 for an empty slot
    bool placed_ = true;                // whether slots_ holds every key
};

}  // namespace families
