/*
 * Evaluates a formula text at a point with a small recursive descent reader: a sum reads terms, a
 * term reads function arguments, and all three advance one shared position. A failure at any level
 * ends the whole reading with no value.
 */
#include "fuzz/NotationValue.h"

#include <cmath>
#include <cstddef>

namespace notation {

namespace {

class Reader {
public:
    // With bound set, every sign counts as "+" and every function as ch of the sum of the
    // magnitudes: a bound on the magnitude of every term.
    Reader(std::string_view text, const Point& x, bool bound) : text_(text), x_(x), bound_(bound) {}

    // The position is not reset, so a Reader serves one call. The text must be used up: an empty
    // text, a trailing sign or a stray ")" gives nothing.
    std::optional<double> sum() {
        double total = 0;
        char sign = '+';
        if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) {
            sign = text_[at_++];
        }
        for (;;) {
            const std::optional<double> t = term();
            if (!t) {
                return std::nullopt;
            }
            total += sign == '+' || bound_ ? *t : -*t;
            if (at_ == text_.size()) {
                return total;
            }
            sign = text_[at_++];
            if (sign != '+' && sign != '-') {
                return std::nullopt;
            }
        }
    }

private:
    // One or more function terms written one after the other.
    std::optional<double> term() {
        double product = 1;
        int factors = 0;
        // The position never passes the end of the text, which substr needs in order not to throw;
        // at the end it yields an empty piece and the loop stops.
        while (text_.substr(at_, 4) == "sin(" || text_.substr(at_, 4) == "cos(") {
            const bool sine = text_[at_] == 's';
            at_ += 4;
            const std::optional<double> a = argument();
            if (!a || at_ >= text_.size() || text_[at_] != ')') {
                return std::nullopt;
            }
            ++at_;
            // cosh is at least as large as |sinh| and grows with the magnitude of its argument.
            // With x1 = x2 = 1, sin(x1-x2) is 0 but its bound is cosh(2), about 3.76.
            product *= bound_ ? std::cosh(*a) : sine ? std::sinh(*a) : std::cosh(*a);
            ++factors;
        }
        return factors > 0 ? std::optional<double>(product) : std::nullopt;
    }

    // x1+x2-x3: variables with a sign between them and none before the first.
    std::optional<double> argument() {
        double total = 0;
        char sign = '+';
        for (;;) {
            if (at_ >= text_.size() || text_[at_] != 'x') {
                return std::nullopt;
            }
            ++at_;
            int index = 0, digits = 0;
            // Two digits at most: "x123" reads as x12, and term() then fails on the "3" where it
            // needs ")".
            while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9' && digits < 2) {
                index = index * 10 + (text_[at_++] - '0');
                ++digits;
            }
            if (index < 1 || index > static_cast<int>(x_.size())) {
                return std::nullopt;
            }
            const double v = x_[static_cast<std::size_t>(index - 1)];
            total += bound_ ? std::fabs(v) : sign == '+' ? v : -v;
            if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) {
                sign = text_[at_++];
            } else {
                return total;
            }
        }
    }

    std::string_view text_;
    const Point& x_;
    bool bound_;
    std::size_t at_ = 0;
};

}  // namespace

std::optional<double> valueAt(std::string_view text, const Point& x) {
    return Reader(text, x, false).sum();
}

// Accepts the same texts as valueAt, because the flag changes only the arithmetic.
std::optional<double> boundAt(std::string_view text, const Point& x) {
    return Reader(text, x, true).sum();
}

}  // namespace notation
