/*
 * Cuts a name into its first UTF-8 character and the rest, as views into the stored string that
 * last no longer than it does unchanged. The ordering compares these parts.
 */
#include "families/Variable.h"

namespace families {

namespace {

std::size_t letterLength(std::string_view name) {
    if (name.empty()) {
        return 0;
    }
    const auto lead = static_cast<unsigned char>(name[0]);
    // The lead byte tells the character's length: ω starts with 0xcf, so it takes 2 bytes.
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
    return length < name.size() ? length : name.size();
}

bool allDigits(std::string_view text) {
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return !text.empty();
}

}  // namespace

std::string_view Variable::letter() const {
    return std::string_view(name_).substr(0, letterLength(name_));
}

std::string_view Variable::index() const {
    std::string_view rest = std::string_view(name_).substr(letterLength(name_));
    if (!rest.empty() && rest[0] == '_') {
        rest.remove_prefix(1);
    }
    return rest;
}

std::strong_ordering operator<=>(const Variable& a, const Variable& b) {
    if (const auto byLetter = a.letter().compare(b.letter()); byLetter != 0) {
        return byLetter <=> 0;
    }
    const std::string_view ia = a.index();
    const std::string_view ib = b.index();
    // Of two digit strings the shorter comes first, 2 before 10; equal lengths compare correctly
    // as text.
    if (allDigits(ia) && allDigits(ib) && ia.size() != ib.size()) {
        return ia.size() <=> ib.size();
    }
    if (const auto byIndex = ia.compare(ib); byIndex != 0) {
        return byIndex <=> 0;
    }
    // x1 and x_1 share letter and index, so the whole name decides, keeping the order in agreement
    // with ==.
    return a.name_.compare(b.name_) <=> 0;
}

}  // namespace families
