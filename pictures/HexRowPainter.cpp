#include "pictures/HexRowPainter.h"

#include <cstddef>

#include "engine/IntegerText.h"

namespace pictures {

namespace {

constexpr Color kRed = 1;
constexpr Color kGreen = 256;
constexpr Color kBlue = 65536;

// The first pass: every pixel of row k becomes the blue of its value.
void writeBlueRow(PixelSurface& surface, std::string_view row, int k, int width) {
    for (int c = 1; c <= width; ++c) {
        if (surface.contains(c, k)) {
            surface.setPixel(c, k, static_cast<Color>(channelValue(row, c)) * kBlue);
        }
    }
}

// A later pass: each value is added into a channel that is still 0.
void addRow(PixelSurface& surface, std::string_view row, int k, int width, Color channel) {
    for (int c = 1; c <= width; ++c) {
        if (surface.contains(c, k)) {
            const Color value = static_cast<Color>(channelValue(row, c)) * channel;
            surface.setPixel(c, k, surface.pixel(c, k) + value);
        }
    }
}

// Adds a start-up row set: odd rows as oddChannel, even rows as evenChannel, taking the
// row pairs from the outside in (1 and 89, 3 and 87, ..., then 45, then 2 and 88, ...).
void addStartupRows(PixelSurface& surface, StartupRows rows, Color oddChannel, Color evenChannel) {
    constexpr int last = kStartupHeight + 1;
    constexpr int middle = last / 2;
    for (int k = 1; k < middle; k += 2) {
        addRow(surface, rows[k - 1], k, kStartupWidth, oddChannel);
        addRow(surface, rows[last - k - 1], last - k, kStartupWidth, oddChannel);
    }
    addRow(surface, rows[middle - 1], middle, kStartupWidth, oddChannel);
    for (int k = 2; k < middle; k += 2) {
        addRow(surface, rows[k - 1], k, kStartupWidth, evenChannel);
        addRow(surface, rows[last - k - 1], last - k, kStartupWidth, evenChannel);
    }
}

}  // namespace

int channelValue(std::string_view row, int c) {
    // "$" plus two characters stays inside a small-string buffer; build it without a string.
    char text[3] = {'$', '\0', '\0'};
    std::size_t length = 1;
    for (std::size_t i = 2 * static_cast<std::size_t>(c) - 2; i < row.size() && length < 3; ++i) {
        text[length++] = row[i];
    }
    return static_cast<int>(engine::readIntegerText(std::string_view(text, length)));
}

void paintStartupPicture(PixelSurface& surface, const StartupPicture& picture) {
    for (int k = 1; k <= kStartupHeight; ++k) {
        writeBlueRow(surface, picture.blue[k - 1], k, kStartupWidth);
    }
    addStartupRows(surface, picture.redOddGreenEven, kRed, kGreen);
    addStartupRows(surface, picture.greenOddRedEven, kGreen, kRed);
}

void paintStartupPicture(PixelSurface& surface) {
    paintStartupPicture(surface, startupPicture());
}

void paintPortrait(PixelSurface& surface, const Portrait& picture) {
    for (int k = 1; k <= kPortraitHeight; ++k) {
        writeBlueRow(surface, picture.blue[k - 1], k, kPortraitWidth);
    }
    for (int k = 1; k <= kPortraitHeight; ++k) {
        addRow(surface, picture.green[k - 1], k, kPortraitWidth, kGreen);
    }
}

void paintPortrait(PixelSurface& surface) {
    paintPortrait(surface, portrait());
}

}  // namespace pictures
