/*
 * Grows the output buffer and passes its contents to the writer, where there is one; size_ alone
 * says how much of the buffer is output.
 */
#include "formulas/Sink.h"

#include <algorithm>
#include <cstring>

namespace formulas {

Sink::Sink(const std::function<void(std::string_view)>* out) : out_(out) {
    if (out_) {
        buffer_.resize(kChunk + 4096);
    }
}

void Sink::makeRoom(std::size_t bytes) {
    buffer_.resize(std::max(2 * buffer_.size(), std::max<std::size_t>(size_ + bytes, 64)));
}

void Sink::handOnWholePages() {
    // Rounds down to whole pages: of 65,636 bytes, 65,536 go on and 100 stay.
    const std::size_t whole = size_ / kPage * kPage;
    (*out_)(std::string_view(buffer_.data(), whole));
    std::memmove(buffer_.data(), buffer_.data() + whole, size_ - whole);
    size_ -= whole;
}

void Sink::flush() {
    if (out_) {
        (*out_)(std::string_view(buffer_.data(), size_));
        size_ = 0;
    }
}

}  // namespace formulas
