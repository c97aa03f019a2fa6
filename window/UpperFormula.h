#pragma once

#include <string>

// The formula the upper panel last drew, kept so that a scroll redraws exactly that
// formula, whatever the edit fields hold by then.
struct UpperFormula {
    std::string sum;          // the product's sum text, or the quotient's numerator
    std::string denominator;  // the quotient's denominator; empty for a product
    std::string coefficient;  // the product's coefficient text; empty for a quotient
    long long factors = 0;    // the number of factors it was drawn with
};
