#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/IntegerText.h"

// Properties: the value always fits in 32 bits of magnitude, and a plain decimal number of
// up to nine digits reads as itself.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const long long value = engine::readIntegerText(text);
    if (value > 0xFFFFFFFFLL || value < -0xFFFFFFFFLL) {
        std::abort();
    }
    if (!text.empty() && text.size() <= 9 &&
        text.find_first_not_of("0123456789") == std::string::npos && value != std::stoll(text)) {
        std::abort();
    }
    return 0;
}
