#pragma once

#include <string>
#include <string_view>

// Text for a file descriptor with no stream and no locale: small pieces are gathered and
// written at flush(), so that a short formula and its line end leave in one write; a piece
// of kDirect bytes or more is written at once.
class DescriptorWriter {
public:
    explicit DescriptorWriter(int descriptor);

    void write(std::string_view text);
    // Writes what is gathered; false once any write has failed.
    bool flush();

private:
    static constexpr std::size_t kDirect = 4096;
    void send(std::string_view text);

    int descriptor_;
    std::string buffer_;
    bool failed_ = false;
};
