#include "families/RowReduction.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>

#include "families/RowSingles.h"
#include "families/RowSum.h"
#include "families/TermAlgebra.h"
#include "families/VectorTable.h"

namespace families {

namespace {

// The distinct monomials of the arguments in monomialOrder, and each one's common
// denominator: an argument is the row of its numerators over them.
using Basis = RowSum::Basis;

// The most numbers the rows of a reduction's terms may take (128 MB).
constexpr double kMaxRowNumbers = 1 << 24;

std::optional<std::size_t> placeOf(const Basis& basis, const std::vector<Power>& powers) {
    const auto at = std::lower_bound(basis.monomials.begin(), basis.monomials.end(), powers,
                                     [](const std::vector<Power>& a, const std::vector<Power>& b) {
                                         return monomialOrder(a, b) < 0;
                                     });
    if (at == basis.monomials.end() || *at != powers) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(at - basis.monomials.begin());
}

std::optional<Basis> basisOf(const std::vector<Term>& expression) {
    std::vector<std::vector<Power>> all;
    for (const Term& term : expression) {
        for (const Factor& factor : term.factors) {
            for (const Monomial& m : factor.argument.monomials()) {
                all.push_back(m.powers);
            }
        }
    }
    std::sort(all.begin(), all.end(),
              [](const auto& a, const auto& b) { return monomialOrder(a, b) < 0; });
    Basis basis;
    for (std::vector<Power>& powers : all) {
        if (!basis.monomials.empty() && monomialOrder(basis.monomials.back(), powers) == 0) {
            if (basis.monomials.back() != powers) {
                return std::nullopt;  // ordered alike, not equal: rows would merge them
            }
            continue;
        }
        basis.monomials.push_back(std::move(powers));
    }
    basis.denominators.assign(basis.monomials.size(), Integer(1));
    for (const Term& term : expression) {
        for (const Factor& factor : term.factors) {
            for (const Monomial& m : factor.argument.monomials()) {
                Integer& d = basis.denominators[*placeOf(basis, m.powers)];
                const Integer& md = m.coefficient.denominator();
                d = d / Integer::gcd(d, md) * md;
                if (!d.fitsInt64()) {
                    return std::nullopt;
                }
            }
        }
    }
    return basis;
}

// The argument's row; nullopt where a numerator leaves 64 bits.
std::optional<Row> rowOf(const Basis& basis, const Argument& argument) {
    Row row(basis.monomials.size(), 0);
    for (const Monomial& m : argument.monomials()) {
        const std::size_t s = *placeOf(basis, m.powers);
        const Integer numerator =
            m.coefficient.numerator() * (basis.denominators[s] / m.coefficient.denominator());
        if (!numerator.fitsInt64()) {
            return std::nullopt;
        }
        row[s] = numerator.toInt64();
    }
    return row;
}

// Whether every sum of the term's arguments that a reduction makes, each argument taken up to
// its exponent's times, stays within 62 bits.
bool rowsWithinBounds(const std::vector<Factor>& factors, const std::vector<Row>& rows) {
    if (rows.empty()) {
        return true;
    }
    for (std::size_t s = 0; s < rows[0].size(); ++s) {
        unsigned __int128 bound = 0;
        for (std::size_t f = 0; f < factors.size(); ++f) {
            const std::int64_t v = rows[f][s];
            bound += static_cast<unsigned __int128>(v < 0 ? -static_cast<__int128>(v) : v) *
                     static_cast<unsigned>(factors[f].exponent);
        }
        if (bound >= (unsigned __int128)1 << 62) {
            return false;
        }
    }
    return true;
}

// Each expression term's singles of both families, its coefficient's variables by the number
// of their place in classes.
struct TermParts {
    RowSingles hyperbolic;
    RowSingles circular;
    std::size_t variables;
    Rational number;
};

// The distinct variables of the coefficients, in powersOrder.
std::vector<std::vector<Power>> coefficientClasses(const std::vector<Term>& expression) {
    std::vector<std::vector<Power>> classes;
    for (const Term& term : expression) {
        classes.push_back(term.coefficient.variables);
    }
    std::sort(classes.begin(), classes.end(),
              [](const auto& a, const auto& b) { return powersOrder(a, b) < 0; });
    classes.erase(std::unique(classes.begin(), classes.end()), classes.end());
    return classes;
}

std::size_t classOf(const std::vector<std::vector<Power>>& classes,
                    const std::vector<Power>& variables) {
    return static_cast<std::size_t>(
        std::lower_bound(classes.begin(), classes.end(), variables,
                         [](const auto& a, const auto& b) { return powersOrder(a, b) < 0; }) -
        classes.begin());
}

// A collected term's tag: its variables' class, its hyperbolic and its circular single.
std::uint32_t tagOf(std::size_t variables, std::uint32_t hyperbolic, std::uint32_t circular) {
    return static_cast<std::uint32_t>(variables << 16) | hyperbolic << 8 | circular;
}

// A row's part of its term's sort key, so that keys in plain order are arguments in
// argumentOrder (monomial by monomial, the earlier monomial first, then the larger number,
// then the shorter argument): a number negated, a zero before a later number the greatest
// key, a zero after the last number the least.
std::int64_t* writeArgumentKey(const std::int64_t* row, std::size_t width, std::int64_t* key) {
    std::size_t last = width;
    while (last > 0 && row[last - 1] == 0) {
        --last;
    }
    for (std::size_t s = 0; s < last; ++s) {
        *key++ = row[s] == 0 ? std::numeric_limits<std::int64_t>::max() : -row[s];
    }
    for (std::size_t s = last; s < width; ++s) {
        *key++ = std::numeric_limits<std::int64_t>::min();
    }
    return key;
}

// Where a collected term's arguments stand in its row: the hyperbolic one first, where any
// term has one, then the circular one, where any has one.
struct RowLayout {
    std::size_t width = 0;  // of one argument
    bool hyperbolic = false;
    bool circular = false;
    std::size_t circularAt = 0;
    std::size_t rowWidth = 0;  // of the whole row
};

// A collected term's key, so that keys in plain order are terms in reducedTermBefore's
// order: constants last, then factor by factor (function, then argument), the fewer factors
// first, then by the coefficient's variables. key holds 2·width + 4 numbers.
void sortKey(const VectorTable& table, std::size_t k, const RowLayout& layout,
             std::vector<std::int64_t>& key) {
    key.assign(2 * layout.width + 4, -1);
    std::int64_t* at = key.data();
    const std::uint32_t tag = table.tag(k);
    const std::uint32_t functions[2] = {(tag >> 8) & 255, tag & 255};
    *at++ = functions[0] == kConstantTag && functions[1] == kConstantTag;
    for (int part = 0; part < 2; ++part) {
        if (functions[part] != kConstantTag) {
            *at++ = functions[part];
            at = writeArgumentKey(table.row(k) + (part == 0 ? 0 : layout.circularAt), layout.width,
                                  at);
        }
    }
    key.back() = tag >> 16;
}

// The keys as byte strings that memcmp orders as the keys are ordered: each column's value
// as its rank above the column's least (the least and greatest numbers, the sentinels, below
// and above every other), high byte first, in as few bytes as the column's spread needs; a
// column that is the same in every key takes none. bytes is set to each string's length.
std::vector<unsigned char> packedKeys(const VectorTable& table, const RowLayout& layout,
                                      std::size_t& bytes) {
    constexpr std::int64_t least = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t greatest = std::numeric_limits<std::int64_t>::max();
    const std::size_t length = 2 * layout.width + 4;
    std::vector<std::int64_t> low(length, greatest);
    std::vector<std::int64_t> high(length, least);
    std::vector<int> sentinels(length, 0);  // bit 0: the least occurs, bit 1: the greatest
    std::vector<std::int64_t> key;
    for (std::size_t k = 0; k < table.size(); ++k) {
        sortKey(table, k, layout, key);
        for (std::size_t c = 0; c < length; ++c) {
            if (key[c] == least || key[c] == greatest) {
                sentinels[c] |= key[c] == least ? 1 : 2;
            } else {
                low[c] = std::min(low[c], key[c]);
                high[c] = std::max(high[c], key[c]);
            }
        }
    }
    std::vector<int> widths(length, 0);
    std::vector<std::uint64_t> tops(length, 0);  // the greatest rank of each column
    bytes = 0;
    for (std::size_t c = 0; c < length; ++c) {
        const bool numbers = low[c] <= high[c];
        const std::uint64_t spread =
            numbers ? static_cast<std::uint64_t>(high[c]) - static_cast<std::uint64_t>(low[c]) : 0;
        tops[c] = spread + 2;
        const int kinds = numbers + ((sentinels[c] & 1) != 0) + ((sentinels[c] & 2) != 0);
        if (kinds > 1 || spread > 0) {
            widths[c] = (64 - std::countl_zero(tops[c]) + 7) / 8;
        }
        bytes += static_cast<std::size_t>(widths[c]);
    }
    std::vector<std::size_t> written;  // the columns that take bytes
    for (std::size_t c = 0; c < length; ++c) {
        if (widths[c] > 0) {
            written.push_back(c);
        }
    }
    std::vector<unsigned char> packed(table.size() * bytes);
    unsigned char* out = packed.data();
    for (std::size_t k = 0; k < table.size(); ++k) {
        sortKey(table, k, layout, key);
        for (const std::size_t c : written) {
            const std::uint64_t rank =
                key[c] == least ? 0
                : key[c] == greatest
                    ? tops[c]
                    : static_cast<std::uint64_t>(key[c]) - static_cast<std::uint64_t>(low[c]) + 1;
            for (int b = widths[c] - 1; b >= 0; --b) {
                *out++ = static_cast<unsigned char>(rank >> (8 * b));
            }
        }
    }
    return packed;
}

// The least common denominator of every term's singles.
Integer commonDenominator(const std::vector<TermParts>& parts) {
    Integer common = 1;
    for (const TermParts& part : parts) {
        const Integer d = part.number.denominator()
                          << static_cast<unsigned>(part.hyperbolic.twos + part.circular.twos);
        common = common / Integer::gcd(common, d) * d;
    }
    return common;
}

// The layout of the collected rows: only the families whose functions some term has.
RowLayout layoutOf(const std::vector<TermParts>& parts, std::size_t width) {
    const auto anyFunction = [&](const RowSingles TermParts::*family) {
        return std::any_of(parts.begin(), parts.end(), [&](const TermParts& part) {
            for (std::size_t k = 0; k < (part.*family).numbers.size(); ++k) {
                if ((part.*family).table.tag(k) != kConstantTag) {
                    return true;
                }
            }
            return false;
        });
    };
    const bool hyperbolic = anyFunction(&TermParts::hyperbolic);
    const bool circular = anyFunction(&TermParts::circular);
    return RowLayout{width, hyperbolic, circular, hyperbolic ? width : 0,
                     width * (hyperbolic + circular)};
}

// Each term's hyperbolic singles times its circular ones, their numbers over common, into
// table and values.
void multiplyOut(const std::vector<TermParts>& parts, const RowLayout& layout,
                 const Integer& common, VectorTable& table, std::vector<Integer>& values) {
    const std::size_t width = layout.width;
    if (parts.size() == 1) {
        // One term's singles make distinct terms, as many as their pairs.
        table.reserve(parts[0].hyperbolic.numbers.size() * parts[0].circular.numbers.size());
    }
    Row key(layout.rowWidth);
    for (const TermParts& part : parts) {
        const RowSingles& h = part.hyperbolic;
        const RowSingles& c = part.circular;
        const Integer scale =
            part.number.numerator() *
            (common / (part.number.denominator() << static_cast<unsigned>(h.twos + c.twos)));
        for (std::size_t i = 0; i < h.numbers.size(); ++i) {
            for (std::size_t j = 0; j < c.numbers.size() && h.numbers[i] != 0; ++j) {
                if (c.numbers[j] == 0) {
                    continue;
                }
                if (layout.hyperbolic) {
                    std::copy(h.table.row(i), h.table.row(i) + width, key.begin());
                }
                if (layout.circular) {
                    std::copy(c.table.row(j), c.table.row(j) + width,
                              key.begin() + static_cast<std::ptrdiff_t>(layout.circularAt));
                }
                const auto [k, fresh] =
                    table.insert(tagOf(part.variables, h.table.tag(i), c.table.tag(j)), key.data());
                Integer value = scale * Integer(h.numbers[i]) * Integer(c.numbers[j]);
                if (fresh) {
                    values.push_back(std::move(value));
                } else {
                    values[k] += value;
                }
            }
        }
    }
}

// Every term's singles multiplied out over the least common denominator and collected, in
// the order of reducedTermBefore.
ReducedSum collected(Basis basis, std::vector<std::vector<Power>> classes,
                     const std::vector<TermParts>& parts) {
    const Integer common = commonDenominator(parts);
    const RowLayout layout = layoutOf(parts, basis.monomials.size());
    VectorTable table(layout.rowWidth);
    std::vector<Integer> values;
    multiplyOut(parts, layout, common, table, values);
    Integer divisor = common;
    std::vector<std::size_t> order;
    for (std::size_t k = 0; k < values.size(); ++k) {
        if (!values[k].isZero()) {
            divisor = Integer::gcd(divisor, values[k]);
            order.push_back(k);
        }
    }
    std::size_t bytes = 0;
    const std::vector<unsigned char> keys = packedKeys(table, layout, bytes);
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return std::memcmp(keys.data() + a * bytes, keys.data() + b * bytes, bytes) < 0;
    });
    for (const std::size_t k : order) {
        values[k] = Integer::divideExactly(values[k], divisor);
    }
    return ReducedSum{
        std::make_shared<RowSum>(std::move(basis), std::move(classes), std::move(table),
                                 layout.circularAt, std::move(values), std::move(order)),
        Integer::divideExactly(common, divisor)};
}

}  // namespace

