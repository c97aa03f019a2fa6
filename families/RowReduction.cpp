#include "families/RowReduction.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>

#include "families/RowOrder.h"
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

// The distinct arguments of the expression's factors: copies of one argument share its
// monomials, which a power of a sum makes of every argument.
std::vector<const Argument*> distinctArguments(const std::vector<Term>& expression) {
    std::vector<const Argument*> arguments;
    std::unordered_set<const std::vector<Monomial>*> seen;
    for (const Term& term : expression) {
        for (const Factor& factor : term.factors) {
            if (seen.insert(&factor.argument.monomials()).second) {
                arguments.push_back(&factor.argument);
            }
        }
    }
    return arguments;
}

std::optional<Basis> basisOf(const std::vector<const Argument*>& arguments) {
    std::vector<std::vector<Power>> all;
    for (const Argument* argument : arguments) {
        for (const Monomial& m : argument->monomials()) {
            all.push_back(m.powers);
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
    for (const Argument* argument : arguments) {
        for (const Monomial& m : argument->monomials()) {
            Integer& d = basis.denominators[*placeOf(basis, m.powers)];
            const Integer& md = m.coefficient.denominator();
            d = d / Integer::gcd(d, md) * md;
            if (!d.fitsInt64()) {
                return std::nullopt;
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
// its exponent's times, stays within 62 bits; bounds[s] is made at least the largest such
// sum's magnitude at monomial s.
bool rowsWithinBounds(const std::vector<Factor>& factors, const std::vector<Row>& rows,
                      std::vector<std::int64_t>& bounds) {
    for (std::size_t s = 0; s < bounds.size() && !rows.empty(); ++s) {
        unsigned __int128 bound = 0;
        for (std::size_t f = 0; f < factors.size(); ++f) {
            const std::int64_t v = rows[f][s];
            bound += static_cast<unsigned __int128>(v < 0 ? -static_cast<__int128>(v) : v) *
                     static_cast<unsigned>(factors[f].exponent);
        }
        if (bound >= (unsigned __int128)1 << 62) {
            return false;
        }
        bounds[s] = std::max(bounds[s], static_cast<std::int64_t>(bound));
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

// The key of a term's hyperbolic single i times its circular single j, into key, and its
// hash: one family's row is its single's, hashed already (tables of one width hash alike).
std::uint64_t productKey(const RowSingles& h, std::size_t i, const RowSingles& c, std::size_t j,
                         const RowLayout& layout, const VectorTable& table, Row& key) {
    if (!layout.circular) {
        h.table.rowInto(i, key.data());
        return h.table.rowHash(i);
    }
    if (!layout.hyperbolic) {
        c.table.rowInto(j, key.data());
        return c.table.rowHash(j);
    }
    h.table.rowInto(i, key.data());
    c.table.rowInto(j, key.data() + layout.circularAt);
    return table.rowHash(key.data());
}

// Each term's hyperbolic singles times its circular ones, their numbers over common, into
// table and values.
void multiplyOut(const std::vector<TermParts>& parts, const RowLayout& layout,
                 const Integer& common, VectorTable& table, std::vector<Integer>& values) {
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
                const std::uint64_t hash = productKey(h, i, c, j, layout, table, key);
                const auto [k, fresh] = table.insert(
                    tagOf(part.variables, h.table.tag(i), c.table.tag(j)), key.data(), hash);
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

// Each single's number times scale in place, where every product stays within 64 bits (the
// least number left out, so that each has a magnitude).
bool scaledInPlace(std::vector<std::int64_t>& numbers, const Integer& scale) {
    if (!scale.fitsInt64()) {
        return false;
    }
    const std::int64_t by = scale.toInt64();
    for (const std::int64_t number : numbers) {
        std::int64_t product;
        if (__builtin_mul_overflow(number, by, &product) ||
            product == std::numeric_limits<std::int64_t>::min()) {
            return false;
        }
    }
    for (std::int64_t& number : numbers) {
        number *= by;
    }
    return true;
}

// One term whose functions are of one family: its singles' table is the terms' table, each
// single's number times the term's scale, in 64 bits where they fit; nullopt for any other
// expression.
std::optional<VectorTable> singleFamilyTable(std::vector<TermParts>& parts, const RowLayout& layout,
                                             const Integer& common, RowSum::Numbers& values) {
    if (parts.size() != 1 || layout.hyperbolic == layout.circular) {
        return std::nullopt;
    }
    TermParts& part = parts[0];
    RowSingles& singles = layout.hyperbolic ? part.hyperbolic : part.circular;
    const RowSingles& constant = layout.hyperbolic ? part.circular : part.hyperbolic;
    const Integer scale = part.number.numerator() * Integer(constant.numbers[0]) *
                          (common / (part.number.denominator()
                                     << static_cast<unsigned>(singles.twos + constant.twos)));
    if (scaledInPlace(singles.numbers, scale)) {
        values.small = std::move(singles.numbers);
    } else {
        values.large.reserve(singles.numbers.size());
        for (const std::int64_t number : singles.numbers) {
            values.large.push_back(scale * Integer(number));
        }
    }
    const bool hyperbolic = layout.hyperbolic;
    const std::size_t variables = part.variables;
    singles.table.retag([&](std::uint32_t tag) {
        return hyperbolic ? tagOf(variables, tag, kConstantTag)
                          : tagOf(variables, kConstantTag, tag);
    });
    return std::move(singles.table);
}

// The keys whose numbers are not 0, and the greatest common divisor of those numbers and
// common, which divides them out.
template <typename Number>
std::vector<std::size_t> dividedOut(std::vector<Number>& numbers, Integer& common) {
    std::vector<std::size_t> order;
    order.reserve(numbers.size());
    Integer divisor = common;
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        if (numbers[k] != 0) {
            if (!divisor.isOne()) {  // a divisor of 1 stays 1
                divisor = Integer::gcd(divisor, Integer(numbers[k]));
            }
            order.push_back(k);
        }
    }
    if (!divisor.isOne()) {
        for (const std::size_t k : order) {
            if constexpr (std::is_same_v<Number, Integer>) {
                numbers[k] = Integer::divideExactly(numbers[k], divisor);
            } else {
                numbers[k] /= divisor.toInt64();  // divides a 64-bit number: fits
            }
        }
        common = Integer::divideExactly(common, divisor);
    }
    return order;
}

// Every term's singles multiplied out over the least common denominator and collected, in
// the order of reducedTermBefore.
ReducedSum collected(Basis basis, std::vector<std::vector<Power>> classes,
                     std::vector<TermParts> parts, const std::vector<std::int64_t>& bounds) {
    Integer common = commonDenominator(parts);
    const RowLayout layout = layoutOf(parts, basis.monomials.size());
    RowSum::Numbers values;
    std::optional<VectorTable> table = singleFamilyTable(parts, layout, common, values);
    if (!table) {
        table.emplace(layout.rowWidth);
        multiplyOut(parts, layout, common, *table, values.large);
    }
    parts.clear();
    std::vector<std::size_t> order =
        values.large.empty() ? dividedOut(values.small, common) : dividedOut(values.large, common);
    order = sortedInReducedOrder(*table, layout, bounds, std::move(order));
    return ReducedSum{
        std::make_shared<RowSum>(std::move(basis), std::move(classes), std::move(*table),
                                 layout.circularAt, std::move(values), std::move(order)),
        std::move(common)};
}

// Each term's singles of both families; nullopt where a number would leave 64 bits.
std::optional<std::vector<TermParts>> termParts(const std::vector<Term>& expression,
                                                const Basis& basis,
                                                const std::vector<std::vector<Power>>& classes,
                                                std::vector<std::int64_t>& bounds) {
    const std::size_t width = basis.monomials.size();
    std::vector<TermParts> parts;
    RowScratch scratch(width);
    // Each distinct argument's row, found once.
    std::unordered_map<const std::vector<Monomial>*, std::optional<Row>> rowsOf;
    for (const Term& term : expression) {
        if (term.coefficient.over) {
            return std::nullopt;
        }
        if (term.coefficient.number.isZero()) {
            continue;
        }
        std::vector<Row> rows;
        for (const Factor& factor : term.factors) {
            const auto [at, fresh] = rowsOf.try_emplace(&factor.argument.monomials());
            if (fresh) {
                at->second = rowOf(basis, factor.argument);
            }
            if (!at->second) {
                return std::nullopt;
            }
            rows.push_back(*at->second);
        }
        TermParts part{RowSingles(width), RowSingles(width),
                       classOf(classes, term.coefficient.variables), term.coefficient.number};
        if (!rowsWithinBounds(term.factors, rows, bounds) ||
            !familySingles(term.factors, rows, Family::Hyperbolic, part.hyperbolic, scratch) ||
            !familySingles(term.factors, rows, Family::Circular, part.circular, scratch)) {
            return std::nullopt;
        }
        parts.push_back(std::move(part));
    }
    return parts;
}

}  // namespace

std::optional<ReducedSum> reduceOverRows(const std::vector<Term>& expression,
                                         double termsEstimate) {
    std::optional<Basis> basis = basisOf(distinctArguments(expression));
    std::vector<std::vector<Power>> classes = coefficientClasses(expression);
    if (!basis || classes.size() >= (std::size_t{1} << 15)) {
        return std::nullopt;
    }
    const std::size_t width = basis->monomials.size();
    // Rows hold every monomial, written or not: many monomials in many terms stay sparse.
    if (termsEstimate * static_cast<double>(std::max<std::size_t>(width, 1)) > kMaxRowNumbers) {
        return std::nullopt;
    }
    // The largest magnitude of each monomial's number in any argument the reduction makes.
    std::vector<std::int64_t> bounds(width, 0);
    std::optional<std::vector<TermParts>> parts = termParts(expression, *basis, classes, bounds);
    if (!parts) {
        return std::nullopt;
    }
    return collected(std::move(*basis), std::move(classes), std::move(*parts), bounds);
}

}  // namespace families
