#pragma once

#include <string>
#include <string_view>

#include "families/Identity.h"

namespace families {

// The builders' refusals, each a sentence naming what was given and what is taken.
Built refusedRange(std::string_view what, int n, int largest);
Built refusedFunction(std::string_view command, Function given, std::string_view taken);

}  // namespace families
