/*
 * Builds the failed results the builders hand back: no identity, only a sentence joining the
 * caller's words with the rejected number or the function's name.
 */
#include "families/Refusals.h"

namespace families {

Built refusedRange(std::string_view what, int n, int largest) {
    return {std::nullopt, std::string(what) + " must be a whole number from 1 to " +
                              std::to_string(largest) + ", not " + std::to_string(n)};
}

Built refusedFunction(std::string_view command, Function given, std::string_view taken) {
    return {std::nullopt, std::string(command) + " takes " + std::string(taken) + ", not " +
                              std::string(functionName(given))};
}

}  // namespace families
