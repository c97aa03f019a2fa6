#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace formulas {

// Collects a format's output; with a writer behind it, hands it on in chunks that stay in
// cache, since a product of 16 factors is megabytes.
class Sink {
public:
    explicit Sink(const std::function<void(std::string_view)>* out);

    void put(std::string_view text) {
        buffer_.append(text);
        if (out_ && buffer_.size() >= kChunk) {
            handOnWholePages();
        }
    }
    void put(char c) { buffer_.push_back(c); }
    Sink& operator+=(std::string_view text) {
        put(text);
        return *this;
    }
    // Hands on everything collected.
    void flush();
    std::string take() { return std::move(buffer_); }

private:
    // Hands on whole pages only and keeps the rest: a pipe holds whole pages, and a write
    // a few bytes beyond them waits for the reader to empty a page for the few bytes.
    void handOnWholePages();

    static constexpr std::size_t kChunk = 1 << 16;
    static constexpr std::size_t kPage = 4096;
    const std::function<void(std::string_view)>* out_;
    std::string buffer_;
};

}  // namespace formulas
