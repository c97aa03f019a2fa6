/*
 * Feeds decodeJpeg the banner, whole, cut or damaged, as well as foreign data, and checks that it
 * gives a complete picture or none and stays silent on stderr. A walk over the marker segments
 * finds the header fields, both to check the banner's format and to choose the bytes to damage.
 * The random generators have fixed seeds, so a failing round can be repeated.
 */
#include "pictures/JpegDecoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "pictures/Banner.h"

namespace pictures {
namespace {

// Returns a fresh copy, so a test can cut or overwrite bytes without touching the banner itself.
std::vector<unsigned char> bannerBytes() {
    const auto banner = bannerJpeg();
    return {banner.begin(), banner.end()};
}

struct Rgb {
    int red;
    int green;
    int blue;
};

// Undoes the packing of RgbImage::pixel. Blue needs no mask because nothing is stored above it.
Rgb at(const RgbImage& image, int x, int y) {
    const Color c = image.pixel(x, y);
    return {static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
            static_cast<int>(c >> 16)};
}

// The offset of the first marker 0xFF, code after the start of the file, or 0.
std::size_t findMarker(const std::vector<unsigned char>& jpeg, unsigned char code) {
    // Starts behind the two-byte start marker, so 0 can never be a real hit. Four bytes must be
    // left: the marker and the segment length.
    for (std::size_t i = 2; i + 3 < jpeg.size();) {
        if (jpeg[i] != 0xFF) {
            return 0;
        }
        if (jpeg[i + 1] == code) {
            return i;
        }
        // The length counts its own two bytes but not the marker, hence the extra 2: a segment at
        // offset 2 with length 16 is followed by the next one at 20.
        i += 2 + (jpeg[i + 2] << 8 | jpeg[i + 3]);
    }
    return 0;
}

TEST(Banner, IsABaselineJfifPictureWithLuminanceSampledTwoByTwo) {
    const std::vector<unsigned char> jpeg = bannerBytes();
    ASSERT_GT(jpeg.size(), 20u);
    EXPECT_EQ(jpeg[0], 0xFF);
    EXPECT_EQ(jpeg[1], 0xD8);
    const std::size_t app0 = findMarker(jpeg, 0xE0);
    ASSERT_NE(app0, 0u);
    // The text starts after the marker and the length. Its closing zero is compared too, which is
    // why the expected string has an explicit length of 5.
    EXPECT_EQ(std::string(jpeg.begin() + app0 + 4, jpeg.begin() + app0 + 9),
              std::string("JFIF\0", 5));
    EXPECT_EQ(jpeg[app0 + 9], 1);  // version 1.01
    EXPECT_EQ(jpeg[app0 + 10], 1);
    EXPECT_EQ(jpeg[app0 + 11], 1);  // dots per inch
    EXPECT_EQ(jpeg[app0 + 12] << 8 | jpeg[app0 + 13], 96);
    EXPECT_EQ(jpeg[app0 + 14] << 8 | jpeg[app0 + 15], 96);

    const std::size_t sof = findMarker(jpeg, 0xC0);  // baseline sequential
    ASSERT_NE(sof, 0u);
    EXPECT_EQ(jpeg[sof + 4], 8);  // bits per sample
    // The frame header stores the height before the width, high byte first.
    EXPECT_EQ(jpeg[sof + 5] << 8 | jpeg[sof + 6], 120);
    EXPECT_EQ(jpeg[sof + 7] << 8 | jpeg[sof + 8], 105);
    ASSERT_EQ(jpeg[sof + 9], 3);
    // Each component takes three bytes: its number, its sampling factors and its quantisation
    // table. The factors are therefore 3 bytes apart, and 0x22 means two across and two down.
    EXPECT_EQ(jpeg[sof + 11], 0x22);
    EXPECT_EQ(jpeg[sof + 14], 0x11);
    EXPECT_EQ(jpeg[sof + 17], 0x11);
}

TEST(JpegDecoder, DecodesTheBannerTo105By120WithItsColoursAndPrintsNothing) {
    testing::internal::CaptureStderr();
    const std::optional<RgbImage> image = decodeJpeg(bannerJpeg());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, 105);
    EXPECT_EQ(image->height, 120);
    EXPECT_EQ(image->rgb.size(), 105u * 120u * 3u);

