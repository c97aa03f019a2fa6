#pragma once

#include <cstdint>
#include <vector>

namespace families {

// keys in ascending order, a byte at a time from the least significant, the bytes that every
// key has alike taking no pass: tens of thousands of packed term keys sort without the
// comparisons' mispredicted branches.
void sortWholeNumbers(std::vector<std::uint64_t>& keys);

}  // namespace families
