#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace families {

// A named variable: x, x1 … x16, t_0, ω. The name is a letter (Latin, or Greek in UTF-8)
// followed by an index, digits or anything after "_"; variables are ordered by letter, then
// by index, digits by their value, so that x2 comes before x10.
class Variable {
public:
    explicit Variable(std::string name) : name_(std::move(name)) {}
    // x_k as the families name it: x1, x2, …
    static Variable indexed(int k) { return Variable("x" + std::to_string(k)); }
    static Variable x() { return Variable("x"); }

    const std::string& name() const { return name_; }
    // The letter, a whole UTF-8 character; the index without its "_" (empty for none).
    std::string_view letter() const;
    std::string_view index() const;

    friend bool operator==(const Variable&, const Variable&) = default;
    friend std::strong_ordering operator<=>(const Variable& a, const Variable& b);

private:
    std::string name_;
};

}  // namespace families
