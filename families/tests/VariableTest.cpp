#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "families/Variable.h"

namespace families {
namespace {

// By letter (Latin before Greek, as their code points), then by index, digits by value.
TEST(VariableTest, VariablesAreOrderedByLetterThenIndexByValue) {
    const std::vector<std::string> ordered = {"a",  "t",  "t_0", "t_1", "t_2", "t_10", "x", "x1",
                                              "x2", "x9", "x10", "x16", "y",   "z",    "φ", "ω"};
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        for (std::size_t j = 0; j < ordered.size(); ++j) {
            const Variable a(ordered[i]);
            const Variable b(ordered[j]);
            EXPECT_EQ(a < b, i < j) << ordered[i] << " " << ordered[j];
            EXPECT_EQ(a == b, i == j) << ordered[i] << " " << ordered[j];
        }
    }
    std::vector<Variable> shuffled;
    for (const char* name : {"x10", "ω", "x", "x2", "t_0", "y", "x1", "φ", "x16", "a"}) {
        shuffled.emplace_back(name);
    }
    std::sort(shuffled.begin(), shuffled.end());
    std::vector<std::string> names;
    for (const Variable& v : shuffled) {
        names.push_back(v.name());
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{"a", "t_0", "x", "x1", "x2", "x10", "x16", "y", "φ", "ω"}));
}

struct NamedParts {
    const char* name;
    const char* letter;
    const char* index;
};

// A Greek letter is its whole two bytes; "_" is not part of the index; a name cut inside its
// letter's bytes is read no further than it goes.
TEST(VariableTest, EveryNameSplitsIntoItsLetterAndIndex) {
    const NamedParts table[] = {
        {"x", "x", ""},
        {"x1", "x", "1"},
        {"x16", "x", "16"},
        {"t_0", "t", "0"},
        {"t_max", "t", "max"},
        {"ω", "ω", ""},
        {"ω1", "ω", "1"},
        {"φ_2", "φ", "2"},
        {"", "", ""},
        {"\xcf", "\xcf", ""},
        {"\xf0\x9d", "\xf0\x9d", ""},
    };
    for (const NamedParts& row : table) {
        const Variable v(row.name);
        EXPECT_EQ(v.name(), row.name);
        EXPECT_EQ(v.letter(), row.letter) << row.name;
        EXPECT_EQ(v.index(), row.index) << row.name;
    }
    EXPECT_EQ(Variable::x().name(), "x");
    EXPECT_EQ(Variable::indexed(1).name(), "x1");
    EXPECT_EQ(Variable::indexed(16).name(), "x16");
}

}  // namespace
}  // namespace families
