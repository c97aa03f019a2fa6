#include "pictures/JpegDecoder.h"

#include <csetjmp>
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

namespace pictures {

namespace {

constexpr unsigned long long kMaxPixels = 1ULL << 24;

struct ErrorManager {
    jpeg_error_mgr base;  // first, so that libjpeg's err pointer is the whole manager
    std::jmp_buf jump;
};

// libjpeg's own error_exit would end the process; jump back into decodeInto instead.
[[noreturn]] void leave(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1);
}

// Warnings report damaged data (a missing end of file, corrupt entropy data): a picture
// decoded past them would be partly grey, so they end decoding like errors. Trace
// messages are dropped.
void onMessage(j_common_ptr cinfo, int level) {
    if (level < 0) {
        leave(cinfo);
    }
}

void printNothing(j_common_ptr) {}

// Every libjpeg error comes back to the setjmp below. No object with a destructor lives
// in this frame and nothing set after setjmp is read after the jump, so the jump skips no
// clean-up and the decompressor is destroyed on every path.
bool decodeInto(jpeg_decompress_struct* cinfo, ErrorManager* errors, const unsigned char* data,
                unsigned long size, RgbImage* image) {
    cinfo->err = jpeg_std_error(&errors->base);
    errors->base.error_exit = leave;
    errors->base.emit_message = onMessage;
    errors->base.output_message = printNothing;
    if (setjmp(errors->jump) != 0) {
        jpeg_destroy_decompress(cinfo);
        return false;
    }
    jpeg_create_decompress(cinfo);
    jpeg_mem_src(cinfo, data, size);
    jpeg_read_header(cinfo, TRUE);
    if (static_cast<unsigned long long>(cinfo->image_width) * cinfo->image_height > kMaxPixels) {
        jpeg_destroy_decompress(cinfo);
        return false;
    }
    cinfo->out_color_space = JCS_RGB;
    jpeg_start_decompress(cinfo);
    if (cinfo->output_components != 3) {
        jpeg_destroy_decompress(cinfo);
        return false;
    }
    image->width = static_cast<int>(cinfo->output_width);
    image->height = static_cast<int>(cinfo->output_height);
    const std::size_t stride = static_cast<std::size_t>(image->bytesPerLine());
    image->rgb.resize(stride * static_cast<std::size_t>(image->height));
    while (cinfo->output_scanline < cinfo->output_height) {
        JSAMPROW row = image->rgb.data() + stride * cinfo->output_scanline;
        jpeg_read_scanlines(cinfo, &row, 1);
    }
    jpeg_finish_decompress(cinfo);
    jpeg_destroy_decompress(cinfo);
    return true;
}

}  // namespace

std::optional<RgbImage> decodeJpeg(std::span<const unsigned char> data) {
    jpeg_decompress_struct cinfo{};  // zeroed, so destroying it before creation is harmless
    ErrorManager errors{};
    RgbImage image;
    if (!decodeInto(&cinfo, &errors, data.data(), static_cast<unsigned long>(data.size()),
                    &image)) {
        return std::nullopt;
    }
    return image;
}

}  // namespace pictures
