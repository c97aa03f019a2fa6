#pragma once

#include <string>
#include <string_view>

namespace engine {

// A coefficient of the power form, held as decimal digits so that any run of digits a
// text carries can be counted up or down without overflow.
class SignedDecimal {
public:
    // digits: decimal digits, possibly with leading zeros; empty means 1.
    SignedDecimal(bool negative, std::string_view digits);

    void step(bool down);  // subtracts 1 when down, else adds 1

    bool isZero() const { return magnitude_ == "0"; }

    // "+v" for v > 0, "-v" for v < 0, and "+0" for zero, so that the term keeps a sign.
    std::string signedText() const;

private:
    void increment();
    void decrement();  // magnitude must be > 0

    bool negative_ = false;
    std::string magnitude_;  // no leading zeros; "0" for zero
};

}  // namespace engine
