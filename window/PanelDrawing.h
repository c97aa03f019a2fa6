#pragma once

#include <string>

#include "engine/Quotient.h"

// One request to draw on a formula panel, as the window makes it.
struct PanelDrawing {
    enum class Routine { Product, Quotient, Power };
    Routine routine = Routine::Product;
    int offset = 0;           // scroll position (product) or pixel offset (quotient)
    std::string coefficient;  // product and power
    std::string text;         // the sum, or the quotient's numerator
    std::string denominator;  // quotient
    long long factors = 0;    // quotient: n as the panel reckons the bar with it
    engine::QuotientKind kind = engine::QuotientKind::Th;  // quotient
};
