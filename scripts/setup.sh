#!/usr/bin/env bash
# Installs the Debian packages Vestrel needs (only those missing), then configures and
# builds into the given build folder. Usage: scripts/setup.sh BUILD_DIR [cmake options...]
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(build-essential cmake pkg-config qt6-base-dev libjpeg62-turbo-dev fonts-dejavu-core fonts-dejavu-extra
          libgtest-dev libgmock-dev libbenchmark-dev libmpfr-dev texlive-latex-base python3)
if [[ -n "${VESTREL_EXTRA_PACKAGES:-}" ]]; then
    read -r -a extra <<<"$VESTREL_EXTRA_PACKAGES"
    packages+=("${extra[@]}")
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

build_dir="$1"
shift
cmake -S . -B "$build_dir" -Wno-dev "$@" >/dev/null
cmake --build "$build_dir" -j"$(nproc)"
