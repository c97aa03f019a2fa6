/*
 * Reads a power text left to right in a single pass, one term per turn of the loop, and gives up
 * at the first character that does not fit; coefficient and multiplier are views into the caller's
 * text, which must outlive the result.
 */
#include "engine/PowerTerms.h"

namespace engine {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::optional<std::vector<PowerTerm>> parsePowerTerms(std::string_view text) {
    std::vector<PowerTerm> terms;
    std::size_t i = 0;
    const std::size_t size = text.size();
    // An empty text never enters the loop and gives an empty list, not nullopt.
    while (i < size) {
        PowerTerm term;
        term.begin = i;
        if (text[i] != '+' && text[i] != '-') {
            return std::nullopt;
        }
        ++i;
        const std::size_t digits = i;
        while (i < size && isDigit(text[i])) {
            ++i;
        }
        term.coefficient = text.substr(digits, i - digits);
        const std::string_view name = text.substr(i, 4);
        if (name == "sin(") {
            term.name = 's';
        } else if (name == "cos(") {
            term.name = 'c';
        } else {
            return std::nullopt;
        }
        i += 4;
        const std::size_t multiplier = i;
        if (i < size && text[i] == '-') {
            ++i;
        }
        const std::size_t firstDigit = i;
        while (i < size && isDigit(text[i])) {
            ++i;
        }
        // At least one digit is required: "+sin(-x)" stops here, while "+sin(-3x)" gives
        // multiplier "-3".
        if (i == firstDigit || text.substr(i, 2) != "x)") {
            return std::nullopt;
        }
        term.multiplier = text.substr(multiplier, i - multiplier);
        i += 2;
        term.end = i;
        terms.push_back(term);
    }
    return terms;
}

}  // namespace engine
