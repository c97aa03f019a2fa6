#pragma once

#include <mpfr.h>

#include <optional>
#include <string>

// The MPFR functions the check calls, from Debian's shared library (package libmpfr6),
// opened only when a check runs: printing a formula loads nothing beyond the C library.
struct MpfrLibrary {
    static constexpr const char* kName = "libmpfr.so.6";

    // The library of that file name, or nullopt with the loader's reason in problem. It stays
    // loaded for the rest of the process.
    static std::optional<MpfrLibrary> open(const char* name, std::string& problem);

    decltype(&mpfr_init2) init2;
    decltype(&mpfr_clear) clear;
    decltype(&mpfr_set4) set4;
    decltype(&mpfr_set_d) setDouble;
    decltype(&mpfr_set_ui) setUnsigned;
    decltype(&mpfr_set_si) setSigned;
    decltype(&mpfr_set_str) setString;
    decltype(&mpfr_set_zero) setZero;
    decltype(&mpfr_add) add;
    decltype(&mpfr_sub) subtract;
    decltype(&mpfr_mul) multiply;
    decltype(&mpfr_mul_si) multiplySigned;
    decltype(&mpfr_div) divide;
    decltype(&mpfr_div_2ui) divideByPowerOfTwo;
    decltype(&mpfr_exp) exp;
    decltype(&mpfr_sinh) sinh;
    decltype(&mpfr_cosh) cosh;
    decltype(&mpfr_tanh) tanh;
    decltype(&mpfr_coth) coth;
    decltype(&mpfr_sin) sin;
    decltype(&mpfr_cos) cos;
    decltype(&mpfr_tan) tan;
    decltype(&mpfr_cot) cot;
    decltype(&mpfr_pow_si) powerSigned;
    decltype(&mpfr_sin_cos) sinCos;
    decltype(&mpfr_sinh_cosh) sinhCosh;
    decltype(&mpfr_get_d) toDouble;
    decltype(&mpfr_free_cache) freeCache;
    decltype(&mpfr_buildopt_tls_p) isThreadSafe;
    decltype(&mpfr_get_emin) minExponent;

    // mpfr_set and mpfr_abs, macros of mpfr_set4 in mpfr.h.
    void set(mpfr_ptr to, mpfr_srcptr from) const { set4(to, from, MPFR_RNDN, MPFR_SIGN(from)); }
    void abs(mpfr_ptr to, mpfr_srcptr from) const { set4(to, from, MPFR_RNDN, 1); }
};
