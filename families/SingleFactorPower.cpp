/*
 * Each partial product is a key of a VectorTable, its row counting how often each term of the base
 * was taken, with its number and name bytes in vectors indexed by the key's number.
 * powerOfSingleFactors checks the base, seeds the table with the base's own terms, lets
 * multipliedIn replace the products n - 1 times, and only then builds Terms from the rows. The
 * counter is told of the work as it goes and of a limit that is passed.
 */
#include "families/SingleFactorPower.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "families/ReadingWork.h"
#include "families/VectorTable.h"

namespace families {

namespace {

// Products of such terms are like exactly where their rows of exponents are equal: the
// factors of distinct places never merge, and a step's exponents sum to its count, which
// fixes the plain number's.
bool ofSingleFactors(const std::vector<Term>& base) {
    int plain = 0;
    for (std::size_t i = 0; i < base.size(); ++i) {
        const Term& t = base[i];
        if (!t.coefficient.variables.empty() || t.coefficient.over || t.factors.size() > 1 ||
            t.coefficient.number.isZero()) {
            return false;
        }
        plain += t.factors.empty();
        // Places are compared without their exponents, so sh(x) beside sh²(x) is turned down: the
        // rows (2, 0) and (0, 1) would both stand for sh²(x).
        for (std::size_t j = 0; j < i && !t.factors.empty(); ++j) {
            if (!base[j].factors.empty() &&
                factorPlaceOrder(base[j].factors[0], t.factors[0]) == 0) {
                return false;
            }
        }
    }
    // Two plain numbers, as in 2 + 3 + sh(x), would give like terms under different rows.
    return plain <= 1;
}

// The products so far: each one's row of exponents (in the table, numbered in the order
// they came), number and names' bytes.
struct Products {
    explicit Products(std::size_t width) : rows(width) {}
    VectorTable rows;
    std::vector<Rational> numbers;
    std::vector<std::size_t> nameBytes;
    std::size_t longest = 0;
};

// products times base, term by term in order, like products collected.
Products multipliedIn(const Products& products, const std::vector<Term>& base,
                      const std::vector<std::size_t>& baseBytes, std::size_t baseLongest,
                      ProductCounter& counter) {
    const std::size_t k = base.size();
    counter.products(static_cast<double>(products.numbers.size()) * static_cast<double>(k),
                     termProductWeight(products.longest, baseLongest));
    Products next(k);
    next.rows.reserve(products.numbers.size() * 2);
    std::vector<std::int64_t> from(k);
    std::vector<std::int64_t> row(k);
    for (std::size_t x = 0; x < products.numbers.size(); ++x) {
        products.rows.rowInto(x, from.data());
        for (std::size_t y = 0; y < k; ++y) {
            counter.product(products.numbers[x], base[y].coefficient.number);
            Rational number = products.numbers[x] * base[y].coefficient.number;
            if (!coefficientWithinBits(number)) {
                counter.refuse(ProductLimit::Coefficient);
            }
            // Only a factor that is already there has its exponent raised, so a first occurrence
            // is not checked. With a base exponent of 2 and from[y] = 3, the exponent checked is 4
            // * 2 = 8.
            if (from[y] > 0 && !base[y].factors.empty() &&
                !exponentWithin(static_cast<int>(from[y] + 1) * base[y].factors[0].exponent)) {
                counter.refuse(ProductLimit::Exponent);
            }
            row = from;
            ++row[y];
            // The tag is always 0, so the row alone is the key. A new key's number is the size
            // numbers and nameBytes had before it, which keeps them in step with the table as long
            // as each fresh row pushes to both.
            const auto [at, fresh] = next.rows.insert(0, row.data());
            if (fresh) {
                next.numbers.push_back(std::move(number));
                // A term taken again merges into its power and adds no name, so its bytes count
                // once.
                const std::size_t bytes = products.nameBytes[x] + (from[y] == 0 ? baseBytes[y] : 0);
                next.nameBytes.push_back(bytes);
                next.longest = std::max(next.longest, bytes);
                continue;
            }
            // Every way to reach a row multiplies the same base numbers, so the sum cannot cancel:
            // for 2 and -3 the row (1, 1) gets -6 twice, making -12.
            next.numbers[at] += number;
            counter.collected(next.numbers[at]);
        }
    }
    return next;
}

}  // namespace

std::optional<std::vector<Term>> powerOfSingleFactors(const std::vector<Term>& base, int n,
                                                      ProductCounter& counter) {
    if (base.size() < 2 || n < 1 || !ofSingleFactors(base)) {
        return std::nullopt;
    }
    const std::size_t k = base.size();
    Products products(k);
    std::vector<std::size_t> baseBytes;
    std::vector<std::int64_t> unit(k, 0);
    for (std::size_t y = 0; y < k; ++y) {
        // One buffer serves all the unit rows and is zeroed again after each insert. The rows are
        // distinct, so base term y becomes key y.
        unit[y] = 1;
        products.rows.insert(0, unit.data());
        unit[y] = 0;
        products.numbers.push_back(base[y].coefficient.number);
        baseBytes.push_back(termNameBytes(base[y]));
        products.nameBytes.push_back(baseBytes.back());
        products.longest = std::max(products.longest, baseBytes.back());
    }
    // Taken while products still holds just the base, since later steps replace it with longer
    // products.
    const std::size_t baseLongest = products.longest;
    // The base itself is the first power, so n = 1 runs no step.
    for (int step = 1; step < n; ++step) {
        products = multipliedIn(products, base, baseBytes, baseLongest, counter);
    }
    // A product's factors in the order multiplyTerms merges them into.
    std::vector<std::size_t> places(k);
    std::iota(places.begin(), places.end(), std::size_t{0});
    // A plain number has to go before the sort, whose comparison reads factors[0].
    std::erase_if(places, [&](std::size_t y) { return base[y].factors.empty(); });
    std::sort(places.begin(), places.end(), [&](std::size_t a, std::size_t b) {
        return factorPlaceOrder(base[a].factors[0], base[b].factors[0]) < 0;
    });
    std::vector<Term> terms(products.numbers.size());
    std::vector<std::int64_t> row(k);
    for (std::size_t t = 0; t < terms.size(); ++t) {
        products.rows.rowInto(t, row.data());
        terms[t].coefficient.number = std::move(products.numbers[t]);
        // A count of 0 leaves the factor out, and a row that took only the plain number yields a
        // term with no factors.
        for (const std::size_t y : places) {
            if (row[y] > 0) {
                const Factor& f = base[y].factors[0];
                terms[t].factors.push_back(
                    {f.function, f.argument, static_cast<int>(row[y]) * f.exponent});
            }
        }
    }
    return terms;
}

}  // namespace families
