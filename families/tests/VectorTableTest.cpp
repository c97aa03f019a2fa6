#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <random>
#include <utility>
#include <vector>

#include "families/VectorTable.h"

namespace families {
namespace {

using Row = std::vector<std::int64_t>;

// Rows whose numbers come from a few magnitudes, each range entered at a random moment:
// a table that starts in 8-bit numbers sees its first 16-, 32- and 64-bit number amid
// rows it holds already.
Row randomRow(std::mt19937_64& random, std::size_t width, std::int64_t reach) {
    Row row(width);
    std::uniform_int_distribution<std::int64_t> number(-reach, reach);
    for (std::int64_t& v : row) {
        v = random() % 3 == 0 ? 0 : number(random);
    }
    return row;
}

// The table against a map of (tag, row) to the number each key was given: the same keys
// found again, each new one numbered next (half of them appended unlooked for), every row
// read back as it went in.
TEST(VectorTable, KeepsEveryRowAsTheNumbersWidenFromEightToSixtyFourBits) {
    const std::int64_t reaches[] = {3,
                                    std::numeric_limits<std::int8_t>::max(),
                                    std::numeric_limits<std::int8_t>::max() + 1,
                                    std::numeric_limits<std::int16_t>::max() + 1,
                                    std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1,
                                    std::numeric_limits<std::int64_t>::max()};
    for (const std::size_t width : {std::size_t{1}, std::size_t{5}, std::size_t{16}}) {
        std::mt19937_64 random(20270103 + width);
        VectorTable table(width);
        std::map<std::pair<std::uint32_t, Row>, std::size_t> model;
        std::vector<Row> rows;
        for (const std::int64_t reach : reaches) {
            for (int k = 0; k < 400; ++k) {
                // Rows of earlier, smaller ranges again, some of them ones the table holds.
                const std::int64_t at = reaches[random() % 6];
                Row row = randomRow(random, width, std::min(at, reach));
                if (!rows.empty() && random() % 4 == 0) {
                    row = rows[random() % rows.size()];
                }
                const std::uint32_t tag = static_cast<std::uint32_t>(random() % 3);
                const auto [place, added] = model.try_emplace({tag, row}, model.size());
                if (added && random() % 2 == 0) {
                    table.append(tag, row.data(), table.rowHash(row.data()));
                } else {
                    const auto [number, fresh] = table.insert(tag, row.data());
                    ASSERT_EQ(fresh, added);
                    ASSERT_EQ(number, place->second);
                }
                if (added) {
                    rows.push_back(row);
                }
            }
        }
        ASSERT_EQ(table.size(), model.size());
        Row out(width);
        for (const auto& [key, number] : model) {
            table.rowInto(number, out.data());
            EXPECT_EQ(out, key.second) << number;
            EXPECT_EQ(table.tag(number), key.first) << number;
            EXPECT_EQ(table.rowHash(number), table.rowHash(key.second.data())) << number;
        }
    }
}

// A cleared table, its numbers already wide, takes rows anew from key 0.
TEST(VectorTable, TakesRowsAnewAfterClear) {
    VectorTable table(2);
    const Row wide = {std::numeric_limits<std::int64_t>::min(), 7};
    const Row small = {-1, 1};
    table.insert(0, wide.data());
    table.insert(0, small.data());
    table.clear();
    EXPECT_EQ(table.size(), 0u);
    EXPECT_EQ(table.insert(1, small.data()), std::make_pair(std::size_t{0}, true));
    EXPECT_EQ(table.insert(1, wide.data()), std::make_pair(std::size_t{1}, true));
    EXPECT_EQ(table.insert(1, small.data()), std::make_pair(std::size_t{0}, false));
    Row out(2);
    table.rowInto(1, out.data());
    EXPECT_EQ(out, wide);
}

// Keys retagged, then looked for under their new tags: a retag moves every key's slot, so a
// table that kept the old places would miss them and number them again.
TEST(VectorTable, FindsRetaggedKeysUnderTheirNewTags) {
    for (const bool appended : {false, true}) {
        VectorTable table(3);
        std::vector<Row> rows;
        for (std::int64_t k = 0; k < 200; ++k) {
            rows.push_back({k - 100, 3 * k, k % 7 == 0 ? 200 : -1});
            if (appended) {
                table.append(1, rows.back().data(), table.rowHash(rows.back().data()));
            } else {
                table.insert(1, rows.back().data());
            }
        }
        table.retag([](std::uint32_t tag) { return tag + 40; });
        for (std::size_t k = 0; k < rows.size(); ++k) {
            EXPECT_EQ(table.insert(41, rows[k].data()), std::make_pair(k, false)) << k;
        }
        EXPECT_EQ(table.insert(1, rows[0].data()), std::make_pair(rows.size(), true));
    }
}

}  // namespace
}  // namespace families
