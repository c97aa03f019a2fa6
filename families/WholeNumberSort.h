#pragma once

#include <cstdint>
#include <vector>

namespace families {

// keys in ascending order of their bits from fromBit on, keys alike there in the order they
// came; a byte at a time from the least significant, the bytes below fromBit and the bytes
// that every key has alike taking no pass: tens of thousands of packed term keys sort
// without the comparisons' mispredicted branches.
void sortWholeNumbers(std::vector<std::uint64_t>& keys, int fromBit = 0);

}  // namespace families
