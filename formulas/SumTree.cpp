/*
 * Rewrites a flat sum, fed in pieces cut anywhere, as nested parenthesised groups. The constructor
 * plans in joins_ what stands before each term; operator() then looks for the signs between terms
 * and has beginTerm write the planned join, and finish closes the last groups. A piece may end
 * inside a separator, so state_ and sign_ carry the half-seen one over to the next piece.
 */
#include "formulas/SumTree.h"

#include <cstring>

namespace formulas {

SumTree::SumTree(std::uint64_t count, Sink& out)
    : joins_(static_cast<std::size_t>(count) + 1), out_(&out) {
    if (count > 0) {
        plan(0, count);
    }
}

void SumTree::plan(std::uint64_t lo, std::uint64_t hi) {
    if (hi - lo <= kChain) {
        for (std::uint64_t t = lo + 1; t < hi; ++t) {
            joins_[t].spaced = true;
        }
        return;
    }
    const std::uint64_t chains = (hi - lo + kChain - 1) / kChain;
    // The left half takes the odd chain and ends on a whole one: 20 terms make 3 chains, so mid is
    // lo + 16 and 4 terms remain.
    const std::uint64_t mid = lo + (chains + 1) / 2 * kChain;
    ++joins_[lo].opens;
    plan(lo, mid);
    ++joins_[mid].closes;
    if (hi - mid == 1) {
        joins_[mid].spaced = true;
        return;
    }
    joins_[mid].halves = true;
    ++joins_[mid].opens;
    plan(mid, hi);
    ++joins_[hi].closes;
}

void SumTree::beginTerm(bool minus) {
    // A tree planned for no terms takes this path for each of them, which is how termsIn counts.
    if (term_ >= joins_.size() - 1) {
        ++term_;  // more terms than planned: finish says so
        out_->put(minus ? " - " : " + ");
        return;
    }
    // The parentheses that open or close at one place: 13 at most in the 32,768 terms of a
    // product of 16 factors.
    static constexpr std::string_view kCloses =
        "))))))))))))))))))))))))))))))))"
        "))))))))))))))))))))))))))))))))";
    static constexpr std::string_view kOpens =
        "(((((((((((((((((((((((((((((((("
        "((((((((((((((((((((((((((((((((";
    const Join& join = joins_[term_++];
    out_->put(kCloses.substr(0, join.closes));
    if (join.halves) {
        out_->put(" + ");
    }
    out_->put(kOpens.substr(0, join.opens));
    out_->put(join.spaced ? (minus ? " - " : " + ") : minus ? "-" : "");
}

void SumTree::operator()(std::string_view piece) {
    std::size_t i = 0;
    // The first term has no separator before it. Its leading minus is taken out of the text and
    // written by beginTerm, so that it lands inside the parentheses that open there.
    if (!begun_ && !piece.empty()) {
        begun_ = true;
        beginTerm(piece[0] == '-');
        i = piece[0] == '-' ? 1 : 0;
    }
    while (i < piece.size()) {
        if (state_ == State::Space) {
            const char c = piece[i];
            if (c == '+' || c == '-') {
                sign_ = c;
                state_ = State::Sign;
                ++i;
                continue;
            }
            out_->put(' ');  // a space that is no term's sign: the term's own
            state_ = State::Term;
        } else if (state_ == State::Sign) {
            state_ = State::Term;
            if (piece[i] == ' ') {
                beginTerm(sign_ == '-');
                ++i;
                continue;
            }
            // A sign with no space after it is part of the term, so the held space and sign go out
            // unchanged.
            out_->put(' ');
            out_->put(sign_);
        }
        // The term's characters up to the next space, as they are.
        const void* space = std::memchr(piece.data() + i, ' ', piece.size() - i);
        const std::size_t end =
            space ? static_cast<std::size_t>(static_cast<const char*>(space) - piece.data())
                  : piece.size();
        out_->put(piece.substr(i, end - i));
        if (space) {
            state_ = State::Space;
            i = end + 1;
        } else {
            i = end;
        }
    }
}

bool SumTree::finish() {
    // Text that ended inside a possible separator still owes the characters held back.
    if (state_ == State::Space) {
        out_->put(' ');
    } else if (state_ == State::Sign) {
        out_->put(' ');
        out_->put(sign_);
    }
    state_ = State::Term;
    const std::uint64_t planned = joins_.size() - 1;
    for (std::uint8_t k = 0; k < joins_[planned].closes; ++k) {
        out_->put(')');
    }
    return term_ == planned;
}

std::uint64_t SumTree::termsIn(std::string_view sum) {
    Sink discard(nullptr);
    SumTree counter(0, discard);
    counter(sum);
    return counter.term_;
}

}  // namespace formulas
