/*
 * Checks the shape of the compiled row sets: the number of rows at compile time, their length and
 * digits at run time. The painter reads a short or malformed row without complaint, so such a
 * defect would otherwise only change colours.
 */
#include "pictures/PictureData.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>

namespace pictures {
namespace {

bool isUpperHex(std::string_view row) {
    return row.find_first_not_of("0123456789ABCDEF") == std::string_view::npos;
}

void expectRowSetShape(std::span<const std::string_view> rows, int width, const char* name) {
    for (std::size_t k = 0; k < rows.size(); ++k) {
        SCOPED_TRACE(std::string(name) + " row " + std::to_string(k + 1));
        // Two characters per value, so 210 for a start-up row and 102 for a portrait row. This
        // also catches an empty row, which isUpperHex accepts.
        EXPECT_EQ(rows[k].size(), static_cast<std::size_t>(2 * width));
        EXPECT_TRUE(isUpperHex(rows[k]));
    }
}

TEST(PictureData, StartupRowSetsHold89RowsOf105UpperCaseHexValues) {
    const StartupPicture picture = startupPicture();
    static_assert(StartupRows::extent == 89);
    expectRowSetShape(picture.blue, 105, "blue");
    expectRowSetShape(picture.redOddGreenEven, 105, "red-odd-green-even");
    expectRowSetShape(picture.greenOddRedEven, 105, "green-odd-red-even");
}

TEST(PictureData, PortraitRowSetsHold75RowsOf51UpperCaseHexValues) {
    const Portrait picture = portrait();
    static_assert(PortraitRows::extent == 75);
    expectRowSetShape(picture.blue, 51, "blue");
    expectRowSetShape(picture.green, 51, "green");
}

}  // namespace
}  // namespace pictures
