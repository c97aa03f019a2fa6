#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <span>

// The picture of the banner's image control: the decoded JPEG unscaled at the top-left
// corner, whatever it leaves uncovered in the background colour. A null image when the
// data does not decode.
QImage bannerPicture(std::span<const unsigned char> jpeg, QSize size, QColor background);
