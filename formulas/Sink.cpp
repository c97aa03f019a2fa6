#include "formulas/Sink.h"

namespace formulas {

Sink::Sink(const std::function<void(std::string_view)>* out) : out_(out) {
    if (out_) {
        buffer_.reserve(kChunk + 4096);
    }
}

void Sink::flush() {
    if (out_) {
        (*out_)(buffer_);
        buffer_.clear();
    }
}

}  // namespace formulas
