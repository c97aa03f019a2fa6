#pragma once

#include <span>

namespace pictures {

// The banner that the window shows in its banner control: a 105 x 120 baseline JFIF picture of the
// maker's web page with its web address beneath (pictures/art/banner.jpg, compiled in).
std::span<const unsigned char> bannerJpeg();

}  // namespace pictures
