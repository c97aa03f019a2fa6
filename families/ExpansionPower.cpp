/*
 * Expands a power of a sine or cosine of a sum on packed 64-bit rows and turns them into terms at
 * the very end. packedPower splits the argument into pieces, tabulates Chebyshev polynomials, and
 * for each multiple angle of the closed form lets AngleProducts walk the pieces' monomials into a
 * PackedSum. The numbers carry a factor 2^n until every angle is gathered, and are then divided
 * once. poweredByMultipleAngles unpacks the rows through a place list sorted once. Too many pieces
 * come back as nullopt, while a passed limit is thrown as an ExpansionRefusal.
 */
#include "families/ExpansionPower.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "families/Binomial.h"
#include "families/ExpansionPieces.h"
#include "families/PowerClosedForm.h"
#include "families/TermAlgebra.h"
#include "limits/Limits.h"

namespace families {

namespace {

// A term's row: a byte for each piece, twice its cosine's exponent plus its sine's.
using PackedRow = std::uint64_t;
// Piece j is shifted by 8·j bits, so a ninth piece would have no byte left in the 64.
constexpr std::size_t kMaxPackedPieces = 8;
// A byte is at most 2·d + 1 for a cosine exponent d; past 255 it would carry into the next piece's
// byte and mix up unlike rows.
static_assert(2 * limits::kMaxExpressionExponent + 1 < 256);

// One monomial of a piece's multiple angle: its byte of the row and its number.
struct AngleMonomial {
    PackedRow row;
    Integer number;
};

// A piece's multiple angle, cos(mb) and sin(mb), as monomials in sin b and cos b.
struct PieceAngle {
    std::vector<AngleMonomial> cosine;
    std::vector<AngleMonomial> sine;
};

// T_m and U_m by degree: T_(m+1) = 2c·T_m - T_(m-1), U likewise from U_0 = 1, U_1 = 2c.
std::vector<std::vector<Integer>> chebyshev(int largest, const Integer& linearCoefficient) {
    // The linear coefficient alone tells the two families apart: with 1 the next entry is {-1, 0,
    // 2}, T_2 = 2c² - 1, and with 2 it is {-1, 0, 4}, U_2 = 4c² - 1. Position d holds the number
    // of c^d.
    std::vector<std::vector<Integer>> p{{1}, {0, linearCoefficient}};
    for (int m = 1; m < largest; ++m) {
        std::vector<Integer> next(static_cast<std::size_t>(m) + 2, 0);
        for (std::size_t d = 0; d < p[m].size(); ++d) {
            next[d + 1] += p[m][d] * 2;
        }
        for (std::size_t d = 0; d < p[m - 1].size(); ++d) {
            next[d] -= p[m - 1][d];
        }
        p.push_back(std::move(next));
    }
    return p;
}

void appendMonomials(const std::vector<Integer>& polynomial, bool sine, bool negative,
                     std::size_t piece, std::vector<AngleMonomial>& out) {
    for (std::size_t d = 0; d < polynomial.size(); ++d) {
        if (!polynomial[d].isZero()) {
            const PackedRow byte = 2 * d + (sine ? 1 : 0);
            out.push_back({byte << (8 * piece), negative ? -polynomial[d] : polynomial[d]});
        }
    }
}

// The sum being gathered: a row's number, rows in the order they first come, found by open
// addressing on the row.
class PackedSum {
public:
    void add(PackedRow row, const Integer& number) {
        // Growing before the lookup keeps the table at most half full, so a probe ends at an empty
        // slot; it also makes the first 64 slots, without which slotOf would have no table to
        // mask.
        if (2 * (rows_.size() + 1) > slots_.size()) {
            grow();
        }
        std::size_t at = slotOf(row);
        if (slots_[at] == kEmpty) {
            slots_[at] = rows_.size();
            rows_.push_back(row);
            numbers_.push_back(number);
        } else {
            numbers_[slots_[at]] += number;
        }
    }
    const std::vector<PackedRow>& rows() const { return rows_; }
    const std::vector<Integer>& numbers() const { return numbers_; }

private:
    static constexpr std::size_t kEmpty = SIZE_MAX;

