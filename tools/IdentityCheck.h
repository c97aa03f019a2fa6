#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "families/Identity.h"
#include "tools/MpfrLibrary.h"

// What the check found over all its points.
struct CheckResult {
    int points = 0;
    double largestRelativeError = 0;  // |left - right| / |left|
    long precision = 0;               // the most bits a point was evaluated with
    bool passed = false;
    std::string problem;      // set when the right side could not be read
    std::string unavailable;  // set when MPFR could not be loaded: why
};

// A correct identity comes out near 2^-128; a wrong one near 1.
inline constexpr double kCheckBound = 1e-30;
inline constexpr int kCheckPoints = 16;

// Evaluates the left side the formula stands for (its product, power or quotient, or a
// families description's left factors with their arguments and powers) and the
// right side read from text, in the form of Format::Text, at points drawn from the seed:
// every variable at ±[1/64, 4]. Each point gets the precision that leaves 128 correct bits
// after the cancellation among the terms, which a first pass in double estimates. The
// points are spread over the machine's cores; MPFR is loaded from the library named.
CheckResult checkIdentity(const families::Identity& identity, std::string_view rightSide,
                          std::uint64_t seed, int points = kCheckPoints,
                          const char* mpfrLibrary = MpfrLibrary::kName);
