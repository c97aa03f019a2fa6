#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Every argument list becomes the multiple of x it comes to with all variables equal.
std::string collapseArguments(std::string_view text);

// Every negative multiplier becomes positive: ch(-mx) = ch(mx), sh(-mx) = -sh(mx).
std::string makeMultipliersPositive(std::string_view text);

// All terms of one multiplier are gathered into the first of them, with a coefficient.
std::string collectLikeTerms(std::string_view text);

// The term of multiplier 0 becomes a constant (or vanishes), the leading sign goes, and
// 1x is written as x.
std::string finishPowerText(std::string_view text);

// The whole reduction as the power commands apply it: collapseArguments, a "+" in front, then
// makeMultipliersPositive, collectLikeTerms and finishPowerText.
std::string reducePower(std::string_view expanded);

// The one-sweep forms by themselves, which the routines above take where they can: each gives
// nothing for a text it leaves to the pass-by-pass forms. The tests hold them against those
// forms, so that a comparison cannot compare the passes with themselves.
std::optional<std::string> sweepMultipliersPositive(std::string_view text);
std::optional<std::string> sweepLikeTerms(std::string_view text);
// reducePower's sweep over an expansion's shape (sin or cos terms joined by signs).
std::optional<std::string> sweepExpansion(std::string_view expanded);

}  // namespace engine
