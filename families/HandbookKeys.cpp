/*
 * Turns the sorting of terms into a comparison of byte strings. handbookPermutation asks
 * tangentSum which of two row layouts fits, has collectEntries register the places and the sines'
 * arguments, ranks them, writes one row per term and leaves the sorting to orderOfRows. The ranks
 * are final only once everything is registered, so collecting must end before ranking and ranking
 * before writing. The walk that collects and the walk that writes must meet the factors in the
 * same order, since the second takes the entries by running counters.
 */
#include "families/HandbookKeys.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "families/TermAlgebra.h"

namespace families {

namespace {

using Word = std::uint32_t;

// Bytes compare as the number does.
unsigned char* bigEndian(Word value, int bytes, unsigned char* out) {
    // 300 in two bytes is written as 1, 44. The pointer returned stands just past them, ready for
    // the next field; bits above the given bytes are lost, so the caller checks the range first.
    for (int b = bytes - 1; b >= 0; --b) {
        *out++ = static_cast<unsigned char>((value >> (8 * b)) & 0xff);
    }
    return out;
}

// The rows' order, row k the bytes from starts[k] to starts[k + 1]: by their first eight
// bytes as one word, the rest only where those tie.
std::vector<std::size_t> orderOfRows(const std::vector<unsigned char>& bytes,
                                     const std::vector<std::size_t>& starts) {
    struct Row {
        std::uint64_t prefix;
        std::size_t index;
    };
    // starts holds one more element than there are rows, so it must not be empty; a lone 0 means
    // no rows.
    std::vector<Row> rows(starts.size() - 1);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        std::uint64_t prefix = 0;
        for (std::size_t b = 0; b < 8; ++b) {
            // The first byte ends up highest, so comparing two words gives the same answer as
            // memcmp on those eight bytes.
            prefix = prefix << 8 | bytes[starts[k] + b];
        }
        rows[k] = {prefix, k};
    }
    const auto length = [&](std::size_t k) { return starts[k + 1] - starts[k]; };
    std::sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
        if (a.prefix != b.prefix) {
            return a.prefix < b.prefix;
        }
        const std::size_t la = length(a.index);
        const std::size_t lb = length(b.index);
        const int order = std::memcmp(bytes.data() + starts[a.index],
                                      bytes.data() + starts[b.index], std::min(la, lb));
        // Where one row begins with the whole of the other, the shorter goes first. Rows equal
        // throughout come before neither, and std::sort promises no order between them.
        return order != 0 ? order < 0 : la < lb;
    });
    std::vector<std::size_t> order(rows.size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
        order[k] = rows[k].index;
    }
    return order;
}

// The distinct places of the factors, ranked in factorPlaceOrder with equal places alike;
// a place is found again by its function and its argument's storage, which copies share.
class PlaceRanks {
public:
    // Tries the hint, then searches all entries, then appends, so a wrong hint costs only time.
    // Entries are never removed, which keeps the returned index valid. The entry points at the
    // caller's argument, so the terms must stay in place until rank has run.
    std::size_t entryOf(Function f, const Argument& argument, std::size_t hint) {
        const std::vector<Monomial>* storage = &argument.monomials();
        if (hint < entries_.size() && entries_[hint].function == f &&
            entries_[hint].storage == storage) {
            return hint;
        }
        for (std::size_t k = 0; k < entries_.size(); ++k) {
            if (entries_[k].function == f && entries_[k].storage == storage) {
                return k;
            }
        }
        entries_.push_back({f, storage, &argument, 0});
        return entries_.size() - 1;
    }

