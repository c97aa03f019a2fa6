#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "pictures/JpegDecoder.h"

// The banner's decoding path on arbitrary bytes: libjpeg's errors come back through our
// error manager as "no picture"; a picture that does come back is whole.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto image = pictures::decodeJpeg(std::span<const unsigned char>(data, size));
    if (image) {
        const std::size_t expected =
            static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height) * 3;
        if (image->width <= 0 || image->height <= 0 || image->rgb.size() != expected) {
            std::abort();
        }
    }
    return 0;
}
