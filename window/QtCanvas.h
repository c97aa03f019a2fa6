#pragma once

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QString>

class QPainter;

#include "display/Canvas.h"
#include "pictures/PixelSurface.h"

// The canvas of an image control, drawn straight into a QImage (Format_RGB32) with the
// exact pixel rules of the formula panels, and with single-pixel access for the pictures.
// The image must outlive the canvas.
//
// Coordinates are logical pixels. An image with a device pixel ratio r above 1 holds the
// same picture at r times the resolution: each logical pixel is a block of device pixels
// whose edges are the logical edges times r, rounded half up and measured from the nearer
// edge of the raster, so the picture is mirror-symmetric and a ring comes out equally
// thick on all four sides. Texts are rendered at their pixel size times r. At ratio 1
// every logical pixel is one image pixel.
class QtCanvas : public display::Canvas, public pictures::PixelSurface {
public:
    explicit QtCanvas(QImage& image);

    // display::Canvas. After a text whose cell runs past the right edge, the current
    // position lies somewhere past the right edge on the cell's top row: only the part that
    // can show is measured.
    void setBrushColor(display::Color color) override;
    void setBrushStyle(display::BrushStyle style) override;
    void setPenColor(display::Color color) override;
    void rectangle(int x1, int y1, int x2, int y2) override;
    void textOut(int x, int y, std::string_view text) override;
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;

    // pictures::PixelSurface, in logical pixels: a pixel reads the top-left device pixel of
    // its block and writes the whole block.
    int width() const override;
    int height() const override;
    pictures::Color pixel(int x, int y) const override;
    void setPixel(int x, int y, pictures::Color color) override;

    // The one place where colour values and Qt's pixel format meet.
    static QRgb toQRgb(std::uint32_t color);
    static std::uint32_t fromQRgb(QRgb rgb);

    // Text cells are 13 rows high with the baseline 10 rows below their top.
    static constexpr int kLineHeight = 13;
    static constexpr int kBaseline = 10;

    // The device pixel where the logical column or row `c` begins.
    long long deviceX(long long c) const;
    long long deviceY(long long c) const;

private:
    // Fills the logical pixels from (left, top) to (right, bottom), both included, clipped
    // to the image.
    void fill(long long left, long long top, long long right, long long bottom,
              display::Color color);
    double ratio() const;

    QImage& image_;
    display::Color brushColor_ = display::kWhite;
    display::BrushStyle brushStyle_ = display::BrushStyle::Solid;
    display::Color penColor_ = display::kBlack;
    QPoint position_{0, 0};
};
