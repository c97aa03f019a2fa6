#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace families {

// The functions the identities are made of; each circular one has a hyperbolic twin.
enum class Function : std::uint8_t { Sh, Ch, Th, Cth, Sin, Cos, Tg, Ctg };

enum class Family : std::uint8_t { Hyperbolic, Circular };

Family familyOf(Function function);

// The name as the text formats write it: sh, ch, th, cth, sin, cos, tg, ctg.
std::string_view functionName(Function function);

// The function a word names, as the command line gives it; nullopt for any other word.
std::optional<Function> functionNamed(std::string_view name);

// The same function in the other family: sin for sh, th for tg.
Function twinOf(Function function);

// sh and sin, the odd functions that the product and addition rules treat alike.
bool isSine(Function function);
// sh, ch, sin, cos: the functions products, powers, expansions and multiples take.
bool isSineOrCosine(Function function);
// th, cth, tg, ctg: the functions quotients take.
bool isTangentOrCotangent(Function function);

Function sineOf(Family family);
Function cosineOf(Family family);
Function tangentOf(Family family);
Function cotangentOf(Family family);

}  // namespace families