    // Sorts the entries' indices, not the entries, so the numbers entryOf gave out still hold. The
    // rank rises only where neighbours differ: if the first two of three sorted entries are equal,
    // the ranks are 1, 1, 2. Equal arguments kept in separate storage thus meet again here.
    void rank() {
        std::vector<std::size_t> order(entries_.size());
        for (std::size_t k = 0; k < order.size(); ++k) {
            order[k] = k;
        }
        const auto compare = [&](std::size_t a, std::size_t b) {
            const Entry& x = entries_[a];
            const Entry& y = entries_[b];
            return x.function != y.function ? x.function <=> y.function
                                            : argumentOrder(*x.argument, *y.argument);
        };
        std::sort(order.begin(), order.end(),
                  [&](std::size_t a, std::size_t b) { return compare(a, b) < 0; });
        Word rank = 1;  // 0 ends a row's factors
        for (std::size_t k = 0; k < order.size(); ++k) {
            if (k > 0 && compare(order[k - 1], order[k]) != 0) {
                ++rank;
            }
            entries_[order[k]].rank = rank;
        }
    }

    // Gives 0 until rank has run.
    Word rankOf(std::size_t entry) const { return entries_[entry].rank; }
    std::size_t count() const { return entries_.size(); }

private:
    struct Entry {
        Function function;
        const std::vector<Monomial>* storage;
        const Argument* argument;
        Word rank;
    };
    std::vector<Entry> entries_;
};

// The coefficients' variables ranked in powersOrder; all alike where no term has any.
std::vector<Word> variableRanks(const std::vector<Term>& terms) {
    // Zero throughout is already the right answer where no coefficient has variables, which saves
    // the sort below.
    std::vector<Word> ranks(terms.size(), 0);
    if (std::all_of(terms.begin(), terms.end(),
                    [](const Term& t) { return t.coefficient.variables.empty(); })) {
        return ranks;
    }
    std::vector<std::size_t> order(terms.size());
    for (std::size_t k = 0; k < order.size(); ++k) {
        order[k] = k;
    }
    const auto compare = [&](std::size_t a, std::size_t b) {
        return powersOrder(terms[a].coefficient.variables, terms[b].coefficient.variables);
    };
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return compare(a, b) < 0; });
    for (std::size_t k = 1; k < order.size(); ++k) {
        // Equal neighbours share a rank and a difference adds one, so comparing two ranks gives
        // the same result as powersOrder on the variables.
        ranks[order[k]] = ranks[order[k - 1]] + (compare(order[k - 1], order[k]) != 0 ? 1 : 0);
    }
    return ranks;
}

// Whether the sum goes by tangents (every term with factors holds one); nullopt where the
// rows cannot order it.
std::optional<bool> tangentSum(const std::vector<Term>& terms) {
    bool tangents = false;
    bool others = false;
    for (const Term& t : terms) {
        // A plain number fits either layout and does not decide: th x + 1 goes by tangents, while
        // th x + sh x is refused.
        if (t.factors.empty()) {
            continue;
        }
        const bool tangent = std::any_of(t.factors.begin(), t.factors.end(), [](const Factor& f) {
            return isTangentOrCotangent(f.function);
        });
        (tangent ? tangents : others) = true;
        bool leading = true;
        for (const Factor& f : t.factors) {
            if (f.exponent < 1 || f.exponent > 0xff) {
                return std::nullopt;  // an exponent is a byte of the row
            }
            leading = leading && isSine(f.function);
            // A row counts its sines by factors and keeps one byte of argument for each, which
            // agrees with counting them by exponent only if every exponent is 1. Thus sh x ch y
            // passes, while sh^2 x and a sine stored after a ch do not.
            if (!tangent && isSine(f.function) && (!leading || f.exponent != 1)) {
                return std::nullopt;
            }
        }
    }
    if (tangents && others) {
        return std::nullopt;
    }
    // False also for an empty sum or one of numbers alone, which then take the layout with a sine
    // count of 0.
    return tangents;
}

