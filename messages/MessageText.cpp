/*
 * Turns an arbitrary byte string into single-quoted text for a message. quotedArgument walks the
 * bytes from the front, and decode measures the UTF-8 sequence at each position. Bytes that do not
 * decode, and code points that escaped picks out, become hexadecimal escapes; the rest is copied
 * unchanged.
 */
#include "messages/MessageText.h"

namespace {

constexpr char kHex[] = "0123456789abcdef";

// The length of the well-formed UTF-8 sequence at the start of text and its code point;
// 0 when the bytes there are no such sequence.
std::size_t decode(std::string_view text, char32_t& code) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // The text must not be empty here; the caller's loop condition ensures it.
    const unsigned char b = byte(0);
    std::size_t length = 0;
    char32_t lowest = 0;
    if (b < 0x80) {
        code = b;
        return 1;
    } else if (b >= 0xc2 && b <= 0xdf) {
        length = 2;
        code = b & 0x1f;
        lowest = 0x80;
    } else if (b >= 0xe0 && b <= 0xef) {
        length = 3;
        code = b & 0x0f;
        lowest = 0x800;
    } else if (b >= 0xf0 && b <= 0xf4) {
        length = 4;
        code = b & 0x07;
        lowest = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80) {
            return 0;
        }
        code = (code << 6) | (byte(i) & 0x3f);
    }
    // Rejects overlong forms, surrogates and values past Unicode's end: e0 80 80 gives 0, below
    // 0x800.
    if (code < lowest || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) {
        return 0;
    }
    return length;
}

// Control characters, line and paragraph separators, and bidirectional controls, which could break
// or reorder the displayed line.
bool escaped(char32_t c) {
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0x2028 || c == 0x2029 ||
           (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069);
}

}  // namespace

std::string quotedArgument(std::string_view arg) {
    std::string out = "'";
    std::size_t shown = 0;
    for (std::size_t i = 0; i < arg.size();) {
        // Tested only while bytes remain, so an argument of exactly kShownCharacters characters
        // gets no ellipsis.
        if (shown == kShownCharacters) {
            out += "\u2026";
            break;
        }
        char32_t code = 0;
        const std::size_t length = decode(arg.substr(i), code);
        if (length == 0) {
            // A byte outside any sequence, a stray 0x80..0x9f among them.
            const auto b = static_cast<unsigned char>(arg[i]);
            out += "\\x";
            out.push_back(kHex[b >> 4]);
            out.push_back(kHex[b & 15]);
            // Skipping one byte lets decoding resume at the next: e2 41 becomes \xe2 followed by
            // A.
            i += 1;
        } else if (escaped(code)) {
            if (code < 0x80) {
                out += "\\x";
                out.push_back(kHex[code >> 4]);
                out.push_back(kHex[code & 15]);
            } else {
                out += "\\u";
                // Four digits suffice, since escaped accepts nothing above 0x2069.
                for (int shift = 12; shift >= 0; shift -= 4) {
                    out.push_back(kHex[(code >> shift) & 15]);
                }
            }
            i += length;
        } else {
            out.append(arg.substr(i, length));
            i += length;
        }
        // An escape counts as one character, however long its spelling.
        ++shown;
    }
    return out + "'";
}
