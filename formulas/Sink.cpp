#include "formulas/Sink.h"

namespace formulas {

Sink::Sink(const std::function<void(std::string_view)>* out) : out_(out) {
    if (out_) {
        buffer_.reserve(kChunk + 4096);
    }
}

void Sink::handOnWholePages() {
    const std::size_t whole = buffer_.size() / kPage * kPage;
    (*out_)(std::string_view(buffer_).substr(0, whole));
    buffer_.erase(0, whole);
}

void Sink::flush() {
    if (out_) {
        (*out_)(buffer_);
        buffer_.clear();
    }
}

}  // namespace formulas
