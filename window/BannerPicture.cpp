/*
 * Decodes a JPEG and copies it unscaled into the top left corner of a picture of the given size,
 * cropping what does not fit and leaving the background elsewhere; a failed decode gives a null
 * QImage.
 */
#include "window/BannerPicture.h"

#include <QRgb>
#include <algorithm>
#include <optional>

#include "pictures/JpegDecoder.h"
#include "pictures/RgbImage.h"

QImage bannerPicture(std::span<const unsigned char> jpeg, QSize size, QColor background) {
    const std::optional<pictures::RgbImage> decoded = pictures::decodeJpeg(jpeg);
    if (!decoded) {
        return {};
    }
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(background);
    const int width = std::min(decoded->width, picture.width());
    const int height = std::min(decoded->height, picture.height());
    for (int y = 0; y < height; ++y) {
        const unsigned char* source = decoded->rgb.data() + y * decoded->bytesPerLine();
        // Format_RGB32 keeps each pixel in 32 bits, which is what lets a line be written as QRgb
        // values.
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x, source += 3) {
            line[x] = qRgb(source[0], source[1], source[2]);
        }
    }
    return picture;
}
