#pragma once

#include <vector>

#include "families/Sum.h"

namespace families {

// A sum short enough to hold: a power's or a multiple angle's at most 33 terms, a quotient's two.
class ListedSum final : public Sum {
public:
    explicit ListedSum(std::vector<Term> terms) : terms_(std::move(terms)) {}

    std::uint64_t count() const override { return terms_.size(); }
    void term(std::uint64_t index, Term& out) const override;

    const std::vector<Term>& terms() const { return terms_; }

private:
    std::vector<Term> terms_;
};

}  // namespace families
