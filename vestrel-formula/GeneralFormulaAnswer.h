#pragma once

#include <optional>
#include <string>

#include "formulas/Format.h"
#include "vestrel-formula/CommandWords.h"

// vestrel-formula's answer when N is the letter n: the family's general formula in the
// format (the whole identity with --identity) in text, or why there is none to print.
std::optional<std::string> generalFormulaAnswer(const CommandWords& words, formulas::Format format,
                                                bool identity, bool check, std::string& text);
