#!/usr/bin/env bash
# Builds the page: vestrel-formula's command compiled to WebAssembly with Debian's
# Emscripten, then one self-contained HTML file with the module, its worker, the script
# and the styles inlined (no network, no server; it opens from disk).
# Usage: bash web/build.sh [OUTPUT_DIR]   (default build-web/; the page is OUTPUT_DIR/vestrel.html)
set -euo pipefail
cd "$(dirname "$0")/.."
out="$(realpath -m "${1:-build-web}")"
mkdir -p "$out/mpfr-headers"
# The command's header names MPFR's functions (vestrel-formula/MpfrLibrary.h); their declarations
# come from Debian's headers (libmpfr-dev), and nothing of MPFR is linked.
for header in /usr/include/mpfr.h /usr/include/*/gmp.h; do
    ln -sf "$header" "$out/mpfr-headers/"
done
# Debian's Emscripten finds its JavaScript packages there when it links.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
# Ninja where it is installed, Make otherwise (a bare Debian has only Make).
generator="Unix Makefiles"
command -v ninja >/dev/null && generator=Ninja
if [[ ! -f "$out/module/CMakeCache.txt" ]]; then
    emcmake cmake -S web/module -B "$out/module" -G "$generator" -DCMAKE_BUILD_TYPE=Release \
        -DVESTREL_MPFR_HEADERS="$out/mpfr-headers" >/dev/null
fi
cmake --build "$out/module" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-4}"
python3 web/assemble.py "$out/module/vestrel-module.js" "$out/vestrel.html"