// Each factor's place, and each sine's argument where sines count, in the terms' order.
void collectEntries(const std::vector<Term>& terms, bool tangents, PlaceRanks& places,
                    PlaceRanks& sineArguments, std::vector<std::size_t>& placeEntries,
                    std::vector<std::size_t>& sineEntries) {
    std::vector<std::size_t> hints;  // the place at the same position of the term before
    for (const Term& t : terms) {
        // Terms of one sum often repeat a place at the same position, so the last entry seen there
        // is tried first; a new position starts from entry 0.
        hints.resize(std::max(hints.size(), t.factors.size()), 0);
        for (std::size_t k = 0; k < t.factors.size(); ++k) {
            const Factor& f = t.factors[k];
            hints[k] = places.entryOf(f.function, f.argument, hints[k]);
            placeEntries.push_back(hints[k]);
            if (!tangents && isSine(f.function)) {
                // All sines are entered under one function, so that only the argument decides: sh
                // x and sin x get the same rank.
                sineEntries.push_back(sineArguments.entryOf(Function::Sh, f.argument, 0));
            }
        }
    }
}

}  // namespace

// Element k of the result is the index of the term that belongs at place k; the terms themselves
// are not touched.
std::optional<std::vector<std::size_t>> handbookPermutation(const std::vector<Term>& terms) {
    const std::optional<bool> tangents = tangentSum(terms);
    if (!tangents) {
        return std::nullopt;
    }
    PlaceRanks places;
    PlaceRanks sineArguments;
    std::vector<std::size_t> placeEntries;
    std::vector<std::size_t> sineEntries;
    collectEntries(terms, *tangents, places, sineArguments, placeEntries, sineEntries);
    places.rank();
    sineArguments.rank();
    // Ranks start at 1 and never pass the number of entries, so this keeps each within a byte.
    // Equal places in separate storage count apart here, so a sum may be refused although its
    // ranks would fit.
    if (places.count() > 0xff || sineArguments.count() > 0xff) {
        return std::nullopt;
    }
    const std::vector<Word> variables = variableRanks(terms);
    std::vector<std::size_t> starts{0};
    starts.reserve(terms.size() + 1);
    for (const Term& t : terms) {
        // Nine bytes for the number flag, the sine count, the degree (2), the closing 0 and the
        // variables' rank (4), and for each factor its place, its exponent and, for a sine, its
        // argument. A row that needs fewer keeps zeros at its end.
        starts.push_back(starts.back() + 9 + 3 * t.factors.size());
    }
    std::vector<unsigned char> bytes(starts.back() + 8, 0);  // 8 more: a prefix reads 8
    std::size_t nextPlace = 0;
    std::size_t nextSine = 0;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        const Term& t = terms[i];
        unsigned char* at = bytes.data() + starts[i];
        Word degree = 0;
        Word sines = 0;
        for (const Factor& f : t.factors) {
            degree += static_cast<Word>(f.exponent);
            sines += isSine(f.function) ? 1 : 0;
        }
        if (degree > 0xffff) {
            return std::nullopt;
        }
        *at++ = t.factors.empty() ? 1 : 0;  // numbers last
        // The fields stand in the order of their weight. The sine count comes before the
        // arguments, so two rows that agree so far have their later fields at the same offsets.
        if (*tangents) {
            at = bigEndian(degree, 2, at);
        } else {
            *at++ = static_cast<unsigned char>(sines);
            for (Word s = 0; s < sines; ++s) {
                *at++ = static_cast<unsigned char>(sineArguments.rankOf(sineEntries[nextSine++]));
            }
            // Degree 4 is stored as 65531 and degree 2 as 65533, so cos^4 x goes before cos^2 x.
            at = bigEndian(0xffff - degree, 2, at);  // a higher degree first
        }
        for (const Factor& f : t.factors) {
            *at++ = static_cast<unsigned char>(places.rankOf(placeEntries[nextPlace++]));
            *at++ = static_cast<unsigned char>(f.exponent);
        }
        *at++ = 0;  // a term with fewer factors first
        // Last, so the variables decide only between terms with the same factors. The
        // coefficient's number is not in the row, and terms that differ in nothing else tie.
        bigEndian(variables[i], 4, at);
    }
    return orderOfRows(bytes, starts);
}

}  // namespace families
