#pragma once

#include <string_view>

#include "pictures/PictureData.h"
#include "pictures/PixelSurface.h"

namespace pictures {

// Value c (counted from 1) of a hex row: "$" and the row's characters 2c - 1 and 2c, read
// as an integer text. Characters beyond the end of the row are simply missing.
int channelValue(std::string_view row, int c);

// Paints the start-up picture channel by channel: value c of row k goes to pixel (c, k), so
// column 0 and row 0 stay as they are. The first pass writes blue alone, the later ones
// read each pixel and add red or green. Pixels outside the surface are neither read nor
// written.
void paintStartupPicture(PixelSurface& surface, const StartupPicture& picture);
void paintStartupPicture(PixelSurface& surface);

// Paints the portrait the same way: blue of every pixel first, then green added.
void paintPortrait(PixelSurface& surface, const Portrait& picture);
void paintPortrait(PixelSurface& surface);

}  // namespace pictures
