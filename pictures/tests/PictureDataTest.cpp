/*
 * Checks the compiled rows for the shape that the painters count on: the number of rows at compile
 * time, the length and digits of each row at run time.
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
        // Two characters a value: 210 for 105 values, 102 for 51. channelValue accepts a shorter
        // row without complaint, so a lost digit would show up here.
        EXPECT_EQ(rows[k].size(), static_cast<std::size_t>(2 * width));
        EXPECT_TRUE(isUpperHex(rows[k]));
    }
}

TEST(PictureData, StartupRowSetsHold89RowsOf105UpperCaseHexValues) {
    const StartupPicture picture = startupPicture();
    // The extent belongs to the span's type, so a wrong row count stops the build.
    static_assert(StartupRows::extent == 89);
    expectRowSetShape(picture.s1, 105, "S1");
    expectRowSetShape(picture.s2, 105, "S2");
    expectRowSetShape(picture.s3, 105, "S3");
}

TEST(PictureData, PortraitRowSetsHold75RowsOf51UpperCaseHexValues) {
    const Portrait picture = portrait();
    static_assert(PortraitRows::extent == 75);
    expectRowSetShape(picture.p1, 51, "P1");
    expectRowSetShape(picture.p2, 51, "P2");
}

}  // namespace
}  // namespace pictures
