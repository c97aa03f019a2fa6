#pragma once

#include <span>
#include <string_view>

namespace families {

// A Greek letter a variable may be named by: the letter in UTF-8, its name as an engineer
// spells it out and as code takes it for an identifier (omega, Phi), and its LaTeX form.
struct GreekLetter {
    std::string_view letter;
    std::string_view name;
    std::string_view latex;
};

// The 24 small letters and the 24 capitals.
std::span<const GreekLetter> greekLetters();
// The letter of a variable's name, found by its UTF-8; null for any other letter.
const GreekLetter* greekLetterOf(std::string_view letter);

}  // namespace families
