#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include "families/Identity.h"

namespace formulas {

// The forms a formula is written in for use elsewhere. Each form has its writer of its own
// (TextFormats, CodeFormats, LatexFormat, MathmlFormat, LatexDisplay), all on the one walk
// over a sum in SumWriter.
enum class Format {
    Text,       // 1/4 (sh(x1+x2+x3)-...), (th(x1)+th(x2))/(cth(x1)+cth(x2))
    Internal,   // the engine's own sum in internal names (sin, cos); a quotient as text
    Latex,      // one line; \operatorname needs amsmath
    Mathml,     // a presentation MathML <math> element
    Unicode,    // 1⁄4 (sh(x₁+x₂+x₃) − …), 12·ch(10x): subscripts and a real minus sign
    C,          // (sinh(3*x) - 3*sinh(x))/4.0 with <math.h>; valid C and C++
    Python,     // (sinh(3*x) - 3*sinh(x))/4 after `from math import *`
    CFunction,  // a complete C99 function `formula` of the variables, at any size
    LatexDisplay,  // the identity in an amsmath align* display broken between terms into
                   // lines that fit an article page; \allowdisplaybreaks lets it run on
                   // over pages; a sum of more than 1024 terms goes on in further displays.
                   // Source lines of at most 100 characters.
};

// The right side alone, or the whole identity, left side = right side.
enum class Sides { Right, Both };

// Whether the format writes the whole identity: not the code forms, which are expressions,
// nor the engine's own sum; the display always does.
bool writesBothSides(Format format);

// The identity written in the format: its right side, or both sides where the format writes
// them.
std::string formatIdentity(const families::Identity& identity, Format format,
                           Sides sides = Sides::Right);

// The same, written to out in pieces as it is made: a product of 16 factors is megabytes.
void writeIdentity(const families::Identity& identity, Format format, std::ostream& out,
                   Sides sides = Sides::Right);
// The same, handed to write in pieces: no stream, for a program that uses none.
void writeIdentity(const families::Identity& identity, Format format,
                   const std::function<void(std::string_view)>& write, Sides sides = Sides::Right);

}  // namespace formulas
