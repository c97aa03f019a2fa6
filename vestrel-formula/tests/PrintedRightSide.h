#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "families/Identity.h"

namespace tools::testing {

// A right side as vestrel-formula prints it in the text form (1/8 (ch(4x)-4ch(2x)+3),
// (th(x1)+th(x2))/(1+th(x1)th(x2)), sin(x) (4cos^3(x)-1)) read back into a families
// description: every product multiplied out into terms, each a rational coefficient with
// powers of variables and factors, and a division by a sum kept as the quotient's `over`.
// Sums, products (a space, "*" or nothing between factors, "/" dividing), parentheses to
// kMaxDepth, sh ch th cth sin cos tg ctg with a power from 1 to kMaxExponent, numbers of any
// length, x and x1 … x64.
struct PrintedRightSide {
    static constexpr int kMaxDepth = 64;
    static constexpr int kMaxVariable = 64;
    static constexpr int kMaxExponent = 255;

    // The description of text, or nullopt with problem set to what is wrong and where.
    static std::optional<PrintedRightSide> read(std::string_view text, std::string& problem);

    std::shared_ptr<const families::Sum> sum;
    std::shared_ptr<const families::Sum> over;  // null: none
};

// The identity with the right side read from text in place of its own (denominator 1, no
// common factor: the text's frame is multiplied into its terms); nullopt with problem set
// where the text cannot be read.
std::optional<families::Identity> withPrintedRightSide(const families::Identity& identity,
                                                       std::string_view text, std::string& problem);

}  // namespace tools::testing
