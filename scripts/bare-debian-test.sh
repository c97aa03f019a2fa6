#!/usr/bin/env bash
# Makes a bare Debian 12 root (mmdebstrap, minbase variant), clones the committed HEAD into
# it and runs the README's test command there as root, so that a package the setup forgets
# fails here rather than on a newcomer's machine. Needs root; installs mmdebstrap if missing.
# Usage: scripts/bare-debian-test.sh [MIRROR]   (default http://deb.debian.org/debian)
set -euo pipefail
cd "$(dirname "$0")/.."
mirror="${1:-http://deb.debian.org/debian}"

fail() {
    echo "bare-debian-test: $*" >&2
    exit 1
}
[[ $(id -u) -eq 0 ]] || fail "needs root (mmdebstrap's root mode and chroot)"
if ! command -v mmdebstrap >/dev/null; then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq mmdebstrap
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Only what is committed: a clone, not a copy of the working tree with its build folders.
git clone -q --no-local --no-hardlinks . "$work/checkout"
echo "bare-debian-test: $(git -C "$work/checkout" log -1 --format='%h %s')"

# A clean environment; only a chosen build and test parallelism comes along.
jobs=()
[[ -z ${CMAKE_BUILD_PARALLEL_LEVEL:-} ]] || jobs+=("CMAKE_BUILD_PARALLEL_LEVEL=$CMAKE_BUILD_PARALLEL_LEVEL")
[[ -z ${CTEST_PARALLEL_LEVEL:-} ]] || jobs+=("CTEST_PARALLEL_LEVEL=$CTEST_PARALLEL_LEVEL")

# The machine's own certificate authorities go along for npm (Node.js reads
# NODE_EXTRA_CA_CERTS), so that the root reaches npm's registry wherever the machine does,
# behind a proxy that signs its own certificates too.
ca=()
if [[ -r /etc/ssl/certs/ca-certificates.crt ]]; then
    cp /etc/ssl/certs/ca-certificates.crt "$work/host-ca.crt"
    ca=(NODE_EXTRA_CA_CERTS=/root/host-ca.crt)
fi

# The sources a fresh Debian 12 installation has. mmdebstrap mounts /proc, /sys and /dev
# and provides resolv.conf for the hooks; the root is removed again afterwards.
start=$SECONDS
mmdebstrap --variant=minbase --quiet \
    --customize-hook='mkdir -p "$1/root/vestrel" && cp -a '"$work"'/checkout/. "$1/root/vestrel"' \
    --customize-hook='if [ -r '"$work"'/host-ca.crt ]; then cp '"$work"'/host-ca.crt "$1/root/"; fi' \
    --customize-hook='chroot "$1" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin \
        '"${jobs[*]} ${ca[*]}"' bash -c "cd /root/vestrel && bash scripts/test.sh"' \
    bookworm "$work/root" \
    "deb $mirror bookworm main" \
    "deb $mirror bookworm-updates main" \
    "deb http://deb.debian.org/debian-security bookworm-security main" ||
    fail "the README's test command failed in the bare root"
echo "bare-debian-test: ok in $((SECONDS - start)) s"
