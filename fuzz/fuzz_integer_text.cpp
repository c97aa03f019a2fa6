#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/IntegerText.h"
#include "testsupport/PlainIntegerText.h"

// The engine's reading of a number field against the plain one, on any bytes: spaces,
// signs, hex prefixes, the cut-offs and the sign dropped when reading stops early must all
// come out the same. The value also stays within 32 bits of magnitude.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const long long value = engine::readIntegerText(text);
    if (value != plain::integerText(text)) {
        std::abort();
    }
    if (value > 0xFFFFFFFFLL || value < -0xFFFFFFFFLL) {
        std::abort();
    }
    return 0;
}
