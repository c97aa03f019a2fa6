#pragma once

#include <string>
#include <string_view>

namespace engine {

// Internal names "sin"/"cos" become the display names "sh"/"ch".
std::string toDisplayNames(std::string_view text);
// Every "+" and "-" swapped.
std::string swapSigns(std::string_view text);
// The sign standing directly in front of each function name swapped.
std::string swapSignsBeforeNames(std::string_view text);
// Every term of sum multiplied by factor (the factor written behind each term).
std::string multiplyTerms(std::string_view sum, std::string_view factor);
// Product-to-sum rules for f(left)·g(right): the arguments are argument lists, the result
// the two-term sum.
std::string sinTimesSin(std::string_view leftArgument, std::string_view rightArgument);
std::string cosTimesCos(std::string_view leftArgument, std::string_view rightArgument);
std::string cosTimesSin(std::string_view leftArgument, std::string_view rightArgument);
std::string sinTimesCos(std::string_view leftArgument, std::string_view rightArgument);

}  // namespace engine
