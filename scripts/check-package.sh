#!/usr/bin/env bash
# Builds the Debian package from a configured build folder, checks its contents and
# dependencies, unpacks it into a scratch root and runs vestrel-formula from there.
# Usage: scripts/check-package.sh BUILD_DIR
set -euo pipefail
build_dir="$(cd "$1" && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

(cd "$build_dir" && cpack -G DEB -B "$scratch/out" >/dev/null)
deb="$(ls "$scratch"/out/vestrel_*.deb)"
echo "package: $(basename "$deb")"

fail() { echo "check-package: $*" >&2; exit 1; }

depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
for dep in libqt6widgets6 libjpeg62-turbo fonts-dejavu-core fonts-dejavu-extra fonts-paratype; do
    [[ "$depends" == *"$dep"* ]] || fail "Depends lacks $dep"
done

contents="$(dpkg-deb -c "$deb" | awk '{print $6}')"
for path in ./usr/bin/vestrel ./usr/bin/vestrel-formula \
            ./usr/share/applications/vestrel.desktop \
            ./usr/share/man/man1/vestrel-formula.1 \
            ./usr/share/icons/hicolor/16x16/apps/vestrel.png \
            ./usr/share/icons/hicolor/48x48/apps/vestrel.png \
            ./usr/share/icons/hicolor/256x256/apps/vestrel.png; do
    grep -qxF "$path" <<<"$contents" || fail "package lacks $path"
done

dpkg -x "$deb" "$scratch/root"
got="$("$scratch/root/usr/bin/vestrel-formula" power sh 3)"
[[ "$got" == "1/4 (sh(3x)-3sh(x))" ]] || fail "installed vestrel-formula printed '$got'"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$scratch/root/usr/share/applications/vestrel.desktop"
fi
echo "check-package: ok"
