#include "families/RowOrder.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "families/RowSingles.h"
#include "families/WholeNumberSort.h"

namespace families {

namespace {

constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kGreatest = std::numeric_limits<std::int64_t>::max();
// A term without a hyperbolic function after every one with one; without a circular one
// before every one with one, as a shorter product before a longer.
constexpr std::int64_t kNoHyperbolic = 256;
constexpr std::int64_t kNoCircular = -1;

// An argument's columns: a number negated (the larger first), a zero before a later number
// the greatest, a zero after the last number the least (the shorter argument first).
template <typename Column, typename Number>
void argumentColumns(const Number* row, std::size_t width, Column& column) {
    if constexpr (requires { column.argument(row, width); }) {
        if (column.argument(row, width)) {
            return;
        }
    }
    std::size_t last = width;
    while (last > 0 && row[last - 1] == 0) {
        --last;
    }
    for (std::size_t s = 0; s < last; ++s) {
        if (row[s] == 0) {
            column.greatest();
        } else {
            column.number(-static_cast<std::int64_t>(row[s]));
        }
    }
    for (std::size_t s = last; s < width; ++s) {
        column.least();  // the shorter argument first
    }
}

template <typename Column>
void absentArgument(std::size_t width, Column& column) {
    for (std::size_t s = 0; s < width; ++s) {
        column.least();  // only terms without the function compare these
    }
}

// One family's columns: its function (absent where the term has none) and its argument.
template <typename Column, typename Number>
void familyColumns(std::uint32_t function, std::int64_t absent, const Number* argument,
                   std::size_t width, Column& column) {
    const bool present = function != kConstantTag;
    column.number(present ? function : absent);
    if constexpr (!Column::kArguments) {
        column.skip(width);
    } else if (present) {
        argumentColumns(argument, width, column);
    } else {
        absentArgument(width, column);
    }
}

// A term's columns, in plain order as the terms are to be: whether it is a constant, the
// hyperbolic function and argument, the circular ones, the variables' class. Each term has
// the same columns, an absent function's argument all least.
// row is key k's row as the table holds it (read only by columns that take the arguments).
template <typename Column, typename Number>
void termColumns(const VectorTable& table, std::size_t k, const RowLayout& layout,
                 const Number* row, Column& column) {
    const std::uint32_t tag = table.tag(k);
    const std::uint32_t hyperbolic = (tag >> 8) & 255;
    const std::uint32_t circular = tag & 255;
    column.number(hyperbolic == kConstantTag && circular == kConstantTag);
    if (layout.hyperbolic) {
        familyColumns(hyperbolic, kNoHyperbolic, row, layout.width, column);
    }
    if (layout.circular) {
        familyColumns(circular, kNoCircular, row + layout.circularAt, layout.width, column);
    }
    column.number(tag >> 16);
}

// Each column's numbers: the least and greatest other than the two sentinels, and which
// sentinels occur.
struct ColumnRange {
    std::int64_t low = kGreatest;
    std::int64_t high = kLeast;
    bool least = false;
    bool greatest = false;
    // An argument's column never holds 0 as a number (a zero is a sentinel), so that its
    // ranks skip it: a column of -1 and 1 and both sentinels takes 2 bits, not 3.
    bool withoutZero = false;
    // Set by finish: the greatest rank (the least sentinel 0, the numbers from 1, the
    // greatest sentinel after them), and the bits a rank takes, none where every term has
    // the same number.
    std::uint64_t top = 0;
    int bits = 0;
    std::uint64_t zeroSkipped = 0;  // 1 where the numbers skip 0
    // Set by argumentLookups for an argument's columns of small bounds: each row number's
    // rank as argumentColumns gives it (0 where the column takes no bits), from -bound; and
    // the bits of this column and the rest of the argument's.
    std::vector<std::uint16_t> lookup = {};
    int restBits = 0;

