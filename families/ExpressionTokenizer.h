#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "families/Function.h"
#include "families/Rational.h"

namespace families {

// Why an expression cannot be read, and where: the byte the trouble starts at, what was
// found there, and why that is refused where the reason is not plain.
struct ReadProblem {
    std::size_t offset = 0;
    std::string what;
    std::string reason;  // written after the place, from its own ": " or "; "
};

// One piece of an expression as typed.
struct ExpressionToken {
    enum class Kind {
        Number,
        Variable,
        Function,
        Plus,
        Minus,
        Times,
        Divide,
        Caret,
        Superscript,
        Open,
        Close,
        End
    };
    Kind kind = Kind::End;
    std::size_t offset = 0;
    std::size_t length = 0;
    Rational number;                   // a Number's value
    std::string name;                  // a Variable's name, with its letter in UTF-8
    Function function = Function::Sh;  // a Function's
    int superscript = 0;               // a Superscript's exponent, sign and all, at most
                                       // a few digits beyond the largest
};

// Splits an expression into its pieces: numbers (digits with an optional decimal point),
// variables (a Latin or Greek letter, or a Greek letter's name spelt out, with an index of
// digits or after "_"), function names (sh … ctg and sinh, cosh, tanh, coth, tan, cot), the
// signs + - − * · × / ^ **, superscript exponents (³, ⁻¹) and parentheses. In a run of
// letters the longest name at each place wins, a function name included, so "xy" is two
// variables and "tgx" is tg before x; a run of letters just before "(" that is no function,
// no single letter and no Greek name is an unknown function.
class ExpressionTokenizer {
public:
    // The tokens, the last of kind End; or the problem with the first that is none.
    std::optional<ReadProblem> split(std::string_view text, std::vector<ExpressionToken>& tokens);

private:
    std::optional<ReadProblem> letters(std::vector<ExpressionToken>& tokens);
    std::optional<ReadProblem> number(std::vector<ExpressionToken>& tokens);
    // A piece that is no letter, digit or ASCII sign: UTF-8 signs, superscripts, Greek.
    std::optional<ReadProblem> character(ExpressionToken& token);
    std::optional<ReadProblem> superscript(ExpressionToken& token);
    void index(ExpressionToken& variable);

    std::string_view text_;
    std::size_t at_ = 0;
};

// The list of the function names the reading knows, for its messages.
std::string knownFunctionNames();

}  // namespace families
