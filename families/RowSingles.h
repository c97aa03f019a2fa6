#pragma once

#include <cstdint>
#include <vector>

#include "families/Identity.h"
#include "families/VectorTable.h"

namespace families {

using Row = std::vector<std::int64_t>;

// The tag of a single without a function: a constant.
inline constexpr std::uint32_t kConstantTag = 255;

// One family's singles of a term, as reduceOverRows holds them: functions of rows of whole
// numbers (their tag the Function), or constants, each with its number over 2^twos, like
// singles collected. Every step says false where a number would leave 64 bits.
struct RowSingles {
    explicit RowSingles(std::size_t width) : table(width) {}
    VectorTable table;
    std::vector<std::int64_t> numbers;
    int twos = 0;

    void clear(int newTwos) {
        table.clear();
        numbers.clear();
        twos = newTwos;
    }
};

// c·f(row) with the row's first number made positive (sh(-u) = -sh u, ch(-u) = ch u),
// sh(0) dropped and ch(0) a constant; row is changed. hash is the table's rowHash(row).
// A single known to be new (of a product of first powers of independent arguments) is
// appended without a look at the others.
bool addSingle(Function f, std::int64_t* row, std::uint64_t hash, std::int64_t c,
               RowSingles& singles, bool knownNew = false);
// f(a)·g(b) = (F(a+b) ± F(a-b))/2 for every pair of x and p, into y.
bool multiplySingles(const RowSingles& x, const RowSingles& p, Family family, RowSingles& y);
// The tables familySingles works in, kept from one term to the next.
struct RowScratch {
    explicit RowScratch(std::size_t width) : power(width), product(width) {}
    RowSingles power;
    RowSingles product;
};

// The singles of one family's factors of a term, whose arguments are rows, into out; a
// constant 1 where it has none. Needs rows whose sums the reduction makes stay in 63 bits.
bool familySingles(const std::vector<Factor>& factors, const std::vector<Row>& rows, Family family,
                   RowSingles& out, RowScratch& scratch);

}  // namespace families
