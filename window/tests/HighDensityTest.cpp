/*
 * Renders an ImageControl into images with higher device pixel ratios and checks that its picture
 * is enlarged without smoothing. Checkerboard supplies the widget and a picture whose neighbouring
 * pixels have opposite colours, and render() returns the device pixels. Whole ratios are compared
 * with the picture pixel by pixel; at 1.5 the test asks only for pure black and white in rough
 * balance.
 */
#include <gtest/gtest.h>
#include <QImage>
#include <QWidget>
#include <cmath>

#include "window/ImageControl.h"

namespace {

constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kWhite = 0xFFFFFFFF;

// An image control at an odd place in its parent, its picture a one-pixel checkerboard:
// any smoothing of the picture shows up as grey.
struct Checkerboard {
    static constexpr QRect kBounds{3, 5, 17, 11};

    // Declared before control, so it exists when the control is made; being its parent, it also
    // deletes it.
    QWidget parent;
    ImageControl* control;

    Checkerboard() : control(new ImageControl(&parent)) {
        parent.resize(40, 30);
        // Comes before the picture is filled, because the picture is expected to have the size of
        // these bounds.
        control->setGeometry(kBounds);
        QImage& image = control->picture();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                image.setPixel(x, y, (x + y) % 2 == 0 ? kBlack : kWhite);
            }
        }
    }

    QImage render(qreal ratio) {
        QImage target(std::lround(parent.width() * ratio), std::lround(parent.height() * ratio),
                      QImage::Format_RGB32);
        // Lets the painter map the 40 by 30 logical pixels onto the whole target, which is 60 by
        // 45 at 1.5. Red is neither of the picture's colours, so a spot left red cannot pass.
        target.setDevicePixelRatio(ratio);
        target.fill(Qt::red);
        parent.render(&target);
        return target;
    }
};

TEST(HighDensityTest, WholeFactorsRepeatEveryPicturePixelUnblended) {
    for (const int ratio : {2, 3}) {
        Checkerboard board;
        const QImage target = board.render(ratio);
        const QImage& source = board.control->picture();
        ASSERT_EQ(source.size(), Checkerboard::kBounds.size()) << "ratio " << ratio;
        const QRect bounds = Checkerboard::kBounds;
        int wrong = 0;
        for (int y = bounds.top() * ratio; y < (bounds.bottom() + 1) * ratio; ++y) {
            for (int x = bounds.left() * ratio; x < (bounds.right() + 1) * ratio; ++x) {
                // Integer division leads a device pixel back to its logical one: at ratio 2,
                // columns 6 and 7 both give 3, the picture's column 0.
                const QRgb expected =
                    source.pixel(x / ratio - bounds.left(), y / ratio - bounds.top());
                // Counts every wrong pixel but reports only the first five.
                if (target.pixel(x, y) != expected && wrong++ < 5) {
                    ADD_FAILURE() << "ratio " << ratio << ", device pixel (" << x << ", " << y
                                  << "): " << std::hex << target.pixel(x, y) << " instead of "
                                  << expected;
                }
            }
        }
        EXPECT_EQ(wrong, 0) << "ratio " << ratio;
    }
}

// A fractional factor cannot repeat every pixel equally often, but it must still not blend
// neighbouring pixels.
TEST(HighDensityTest, FractionalFactorShowsOnlyPictureColours) {
    constexpr qreal ratio = 1.5;
    Checkerboard board;
    const QImage target = board.render(ratio);
    const QRect bounds = Checkerboard::kBounds;
    // Device pixels shared with the parent at the edges are left out: left is ceil(4.5) = 5 and
    // right is floor(30) = 30. With rows 8 to 23 this makes 400 pixels, so each colour needs more
    // than 133.
    const int left = static_cast<int>(std::ceil(bounds.left() * ratio));
    const int top = static_cast<int>(std::ceil(bounds.top() * ratio));
    const int right = static_cast<int>(std::floor((bounds.right() + 1) * ratio));
    const int bottom = static_cast<int>(std::floor((bounds.bottom() + 1) * ratio));
    int black = 0;
    int white = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const QRgb pixel = target.pixel(x, y);
            black += pixel == kBlack;
            white += pixel == kWhite;
            ASSERT_TRUE(pixel == kBlack || pixel == kWhite)
                << "device pixel (" << x << ", " << y << "): " << std::hex << pixel;
        }
    }
    // Every picture pixel covers at least one device pixel, so both colours show in rough
    // balance.
    EXPECT_GT(black, (right - left) * (bottom - top) / 3);
    EXPECT_GT(white, (right - left) * (bottom - top) / 3);
}

}  // namespace
