#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "families/ExpansionPower.h"
#include "families/Sum.h"

namespace families {

// expand's power of one sine or cosine of a sum held as its packed rows (packedPower), in
// handbook order, each term made only when it is asked for: the 3281 terms of
// ch(x+y+z+w)^8 without a Term and its factors held for each. Where two terms or more share
// exactly one sine, it stands in front (commonSine) and the terms are without it, as
// takeCommonSine leaves a held sum.
class PackedPowerSum final : public Sum {
public:
    explicit PackedPowerSum(PackedPower power);

    std::uint64_t count() const override { return rows_.size(); }
    void term(std::uint64_t index, Term& out) const override;
    const std::optional<Factor>& commonSine() const { return commonSine_; }

private:
    void sortInHandbookOrder();
    void takeCommonSine();

    std::vector<std::uint64_t> rows_;
    std::vector<Integer> numbers_;
    std::vector<std::size_t> piecesInOrder_;  // the pieces by their bases' argumentOrder
    std::vector<Factor> sines_;               // each piece's sine and cosine of its base
    std::vector<Factor> cosines_;
    std::optional<Factor> commonSine_;
};

}  // namespace families