    std::size_t slotOf(PackedRow row) const {
        const std::size_t mask = slots_.size() - 1;
        std::size_t at = static_cast<std::size_t>((row * 0x9e3779b97f4a7c15ULL) >> 20) & mask;
        while (slots_[at] != kEmpty && rows_[slots_[at]] != row) {
            at = (at + 1) & mask;
        }
        return at;
    }

    void grow() {
        // The size stays a power of two, which the mask in slotOf relies on. A new mask moves the
        // slots, so every row is placed again, while rows_ and numbers_ keep their order.
        slots_.assign(std::max<std::size_t>(64, 2 * slots_.size()), kEmpty);
        for (std::size_t k = 0; k < rows_.size(); ++k) {
            slots_[slotOf(rows_[k])] = k;
        }
    }

    std::vector<std::size_t> slots_;
    std::vector<PackedRow> rows_;
    std::vector<Integer> numbers_;
};

// Every product of one monomial of each piece, the sines among them odd in number for a
// sine; the circular ones take the sign of i^(sines - odd).
struct AngleProducts {
    const std::vector<PieceAngle>& angles;
    bool oddSines;
    bool circular;
    PackedSum& out;

    // Depth first, taking the cosine or the sine of each piece as the addition theorem does. Each
    // piece owns its byte, so | joins monomials without a carry.
    void walk(std::size_t piece, PackedRow row, const Integer& number, int sines) const {
        if (piece == angles.size()) {
            // Two sines give i² = -1, as in cos(a+b) = cos a·cos b - sin a·sin b, and so do three
            // in a sine.
            const bool negative = circular && (sines / 2) % 2 == 1;
            out.add(row, negative ? -number : number);
            return;
        }
        const bool last = piece + 1 == angles.size();
        const bool odd = sines % 2 == 1;
        // The last piece settles the parity, so one kind alone is walked there: with oddSines set
        // and one sine taken, the cosine.
        if (!last || odd == oddSines) {
            for (const AngleMonomial& m : angles[piece].cosine) {
                walk(piece + 1, row | m.row, number * m.number, sines);
            }
        }
        if (!last || odd != oddSines) {
            for (const AngleMonomial& m : angles[piece].sine) {
                walk(piece + 1, row | m.row, number * m.number, sines + 1);
            }
        }
    }
};

// The pieces' places (sine and cosine of each base) in factorPlaceOrder, with each one's
// piece and whether it is the sine.
struct PlaceOfPiece {
    Factor factor;
    std::size_t piece;
    bool sine;
};

std::vector<PlaceOfPiece> placesInOrder(const std::vector<Polynomial>& bases, Family family) {
    std::vector<PlaceOfPiece> places;
    for (std::size_t j = 0; j < bases.size(); ++j) {
        places.push_back({Factor{sineOf(family), bases[j], 1}, j, true});
        places.push_back({Factor{cosineOf(family), bases[j], 1}, j, false});
    }
    // Sorted once here, so that termsOf can append each term's factors in order without sorting
    // them.
    std::sort(places.begin(), places.end(), [](const PlaceOfPiece& a, const PlaceOfPiece& b) {
        return factorPlaceOrder(a.factor, b.factor) < 0;
    });
    return places;
}

std::vector<Term> termsOf(const PackedPower& power, const std::vector<PlaceOfPiece>& places) {
    std::vector<Term> terms;
    terms.reserve(power.rows.size());
    for (std::size_t k = 0; k < power.rows.size(); ++k) {
        Term& t = terms.emplace_back(Term{power.numbers[k], {}});
        t.factors.reserve(places.size());
        for (const PlaceOfPiece& place : places) {
            // A byte of 5 reads as the cosine squared times the sine, a byte of 0 as a piece
            // absent from the term.
            const unsigned byte = (power.rows[k] >> (8 * place.piece)) & 0xff;
            const int exponent =
                place.sine ? static_cast<int>(byte & 1) : static_cast<int>(byte / 2);
            if (exponent != 0) {
                t.factors.push_back(place.factor);
                t.factors.back().exponent = exponent;
            }
        }
    }
    return terms;
}

}  // namespace

bool takesMultipleAngles(const Factor& factor) {
    return isSineOrCosine(factor.function) && factor.exponent > 1 &&
           factor.argument.monomials().size() > 1;
}

std::optional<PackedPower> packedPower(const Factor& factor, ExpansionWork& work) {
    const std::vector<Piece> pieces = piecesOf(factor.argument, factor.function);
    if (pieces.size() > kMaxPackedPieces) {
        return std::nullopt;
    }
    const PowerClosedForm form(factor.function, factor.exponent);
    const int n = form.n;
    long long largest = 1;
    for (const Piece& piece : pieces) {
        largest = std::max(largest, n * (piece.multiple < 0 ? -piece.multiple : piece.multiple));
    }
    if (largest > limits::kMaxExpressionExponent) {
        throw ExpansionRefusal{"expand would make a power beyond the " +
                               std::to_string(limits::kMaxExpressionExponent) + "th"};
    }
    const auto cosineMultiples = chebyshev(static_cast<int>(largest), 1);  // T_m
    const auto sineMultiples = chebyshev(static_cast<int>(largest), 2);    // U_m
    PackedSum sum;
    // Each number times 2^n, the closed form's denominator, which the normal form's integers
    // divide exactly.
    for (int k = 0; 2 * k < n; ++k) {
        std::vector<PieceAngle> angles(pieces.size());
        std::size_t products = 1;
        for (std::size_t j = 0; j < pieces.size(); ++j) {
            // 2k < n keeps n - 2k at 1 or more, so for a multiple other than 0 the index size - 1
            // is valid, and size stays within largest. A negative m turns the sine's sign alone,
            // the cosine being even.
            const long long m = (n - 2 * k) * pieces[j].multiple;
            const std::size_t size = static_cast<std::size_t>(m < 0 ? -m : m);
            appendMonomials(cosineMultiples[size], false, false, j, angles[j].cosine);
            appendMonomials(sineMultiples[size - 1], true, m < 0, j, angles[j].sine);
            products *= angles[j].cosine.size() + angles[j].sine.size();
        }
        // Counts both parities, so it is no less than what the walk makes, and is charged before
        // the walk starts.
        work.add(products);
        // Terms k and n - k of the closed form coincide, hence the 2; the middle one of an even n
        // has no partner and is added below without it.
        Integer number = Integer(binomial(n, k)) * 2;
        if (form.termNegative(k)) {
            number = -number;
        }
        const AngleProducts walk{angles, isSine(form.single), form.circular, sum};
        walk.walk(0, 0, number, 0);
    }
    if (n % 2 == 0) {
        const Integer middle(binomial(n, n / 2));
        sum.add(0, form.constantNegative() ? -middle : middle);
    }
    PackedPower power;
    const Integer scale = powerOfTwo(n);
    for (std::size_t k = 0; k < sum.rows().size(); ++k) {
        // Division waits until all is collected. For cos(a+b)² the constant row gets 2 from
        // 2·cos(2a+2b) and 2 from the middle term: 4 / 4 = 1, though neither 2 divides by 4. Rows
        // that cancelled are dropped.
        if (!sum.numbers()[k].isZero()) {
            power.rows.push_back(sum.rows()[k]);
            power.numbers.push_back(Integer::divideExactly(sum.numbers()[k], scale));
        }
    }
    for (const Piece& piece : pieces) {
        power.bases.push_back(piece.base);
    }
    power.family = familyOf(factor.function);
    return power;
}

std::optional<std::vector<Term>> poweredByMultipleAngles(const Factor& factor,
                                                         ExpansionWork& work) {
    const std::optional<PackedPower> power = packedPower(factor, work);
    if (!power) {
        return std::nullopt;
    }
    return termsOf(*power, placesInOrder(power->bases, power->family));
}

}  // namespace families
