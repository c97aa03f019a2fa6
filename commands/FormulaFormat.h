#pragma once

#include <string>

#include "commands/Formula.h"

namespace commands {

// The forms a formula is written in for use elsewhere.
enum class Format {
    Text,      // 1/4 (sh(x1+x2+x3)-...), (th(x1)+th(x2))/(cth(x1)+cth(x2))
    Internal,  // the engine's own sum in internal names (sin, cos); a quotient as text
    Latex,     // one line; \operatorname needs amsmath
    Mathml,    // a presentation MathML <math> element
};

std::string formatFormula(const Formula& formula, Format format);

}  // namespace commands
