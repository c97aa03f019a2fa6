# Hardening for the optimised builds, as Debian builds its own packages (dpkg-buildflags with
# hardening=+all) and as hardening-check asks: checked buffer functions, stack protector
# and stack clash protection, control-flow protection, position-independent executables
# and a read-only, immediately bound relocation table. The sanitizer and fuzzer
# builds bring their own checks and stay as they are.
if(VESTREL_SANITIZE OR VESTREL_FUZZ)
    return()
endif()

include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# _FORTIFY_SOURCE needs optimisation; a Debug build (-O0) would only warn.
set(vestrel_optimised $<CONFIG:Release,RelWithDebInfo,MinSizeRel>)
add_compile_options(
    "$<${vestrel_optimised}:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>"
    "$<${vestrel_optimised}:-fstack-protector-strong;-fstack-clash-protection>"
    "$<${vestrel_optimised}:-Wformat;-Werror=format-security>")
# Control-flow protection (Intel CET), where the compiler knows it for the target. The
# program is marked only once the C library's start files are built with it too.
include(CheckCXXCompilerFlag)
check_cxx_compiler_flag(-fcf-protection=full VESTREL_HAS_CF_PROTECTION)
if(VESTREL_HAS_CF_PROTECTION)
    add_compile_options("$<${vestrel_optimised}:-fcf-protection=full>")
endif()
add_link_options("$<${vestrel_optimised}:LINKER:-z,relro;LINKER:-z,now>")
unset(vestrel_optimised)
