#pragma once

#include <cstddef>
#include <tuple>
#include <vector>

#include "tools/PrintedFormula.h"

// e^(c·xk) by variable k and coefficient c, for the evaluations of one point: an entry is
// empty (T{}) until its maker fills it. Coefficients up to kNear are found at once, larger
// ones by a search.
template <class T>
class ExponentialTable {
public:
    explicit ExponentialTable(std::size_t variables) : near_(variables) {}

    T& find(const PrintedFormula::LinearTerm& term) {
        const int c = term.coefficient;
        if (c >= -kNear && c <= kNear) {
            std::vector<T>& row = near_[term.variable];
            if (row.empty()) {
                row.resize(2 * kNear + 1);
            }
            return row[static_cast<std::size_t>(c + kNear)];
        }
        for (auto& [variable, coefficient, value] : far_) {
            if (variable == term.variable && coefficient == c) {
                return value;
            }
        }
        return std::get<2>(far_.emplace_back(term.variable, c, T{}));
    }

private:
    static constexpr int kNear = 64;
    std::vector<std::vector<T>> near_;
    std::vector<std::tuple<int, int, T>> far_;
};
