#pragma once

#include <string>
#include <string_view>

namespace engine::literal {

// The reduction passes exactly as they are defined: every pass scans from position 1,
// makes the first change it finds, rebuilds the text and starts again. They serve texts
// of any shape (a position outside the text holds no character) and are the reference the
// one-sweep forms in PowerReduction are checked against.
struct PassResult {
    std::string text;
    long long passes = 0;  // the passes that changed the text
};
PassResult makeMultipliersPositive(std::string_view text);
PassResult collectLikeTerms(std::string_view text);

// The chain of the power commands with the literal passes: collapseArguments, a "+" in
// front, makeMultipliersPositive, collectLikeTerms and finishPowerText, each over the whole
// text. The reference that engine::reducePower is checked against.
std::string reducePower(std::string_view expanded);

}  // namespace engine::literal
