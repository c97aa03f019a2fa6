/*
 * Multiplies one sum of terms by another a given number of times, working on whole-number
 * exponents instead of factor lists. placesOf fixes one column for each function and argument met,
 * with each sine's cosine; rowTermsOf turns the terms into rows over those columns, multiply adds
 * rows pairwise and merges equal ones through a hash table, and termsOf turns the last result
 * back. The columns are settled before the first product, since neither a product nor a rewritten
 * square needs a new one. A nullopt leaves the work to the caller, while a refusal is thrown.
 */
#include "families/RowProduct.h"

#include <algorithm>
#include <map>
#include <utility>

#include "families/ExpansionTerms.h"
#include "families/TermAlgebra.h"
#include "families/VectorTable.h"
#include "limits/Limits.h"

namespace families {

namespace {

using ExponentRow = std::vector<std::int64_t>;

// A factor's function and argument: the place of a column of exponents.
struct Place {
    Function function;
    // Borrowed from a term of a or b, which must outlive the places and the collector that holds
    // them.
    const Argument* argument;
};

// factorPlaceOrder without making the factors.
std::strong_ordering placeOrder(Function f, const Argument& u, Function g, const Argument& v) {
    if (f != g) {
        return f <=> g;
    }
    return argumentOrder(u, v);
}

[[noreturn]] void refusePower() {
    throw ExpansionRefusal{"expand would make a power beyond the " +
                           std::to_string(limits::kMaxExpressionExponent) + "th"};
}

[[noreturn]] void refuseCoefficient() {
    throw ExpansionRefusal{"expand would make a coefficient of more than " +
                           std::to_string(limits::kMaxCoefficientBits) + " bits"};
}

// Every place of a's and b's factors, and each sine's cosine, in factorPlaceOrder; nullopt
// where two places are ordered alike without being equal.
std::optional<std::vector<Place>> placesOf(const std::vector<Term>& a, const std::vector<Term>& b) {
    std::vector<Place> places;
    for (const std::vector<Term>* terms : {&a, &b}) {
        for (const Term& t : *terms) {
            for (const Factor& f : t.factors) {
                places.push_back({f.function, &f.argument});
                // Rewriting a sine's square raises its cosine, which needs a column even where no
                // term has that cosine yet.
                if (isSine(f.function)) {
                    places.push_back({cosineOf(familyOf(f.function)), &f.argument});
                }
            }
        }
    }
    const auto order = [](const Place& x, const Place& y) {
        return placeOrder(x.function, *x.argument, y.function, *y.argument);
    };
    std::sort(places.begin(), places.end(),
              [&](const Place& x, const Place& y) { return order(x, y) < 0; });
    std::vector<Place> distinct;
    for (const Place& p : places) {
        if (!distinct.empty() && order(distinct.back(), p) == 0) {
            // Equal order is not enough to share a column: two different arguments merged here
            // would make unlike terms alike.
            if (distinct.back().function != p.function ||
                *distinct.back().argument != *p.argument) {
                return std::nullopt;
            }
            continue;
        }
        distinct.push_back(p);
    }
    return distinct;
}

// The function and argument must be among the places: the search does not check, and a missing one
// would give another's column or the end. The 0 is a filler the comparison ignores.
std::size_t placeOf(const std::vector<Place>& places, Function function, const Argument& argument) {
    const auto at = std::lower_bound(places.begin(), places.end(), 0, [&](const Place& p, int) {
        return placeOrder(p.function, *p.argument, function, argument) < 0;
    });
    return static_cast<std::size_t>(at - places.begin());
}

// Terms with their exponents in rows over the places and their coefficients' variables by
// number.
struct RowTerms {
    std::vector<std::uint32_t> tags;
    std::vector<std::int64_t> rows;  // one after another, each as long as the places
    std::vector<Rational> numbers;
    std::size_t size() const { return numbers.size(); }
};

// The products of terms with their exponents in rows over the places, collected in the order
// they first come, as LikeTerms collects them.
class RowCollector {
public:
    // table_ takes its width from places_, not from the moved-from parameter, and so places_ must
    // stay declared before table_.
    RowCollector(std::vector<Place> places, bool normal)
        : places_(std::move(places)), normal_(normal), table_(places_.size()) {
        for (std::size_t p = 0; p < places_.size(); ++p) {
            const Function f = places_[p].function;
            if (isSine(f)) {
                sines_.push_back({p, placeOf(places_, cosineOf(familyOf(f)), *places_[p].argument),
                                  familyOf(f) == Family::Hyperbolic});
            }
        }
    }

