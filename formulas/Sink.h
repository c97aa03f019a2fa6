#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

#include "formulas/ShortText.h"

namespace formulas {

// Collects a format's output; with a writer behind it, hands it on in chunks that stay in
// cache, since a product of 16 factors is megabytes.
class Sink {
public:
    explicit Sink(const std::function<void(std::string_view)>* out);

    // Most pieces are a few bytes (a sign, a name, "+x13"): the room is checked once and
    // the bytes copied, with the length kept apart from the buffer's.
    void put(std::string_view text) {
        if (text.empty()) {
            return;
        }
        if (text.size() > buffer_.size() - size_) {
            makeRoom(text.size());
        }
        std::memcpy(buffer_.data() + size_, text.data(), text.size());
        size_ += text.size();
        if (out_ && size_ >= kChunk) {
            handOnWholePages();
        }
    }
    // The first length bytes of a short text, copied as its whole 16 bytes at once: the
    // bytes after them are room the next piece writes over.
    void put(const ShortText& text) {
        if (ShortText::kBytes > buffer_.size() - size_) {
            makeRoom(ShortText::kBytes);
        }
        std::memcpy(buffer_.data() + size_, text.bytes, ShortText::kBytes);
        size_ += text.length;
        if (out_ && size_ >= kChunk) {
            handOnWholePages();
        }
    }
    // Another sink's bytes, in whole blocks of 32 where both buffers have room for them:
    // a kept factor's text of some 50 bytes is copied without a call.
    void put(const Sink& text) {
        const std::size_t blocks = (text.size_ + kBlock - 1) / kBlock;
        if (blocks > kMostBlocks || blocks * kBlock > text.buffer_.size() ||
            blocks * kBlock > buffer_.size() - size_) {
            put(text.view());
            return;
        }
        for (std::size_t b = 0; b < blocks; ++b) {
            std::memcpy(buffer_.data() + size_ + b * kBlock, text.buffer_.data() + b * kBlock,
                        kBlock);
        }
        size_ += text.size_;
        if (out_ && size_ >= kChunk) {
            handOnWholePages();
        }
    }
    void put(char c) {
        if (size_ == buffer_.size()) {
            makeRoom(1);
        }
        buffer_[size_++] = c;
    }
    Sink& operator+=(std::string_view text) {
        put(text);
        return *this;
    }
    // Hands on everything collected.
    void flush();
    // What a sink without a writer behind it holds, and its first bytes kept of it.
    std::size_t size() const { return size_; }
    std::string_view view() const { return std::string_view(buffer_.data(), size_); }
    void cutTo(std::size_t size) { size_ = size < size_ ? size : size_; }
    std::string take() {
        buffer_.resize(size_);
        size_ = 0;
        return std::move(buffer_);
    }

private:
    void makeRoom(std::size_t bytes);
    // Hands on whole pages only and keeps the rest: a pipe holds whole pages, and a write
    // a few bytes beyond them waits for the reader to empty a page for the few bytes.
    void handOnWholePages();

    static constexpr std::size_t kChunk = 1 << 16;
    static constexpr std::size_t kBlock = 32;
    static constexpr std::size_t kMostBlocks = 4;
    static constexpr std::size_t kPage = 4096;
    const std::function<void(std::string_view)>* out_;
    std::string buffer_;  // its first size_ bytes are the output; the rest is room
    std::size_t size_ = 0;
};

}  // namespace formulas
