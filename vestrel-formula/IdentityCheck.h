#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "families/Identity.h"
#include "vestrel-formula/DescriptionEvaluator.h"
#include "vestrel-formula/MpfrLibrary.h"

// What the check found over all its points.
struct CheckResult {
    int points = 0;
    double largestRelativeError = 0;  // |left - right| / |left|
    long precision = 0;               // the most bits a point was evaluated with
    bool passed = false;
    std::string unavailable;  // set when MPFR could not be loaded: why
};

// A correct identity comes out near 2^-128; a wrong one near 1.
inline constexpr double kCheckBound = 1e-30;
inline constexpr int kCheckPoints = 16;
// The first pass's precision: its terms' magnitudes and the left side, a product without
// cancellation, need a few correct bits only.
inline constexpr long kEstimateBits = 64;

// Evaluates both sides of the description at points drawn from the seed: every variable of
// the identity at ±[1/64, 4]. Each point gets the precision that leaves 128 correct bits after
// the cancellation among the right side's terms, which a first pass at kEstimateBits finds.
// The points are spread over the machine's cores; MPFR is loaded from the library named.
CheckResult checkIdentity(const families::Identity& identity, std::uint64_t seed,
                          int points = kCheckPoints, const char* mpfrLibrary = MpfrLibrary::kName);

// The points checkIdentity evaluates at for the seed, in their order.
std::vector<DescriptionEvaluator::Point> checkPoints(const families::Identity& identity,
                                                     std::uint64_t seed, int points = kCheckPoints);
