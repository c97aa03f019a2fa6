/*
 * Counts a decimal number up or down by 1 directly on its digits, with the sign kept apart, so
 * that a step grows or shrinks the magnitude depending on which side of zero the value lies.
 */
#include "engine/SignedDecimal.h"

namespace engine {

SignedDecimal::SignedDecimal(bool negative, std::string_view digits) {
    if (digits.empty()) {
        digits = "1";
    }
    const auto first = digits.find_first_not_of('0');
    magnitude_ = first == std::string_view::npos ? "0" : std::string(digits.substr(first));
    negative_ = negative && !isZero();
}

void SignedDecimal::step(bool down) {
    if (down == negative_ || isZero()) {
        // Moving away from zero, or leaving it.
        if (isZero()) {
            // Zero has no direction of its own, so the step sets the sign: down gives -1, up gives
            // +1.
            negative_ = down;
        }
        increment();
    } else {
        decrement();
        if (isZero()) {
            negative_ = false;
        }
    }
}

void SignedDecimal::increment() {
    for (auto it = magnitude_.rbegin(); it != magnitude_.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    // The digits were all 9 and are now 0: 99 became 00 and turns into 100.
    magnitude_.insert(magnitude_.begin(), '1');
}

void SignedDecimal::decrement() {
    for (auto it = magnitude_.rbegin(); it != magnitude_.rend(); ++it) {
        if (*it != '0') {
            --*it;
            break;
        }
        *it = '9';
    }
    // A borrow from the top digit can leave one zero in front: 100 becomes 099, then 99.
    if (magnitude_.size() > 1 && magnitude_.front() == '0') {
        magnitude_.erase(magnitude_.begin());
    }
}

std::string SignedDecimal::signedText() const {
    return (negative_ ? "-" : "+") + magnitude_;
}

}  // namespace engine
