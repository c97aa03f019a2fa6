#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace notation {

// The values of x1 .. x12 at one point.
using Point = std::array<double, 12>;

// The value of a text in the internal notation at a point, with sin and cos standing for
// sh and ch: a sum of terms joined by "+" or "-" (the first may carry a sign too), each term
// a product of function terms such as sin(x1+x2-x3). Nothing for a text outside the
// notation.
std::optional<double> valueAt(std::string_view text, const Point& x);

// A bound on the sum of the magnitudes of the text's terms at the point: the scale of the
// rounding error in valueAt.
std::optional<double> boundAt(std::string_view text, const Point& x);

}  // namespace notation
