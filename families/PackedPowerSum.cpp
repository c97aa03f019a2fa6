#include "families/PackedPowerSum.h"

#include <algorithm>
#include <bit>
#include <numeric>

#include "families/TermAlgebra.h"

namespace families {

namespace {

constexpr std::uint64_t kByte = 0xff;

unsigned byteOf(std::uint64_t row, std::size_t piece) {
    return static_cast<unsigned>((row >> (8 * piece)) & kByte);
}

// The handbook order's key of a row whose pieces are ranked by their bases (sortInHandbookOrder
// on the terms the rows make): the number last; fewer sines first; of as many, the sines'
// bases in order, the earlier first; the higher degree first; then factor by factor, the
// cosines of earlier bases first, of one base the lower power first, the fewer factors
// first. A cosine's column: its power, a base without it before a later cosine after every
// power, one after the last cosine before them.
unsigned __int128 handbookKey(std::uint64_t row, const std::vector<std::size_t>& ranked) {
    constexpr unsigned kNoCosineBefore = 127;
    constexpr unsigned kNoCosineAfter = 0;
    int sines = 0;
    int degree = 0;
    std::size_t lastCosine = 0;  // one past the last rank with a cosine
    for (std::size_t r = 0; r < ranked.size(); ++r) {
        const unsigned byte = byteOf(row, ranked[r]);
        sines += static_cast<int>(byte & 1);
        degree += static_cast<int>(byte / 2 + (byte & 1));
        if (byte / 2 > 0) {
            lastCosine = r + 1;
        }
    }
    unsigned __int128 key = row == 0 ? 1 : 0;
    key = key << 4 | static_cast<unsigned>(sines);
    for (const std::size_t piece : ranked) {
        key = key << 1 | ((byteOf(row, piece) & 1) == 0 ? 1 : 0);
    }
    key = key << 10 | static_cast<unsigned>(1023 - degree);
    for (std::size_t r = 0; r < ranked.size(); ++r) {
        const unsigned cosine = byteOf(row, ranked[r]) / 2;
        key = key << 7 | (cosine > 0 ? cosine : r < lastCosine ? kNoCosineBefore : kNoCosineAfter);
    }
    return key;
}

}  // namespace

PackedPowerSum::PackedPowerSum(PackedPower power)
    : rows_(std::move(power.rows)), numbers_(std::move(power.numbers)) {
    const Function sine = sineOf(power.family);
    const Function cosine = cosineOf(power.family);
    for (const Polynomial& base : power.bases) {
        sines_.push_back({sine, base, 1});
        cosines_.push_back({cosine, base, 1});
    }
    piecesInOrder_.resize(power.bases.size());
    std::iota(piecesInOrder_.begin(), piecesInOrder_.end(), std::size_t{0});
    std::sort(piecesInOrder_.begin(), piecesInOrder_.end(), [&](std::size_t a, std::size_t b) {
        return argumentOrder(power.bases[a], power.bases[b]) < 0;
    });
    sortInHandbookOrder();
    takeCommonSine();
}

void PackedPowerSum::sortInHandbookOrder() {
    struct Keyed {
        unsigned __int128 key;
        std::size_t at;
    };
    std::vector<Keyed> keyed(rows_.size());
    for (std::size_t k = 0; k < rows_.size(); ++k) {
        keyed[k] = {handbookKey(rows_[k], piecesInOrder_), k};
    }
    std::sort(keyed.begin(), keyed.end(),
              [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    std::vector<std::uint64_t> rows(rows_.size());
    std::vector<Integer> numbers(numbers_.size());
    for (std::size_t k = 0; k < keyed.size(); ++k) {
        rows[k] = rows_[keyed[k].at];
        numbers[k] = std::move(numbers_[keyed[k].at]);
    }
    rows_ = std::move(rows);
    numbers_ = std::move(numbers);
}

// The one sine every term holds, where there is exactly one and two terms or more.
void PackedPowerSum::takeCommonSine() {
    if (rows_.size() < 2) {
        return;
    }
    std::uint64_t shared = ~std::uint64_t{0};
    for (const std::uint64_t row : rows_) {
        shared &= row;
    }
    std::uint64_t sines = 0;
    for (std::size_t piece = 0; piece < sines_.size(); ++piece) {
        sines |= shared & (std::uint64_t{1} << (8 * piece));
    }
    if (std::popcount(sines) != 1) {
        return;
    }
    commonSine_ = sines_[static_cast<std::size_t>(std::countr_zero(sines)) / 8];
    for (std::uint64_t& row : rows_) {
        row &= ~sines;
    }
}

void PackedPowerSum::term(std::uint64_t index, Term& out) const {
    const std::uint64_t row = rows_[index];
    out.coefficient.number = Rational(numbers_[index]);
    out.coefficient.variables.clear();
    out.coefficient.over.reset();
    out.factors.clear();
    for (const std::size_t piece : piecesInOrder_) {
        if ((byteOf(row, piece) & 1) != 0) {
            out.factors.push_back(sines_[piece]);
        }
    }
    for (const std::size_t piece : piecesInOrder_) {
        if (const int power = static_cast<int>(byteOf(row, piece) / 2); power > 0) {
            out.factors.push_back(cosines_[piece]);
            out.factors.back().exponent = power;
        }
    }
}

}  // namespace families