    // Factors that share a function and argument add up: ch u · ch² u gives 3 in one column.
    ExponentRow rowOf(const Term& t) const {
        ExponentRow row(places_.size(), 0);
        for (const Factor& f : t.factors) {
            row[placeOf(places_, f.function, f.argument)] += f.exponent;
        }
        return row;
    }

    // The number given stays valid for the collector's life, as classes are only appended; equal
    // variables must get one number, or like terms would not meet in the table.
    std::uint32_t classOf(const std::vector<Power>& variables) {
        const auto at = std::find(classes_.begin(), classes_.end(), variables);
        if (at != classes_.end()) {
            return static_cast<std::uint32_t>(at - classes_.begin());
        }
        classes_.push_back(variables);
        return static_cast<std::uint32_t>(classes_.size() - 1);
    }

    // The product of two classes is worked out once for each ordered pair and then looked up, its
    // powers checked against the limit that first time.
    std::uint32_t productClass(std::uint32_t a, std::uint32_t b) {
        if (classes_[a].empty() || classes_[b].empty()) {
            return classes_[a].empty() ? b : a;  // a number times the other's variables
        }
        const auto [at, fresh] = products_.try_emplace({a, b}, 0);
        if (fresh) {
            std::vector<Power> product = multiplyPowers(classes_[a], classes_[b]);
            for (const Power& p : product) {
                if (p.exponent > limits::kMaxExpressionExponent ||
                    p.exponent < -limits::kMaxExpressionExponent) {
                    refusePower();
                }
            }
            at->second = classOf(product);
        }
        return at->second;
    }

    // c·row, each sine's square written through its cosine where normal is set; row is as
    // it was on return.
    void add(std::uint32_t tag, ExponentRow& row, const Rational& c) { addFrom(tag, row, c, 0); }

    // add with the sine places before `first` known below their squares.
    void addFrom(std::uint32_t tag, ExponentRow& row, const Rational& c, std::size_t first) {
        // Each step trades one square for two rows, and recurs from the same s because a higher
        // power may still hold a square: 5·sin³u becomes -5·sin u·cos²u and 5·sin u. Earlier sines
        // stay below 2, since a step raises only a cosine.
        for (std::size_t s = first; normal_ && s < sines_.size(); ++s) {
            const SinePlace& sine = sines_[s];
            if (row[sine.place] < 2) {
                continue;
            }
            row[sine.place] -= 2;
            row[sine.cosine] += 2;
            if (row[sine.cosine] > limits::kMaxExpressionExponent) {
                refusePower();
            }
            // sh² = ch² - 1, sin² = -cos² + 1.
            addFrom(tag, row, sine.hyperbolic ? c : -c, s);
            // The row is shared by the whole recursion, so each change is undone before the next
            // branch and before the return.
            row[sine.cosine] -= 2;
            addFrom(tag, row, sine.hyperbolic ? -c : c, s);
            row[sine.place] += 2;
            return;
        }
        if (c.isZero()) {
            return;  // a term of zero is left out, as LikeTerms leaves it
        }
        // numbers_ runs parallel to the table's keys: a fresh key's number goes at the end, at the
        // index the table gives it.
        const auto [k, fresh] = table_.insert(tag, row.data());
        if (fresh) {
            numbers_.push_back(c);
        } else {
            numbers_[k] += c;
        }
    }

