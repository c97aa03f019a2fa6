#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "formulas/Sink.h"

namespace formulas {

// A long sum in C as a balanced tree of short chains: its terms, as the sum's writer hands
// them on chunk by chunk, split at the signs between them (" + " and " - ": C's sums have
// spaces around those signs only) and joined again with the tree's parentheses, so that the
// megabytes of a product of 16 factors are never held whole. Chains of up to kChain terms; a tree
// of more is "(" left ") + (" right ")", the right half's first sign inside its parentheses, or
// "(" left ") - " term when the right half is one term.
class SumTree {
public:
    static constexpr std::size_t kChain = 8;

    // count: how many terms the sum has; out: where the tree goes.
    SumTree(std::uint64_t count, Sink& out);

    // The next piece of the sum's text.
    void operator()(std::string_view piece);
    // After the last piece: the closing parentheses. Returns whether the text held as many
    // terms as the tree was made for.
    bool finish();

    // How many terms a sum's text holds, counted as the tree splits them.
    static std::uint64_t termsIn(std::string_view sum);

private:
    // What stands before term t: the parentheses that close there, whether " + " joins two
    // halves there, the parentheses that open after it, and whether the term's sign is
    // spaced (" - " inside a chain, or after a lone last term's ")") or bare ("-" first).
    struct Join {
        std::uint8_t closes = 0;
        bool halves = false;
        std::uint8_t opens = 0;
        bool spaced = false;
    };
    enum class State { Term, Space, Sign };

    void plan(std::uint64_t lo, std::uint64_t hi);
    void beginTerm(bool minus);

    std::vector<Join> joins_;  // one for each term and one after the last
    Sink* out_;
    std::uint64_t term_ = 0;
    bool begun_ = false;
    State state_ = State::Term;
    char sign_ = '+';
};

}  // namespace formulas
