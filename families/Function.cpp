/*
 * Answers questions about the eight functions by arithmetic on the enum's values rather than by
 * tables of pairs. This rests on the order in Function: the hyperbolic four first, then the
 * circular four in the same sequence, with kNames in step. A function added or moved there would
 * change families, twins and names together.
 */
#include "families/Function.h"

#include <array>

namespace families {

namespace {

constexpr std::array<std::string_view, 8> kNames = {"sh",  "ch",  "th", "cth",
                                                    "sin", "cos", "tg", "ctg"};

}  // namespace

Family familyOf(Function function) {
    return static_cast<int>(function) >= static_cast<int>(Function::Sin) ? Family::Circular
                                                                         : Family::Hyperbolic;
}

std::string_view functionName(Function function) {
    return kNames[static_cast<std::size_t>(function)];
}

// Knows the eight names of kNames alone, so "sinh" gives nullopt here although the tokenizer
// accepts it.
std::optional<Function> functionNamed(std::string_view name) {
    for (std::size_t k = 0; k < kNames.size(); ++k) {
        if (kNames[k] == name) {
            return static_cast<Function>(k);
        }
    }
    return std::nullopt;
}

Function twinOf(Function function) {
    const int k = static_cast<int>(function);
    // Twins lie four apart: Th is 2 and Tg is 6.
    return static_cast<Function>(k < 4 ? k + 4 : k - 4);
}

bool isSine(Function function) {
    return function == Function::Sh || function == Function::Sin;
}

bool isSineOrCosine(Function function) {
    return function == Function::Sh || function == Function::Ch || function == Function::Sin ||
           function == Function::Cos;
}

bool isTangentOrCotangent(Function function) {
    // The complement is enough because the enum has no third group.
    return !isSineOrCosine(function);
}

Function sineOf(Family family) {
    return family == Family::Circular ? Function::Sin : Function::Sh;
}
Function cosineOf(Family family) {
    return family == Family::Circular ? Function::Cos : Function::Ch;
}
Function tangentOf(Family family) {
    return family == Family::Circular ? Function::Tg : Function::Th;
}
Function cotangentOf(Family family) {
    return family == Family::Circular ? Function::Ctg : Function::Cth;
}

}  // namespace families
