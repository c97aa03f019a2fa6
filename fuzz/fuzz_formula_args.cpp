#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "vestrel-formula/FormulaCommand.h"

// The command line of vestrel-formula from arbitrary bytes, split into arguments at NUL
// bytes. Properties: status 0 prints whole lines on stdout, none of them empty (one for a
// formula, the lines of a display, the check's line after a formula), and nothing on
// stderr; status 2 prints nothing on stdout and one line on stderr.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.emplace_back();
        } else {
            args.back().push_back(static_cast<char>(data[i]));
        }
    }
    std::ostringstream out, err;
    const int status = FormulaCommand().run(args, out, err);
    const std::string o = out.str(), e = err.str();
    const bool wholeLines =
        !o.empty() && o.back() == '\n' && o.front() != '\n' && o.find("\n\n") == std::string::npos;
    if (status == 0 && !(e.empty() && wholeLines)) {
        std::abort();
    }
    if (status == 2 && !(o.empty() && e.find('\n') == e.size() - 1)) {
        std::abort();
    }
    if (status != 0 && status != 2) {
        std::abort();
    }
    return 0;
}
