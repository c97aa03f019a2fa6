#pragma once

#include <optional>
#include <span>

#include "pictures/RgbImage.h"

namespace pictures {

// Decodes a JPEG file held in memory with libjpeg. Data that libjpeg rejects or only
// warns about (a truncated file, a damaged segment), and pictures of more than 16 million
// pixels, give no picture. Nothing is printed and the process keeps running.
std::optional<RgbImage> decodeJpeg(std::span<const unsigned char> data);

}  // namespace pictures
