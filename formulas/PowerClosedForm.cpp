/*
 * Writes the reduced form of a power straight from binomial coefficients, without expanding a
 * product. reducedPower takes one row from binomialRow and appends signed terms, each with its
 * sign in front, then drops a leading plus.
 */
#include "formulas/PowerClosedForm.h"

namespace formulas {

std::vector<std::uint64_t> binomialRow(int n) {
    std::vector<std::uint64_t> row{1};
    for (int m = 1; m <= n; ++m) {
        row.push_back(1);
        // Runs downwards so that row[k - 1] still holds the previous row's entry: 1 3 3 1 becomes
        // 1 4 6 4 1.
        for (int k = m - 1; k >= 1; --k) {
            row[static_cast<std::size_t>(k)] += row[static_cast<std::size_t>(k - 1)];
        }
    }
    return row;
}

namespace {

void appendTerm(std::string& out, bool minus, std::uint64_t coefficient, const char* name,
                int multiple) {
    out.push_back(minus ? '-' : '+');
    if (coefficient != 1) {
        out += std::to_string(coefficient);
    }
    out += name;
    if (multiple != 1) {
        out += std::to_string(multiple);
    }
    out += "x)";
}

void appendConstant(std::string& out, bool minus, std::uint64_t value) {
    out.push_back(minus ? '-' : '+');
    out += std::to_string(value);
}

}  // namespace

std::string reducedPower(engine::HyperbolicFunction kind, int n) {
    if (n < 1 || n > limits::kMaxWidePower) {
        return {};
    }
    const std::vector<std::uint64_t> c = binomialRow(n);
    const char* name = n % 2 == 1 ? "sin(" : "cos(";
    if (kind == engine::HyperbolicFunction::Ch) {
        name = "cos(";
    }
    const bool sh = kind == engine::HyperbolicFunction::Sh;
    std::string out;
    // For n = 4, sh gives cos(4x)-4cos(2x)+3 and ch gives 4cos(2x)+3+cos(4x).
    for (int k = sh ? 0 : 1; 2 * k < n; ++k) {
        appendTerm(out, sh && k % 2 == 1, c[static_cast<std::size_t>(k)], name, n - 2 * k);
    }
    if (n % 2 == 0) {
        const int k = n / 2;
        // The middle entry of an even row is even, so the halving is exact: 6 / 2 = 3.
        appendConstant(out, sh && k % 2 == 1, c[static_cast<std::size_t>(k)] / 2);
    }
    if (!sh) {
        appendTerm(out, false, 1, name, n);
    }
    if (out[0] == '+') {
        out.erase(0, 1);
    }
    return out;
}

}  // namespace formulas
