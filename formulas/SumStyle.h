#pragma once

#include <string_view>

#include "families/Variable.h"
#include "formulas/Sink.h"

namespace formulas {

// How one form writes each kind of piece the walk over a sum meets (SumWriter). A form is
// one constant of this type beside its writer; a new kind of piece (a sign between the
// factors of a term, the power of a name) is a new member here and a new branch in the
// walk, and a new name (tg, ctg) is a case in a form's name writer.
struct SumStyle {
    std::string_view plusTerm, minusTerm, firstMinus;  // the signs between terms
    std::string_view plusArgument, minusArgument;      // the signs inside an argument
    std::string_view open, close;                      // parentheses
    std::string_view timesName, timesVariable;         // after a number
    void (*name)(Sink&, std::string_view displayName);
    // A variable: its letter and index (x, x12, t_0, ω) as the form sets them.
    void (*variable)(Sink&, const families::Variable& variable);
    void (*number)(Sink&, std::string_view digits);  // digits of any length
    // Between the factors of a term, sin(x1)cos(x2), and after a factor in front of a sum.
    std::string_view timesFactor, beforeSum;
    // A power of a function, cos^3(x): its name with the exponent; where the power wraps the
    // whole factor instead, powerOpen before the name and powerClose after the argument
    // (pow(cos(x),3) in C, cos(x)**3 in Python).
    void (*poweredName)(Sink&, std::string_view displayName, std::string_view exponent);
    std::string_view powerOpen = {};
    void (*powerClose)(Sink&, std::string_view exponent) = nullptr;
    // A number that is no integer, 3/4, by its numerator's and denominator's digits.
    void (*ratio)(Sink&, std::string_view numerator, std::string_view denominator) = nullptr;
    // A power of a variable, x^2 or ω^-1; null: the variable, ^ and the exponent.
    void (*variablePower)(Sink&, const families::Variable&, std::string_view exponent) = nullptr;
    // A coefficient's denominator polynomial: its opening before and closing after it.
    std::string_view overOpen = "/(", overClose = ")";
};

// The pieces most forms write as they stand.
void writeVerbatim(Sink& s, std::string_view text);
void writePlainVariable(Sink& s, const families::Variable& variable);
// name^exponent, as the plain forms write a power of a function.
void writeCaretPower(Sink& s, std::string_view name, std::string_view exponent);
// p/q, as the plain forms write a ratio.
void writeSlashRatio(Sink& s, std::string_view numerator, std::string_view denominator);

}  // namespace formulas
