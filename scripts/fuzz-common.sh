# Sourced by scripts/fuzz.sh and scripts/fuzz-campaign.sh, from the repository's root.
# fuzz_build builds libjpeg from Debian's source package with the targets' instrumentation
# (scripts/fuzz-libjpeg.sh) and the libFuzzer targets into build-fuzz/;
# fuzz_prepare_corpus NAME copies the committed seeds of a target into its working corpus
# build-fuzz/corpus/NAME (keeping what earlier runs found) and prints that folder;
# fuzz_max_len NAME prints the longest input that target is given.
fuzz_packages="clang libclang-rt-14-dev llvm dpkg-dev"
fuzz_libjpeg=build-fuzz/libjpeg

fuzz_build() {
    VESTREL_EXTRA_PACKAGES="$fuzz_packages" scripts/fuzz-libjpeg.sh "$fuzz_libjpeg" fuzz
    VESTREL_EXTRA_PACKAGES="$fuzz_packages" scripts/fuzz-libjpeg.sh "$fuzz_libjpeg" coverage
    VESTREL_EXTRA_PACKAGES="$fuzz_packages" scripts/setup.sh build-fuzz \
        -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVESTREL_FUZZ=ON \
        -DVESTREL_WINDOW=OFF -DVESTREL_TESTS=OFF -DVESTREL_BENCH=OFF \
        -DJPEG_INCLUDE_DIR="$PWD/$fuzz_libjpeg/fuzz/include" \
        -DJPEG_LIBRARY_RELEASE="$PWD/$fuzz_libjpeg/fuzz/lib/libjpeg.a"
}

# Every target with a committed corpus; each must have been built.
fuzz_target_names() {
    local corpus name
    for corpus in fuzz/corpus/*/; do
        name=$(basename "$corpus")
        [[ -x build-fuzz/fuzz/fuzz_$name ]] || {
            echo "fuzz: fuzz/corpus/$name has no built target build-fuzz/fuzz/fuzz_$name" >&2
            return 1
        }
        echo "$name"
    done
}

fuzz_prepare_corpus() {
    local name=$1 seed
    local work="build-fuzz/corpus/$name"
    mkdir -p "$work"
    local seeds=(fuzz/corpus/"$name"/*)
    [[ -e ${seeds[0]} ]] || { echo "fuzz: fuzz/corpus/$name holds no seeds" >&2; return 1; }
    for seed in "${seeds[@]}"; do
        [[ -e $work/$(basename "$seed") ]] || cp "$seed" "$work/"
    done
    echo "$work"
}

# The banner is 5,452 bytes; text inputs stay short, since the literal passes grow with the
# cube of a text.
fuzz_max_len() {
    if [[ $1 == jpeg ]]; then echo 16384; else echo 4096; fi
}

# fuzz_timeout NAME prints the seconds one input may take under the sanitizers: the expression
# commands' limits allow a second of work, some ten under them (limits/Limits.h).
fuzz_timeout() {
    if [[ $1 == expression_commands ]]; then echo 30; else echo 10; fi
}

# One number from a libFuzzer log: fuzz_log_figure LOG REGEX-BEFORE-THE-NUMBER.
fuzz_log_figure() {
    grep -oE "$2 *[0-9]+" "$1" | tail -1 | grep -oE "[0-9]+$"
}

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
