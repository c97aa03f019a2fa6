#include "families/RowSingles.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "families/Binomial.h"
#include "families/PowerClosedForm.h"

namespace families {

// c·f(row) with the row's first number made positive (sh(-u) = -sh u, ch(-u) = ch u),
// sh(0) dropped and ch(0) a constant; row is changed. False where a number overflows.
bool addSingle(Function f, std::int64_t* row, std::uint64_t hash, std::int64_t c,
               RowSingles& singles, bool knownNew) {
    const std::size_t width = singles.table.width();
    std::size_t first = 0;
    while (first < width && row[first] == 0) {
        ++first;
    }
    std::uint32_t tag = static_cast<std::uint32_t>(f);
    if (first == width) {
        if (isSine(f)) {
            return true;
        }
        tag = kConstantTag;
    } else if (row[first] < 0) {
        for (std::size_t k = first; k < width; ++k) {
            row[k] = -row[k];
        }
        hash = 0 - hash;
        if (isSine(f)) {
            if (c == std::numeric_limits<std::int64_t>::min()) {
                return false;
            }
            c = -c;
        }
    }
    if (knownNew) {
        singles.table.append(tag, row, hash);
        singles.numbers.push_back(c);
        return true;
    }
    const auto [k, fresh] = singles.table.insert(tag, row, hash);
    if (fresh) {
        singles.numbers.push_back(c);
        return true;
    }
    return !__builtin_add_overflow(singles.numbers[k], c, &singles.numbers[k]);
}

namespace {

// f^n(u) over 2^n by its closed form.
bool addPowerSingles(const Factor& factor, const Row& u, RowSingles& out) {
    const PowerClosedForm form(factor.function, factor.exponent);
    const int n = form.n;
    out.clear(n);
    Row row(u.size());
    for (int k = 0; 2 * k < n; ++k) {
        std::int64_t c = static_cast<std::int64_t>(binomial(n, k)) * 2;
        if (form.termNegative(k)) {
            c = -c;
        }
        for (std::size_t s = 0; s < u.size(); ++s) {
            row[s] = u[s] * (n - 2 * k);
        }
        if (!addSingle(form.single, row.data(), out.table.rowHash(row.data()), c, out)) {
            return false;
        }
    }
    if (n % 2 == 0) {
        auto middle = static_cast<std::int64_t>(binomial(n, n / 2));
        if (form.constantNegative()) {
            middle = -middle;
        }
        std::fill(row.begin(), row.end(), 0);
        return addSingle(form.single, row.data(), 0, middle, out);
    }
    return true;
}

// The power of two that every number holds taken out of them and out of 2^twos.
void takeOutTwos(RowSingles& singles) {
    std::uint64_t bits = 0;
    for (const std::int64_t c : singles.numbers) {
        bits |= static_cast<std::uint64_t>(c);
    }
    const int shift = bits == 0 ? 0 : std::min(std::countr_zero(bits), singles.twos);
    for (std::int64_t& c : singles.numbers) {
        c /= std::int64_t{1} << shift;
    }
    singles.twos -= shift;
}

}  // namespace

// f(a)·g(b) = (F(a+b) ± F(a-b))/2 for every pair, into y over 2^(x.twos + p.twos + 1).
bool multiplySingles(const RowSingles& x, const RowSingles& p, Family family, RowSingles& y) {
    y.clear(x.twos + p.twos + 1);
    y.table.reserve(2 * x.numbers.size() * p.numbers.size());
    const std::size_t width = x.table.width();
    Row plus(width);
    Row minus(width);
    Row ra(width);
    Row pRows(p.numbers.size() * width);  // p's rows widened once, read for every i
    for (std::size_t j = 0; j < p.numbers.size(); ++j) {
        p.table.rowInto(j, pRows.data() + j * width);
    }
    for (std::size_t i = 0; i < x.numbers.size(); ++i) {
        if (x.numbers[i] == 0) {
            continue;
        }
        x.table.rowInto(i, ra.data());
        for (std::size_t j = 0; j < p.numbers.size(); ++j) {
            std::int64_t c;
            if (p.numbers[j] == 0) {
                continue;
            }
            if (__builtin_mul_overflow(x.numbers[i], p.numbers[j], &c) ||
                c == std::numeric_limits<std::int64_t>::min()) {
                return false;
            }
            const std::uint32_t a = x.table.tag(i);
            const std::uint32_t b = p.table.tag(j);
            const std::int64_t* rb = pRows.data() + j * width;
            if (a == kConstantTag || b == kConstantTag) {
                const std::uint32_t tag = a == kConstantTag ? b : a;
                const std::int64_t* r = a == kConstantTag ? rb : ra.data();
                std::copy(r, r + width, plus.begin());
                const Function f = tag == kConstantTag ? cosineOf(family) : Function(tag);
                const std::uint64_t hash =
                    a == kConstantTag ? p.table.rowHash(j) : x.table.rowHash(i);
                if (__builtin_mul_overflow(c, 2, &c) || !addSingle(f, plus.data(), hash, c, y)) {
                    return false;
                }
                continue;
            }
            const bool sineA = isSine(Function(a));
            const bool sineB = isSine(Function(b));
            const bool bothSines = sineA && sineB;
            const bool circular = family == Family::Circular;
            const Function f = sineA != sineB ? sineOf(family) : cosineOf(family);
            for (std::size_t s = 0; s < width; ++s) {
                plus[s] = ra[s] + rb[s];
                minus[s] = ra[s] - rb[s];
            }
            const bool plusNegative = bothSines && circular;
            const bool minusNegative = (!sineA && sineB) || (bothSines && !circular);
            const std::uint64_t ha = x.table.rowHash(i);
            const std::uint64_t hb = p.table.rowHash(j);
            if (!addSingle(f, plus.data(), ha + hb, plusNegative ? -c : c, y) ||
                !addSingle(f, minus.data(), ha - hb, minusNegative ? -c : c, y)) {
                return false;
            }
        }
    }
    takeOutTwos(y);
    return true;
}

// The most singles whose room familySingles makes before it starts (128 MB of 16 numbers).
constexpr double kMostReservedSingles = 1 << 20;

namespace {

// Whether the rows are linearly independent, by their rank modulo the prime 2^61 - 1: a
// minor that is not 0 there is not 0 over the rationals. Independent arguments make the
// 2^(n-1) sums a1 ± a2 ± … ± an distinct, none 0 and none another's negation (each of those
// would be a relation of the rows with numbers 0, 2 or -2).
bool linearlyIndependent(const std::vector<const Row*>& rows) {
    constexpr std::uint64_t p = (std::uint64_t{1} << 61) - 1;
    const auto times = [](std::uint64_t a, std::uint64_t b) {
        return static_cast<std::uint64_t>(static_cast<unsigned __int128>(a) * b % p);
    };
    const auto inverse = [&](std::uint64_t a) {
        std::uint64_t result = 1;
        for (std::uint64_t e = p - 2; e > 0; e >>= 1, a = times(a, a)) {
            if (e & 1) {
                result = times(result, a);
            }
        }
        return result;
    };
    const std::size_t width = rows.empty() ? 0 : rows[0]->size();
    std::vector<std::vector<std::uint64_t>> m;
    for (const Row* row : rows) {
        std::vector<std::uint64_t>& r = m.emplace_back(width);
        for (std::size_t s = 0; s < width; ++s) {
            const std::int64_t v = (*row)[s] % static_cast<std::int64_t>(p);
            r[s] = static_cast<std::uint64_t>(v < 0 ? v + static_cast<std::int64_t>(p) : v);
        }
    }
    std::size_t rank = 0;
    for (std::size_t s = 0; s < width && rank < m.size(); ++s) {
        std::size_t pivot = rank;
        while (pivot < m.size() && m[pivot][s] == 0) {
            ++pivot;
        }
        if (pivot == m.size()) {
            continue;
        }
        std::swap(m[rank], m[pivot]);
        const std::uint64_t scale = inverse(m[rank][s]);
        for (std::size_t r = rank + 1; r < m.size(); ++r) {
            const std::uint64_t factor = times(m[r][s], scale);
            for (std::size_t c = s; c < width; ++c) {
                m[r][c] = (m[r][c] + p - times(factor, m[rank][c])) % p;
            }
        }
        ++rank;
    }
    return rank == m.size();
}

// f1(a1)·…·fn(an), each a first power, as the exponentials give it: the sum over the signs
// e2 … en of ±F(a1 + e2·a2 + … + en·an) over 2^(n-1), F the sine where the sines are odd in
// number, the sign the product of the sines' e, times (-1)^(sines / 2) for sin and cos.
// The signs are walked in Gray code's order, one argument added or taken off twice per
// single, its hash with it.
bool productOfFirstPowers(const std::vector<const Factor*>& factors,
                          const std::vector<const Row*>& rows, Family family, RowSingles& out) {
    const std::size_t n = factors.size();
    const std::size_t width = out.table.width();
    int sines = 0;
    for (const Factor* factor : factors) {
        sines += isSine(factor->function);
    }
    const Function single = sines % 2 == 1 ? sineOf(family) : cosineOf(family);
    std::int64_t sign = family == Family::Circular && (sines / 2) % 2 == 1 ? -1 : 1;
    Row sum(width, 0);
    std::vector<std::uint64_t> hashes(n);
    std::uint64_t hash = 0;
    for (std::size_t f = 0; f < n; ++f) {
        for (std::size_t s = 0; s < width; ++s) {
            sum[s] += (*rows[f])[s];
        }
        hashes[f] = out.table.rowHash(rows[f]->data());
        hash += hashes[f];
    }
    std::vector<bool> minus(n, false);
    out.clear(static_cast<int>(n) - 1);
    const bool distinct = linearlyIndependent(rows);
    if (distinct) {
        out.table.reserveRows(std::size_t{1} << (n - 1));
    } else {
        out.table.reserve(std::size_t{1} << (n - 1));
    }
    out.numbers.reserve(std::size_t{1} << (n - 1));
    Row row(width);
    for (std::uint64_t k = 0;; ++k) {
        row = sum;
        if (!addSingle(single, row.data(), hash, sign, out, distinct)) {
            return false;
        }
        if (k + 1 == std::uint64_t{1} << (n - 1)) {
            break;
        }
        // The sign of argument f turns: twice it is taken off the sum, or added.
        const std::size_t f = 1 + static_cast<std::size_t>(std::countr_zero(k + 1));
        const std::int64_t twice = minus[f] ? 2 : -2;
#pragma GCC unroll 8
        for (std::size_t s = 0; s < width; ++s) {
            sum[s] += twice * (*rows[f])[s];
        }
        hash += static_cast<std::uint64_t>(twice) * hashes[f];
        minus[f] = !minus[f];
        if (isSine(factors[f]->function)) {
            sign = -sign;
        }
    }
    takeOutTwos(out);
    return true;
}

}  // namespace

// The singles of one family's factors of a term, into out; a constant 1 where it has none.
bool familySingles(const std::vector<Factor>& factors, const std::vector<Row>& rows, Family family,
                   RowSingles& out, RowScratch& scratch) {
    std::vector<const Factor*> own;
    std::vector<const Row*> ownRows;
    bool firstPowers = true;
    for (std::size_t f = 0; f < factors.size(); ++f) {
        if (familyOf(factors[f].function) == family) {
            own.push_back(&factors[f]);
            ownRows.push_back(&rows[f]);
            firstPowers = firstPowers && factors[f].exponent == 1;
        }
    }
    if (firstPowers && own.size() >= 2 && own.size() <= 21) {
        return productOfFirstPowers(own, ownRows, family, out);
    }
    const std::size_t width = out.table.width();
    out.clear(0);
    Row zero(width, 0);
    addSingle(cosineOf(family), zero.data(), 0, 1, out);
    RowSingles& power = scratch.power;
    RowSingles& product = scratch.product;
    // Room for the most singles the product makes, once: rows are the most of the memory,
    // and tables grown step by step would copy and fault in each step's anew.
    double most = 1;
    for (std::size_t f = 0; f < own.size(); ++f) {
        most *= (own[f]->exponent / 2 + 1) * (f > 0 ? 2 : 1);
    }
    if (most <= kMostReservedSingles) {
        out.table.reserve(static_cast<std::size_t>(most));
        product.table.reserve(static_cast<std::size_t>(most));
    }
    for (std::size_t f = 0; f < own.size(); ++f) {
        if (!addPowerSingles(*own[f], *ownRows[f], power) ||
            !multiplySingles(out, power, family, product)) {
            return false;
        }
        std::swap(out, product);
    }
    return true;
}

}  // namespace families
