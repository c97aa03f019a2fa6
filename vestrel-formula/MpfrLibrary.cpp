#include "vestrel-formula/MpfrLibrary.h"

#include <dlfcn.h>

#include <cstring>

#include "vestrel-formula/OutOfMemory.h"

namespace {

template <class Function>
bool bind(void* library, const char* symbol, Function& function, std::string& problem) {
    function = reinterpret_cast<Function>(dlsym(library, symbol));
    if (!function && problem.empty()) {
        problem = std::string(symbol) + " is missing from the library";
    }
    return function != nullptr;
}

}  // namespace

std::optional<MpfrLibrary> MpfrLibrary::open(const char* name, std::string& problem) {
    // Never closed: its threads' caches and the values made with it live until the exit.
    void* library = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* reason = dlerror();
        // The loader's words when mmap finds no room for the library's segments. Ended here,
        // not thrown: with no memory left the unwinder may find no handler (std::terminate).
        if (reason && (std::strstr(reason, "failed to map segment") ||
                       std::strstr(reason, "cannot map zero-fill pages") ||
                       std::strstr(reason, "annot allocate memory"))) {
            endOutOfMemory("loading the MPFR library for the check");
        }
        problem = reason ? reason : name;
        return std::nullopt;
    }
    // MPFR allocates through GMP, which it loaded: found through MPFR's own dependencies, so
    // a library of another name, without GMP, keeps its own allocation.
    if (void* setMemory = dlsym(library, "__gmp_set_memory_functions")) {
        installGmpMemoryFunctions(reinterpret_cast<GmpSetMemoryFunctions>(setMemory));
    }
    MpfrLibrary m{};
    const bool complete =
        bind(library, "mpfr_init2", m.init2, problem) &&
        bind(library, "mpfr_clear", m.clear, problem) &&
        bind(library, "mpfr_set4", m.set4, problem) &&
        bind(library, "mpfr_set_d", m.setDouble, problem) &&
        bind(library, "mpfr_set_ui", m.setUnsigned, problem) &&
        bind(library, "mpfr_set_si", m.setSigned, problem) &&
        bind(library, "mpfr_set_str", m.setString, problem) &&
        bind(library, "mpfr_set_zero", m.setZero, problem) &&
        bind(library, "mpfr_add", m.add, problem) &&
        bind(library, "mpfr_sub", m.subtract, problem) &&
        bind(library, "mpfr_mul", m.multiply, problem) &&
        bind(library, "mpfr_mul_si", m.multiplySigned, problem) &&
        bind(library, "mpfr_div", m.divide, problem) &&
        bind(library, "mpfr_div_2ui", m.divideByPowerOfTwo, problem) &&
        bind(library, "mpfr_exp", m.exp, problem) && bind(library, "mpfr_sinh", m.sinh, problem) &&
        bind(library, "mpfr_cosh", m.cosh, problem) &&
        bind(library, "mpfr_tanh", m.tanh, problem) &&
        bind(library, "mpfr_coth", m.coth, problem) && bind(library, "mpfr_sin", m.sin, problem) &&
        bind(library, "mpfr_cos", m.cos, problem) && bind(library, "mpfr_tan", m.tan, problem) &&
        bind(library, "mpfr_cot", m.cot, problem) &&
        bind(library, "mpfr_pow_si", m.powerSigned, problem) &&
        bind(library, "mpfr_sin_cos", m.sinCos, problem) &&
        bind(library, "mpfr_sinh_cosh", m.sinhCosh, problem) &&
        bind(library, "mpfr_get_d", m.toDouble, problem) &&
        bind(library, "mpfr_free_cache", m.freeCache, problem) &&
        bind(library, "mpfr_buildopt_tls_p", m.isThreadSafe, problem) &&
        bind(library, "mpfr_get_emin", m.minExponent, problem);
    if (!complete) {
        return std::nullopt;
    }
    return m;
}
