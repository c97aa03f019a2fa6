/*
 * Checks pixel by pixel the two pictures the window carries from its start. The expected colours
 * come from the start-up picture's row sets through startUpPixel() and from the decoded banner
 * JPEG, and countMismatches() holds them against the widget's image. Tests on the WindowTest
 * fixture also grab the shown window, so a picture that is stored right but displayed wrong fails
 * too. The rest covers bannerPicture() with a small size and bad data, and the application's
 * version.
 */
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QImage>
#include <QLineEdit>
#include <QTimer>
#include <optional>
#include <vector>

#include "pictures/Banner.h"
#include "pictures/HexRowPainter.h"
#include "pictures/JpegDecoder.h"
#include "pictures/PictureData.h"
#include "vestrel/Version.h"
#include "window/BannerPicture.h"
#include "window/ImageControl.h"
#include "window/QtCanvas.h"
#include "window/StartUp.h"
#include "window/tests/WindowFixture.h"

namespace {

constexpr pictures::Color White = 0xFFFFFF;

pictures::Color colorAt(const QImage& image, int x, int y) {
    return QtCanvas::fromQRgb(image.pixel(x, y));
}

// Red goes into the low byte and blue into the third, the reverse of Qt's QRgb: rgb(1, 2, 3) gives
// 0x030201. Each part must lie in 0 to 255, or it spills into its neighbours.
pictures::Color rgb(int red, int green, int blue) {
    return static_cast<pictures::Color>(red) | static_cast<pictures::Color>(green) << 8 |
           static_cast<pictures::Color>(blue) << 16;
}

// What pixel (x, y) of the start-up picture shows after the start-up: blue from its blue rows,
// red and green from the other two sets with their roles swapped on even rows, white outside
// the picture.
pictures::Color startUpPixel(const pictures::StartupPicture& picture, int x, int y) {
    // Picture rows count from 1 while the arrays count from 0, hence y - 1 below; this test keeps
    // that index from going negative or past the last row.
    if (x < 1 || y < 1 || y > pictures::kStartupHeight) {
        return White;
    }
    const int blue = pictures::channelValue(picture.blue[y - 1], x);
    const int redOdd = pictures::channelValue(picture.redOddGreenEven[y - 1], x);
    const int greenOdd = pictures::channelValue(picture.greenOddRedEven[y - 1], x);
    // Row 1 takes its red from redOddGreenEven; row 2 takes its green from that same set.
    return y % 2 == 1 ? rgb(redOdd, greenOdd, blue) : rgb(greenOdd, redOdd, blue);
}

// The number of pixels that differ, with the first few reported.
int countMismatches(const QImage& image, int width, int height, auto&& expected) {
    int mismatches = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const pictures::Color got = colorAt(image, x, y);
            const pictures::Color want = expected(x, y);
            // The increment runs for each differing pixel and for no other. The limit of 5 holds
            // back only the reports, so the returned count stays complete.
            if (got != want && mismatches++ < 5) {
                ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << got
                              << " instead of " << want;
            }
        }
    }
    return mismatches;
}

std::vector<unsigned char> bannerBytes() {
    const auto banner = pictures::bannerJpeg();
    return {banner.begin(), banner.end()};
}

}  // namespace

TEST(WindowStartUp, StartupPictureHoldsItsPictureBeforeTheWindowIsShown) {
    const auto form = createMainWindow();
    ASSERT_FALSE(form->isVisible());
    ASSERT_TRUE(form->widgets().startupPicture->hasPicture());
    const QImage& picture = form->widgets().startupPicture->picture();
    ASSERT_EQ(picture.size(), QSize(105, 97));

    const pictures::StartupPicture rows = pictures::startupPicture();
    // The row sets must differ where they swap roles, or a swap would go unseen.
    int swapsSeen = 0;
    for (int y = 1; y <= pictures::kStartupHeight; ++y) {
        for (int x = 1; x < 105; ++x) {
            swapsSeen += pictures::channelValue(rows.redOddGreenEven[y - 1], x) !=
                         pictures::channelValue(rows.greenOddRedEven[y - 1], x);
        }
    }
    ASSERT_GT(swapsSeen, 1000);

    EXPECT_EQ(countMismatches(picture, 105, 97,
                              [&rows](int x, int y) { return startUpPixel(rows, x, y); }),
              0);
    // These rows are given as plain numbers because startUpPixel() relies on kStartupHeight: were
    // that too large, the comparison above could agree with a wrong picture.
    for (int y : {0, 90, 96}) {
        EXPECT_EQ(colorAt(picture, 52, y), White) << y;
    }
    EXPECT_EQ(colorAt(picture, 0, 45), White);
}