    // The dark title bar, the sky, the white page under the picture, the light band with
    // the dark web address.
    const Rgb bar = at(*image, 50, 2);
    // The colours are checked by bounds, since JPEG is lossy and decoders may round differently.
    EXPECT_LT(bar.red, 60);
    EXPECT_GT(bar.blue, 70);
    const Rgb sky = at(*image, 45, 13);
    EXPECT_GT(sky.blue, 180);
    EXPECT_GT(sky.blue, sky.red + 80);
    const Rgb page = at(*image, 2, 70);
    EXPECT_GT(page.red + page.green + page.blue, 3 * 235);
    const Rgb band = at(*image, 2, 115);
    EXPECT_GT(band.red + band.green + band.blue, 3 * 220);
    // Starts at the largest possible sum, 765, and sinks to the darkest pixel of rows 97 to 109.
    // That pixel must be below 330, an average of 110 a channel.
    int darkestAddressPixel = 255 * 3;
    for (int y = 97; y < 110; ++y) {
        for (int x = 0; x < 105; ++x) {
            const Rgb p = at(*image, x, y);
            darkestAddressPixel = std::min(darkestAddressPixel, p.red + p.green + p.blue);
        }
    }
    EXPECT_LT(darkestAddressPixel, 3 * 110);
}

// Decodes damaged data and expects no picture and no word on stderr.
void expectNoPicture(const std::vector<unsigned char>& data, const std::string& what) {
    // Googletest allows one stderr capture at a time, so it is closed right after decoding, before
    // any check.
    testing::internal::CaptureStderr();
    const std::optional<RgbImage> image = decodeJpeg(data);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << what;
    EXPECT_FALSE(image.has_value()) << what;
}

TEST(JpegDecoder, GivesNoPictureForTheBannerCutAtAnyLength) {
    const std::vector<unsigned char> banner = bannerBytes();
    for (std::size_t length = 0; length < banner.size(); ++length) {
        // Every length in the headers and near the end, every seventh one in between.
        if (length > 700 && length + 40 < banner.size() && length % 7 != 0) {
            continue;
        }
        // Even a cut of one byte must be refused: libjpeg only warns when the data ends early, and
        // the decoder's onMessage turns that warning into a failure.
        expectNoPicture({banner.begin(), banner.begin() + static_cast<long>(length)},
                        "cut to " + std::to_string(length) + " bytes");
    }
}

TEST(JpegDecoder, GivesNoPictureForEmptyOrForeignData) {
    expectNoPicture({}, "empty");
    expectNoPicture({0xFF, 0xD8}, "start marker alone");
    expectNoPicture({0xFF, 0xD8, 0xFF, 0xD9}, "start and end markers");
    const std::string text = "GIF89a is not what this is";
    expectNoPicture({text.begin(), text.end()}, "text");
    std::mt19937 random(7);
    std::vector<unsigned char> noise(4096);
    for (unsigned char& b : noise) {
        b = static_cast<unsigned char>(random());
    }
    expectNoPicture(noise, "noise");
    // With a start marker in front, the noise passes libjpeg's first check and has to be refused
    // further on.
    noise[0] = 0xFF;
    noise[1] = 0xD8;
    expectNoPicture(noise, "noise after a start marker");
}

TEST(JpegDecoder, GivesNoPictureForDamagedHeaders) {
    const std::vector<unsigned char> banner = bannerBytes();
    const std::size_t sof = findMarker(banner, 0xC0);
    const std::size_t dht = findMarker(banner, 0xC4);
    const std::size_t sos = findMarker(banner, 0xDA);
    ASSERT_NE(sof, 0u);
    ASSERT_NE(dht, 0u);
    ASSERT_NE(sos, 0u);
    struct Damage {
        const char* what;
        std::size_t offset;
        unsigned char value;
    };
    // Each entry overwrites one header byte, at an offset counted from the 0xFF of its marker;
    // entries are tried one at a time on a fresh copy.
    const Damage damages[] = {
        {"start marker", 1, 0x00},
        {"frame marker", sof + 1, 0xC3},  // lossless: not supported
        {"bits per sample", sof + 4, 7},
        {"height 0", sof + 5, 0x00},
        {"no components", sof + 9, 0},
        {"sampling factor 0", sof + 11, 0x00},
        {"quantisation table 9", sof + 12, 9},
        {"huffman table class", dht + 4, 0x35},
        {"scan marker", sos + 1, 0x00},
        {"scan components", sos + 4, 7},
    };
    for (const Damage& damage : damages) {
        std::vector<unsigned char> data = banner;
        data[damage.offset] = damage.value;
        // The height 120 is stored as 0x00 0x78, so clearing the high byte changes nothing; the
        // low byte has to be cleared as well.
        if (damage.offset == sof + 5) {
            data[sof + 6] = 0x00;
        }
        expectNoPicture(data, damage.what);
    }
    // A header that claims a huge picture is refused before anything is allocated.
    std::vector<unsigned char> huge = banner;
    // Both sides become 0xFFF0 = 65520, which makes 4292870400 pixels against the 16777216 that
    // decodeInto allows.
    huge[sof + 5] = huge[sof + 7] = 0xFF;
    huge[sof + 6] = huge[sof + 8] = 0xF0;
    expectNoPicture(huge, "65520 x 65520");
}

TEST(JpegDecoder, SurvivesRandomlyDamagedBytes) {
    const std::vector<unsigned char> banner = bannerBytes();
    std::mt19937 random(2024);
    int refused = 0;
    for (int round = 0; round < 400; ++round) {
        std::vector<unsigned char> data = banner;
        // Damages 1 to 8 bytes, depending on the round. A draw may hit the same byte twice or
        // write the value it already has, so a round can leave the picture intact.
        for (int n = 0; n < 1 + round % 8; ++n) {
            data[random() % data.size()] = static_cast<unsigned char>(random());
        }
        testing::internal::CaptureStderr();
        const std::optional<RgbImage> image = decodeJpeg(data);
        ASSERT_EQ(testing::internal::GetCapturedStderr(), "") << "round " << round;
        if (!image) {
            ++refused;
            continue;
        }
        // Damage that libjpeg cannot see still gives a whole picture.
        ASSERT_EQ(image->rgb.size(), static_cast<std::size_t>(image->width) *
                                         static_cast<std::size_t>(image->height) * 3);
    }
    // Guards the test itself: if no round were refused, the damage would not have reached the
    // error paths.
    EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace pictures
