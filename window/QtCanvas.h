#pragma once

#include <QFont>
#include <QImage>
#include <QPoint>

#include "display/Canvas.h"
#include "pictures/PixelSurface.h"

// The canvas of an image control, drawn straight into a QImage (Format_RGB32) with the
// exact pixel rules of the formula panels, and with single-pixel access for the pictures.
// The image must outlive the canvas.
class QtCanvas : public display::Canvas, public pictures::PixelSurface {
public:
    explicit QtCanvas(QImage& image);

    // display::Canvas
    void setBrushColor(display::Color color) override;
    void setBrushStyle(display::BrushStyle style) override;
    void setPenColor(display::Color color) override;
    void rectangle(int x1, int y1, int x2, int y2) override;
    void textOut(int x, int y, std::string_view text) override;
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;

    // pictures::PixelSurface
    int width() const override;
    int height() const override;
    pictures::Color pixel(int x, int y) const override;
    void setPixel(int x, int y, pictures::Color color) override;

    // The one place where colour values and Qt's pixel format meet.
    static QRgb toQRgb(std::uint32_t color);
    static std::uint32_t fromQRgb(QRgb rgb);

    // The face used for "MS Sans Serif", 8 points: 11-pixel sans-serif with Cyrillic.
    static QFont panelFont();

private:
    // Fills the pixels from (left, top) to (right, bottom), both included, clipped to the
    // image.
    void fill(long long left, long long top, long long right, long long bottom,
              display::Color color);

    QImage& image_;
    display::Color brushColor_ = display::kWhite;
    display::BrushStyle brushStyle_ = display::BrushStyle::Solid;
    display::Color penColor_ = display::kBlack;
    QPoint position_{0, 0};
};
