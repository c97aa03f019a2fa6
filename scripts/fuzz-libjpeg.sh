#!/usr/bin/env bash
# Builds Debian's own libjpeg-turbo from its source package with the instrumentation of the
# fuzz targets, so that the fuzzer's coverage and the sanitizers reach inside the decoder.
# Usage: scripts/fuzz-libjpeg.sh DIR MODE, MODE "fuzz" (libFuzzer coverage, ASan, UBSan) or
# "coverage" (source-based coverage for llvm-cov). Installs into DIR/MODE; prints nothing
# more once built.
set -euo pipefail
dir="$(realpath -m "$1")"
mode="$2"
prefix="$dir/$mode"
[[ -f "$prefix/lib/libjpeg.a" ]] && exit 0

sudo=""
[[ $(id -u) -eq 0 ]] || sudo="sudo"
# apt-get source needs a deb-src entry; one beside the machine's Debian sources, for the
# same suites and mirror.
if ! apt-get source --print-uris libjpeg-turbo >/dev/null 2>&1; then
    if [[ -f /etc/apt/sources.list.d/debian.sources ]]; then
        sed -e 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
            $sudo tee /etc/apt/sources.list.d/debian-src.sources >/dev/null
    elif [[ -f /etc/apt/sources.list ]]; then
        grep -E '^deb ' /etc/apt/sources.list | sed -e 's/^deb /deb-src /' |
            $sudo tee /etc/apt/sources.list.d/debian-src.list >/dev/null
    else
        echo "fuzz-libjpeg: no Debian sources to take the mirror from" >&2
        exit 1
    fi
    $sudo apt-get update -qq
fi
# The tools: apt-get source needs dpkg-dev; the library is built with clang.
missing=()
for p in cmake clang libclang-rt-14-dev dpkg-dev ${VESTREL_EXTRA_PACKAGES:-}; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

mkdir -p "$dir/source"
if ! compgen -G "$dir/source/libjpeg-turbo-*/CMakeLists.txt" >/dev/null; then
    (cd "$dir/source" && apt-get source -qq libjpeg-turbo >/dev/null)
fi
sources=("$dir"/source/libjpeg-turbo-*/CMakeLists.txt)
[[ -f ${sources[0]} ]] || { echo "fuzz-libjpeg: apt-get source gave no libjpeg-turbo" >&2; exit 1; }
source_dir=$(dirname "${sources[0]}")

case "$mode" in
    fuzz) flags="-g -O1 -fno-omit-frame-pointer -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all" ;;
    coverage) flags="-g -O0 -fprofile-instr-generate -fcoverage-mapping" ;;
    *) echo "fuzz-libjpeg: mode is fuzz or coverage" >&2; exit 1 ;;
esac
# No SIMD: the decoder's C paths are the ones instrumented and reached. Programs that the
# build runs write their coverage profiles into the build folder, not the working one.
export LLVM_PROFILE_FILE="$dir/build-$mode/build-%p.profraw"
cmake -S "$source_dir" -B "$dir/build-$mode" -Wno-dev -DCMAKE_C_COMPILER=clang \
    -DCMAKE_BUILD_TYPE=None -DCMAKE_C_FLAGS="$flags" -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_INSTALL_LIBDIR=lib -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF \
    -DWITH_TURBOJPEG=OFF -DWITH_JAVA=OFF >/dev/null
cmake --build "$dir/build-$mode" -j"${VESTREL_JOBS:-$(nproc)}" --target jpeg-static >/dev/null
# Only the library and its headers are wanted, not the programs a full install expects.
mkdir -p "$prefix/lib" "$prefix/include"
cp "$dir/build-$mode/libjpeg.a" "$prefix/lib/"
cp "$source_dir/jpeglib.h" "$source_dir/jmorecfg.h" "$source_dir/jerror.h" \
    "$dir/build-$mode/jconfig.h" "$prefix/include/"
