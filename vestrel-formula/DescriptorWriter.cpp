/*
 * Gathers small pieces in a buffer and passes large ones straight to write(2), with one sticky
 * failure flag that stops all later output.
 */
#include "vestrel-formula/DescriptorWriter.h"

#include <unistd.h>

#include <cerrno>

DescriptorWriter::DescriptorWriter(int descriptor) : descriptor_(descriptor) {}

void DescriptorWriter::write(std::string_view text) {
    // The gathered text leaves first, so the output keeps the order of the calls.
    if (text.size() >= kDirect) {
        // A formula's chunk goes out as it is, not copied (each new page costs a fault).
        flush();
        send(text);
        return;
    }
    buffer_.append(text);
}

bool DescriptorWriter::flush() {
    send(buffer_);
    buffer_.clear();
    return !failed_;
}

void DescriptorWriter::send(std::string_view text) {
    while (!text.empty() && !failed_) {
        const ssize_t written = ::write(descriptor_, text.data(), text.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        // A short write, say 100 of 4096 bytes, loops for the other 3996.
        failed_ = written <= 0;
        if (!failed_) {
            text.remove_prefix(static_cast<std::size_t>(written));
        }
    }
}