TEST_F(WindowTest, TheWindowShowsTheStartUpPicture) {
    // QImage equality also compares the pixel format, so the grab is brought to RGB32 before it is
    // compared.
    const QImage shown = form->grab(form->widgets().startupPicture->geometry())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, form->widgets().startupPicture->picture());
}

TEST_F(WindowTest, BannerCarriesTheDecodedJpegFromTheStart) {
    EXPECT_FALSE(form->widgets().banner->isVisible());
    ASSERT_TRUE(form->widgets().banner->hasPicture());
    const std::optional<pictures::RgbImage> banner = pictures::decodeJpeg(pictures::bannerJpeg());
    ASSERT_TRUE(banner.has_value());
    ASSERT_EQ(banner->width, 105);
    ASSERT_EQ(banner->height, 120);

    const QImage& picture = form->widgets().banner->picture();
    ASSERT_EQ(picture.size(), QSize(105, 121));
    const pictures::Color face = QtCanvas::fromQRgb(form->palette().color(QPalette::Window).rgb());
    // The picture is one row taller than the 120 rows of the JPEG, and that last row must show the
    // window's colour. Were this colour white, an unpainted white row would pass unnoticed.
    ASSERT_NE(face, White);
    EXPECT_EQ(countMismatches(picture, 105, 121,
                              [&](int x, int y) { return y < 120 ? banner->pixel(x, y) : face; }),
              0);

    // Once shown, the window shows exactly that picture.
    clock->set("01.07.2010");
    tickPromotionTimer(*form);
    ASSERT_TRUE(form->widgets().banner->isVisible());
    const QImage shown = form->grab(form->widgets().banner->geometry())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, picture);
}

// A size smaller than the banner must cut it, not scale it: pixel (x, y) of the 40 × 30 result
// equals pixel (x, y) of the full picture.
TEST(BannerPicture, IsCutToItsSizeAndAbsentWhenTheDataDoesNotDecode) {
    const std::optional<pictures::RgbImage> banner = pictures::decodeJpeg(pictures::bannerJpeg());
    ASSERT_TRUE(banner.has_value());
    const QImage small = bannerPicture(pictures::bannerJpeg(), QSize(40, 30), Qt::black);
    ASSERT_EQ(small.size(), QSize(40, 30));
    EXPECT_EQ(countMismatches(small, 40, 30, [&](int x, int y) { return banner->pixel(x, y); }), 0);

    std::vector<unsigned char> truncated = bannerBytes();
    // Half the data still begins like a proper JPEG, so a lenient decoder could return a partly
    // filled picture; a null image is required instead.
    truncated.resize(truncated.size() / 2);
    const std::vector<unsigned char> notJpeg(200, 0x42);
    for (const std::vector<unsigned char>& data :
         {truncated, notJpeg, std::vector<unsigned char>{}}) {
        EXPECT_TRUE(bannerPicture(data, QSize(105, 121), Qt::gray).isNull()) << data.size();
    }
}

// The second check catches an empty VESTREL_VERSION, with which the first would still pass.
TEST_F(WindowTest, ApplicationCarriesTheProgramsVersion) {
    EXPECT_EQ(QCoreApplication::applicationVersion(), QStringLiteral(VESTREL_VERSION));
    EXPECT_FALSE(QCoreApplication::applicationVersion().isEmpty());
}