    void finish() {
        const bool numbers = low <= high;
        zeroSkipped = withoutZero && low <= 0 && 0 <= high ? 1 : 0;
        top = (numbers ? static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low) : 0) +
              2 - zeroSkipped;
        const int kinds = numbers + least + greatest;
        bits = kinds > 1 || (numbers && low != high) ? std::bit_width(top) : 0;
    }
    std::uint64_t rank(std::int64_t v) const {
        return static_cast<std::uint64_t>(v) - static_cast<std::uint64_t>(low) + 1 -
               (v > 0 ? zeroSkipped : 0);
    }
};

// A term's columns into each column's range, its arguments' apart (argumentRanges).
struct RangeColumn {
    static constexpr bool kArguments = false;
    ColumnRange* range;
    void number(std::int64_t v) {
        range->low = std::min(range->low, v);
        range->high = std::max(range->high, v);
        ++range;
    }
    void skip(std::size_t columns) { range += columns; }
};

// The ranges of one function's argument columns: each monomial's bound either way, with both
// sentinels, as wide as the terms' columns or wider, which keeps their order and spares a
// walk over the rows.
void argumentRanges(const std::vector<std::int64_t>& bounds, ColumnRange* ranges) {
    for (std::size_t s = 0; s < bounds.size(); ++s) {
        ranges[s] = ColumnRange{.low = -bounds[s],
                                .high = bounds[s],
                                .least = true,
                                .greatest = true,
                                .withoutZero = true};
    }
}

// The bounds up to which an argument's ranks are looked up rather than worked out: tables
// of a few kilobytes at most.
constexpr std::int64_t kLookupBound = 1024;

// An argument's finished ranges given their lookups, where every bound allows.
void argumentLookups(ColumnRange* ranges, std::size_t width) {
    for (std::size_t s = 0; s < width; ++s) {
        if (ranges[s].high > kLookupBound) {
            return;
        }
    }
    int rest = 0;
    for (std::size_t s = width; s-- > 0;) {
        ColumnRange& range = ranges[s];
        rest += range.bits;
        range.restBits = rest;
        const std::int64_t bound = range.high;
        range.lookup.assign(static_cast<std::size_t>(2 * bound + 1), 0);
        for (std::int64_t v = -bound; v <= bound && range.bits > 0; ++v) {
            range.lookup[static_cast<std::size_t>(v + bound)] =
                static_cast<std::uint16_t>(v == 0 ? range.top : range.rank(-v));
        }
    }
}

std::vector<ColumnRange> rangesOf(const VectorTable& table, const RowLayout& layout,
                                  const std::vector<std::int64_t>& bounds,
                                  const std::vector<std::size_t>& terms) {
    std::vector<ColumnRange> ranges(2 + (layout.hyperbolic + layout.circular) * (layout.width + 1));
    const std::vector<std::int64_t> unread(table.width());  // the ranges take no arguments
    for (const std::size_t k : terms) {
        RangeColumn column{ranges.data()};
        termColumns(table, k, layout, unread.data(), column);
    }
    // The columns: whether a constant, then each family's function and argument, then the
    // variables.
    std::size_t at = 1;
    if (layout.hyperbolic) {
        argumentRanges(bounds, ranges.data() + at + 1);
        at += layout.width + 1;
    }
    if (layout.circular) {
        argumentRanges(bounds, ranges.data() + at + 1);
    }
    for (ColumnRange& range : ranges) {
        range.finish();
    }
    if (layout.hyperbolic) {
        argumentLookups(ranges.data() + 2, layout.width);
    }
    if (layout.circular) {
        argumentLookups(ranges.data() + at + 1, layout.width);
    }
    return ranges;
}

// Ranks written high bits first into words, each column in its bits, so that the words in
// plain order are the columns in plain order.
class BitKeyWriter {
public:
    explicit BitKeyWriter(std::uint64_t* words) : words_(words) {}
    void put(std::uint64_t value, int bits) {
        if (bits == 0) {
            return;
        }
        if (bits < free_) {
            current_ |= value << (free_ - bits);
            free_ -= bits;
            return;
        }
        const int rest = bits - free_;  // the bits that go into the next word
        *words_++ = current_ | (value >> rest);
        current_ = rest == 0 ? 0 : value << (64 - rest);
        free_ = 64 - rest;
    }
    void finish() {
        if (free_ < 64) {
            *words_ = current_;
        }
    }

private:
    std::uint64_t* words_;
    std::uint64_t current_ = 0;
    int free_ = 64;
};

// A term's ranks into one number of 64 or 128 bits, a column the same in every term taking
// no bits.
template <typename Key>
struct NumberKeyColumn {
    static constexpr bool kArguments = true;
    const ColumnRange* range;
    Key key = 0;
    void put(std::uint64_t rank) {
        key = key << range->bits | rank;  // a rank of no bits is 0
        ++range;
    }
    void number(std::int64_t v) { put(range->bits > 0 ? range->rank(v) : 0); }
    void least() { put(0); }
    void greatest() { put(range->bits > 0 ? range->top : 0); }
    // An argument's ranks from its columns' lookups, the least after its last number in one
    // shift; false where its columns have none.
    template <typename Number>
    bool argument(const Number* row, std::size_t width) {
        if (width == 0 || range->lookup.empty()) {
            return false;
        }
        std::size_t last = width;
        while (last > 0 && row[last - 1] == 0) {
            --last;
        }
        for (std::size_t s = 0; s < last; ++s) {
            const ColumnRange& r = range[s];
            key = key << r.bits | r.lookup[static_cast<std::size_t>(row[s] + r.high)];
        }
        if (last < width) {
            key <<= range[last].restBits;
        }
        range += width;
        return true;
    }
};

// A term's ranks into words.
struct WordsColumn {
    static constexpr bool kArguments = true;
    BitKeyWriter writer;
    const ColumnRange* range;
    void put(std::uint64_t rank) {
        writer.put(rank, range->bits);
        ++range;
    }
    void number(std::int64_t v) { put(range->rank(v)); }
    void least() { put(0); }
    void greatest() { put(range->top); }
};

// Keys that leave room below them for the term's number in the table (placeBits): each in
// one number, sorted as numbers, the terms read back from them.
template <typename Key>
std::vector<std::size_t> sortedByNumbers(const VectorTable& table, const RowLayout& layout,
                                         const std::vector<ColumnRange>& columns, int placeBits,
                                         std::vector<std::size_t> terms) {
    std::vector<Key> keys(terms.size());
    const std::size_t width = table.width();
    table.visitRows([&](const auto* rows) {
        for (std::size_t t = 0; t < terms.size(); ++t) {
            NumberKeyColumn<Key> column{columns.data()};
            termColumns(table, terms[t], layout, rows + terms[t] * width, column);
            keys[t] = column.key << placeBits | static_cast<Key>(terms[t]);
        }
    });
    if constexpr (std::is_same_v<Key, std::uint64_t>) {
        sortWholeNumbers(keys, placeBits);  // the numbers are distinct above placeBits
    } else {
        std::sort(keys.begin(), keys.end());
    }
    const Key place = (Key{1} << placeBits) - 1;
    for (std::size_t t = 0; t < terms.size(); ++t) {
        terms[t] = static_cast<std::size_t>(keys[t] & place);
    }
    return terms;
}

}  // namespace

