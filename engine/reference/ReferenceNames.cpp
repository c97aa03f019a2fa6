#include "engine/reference/ReferenceNames.h"

#include "engine/Text.h"

namespace engine::reference {

std::string toDisplayNames(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    const long long length = static_cast<long long>(text.size());
    long long i = 1;
    while (i <= length) {
        const int c = charAt(text, i);
        if (c == 'i' || c == 'o') {
            out.push_back('h');
            i += 2;
        }
        // The character at the advanced position is copied unexamined; past the end there
        // is none to copy.
        if (i <= length) {
            out.push_back(text[static_cast<std::size_t>(i - 1)]);
        }
        ++i;
    }
    return out;
}

}  // namespace engine::reference
