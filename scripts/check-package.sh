#!/usr/bin/env bash
# Builds the Debian package from a configured build folder, checks its contents and
# dependencies, runs lintian on it, unpacks it into a scratch root, validates the menu entry
# and the AppStream metadata there and runs vestrel-formula from there.
# Usage: scripts/check-package.sh BUILD_DIR
set -euo pipefail
build_dir="$(cd "$1" && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

fail() { echo "check-package: $*" >&2; exit 1; }
# Every check is mandatory: a missing tool fails rather than passing unchecked.
for tool in cpack dpkg-deb lintian desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || fail "needs $tool (scripts/setup.sh installs it)"
done

(cd "$build_dir" && cpack -G DEB -B "$scratch/out" >/dev/null)
deb="$(ls "$scratch"/out/vestrel_*.deb)"
echo "package: $(basename "$deb")"

depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
for dep in libqt6widgets6 libjpeg62-turbo fonts-dejavu-core fonts-dejavu-extra fonts-paratype \
           libmpfr6; do
    [[ "$depends" == *"$dep"* ]] || fail "Depends lacks $dep"
done

[[ "$(dpkg-deb -f "$deb" Recommends)" == *qt6-wayland* ]] ||
    fail "Recommends lacks qt6-wayland, Qt's Wayland plugin"

for field in Maintainer Homepage; do
    [[ -n "$(dpkg-deb -f "$deb" "$field")" ]] || fail "control lacks $field"
done

contents="$(dpkg-deb -c "$deb" | awk '{print $6}')"
for path in ./usr/bin/vestrel ./usr/bin/vestrel-formula \
            ./usr/share/applications/vestrel.desktop \
            ./usr/share/man/man1/vestrel.1.gz \
            ./usr/share/man/man1/vestrel-formula.1.gz \
            ./usr/share/doc/vestrel/copyright \
            ./usr/share/doc/vestrel/changelog.gz \
            ./usr/share/icons/hicolor/16x16/apps/vestrel.png \
            ./usr/share/icons/hicolor/48x48/apps/vestrel.png \
            ./usr/share/icons/hicolor/256x256/apps/vestrel.png \
            ./usr/share/icons/hicolor/scalable/apps/vestrel.svg; do
    grep -qxF "$path" <<<"$contents" || fail "package lacks $path"
done
metainfo="$(grep -x '\./usr/share/metainfo/.*\.metainfo\.xml' <<<"$contents")" ||
    fail "package lacks AppStream metadata in usr/share/metainfo"

# No error or warning: lintian's own status says so (--fail-on). The informational tags are
# shown too (--display-info; --info would only explain the tags shown), since a missing
# hardening flag such as bind-now or fortify is only informational there but a fault of
# the build. As root, as in CI, lintian warns on stderr that it runs as root: that line
# alone is dropped, anything else on stderr is shown.
lintian_status=0
lintian_tags="$(TMPDIR="$scratch" lintian --fail-on error,warning --display-info --color never "$deb" \
    2>"$scratch/lintian.err")" || lintian_status=$?
lintian_err="$(grep -vxF 'running with root privileges is not recommended!' "$scratch/lintian.err")" ||
    (($? == 1)) || fail "cannot read lintian's messages"
[[ -z $lintian_tags ]] || echo "$lintian_tags"
[[ -z $lintian_err ]] || echo "$lintian_err" >&2
((lintian_status == 0)) || fail "lintian reports errors or warnings, or failed (status $lintian_status)"
if grep -q '^I: .* hardening-' <<<"$lintian_tags"; then
    fail "lintian finds hardening missing"
fi

dpkg -x "$deb" "$scratch/root"
# The manual pages and the metadata carry the version, and no template's @NAME@ is left.
version="$(dpkg-deb -f "$deb" Version)"
for page in vestrel vestrel-formula; do
    head="$(zcat "$scratch/root/usr/share/man/man1/$page.1.gz" | head -n 1)"
    [[ $head == *"Vestrel $version"* ]] || fail "$page.1 begins '$head', without the version $version"
done
if zcat "$scratch"/root/usr/share/man/man1/*.1.gz | cat - "$scratch/root/${metainfo#./}" |
    grep -qE '@[A-Z_]+@'; then
    fail "a manual page or the metadata keeps a placeholder: $(zcat "$scratch"/root/usr/share/man/man1/*.1.gz |
        cat - "$scratch/root/${metainfo#./}" | grep -oE '@[A-Z_]+@' | sort -u | tr '\n' ' ')"
fi
got="$("$scratch/root/usr/bin/vestrel-formula" power sh 3)"
[[ "$got" == "1/4 (sh(3x)-3sh(x))" ]] || fail "installed vestrel-formula printed '$got'"
# vestrel-formula loads nothing but the C library; MPFR is opened by --check alone.
needed="$(readelf -d "$scratch/root/usr/bin/vestrel-formula" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | sort | tr '\n' ' ')"
[[ "$needed" == "ld-linux-x86-64.so.2 libc.so.6 " || "$needed" == "libc.so.6 " ]] ||
    fail "installed vestrel-formula needs $needed"
got="$("$scratch/root/usr/bin/vestrel-formula" power sh 3 --check)"
[[ "$got" == *", passed" ]] || fail "installed vestrel-formula --check printed '$got'"
desktop-file-validate "$scratch/root/usr/share/applications/vestrel.desktop" ||
    fail "desktop-file-validate rejects the menu entry"
appstreamcli validate --no-net --pedantic "$scratch/root/${metainfo#./}" >/dev/null ||
    { appstreamcli validate --no-net --pedantic "$scratch/root/${metainfo#./}"; fail "appstreamcli rejects $metainfo"; }
launchable="$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$scratch/root/${metainfo#./}")"
[[ -f "$scratch/root/usr/share/applications/$launchable" ]] ||
    fail "the metadata launches '$launchable', which the package lacks"
echo "check-package: ok"