    // Every product of a's and b's terms, collected in the order they first come; the
    // products that cancelled are left out.
    RowTerms multiply(const RowTerms& a, const RowTerms& b) {
        // Only the table and its numbers start afresh; the classes stay, as the tags of a and b
        // refer to them.
        table_.clear();
        numbers_.clear();
        ExponentRow row(places_.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            for (std::size_t j = 0; j < b.size(); ++j) {
                const Rational c = a.numbers[i] * b.numbers[j];
                if (!coefficientWithinBits(c)) {
                    refuseCoefficient();
                }
                const std::uint32_t tag = productClass(a.tags[i], b.tags[j]);
                const std::int64_t* ai = a.rows.data() + i * row.size();
                const std::int64_t* bj = b.rows.data() + j * row.size();
                for (std::size_t p = 0; p < row.size(); ++p) {
                    row[p] = ai[p] + bj[p];
                    if (row[p] > limits::kMaxExpressionExponent ||
                        row[p] < -limits::kMaxExpressionExponent) {
                        refusePower();
                    }
                }
                add(tag, row, c);
            }
        }
        RowTerms product;
        for (std::size_t k = 0; k < numbers_.size(); ++k) {
            // With normal set, (ch u + sh u)(ch u - sh u) adds 1 and then -1 to ch²u, -1 and then
            // 1 to sh u·ch u, and leaves only the constant 1.
            if (!numbers_[k].isZero()) {
                product.tags.push_back(table_.tag(k));
                product.rows.resize(product.rows.size() + places_.size());
                table_.rowInto(k, product.rows.data() + product.rows.size() - places_.size());
                product.numbers.push_back(std::move(numbers_[k]));
            }
        }
        return product;
    }

    // Terms are taken one for one, neither merged nor rewritten, so like terms and sine squares in
    // them are settled only by multiply.
    RowTerms rowTermsOf(const std::vector<Term>& terms) {
        RowTerms rows;
        for (const Term& t : terms) {
            rows.tags.push_back(classOf(t.coefficient.variables));
            const ExponentRow row = rowOf(t);
            rows.rows.insert(rows.rows.end(), row.begin(), row.end());
            rows.numbers.push_back(t.coefficient.number);
        }
        return rows;
    }

    std::vector<Term> termsOf(const RowTerms& rows) const {
        std::vector<Term> terms(rows.size());
        for (std::size_t k = 0; k < rows.size(); ++k) {
            Term& t = terms[k];
            t.coefficient.number = rows.numbers[k];
            t.coefficient.variables = classes_[rows.tags[k]];
            // Walking the columns in order gives the factors in factorPlaceOrder; a row of all
            // zeros becomes a bare coefficient.
            for (std::size_t p = 0; p < places_.size(); ++p) {
                const std::int64_t exponent = rows.rows[k * places_.size() + p];
                if (exponent != 0) {
                    t.factors.push_back(Factor{places_[p].function, *places_[p].argument,
                                               static_cast<int>(exponent)});
                }
            }
        }
        return terms;
    }

private:
    std::vector<Place> places_;
    // Each sine's place and its cosine's, in place order.
    struct SinePlace {
        std::size_t place;
        std::size_t cosine;
        bool hyperbolic;
    };
    std::vector<SinePlace> sines_;
    bool normal_;
    VectorTable table_;
    std::vector<Rational> numbers_;
    std::vector<std::vector<Power>> classes_;
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> products_;
};

}  // namespace

std::optional<std::vector<Term>> poweredOverRows(const std::vector<Term>& a,
                                                 const std::vector<Term>& b, int exponent,
                                                 bool normal, ExpansionWork& work) {
    for (const std::vector<Term>* terms : {&a, &b}) {
        for (const Term& t : *terms) {
            // A RowTerms has room for a number and variables only, so a polynomial under the
            // coefficient would be lost.
            if (t.coefficient.over) {
                return std::nullopt;
            }
        }
    }
    std::optional<std::vector<Place>> places = placesOf(a, b);
    if (!places) {
        return std::nullopt;
    }
    RowCollector collector(std::move(*places), normal);
    RowTerms product = collector.rowTermsOf(a);
    const RowTerms factor = collector.rowTermsOf(b);
    for (int k = 0; k < exponent; ++k) {
        // Counted before the step is carried out, from the terms left after merging: 1·(ch u + ch
        // v)³ counts 1·2 + 2·2 + 3·2 = 12 products.
        work.add(product.size() * factor.size());
        product = collector.multiply(product, factor);
    }
    return collector.termsOf(product);
}

}  // namespace families
