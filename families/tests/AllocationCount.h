#pragma once

#include <cstddef>

namespace families::testing {

// How many times this test program has called operator new so far: AllocationCount.cpp
// replaces the global operator new with one that counts, and changes nothing else.
std::size_t allocationCount();

}  // namespace families::testing
