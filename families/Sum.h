#pragma once

#include <cstdint>

#include "families/Identity.h"

namespace families {

// A sum of terms, each made on demand from its index: a product of 16 factors has 32768
// terms of 16 signed variables, which no one needs to hold at once.
class Sum {
public:
    virtual ~Sum() = default;
    virtual std::uint64_t count() const = 0;
    // Term index, 0 <= index < count(), written into out; out's storage is reused, so a walk
    // over all terms allocates once.
    virtual void term(std::uint64_t index, Term& out) const = 0;
};

}  // namespace families