std::optional<ReducedSum> reduceOverRows(const std::vector<Term>& expression,
                                         double termsEstimate) {
    std::optional<Basis> basis = basisOf(expression);
    std::vector<std::vector<Power>> classes = coefficientClasses(expression);
    if (!basis || classes.size() >= (std::size_t{1} << 15)) {
        return std::nullopt;
    }
    const std::size_t width = basis->monomials.size();
    // Rows hold every monomial, written or not: many monomials in many terms stay sparse.
    if (termsEstimate * static_cast<double>(std::max<std::size_t>(width, 1)) > kMaxRowNumbers) {
        return std::nullopt;
    }
    std::vector<TermParts> parts;
    RowScratch scratch(width);
    for (const Term& term : expression) {
        if (term.coefficient.over) {
            return std::nullopt;
        }
        if (term.coefficient.number.isZero()) {
            continue;
        }
        std::vector<Row> rows;
        for (const Factor& factor : term.factors) {
            std::optional<Row> row = rowOf(*basis, factor.argument);
            if (!row) {
                return std::nullopt;
            }
            rows.push_back(std::move(*row));
        }
        TermParts part{RowSingles(width), RowSingles(width),
                       classOf(classes, term.coefficient.variables), term.coefficient.number};
        if (!rowsWithinBounds(term.factors, rows) ||
            !familySingles(term.factors, rows, Family::Hyperbolic, part.hyperbolic, scratch) ||
            !familySingles(term.factors, rows, Family::Circular, part.circular, scratch)) {
            return std::nullopt;
        }
        parts.push_back(std::move(part));
    }
    return collected(std::move(*basis), std::move(classes), parts);
}

}  // namespace families
