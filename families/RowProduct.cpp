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
    std::vector<ExponentRow> rows;
    std::vector<Rational> numbers;
    std::size_t size() const { return numbers.size(); }
};

// The products of terms with their exponents in rows over the places, collected in the order
// they first come, as LikeTerms collects them.
class RowCollector {
public:
    RowCollector(std::vector<Place> places, bool normal)
        : places_(std::move(places)), normal_(normal), table_(places_.size()) {
        for (std::size_t p = 0; p < places_.size(); ++p) {
            cosineOf_.push_back(isSine(places_[p].function)
                                    ? placeOf(places_, cosineOf(familyOf(places_[p].function)),
                                              *places_[p].argument)
                                    : p);
        }
    }

    ExponentRow rowOf(const Term& t) const {
        ExponentRow row(places_.size(), 0);
        for (const Factor& f : t.factors) {
            row[placeOf(places_, f.function, f.argument)] += f.exponent;
        }
        return row;
    }

    std::uint32_t classOf(const std::vector<Power>& variables) {
        const auto at = std::find(classes_.begin(), classes_.end(), variables);
        if (at != classes_.end()) {
            return static_cast<std::uint32_t>(at - classes_.begin());
        }
        classes_.push_back(variables);
        return static_cast<std::uint32_t>(classes_.size() - 1);
    }

    std::uint32_t productClass(std::uint32_t a, std::uint32_t b) {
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

    // c·row, each sine's square written through its cosine where normal is set.
    void add(std::uint32_t tag, ExponentRow& row, const Rational& c) {
        for (std::size_t p = 0; normal_ && p < row.size(); ++p) {
            if (!isSine(places_[p].function) || row[p] < 2) {
                continue;
            }
            const bool hyperbolic = familyOf(places_[p].function) == Family::Hyperbolic;
            const std::size_t cosine = cosineOf_[p];
            row[p] -= 2;
            ExponentRow withCosine = row;
            withCosine[cosine] += 2;
            if (withCosine[cosine] > limits::kMaxExpressionExponent) {
                refusePower();
            }
            // sh² = ch² - 1, sin² = -cos² + 1.
            add(tag, withCosine, hyperbolic ? c : -c);
            add(tag, row, hyperbolic ? -c : c);
            return;
        }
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
        table_.clear();
        numbers_.clear();
        ExponentRow row;
        for (std::size_t i = 0; i < a.size(); ++i) {
            for (std::size_t j = 0; j < b.size(); ++j) {
                const Rational c = a.numbers[i] * b.numbers[j];
                if (!coefficientWithinBits(c)) {
                    refuseCoefficient();
                }
                const std::uint32_t tag = productClass(a.tags[i], b.tags[j]);
                row = a.rows[i];
                for (std::size_t p = 0; p < row.size(); ++p) {
                    row[p] += b.rows[j][p];
                    if (row[p] > limits::kMaxExpressionExponent) {
                        refusePower();
                    }
                }
                add(tag, row, c);
            }
        }
        RowTerms product;
        for (std::size_t k = 0; k < numbers_.size(); ++k) {
            if (!numbers_[k].isZero()) {
                product.tags.push_back(table_.tag(k));
                product.rows.emplace_back(table_.row(k), table_.row(k) + places_.size());
                product.numbers.push_back(std::move(numbers_[k]));
            }
        }
        return product;
    }

    RowTerms rowTermsOf(const std::vector<Term>& terms) {
        RowTerms rows;
        for (const Term& t : terms) {
            rows.tags.push_back(classOf(t.coefficient.variables));
            rows.rows.push_back(rowOf(t));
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
            for (std::size_t p = 0; p < places_.size(); ++p) {
                if (rows.rows[k][p] != 0) {
                    t.factors.push_back(Factor{places_[p].function, *places_[p].argument,
                                               static_cast<int>(rows.rows[k][p])});
                }
            }
        }
        return terms;
    }

private:
    std::vector<Place> places_;
    std::vector<std::size_t> cosineOf_;  // each sine place's cosine place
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
        work.add(product.size() * factor.size());
        product = collector.multiply(product, factor);
    }
    return collector.termsOf(product);
}

}  // namespace families
