#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "families/ExpressionReader.h"
#include "families/Reduction.h"

// An expression from arbitrary bytes, read and, when it reads, reduced. Properties: a
// reading gives terms or one line of message, never both and never neither; a reduction
// gives an identity or a reason.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const families::ReadExpression read = families::ExpressionReader().read(text);
    if (read.terms.has_value() == !read.problem.empty() ||
        read.problem.find('\n') != std::string::npos) {
        std::abort();
    }
    if (read.terms) {
        const families::Built built = families::reductionIdentity(*read.terms);
        if (built.identity.has_value() == !built.refusal.empty()) {
            std::abort();
        }
    }
    return 0;
}
