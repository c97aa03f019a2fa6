#!/usr/bin/env bash
# Installs the Debian packages Vestrel needs (only those missing), then configures and
# builds into the given build folder. Usage: scripts/setup.sh BUILD_DIR [cmake options...]
# VESTREL_BUILD_TARGETS="a b" builds only those targets; VESTREL_EXTRA_PACKAGES adds packages.
set -euo pipefail
cd "$(dirname "$0")/.."

# The build, the tests and the package: compilers and libraries; the banner's redrawing
# (python3, cjpeg) when the web address is not the committed one; CPack's Debian generator
# (file, dpkg-shlibdeps from dpkg-dev) and the package check (desktop-file-validate,
# appstreamcli, lintian); vestrel-formula's multiple-precision check (MPFR) and the tests of
# its LaTeX, C and Python forms (pdflatex, gcc, python3); the peer of its benchmark (GiNaC);
# the window's translations (Qt Linguist's lrelease and its CMake functions).
packages=(build-essential cmake pkg-config qt6-base-dev qt6-tools-dev qt6-l10n-tools
          libjpeg62-turbo-dev libfontconfig-dev
          fonts-dejavu-core fonts-dejavu-extra fonts-paratype
          libgtest-dev libgmock-dev libbenchmark-dev libmpfr-dev libginac-dev texlive-latex-base
          libxcb1-dev libwayland-dev qt6-wayland python3 libjpeg-turbo-progs
          file dpkg-dev desktop-file-utils appstream lintian)
if [[ -n "${VESTREL_EXTRA_PACKAGES:-}" ]]; then
    read -r -a extra <<<"$VESTREL_EXTRA_PACKAGES"
    packages+=("${extra[@]}")
fi

# The page's tests drive Chromium with npm's playwright-core: npm too where no npm is there
# (Debian's package; a Node.js of its own may bring npm along).
if [[ " ${packages[*]} " == *" chromium "* ]] && ! command -v npm >/dev/null; then
    packages+=(npm)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    sudo=""
    [[ $(id -u) -eq 0 ]] || sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

# The page's test packages, as web/package-lock.json pins them, when the page's tests run.
if [[ " ${packages[*]} " == *" chromium "* ]]; then
    locked="$(sed -n '/"node_modules\/playwright-core"/,/version/s/.*"version": "\(.*\)".*/\1/p' web/package-lock.json)"
    installed="$(sed -n 's/^  "version": "\(.*\)".*/\1/p' web/node_modules/playwright-core/package.json 2>/dev/null || true)"
    if [[ "$locked" != "$installed" ]]; then
        (cd web && npm ci --no-audit --no-fund --loglevel=error)
    fi
fi

build_dir="$1"
shift
cmake -S . -B "$build_dir" -Wno-dev "$@" >/dev/null
targets=()
for target in ${VESTREL_BUILD_TARGETS:-}; do
    targets+=(--target "$target")
done
cmake --build "$build_dir" -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" "${targets[@]}"
