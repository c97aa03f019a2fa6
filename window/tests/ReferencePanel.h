#pragma once

#include <QImage>
#include <string>
#include <string_view>

// A formula panel's picture worked out from the layout's numbers alone: the white field in
// its frame, each text at its layout position in the panel face, and each fraction bar as
// a run of black pixels on the bar row.
class ReferencePanel {
public:
    // The panel right after the start-up: white, with the black ring one pixel in.
    static QImage blank();
    // A product at a scroll position: the fraction at positions 0 and 1 unless the
    // coefficient is 1, and position - 2 leading characters of the sum hidden.
    static QImage product(int position, const std::string& coefficient, const std::string& sum);
    // A th (th = true) or cth quotient moved left by offset pixels, its bar reckoned for n.
    static QImage quotient(int offset, const std::string& numerator, const std::string& denominator,
                           long long n, bool th);
    // A power: the fraction unless the coefficient is 1.
    static QImage power(const std::string& coefficient, const std::string& sum);

private:
    ReferencePanel();
    void text(long long x, int y, std::string_view text);
    // From column `from` to column `to` on the bar row, `to` excluded, in either direction.
    void bar(long long from, long long to);
    void fraction(const std::string& coefficient, std::string_view sum);
    QImage framed();

    QImage image_;
};
