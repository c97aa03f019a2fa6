#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace formulas {

// A text of at most 15 bytes held in 16, which a Sink copies without a call.
struct ShortText {
    static constexpr std::size_t kBytes = 16;
    char bytes[kBytes] = {};
    std::uint8_t length = 0;

    // Whether text fits: 15 bytes at most.
    static bool fits(std::string_view text) { return text.size() < kBytes; }
    // text where it fits, else none.
    explicit ShortText(std::string_view text = {})
        : length(static_cast<std::uint8_t>(fits(text) ? text.size() : 0)) {
        if (length > 0) {
            std::memcpy(bytes, text.data(), length);
        }
    }
};

}  // namespace formulas
