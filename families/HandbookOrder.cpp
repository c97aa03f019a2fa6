/*
 * Sorts the terms of a sum by one of two routes. sortInHandbookOrder takes the permutation found
 * from byte rows where there is one, and otherwise has the terms compared by before, on keys
 * worked out once per term. Both routes sort indices and leave the moving of the terms to permute.
 * takeCommonSine is a separate step that edits the factors in place and keeps the terms' order.
 */
#include "families/HandbookOrder.h"

#include <algorithm>

#include "families/HandbookKeys.h"
#include "families/TermAlgebra.h"

namespace families {

namespace {

bool hasTangent(const Term& term) {
    return std::any_of(term.factors.begin(), term.factors.end(),
                       [](const Factor& f) { return isTangentOrCotangent(f.function); });
}

// Counted with exponents: sh^2 x ch y has 2.
int sineCount(const Term& term) {
    int count = 0;
    for (const Factor& f : term.factors) {
        count += isSine(f.function) ? f.exponent : 0;
    }
    return count;
}

int degree(const Term& term) {
    int total = 0;
    for (const Factor& f : term.factors) {
        total += f.exponent;
    }
    return total;
}

// The sines' arguments compared in the order the terms hold them, the other factors passed
// over (a term of both families holds ch z before sin y), the fewer sines first: an order of
// the terms themselves, which the sort needs, and not of where they came from.
std::strong_ordering sinePlaces(const Term& a, const Term& b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (true) {
        while (i < a.factors.size() && !isSine(a.factors[i].function)) {
            ++i;
        }
        while (j < b.factors.size() && !isSine(b.factors[j].function)) {
            ++j;
        }
        const bool aEnded = i == a.factors.size();
        const bool bEnded = j == b.factors.size();
        if (aEnded || bEnded) {
            // False orders before true, so the term whose sines ran out first comes first, and two
            // that end together are equal.
            return bEnded <=> aEnded;
        }
        if (const auto order = argumentOrder(a.factors[i].argument, b.factors[j].argument);
            order != 0) {
            return order;
        }
        ++i;
        ++j;
    }
}

}  // namespace

namespace {

// What the order looks at first, once for each term.
struct OrderKey {
    bool number = false;
    bool tangent = false;
    int sines = 0;
    int degree = 0;
};

OrderKey keyOf(const Term& term) {
    OrderKey key{term.factors.empty(), hasTangent(term), sineCount(term), degree(term)};
    return key;
}

// Each test is reached only when those before it tie, so their sequence is the order itself;
// likenessOrder settles what is left.
bool before(const Term& a, const OrderKey& ka, const Term& b, const OrderKey& kb) {
    if (ka.number != kb.number) {
        // If b is the number, a goes first, and the other way round.
        return kb.number;
    }
    if (ka.tangent || kb.tangent) {
        return ka.degree != kb.degree ? ka.degree < kb.degree : likenessOrder(a, b) < 0;
    }
    if (ka.sines != kb.sines) {
        return ka.sines < kb.sines;
    }
    if (const auto places = sinePlaces(a, b); places != 0) {
        return places < 0;
    }
    // Falling degree, against the rising one with tangents: cos^4 x and cos^2 x tie at no sines,
    // and 4 goes before 2.
    if (ka.degree != kb.degree) {
        return ka.degree > kb.degree;
    }
    return likenessOrder(a, b) < 0;
}

// order[k] is the old index of the term for place k: 2, 0, 1 brings the third term to the front.
// Each index must occur exactly once, because a term is moved out when it is taken.
void permute(std::vector<Term>& terms, const std::vector<std::size_t>& order) {
    std::vector<Term> sorted;
    sorted.reserve(terms.size());
    for (const std::size_t k : order) {
        sorted.push_back(std::move(terms[k]));
    }
    terms = std::move(sorted);
}

}  // namespace

void sortInHandbookOrderByTerms(std::vector<Term>& terms) {
    std::vector<std::pair<OrderKey, std::size_t>> keys;
    keys.reserve(terms.size());
    for (std::size_t k = 0; k < terms.size(); ++k) {
        keys.emplace_back(keyOf(terms[k]), k);
    }
    // The comparison reads the terms through their indices, so they must not move until the sort
    // is done.
    std::sort(keys.begin(), keys.end(), [&](const auto& a, const auto& b) {
        return before(terms[a.second], a.first, terms[b.second], b.first);
    });
    std::vector<std::size_t> order;
    order.reserve(terms.size());
    for (const auto& key : keys) {
        order.push_back(key.second);
    }
    permute(terms, order);
}

void sortInHandbookOrder(std::vector<Term>& terms) {
    if (std::optional<std::vector<std::size_t>> order = handbookPermutation(terms)) {
        permute(terms, *order);
        return;
    }
    sortInHandbookOrderByTerms(terms);
}

std::optional<Factor> takeCommonSine(std::vector<Term>& terms) {
    if (terms.size() < 2) {
        return std::nullopt;
    }
    std::optional<Factor> common;
    // A factor held by every term is also in the first, so only its factors need trying. Equality
    // covers the exponent too: sh x is not found in a term with sh^2 x.
    for (const Factor& candidate : terms.front().factors) {
        const auto holds = [&](const Term& t) {
            return std::find(t.factors.begin(), t.factors.end(), candidate) != t.factors.end();
        };
        if (isSine(candidate.function) && candidate.exponent == 1 &&
            std::all_of(terms.begin(), terms.end(), holds)) {
            if (common) {
                // Nothing has been erased at this point, so the terms come back unchanged.
                return std::nullopt;  // sh x sh y (…) would need two in front
            }
            common = candidate;
        }
    }
    // common is a copy and survives the erasing, and every find succeeds because each term was
    // checked above. From 4 sh x ch^2 x − sh x it leaves 4 ch^2 x − 1, the second term now without
    // factors.
    if (common) {
        for (Term& t : terms) {
            t.factors.erase(std::find(t.factors.begin(), t.factors.end(), *common));
        }
    }
    return common;
}

}  // namespace families
