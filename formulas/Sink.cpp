#include "formulas/Sink.h"

#include <ostream>

namespace formulas {

Sink::Sink(std::ostream* out) : out_(out) {
    if (out_) {
        buffer_.reserve(kChunk + 4096);
    }
}

void Sink::flush() {
    if (out_) {
        out_->write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
        buffer_.clear();
    }
}

}  // namespace formulas
