#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace families {

// Distinct keys, each a small whole-number tag and a row of `width` whole numbers, numbered in
// the order they first came: the like-term table of the reductions that hold their arguments
// as rows of numbers, where comparing two rows is a few machine words, not a walk over named
// variables. The values stay with the caller, indexed by the key's number.
class VectorTable {
public:
    explicit VectorTable(std::size_t width);

    // The number of (tag, row), and whether it is new; row holds width numbers.
    std::pair<std::size_t, bool> insert(std::uint32_t tag, const std::int64_t* row);
    std::size_t size() const { return tags_.size(); }
    std::size_t width() const { return width_; }
    std::uint32_t tag(std::size_t k) const { return tags_[k]; }
    const std::int64_t* row(std::size_t k) const { return rows_.data() + k * width_; }
    void clear();
    // Room for keys keys without growing.
    void reserve(std::size_t keys);

private:
    std::uint64_t hashOf(std::uint32_t tag, const std::int64_t* row) const;
    void grow();

    std::size_t width_;
    std::vector<std::int64_t> rows_;
    std::vector<std::uint32_t> tags_;
    std::vector<std::uint64_t> hashes_;
    std::vector<std::uint32_t> slots_;  // a key's number + 1; 0 for an empty slot
};

}  // namespace families
