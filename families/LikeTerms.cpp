/*
 * Adds up the numbers of terms that likenessOrder finds equal, keeping one entry for each kind in
 * order of first arrival. An entry is found through first_, which leads from a hash to the first
 * index with it, and next_, which runs parallel to terms_ and chains the indices sharing that
 * hash. take() hands over the sums and leaves the collection empty for another round.
 */
#include "families/LikeTerms.h"

#include <string>

#include "families/TermAlgebra.h"

namespace families {

namespace {

std::uint64_t mix(std::uint64_t hash, std::uint64_t value) {
    hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    return hash * 0xff51afd7ed558ccdULL;
}

// A value in limbs hashes by length and sign alone, so 2^70 and 2^70 + 1 collide; that costs a
// comparison in addLike, not a wrong sum.
std::uint64_t integerHash(const Integer& value) {
    return value.fitsInt64() ? static_cast<std::uint64_t>(value.toInt64())
                             : value.bitLength() * 2 + (value.sign() < 0 ? 1 : 0);
}

// FNV-1a: a variable's name is a few bytes, which a library hash takes longer to start on.
std::uint64_t nameHash(const std::string& name) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : name) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
    }
    return hash;
}

std::uint64_t powersHash(std::uint64_t hash, const std::vector<Power>& powers) {
    for (const Power& p : powers) {
        hash = mix(hash, nameHash(p.variable.name()));
        hash = mix(hash, static_cast<std::uint64_t>(p.exponent));
    }
    return mix(hash, powers.size());
}

// Of what likenessOrder compares: the factors' functions, arguments and exponents, and the
// coefficient's variables. Like terms hash alike.
std::uint64_t likenessHash(const Term& term) {
    // The coefficient's number stays out, or 3sh(x) and 5sh(x) would not meet.
    std::uint64_t hash = term.factors.size();
    for (const Factor& f : term.factors) {
        hash = mix(hash, static_cast<std::uint64_t>(f.function) * 131 +
                             static_cast<std::uint64_t>(f.exponent));
        for (const Monomial& m : f.argument.monomials()) {
            hash = mix(hash, integerHash(m.coefficient.numerator()));
            hash = mix(hash, integerHash(m.coefficient.denominator()));
            hash = powersHash(hash, m.powers);
        }
    }
    return powersHash(hash, term.coefficient.variables);
}

}  // namespace

// When fresh comes back true the caller must push the term at once: next_ has already grown, and
// the index recorded is where the term will stand.
const Rational* LikeTerms::addLike(const Term& term, std::uint64_t hash, bool& fresh) {
    const auto [at, first] = first_.try_emplace(hash, terms_.size());
    fresh = true;
    if (!first) {
        std::size_t k = at->second;
        for (;; k = next_[k]) {
            if (likenessOrder(terms_[k], term) == 0) {
                // A sum that reaches zero keeps its entry, so the chained indices hold and a later
                // like term can add to it again.
                terms_[k].coefficient.number += term.coefficient.number;
                fresh = false;
                return &terms_[k].coefficient.number;
            }
            if (next_[k] == kNone) {
                break;
            }
        }
        next_[k] = terms_.size();
    }
    next_.push_back(kNone);
    return nullptr;
}

// Gives null for a zero term as well as for a new one, otherwise the running sum inside terms_,
// which lasts no longer than the next take().
const Rational* LikeTerms::add(Term&& term) {
    if (term.coefficient.number.isZero()) {
        return nullptr;
    }
    bool fresh = false;
    const Rational* sum = addLike(term, likenessHash(term), fresh);
    if (fresh) {
        terms_.push_back(std::move(term));
    }
    return sum;
}

const Rational* LikeTerms::add(const Term& term) {
    if (term.coefficient.number.isZero()) {
        return nullptr;
    }
    bool fresh = false;
    const Rational* sum = addLike(term, likenessHash(term), fresh);
    if (fresh) {
        terms_.push_back(term);
    }
    return sum;
}

std::vector<Term> LikeTerms::take() {
    std::vector<Term> sum;
    sum.reserve(terms_.size());
    for (Term& term : terms_) {
        if (!term.coefficient.number.isZero()) {
            sum.push_back(std::move(term));
        }
    }
    // All three are cleared together, since first_ and next_ hold indices into terms_.
    first_.clear();
    next_.clear();
    terms_.clear();
    return sum;
}

}  // namespace families
