#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "families/Identity.h"
#include "formulas/Format.h"
#include "vestrel-formula/DescriptionEvaluator.h"
#include "vestrel-formula/MpfrLibrary.h"

// What double precision keeps of a code form (C, the C function, Python) evaluated as it is
// printed, in its own order of operations, against the left side in MPFR (an antiderivative
// against its right side: its left side is the integrand).
struct DoublePrecision {
    double relativeError = 0;  // at the worst point; infinite where the form gave no number
    double digits = 17;        // -log10(relativeError) in [0, 17]
    DescriptionEvaluator::Point worst;
};

// Whether the format is one that double evaluates: c, c-function or python.
inline bool evaluatesInDouble(formulas::Format format) {
    return format == formulas::Format::C || format == formulas::Format::CFunction ||
           format == formulas::Format::Python;
}

// The right side as the form prints it, in double at the point. Each operation of the
// printed form rounds as IEEE double does; the C library's functions (sinh, cos, pow) are
// taken correctly rounded, from MPFR at 53 bits, where the C library's own are within an ulp.
double rightSideInDouble(const families::Identity& identity, formulas::Format format,
                         const DescriptionEvaluator::Point& point, const MpfrLibrary& mpfr);

// The worst of the points.
DoublePrecision measureDoublePrecision(const families::Identity& identity, formulas::Format format,
                                       const std::vector<DescriptionEvaluator::Point>& points,
                                       const MpfrLibrary& mpfr);

// "double precision (c): 15.2 significant digits at the worst point, x = 0.5 (relative error
// 6.3e-16)", or "double precision (python) keeps no digit at x = ..." with its error.
std::string doublePrecisionLine(const char* formatName, const DoublePrecision& precision);

// The line of doublePrecisionLine at the check's points of the seed, with MPFR from the library
// named; empty when it cannot be loaded (the check has said why).
std::string doublePrecisionReport(const families::Identity& identity, formulas::Format format,
                                  const char* formatName, std::uint64_t seed,
                                  const char* mpfrLibrary);
