#include <emscripten.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "vestrel-formula/FormulaCommand.h"
#include "web/module/PageCheck.h"

// The page's worker collects what the command writes: stream 1 its output, 2 its messages.
EM_JS(void, vestrelWrite, (int stream, const char* text, std::size_t size),
      { self.vestrelCollect(stream, HEAPU8.slice(text, text + size)); });

namespace {

// The output in pieces of a megabyte at most: a product of 16 factors writes megabytes
// in short pieces, and each piece that crosses into the page costs a call.
class ChunkedOutput {
public:
    explicit ChunkedOutput(int stream) : stream_(stream) { buffer_.reserve(kChunk); }
    void write(std::string_view text) {
        if (buffer_.size() + text.size() > kChunk) {
            flush();
        }
        if (text.size() >= kChunk) {
            vestrelWrite(stream_, text.data(), text.size());
            return;
        }
        buffer_.append(text);
    }
    void flush() {
        if (!buffer_.empty()) {
            vestrelWrite(stream_, buffer_.data(), buffer_.size());
            buffer_.clear();
        }
    }

private:
    static constexpr std::size_t kChunk = 1 << 20;
    int stream_;
    std::string buffer_;
};

}  // namespace

// Runs vestrel-formula with the arguments, each ended by a zero byte, and returns its exit
// status. With --check the command's line about MPFR gives way to the page's: the check
// runs on the command line.
extern "C" EMSCRIPTEN_KEEPALIVE int vestrelRun(const char* arguments, std::size_t size) {
    std::vector<std::string> args;
    for (std::size_t start = 0; start < size;) {
        const std::string_view rest(arguments + start, size - start);
        const std::size_t end = rest.find('\0');
        args.emplace_back(rest.substr(0, end));
        start += end == std::string_view::npos ? rest.size() : end + 1;
    }
    ChunkedOutput out(1);
    std::string err;
    resetPageCheck();
    int status = FormulaCommand().run(
        args, [&out](std::string_view text) { out.write(text); },
        [&err](std::string_view text) { err.append(text); });
    out.flush();
    if (pageCheckAsked()) {
        err = pageCheckMessage(args);
        status = 1;
    }
    if (!err.empty()) {
        vestrelWrite(2, err.data(), err.size());
    }
    return status;
}
