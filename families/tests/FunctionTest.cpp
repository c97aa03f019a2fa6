/*
 * Checks the function table in both directions, from name to function and back, along with family
 * and twin.
 */
#include <gtest/gtest.h>

#include "families/Function.h"

namespace families {
namespace {

struct NamedFunction {
    const char* name;
    Function function;
    Family family;
    Function twin;
};

TEST(FunctionTest, EveryFunctionHasItsNameFamilyAndTwin) {
    // Twins are mutual: Sh names Sin and Sin names Sh, so a new function needs a row for its
    // partner as well.
    const NamedFunction table[] = {
        {"sh", Function::Sh, Family::Hyperbolic, Function::Sin},
        {"ch", Function::Ch, Family::Hyperbolic, Function::Cos},
        {"th", Function::Th, Family::Hyperbolic, Function::Tg},
        {"cth", Function::Cth, Family::Hyperbolic, Function::Ctg},
        {"sin", Function::Sin, Family::Circular, Function::Sh},
        {"cos", Function::Cos, Family::Circular, Function::Ch},
        {"tg", Function::Tg, Family::Circular, Function::Th},
        {"ctg", Function::Ctg, Family::Circular, Function::Cth},
    };
    for (const NamedFunction& row : table) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(functionName(row.function), row.name);
        EXPECT_EQ(functionNamed(row.name), row.function);
        EXPECT_EQ(familyOf(row.function), row.family);
        EXPECT_EQ(twinOf(row.function), row.twin);
    }
    // Lookup is exact: capitals, a trailing blank and the longer spellings "tan" and "sinh", which
    // the expression reader accepts, find nothing here.
    for (const char* word : {"", "tan", "sinh", "Sin", "sin ", "cotg"}) {
        EXPECT_EQ(functionNamed(word), std::nullopt) << word;
    }
}

}  // namespace
}  // namespace families
