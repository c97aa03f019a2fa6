#pragma once

#include <string>
#include <string_view>

namespace engine::passes {

// The reduction passes exactly as they are defined: every pass scans from position 1,
// makes the first change it finds, rebuilds the text and starts again. They serve texts
// of any shape (a position outside the text holds no character): the one-sweep forms in
// PowerReduction fall back on them for texts outside the power form, and are checked
// against them.
struct PassResult {
    std::string text;
    long long passes = 0;  // the passes that changed the text
};
PassResult makeMultipliersPositive(std::string_view text);
PassResult collectLikeTerms(std::string_view text);

}  // namespace engine::passes
