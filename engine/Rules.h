#pragma once

#include <string>

namespace engine {

// Internal names "sin"/"cos" become the display names "sh"/"ch", in place.
void uproshenie6(std::string& text);

// Swaps every "+" and "-", in place.
void invert1(std::string& text);

// Swaps the sign standing directly in front of each function name, in place.
void invert2(std::string& text);

// result = every term of sum multiplied by factor (the factor written behind each term).
void uproshenie1(const std::string& sum, const std::string& factor, std::string& result);

// Product-to-sum rules; P and Q are argument lists, result the two-term sum.
void sinus1(const std::string& P, const std::string& Q, std::string& result);
void cosinus1(const std::string& P, const std::string& Q, std::string& result);
void cossinus1(const std::string& P, const std::string& Q, std::string& result);
void sincosinus1(const std::string& P, const std::string& Q, std::string& result);

}  // namespace engine
