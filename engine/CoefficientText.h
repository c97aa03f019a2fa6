#pragma once

#include <string>

namespace engine {

// The decimal digits of 2^(n-1), made by doubling 1 n-1 times; "1" for n <= 1.
std::string coefficientText(long long n);

}  // namespace engine