std::vector<std::size_t> sortedInReducedOrder(const VectorTable& table, const RowLayout& layout,
                                              const std::vector<std::int64_t>& bounds,
                                              std::vector<std::size_t> terms) {
    const std::vector<ColumnRange> columns = rangesOf(table, layout, bounds, terms);
    std::size_t total = 0;
    for (const ColumnRange& range : columns) {
        total += static_cast<std::size_t>(range.bits);
    }
    const int placeBits = std::bit_width(table.size());
    if (total + static_cast<std::size_t>(placeBits) <= 64) {
        return sortedByNumbers<std::uint64_t>(table, layout, columns, placeBits, std::move(terms));
    }
    if (total + static_cast<std::size_t>(placeBits) <= 128) {
        return sortedByNumbers<unsigned __int128>(table, layout, columns, placeBits,
                                                  std::move(terms));
    }
    const std::size_t width = (total + 63) / 64;
    std::vector<std::uint64_t> keys(terms.size() * width, 0);
    table.visitRows([&](const auto* rows) {
        for (std::size_t t = 0; t < terms.size(); ++t) {
            WordsColumn column{BitKeyWriter(keys.data() + t * width), columns.data()};
            termColumns(table, terms[t], layout, rows + terms[t] * table.width(), column);
            column.writer.finish();
        }
    });
    std::vector<std::size_t> at(terms.size());
    for (std::size_t t = 0; t < at.size(); ++t) {
        at[t] = t;
    }
    std::sort(at.begin(), at.end(), [&](std::size_t a, std::size_t b) {
        return std::lexicographical_compare(
            keys.begin() + a * width, keys.begin() + (a + 1) * width, keys.begin() + b * width,
            keys.begin() + (b + 1) * width);
    });
    std::vector<std::size_t> sorted(terms.size());
    for (std::size_t t = 0; t < at.size(); ++t) {
        sorted[t] = terms[at[t]];
    }
    return sorted;
}

}  // namespace families
