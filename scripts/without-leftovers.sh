#!/usr/bin/env bash
# Runs a command with TMPDIR set to an empty folder of its own and fails when the command
# leaves anything in that folder or a vestrel-* file in /tmp; otherwise exits with the
# command's status. The command gets a /tmp of its own where the machine allows it (a private
# mount namespace with a fresh /tmp: as root, or as the root of a user namespace), so that
# what other programs put into the machine's /tmp meanwhile, a second run of the tests say,
# counts for nothing, and what the command leaves there goes away with it. Elsewhere it
# counts the vestrel-* files in /tmp that this user's programs made during the run, and says
# that another run of this user's could be counted too.
# VESTREL_LEFTOVERS_WATCH names another folder to watch (and make private) than /tmp: the
# guard's own test, which must not write into the machine's /tmp, watches one of its own.
# Usage: scripts/without-leftovers.sh FOLDER COMMAND [ARGS...]
set -euo pipefail
[[ $# -ge 2 ]] || { echo "usage: without-leftovers.sh FOLDER COMMAND [ARGS...]" >&2; exit 2; }
self="$(cd "$(dirname "$0")" && pwd)/$(basename "$0")"
folder=$1
watch=${VESTREL_LEFTOVERS_WATCH:-/tmp}

# Inside the namespace: a fresh /tmp, then this script again.
if [[ ${VESTREL_LEFTOVERS_TMP:-} == mount ]]; then
    mount -t tmpfs -o mode=1777 vestrel-private-tmp "$watch"
    export VESTREL_LEFTOVERS_TMP=private
    exec "$self" "$@"
fi

if [[ -z ${VESTREL_LEFTOVERS_TMP:-} ]]; then
    probe='mount -t tmpfs vestrel-probe /tmp'
    for namespace in "--mount" "--user --map-root-user --mount"; do
        # shellcheck disable=SC2086  # the options are words
        if unshare $namespace --propagation private sh -c "$probe" 2>/dev/null; then
            # shellcheck disable=SC2086
            VESTREL_LEFTOVERS_TMP=mount exec unshare $namespace --propagation private "$self" "$@"
        fi
    done
    VESTREL_LEFTOVERS_TMP=shared
fi
shift
tmp_kind=$VESTREL_LEFTOVERS_TMP
# A guard run by the command makes a /tmp of its own again, and watches /tmp.
unset VESTREL_LEFTOVERS_TMP VESTREL_LEFTOVERS_WATCH

in_tmp() {
    if [[ $tmp_kind == private ]]; then
        find "$watch" -maxdepth 1 -name 'vestrel-*' | sort
    else
        find "$watch" -maxdepth 1 -name 'vestrel-*' -user "$(id -u)" | sort
    fi
}
if [[ $tmp_kind != private ]]; then
    echo "without-leftovers.sh: no /tmp of its own here (no mount namespace); a vestrel-* file" \
        "that another of this user's programs puts into /tmp meanwhile counts as left behind" >&2
fi
rm -rf "$folder"
mkdir -p "$folder"
before="$(in_tmp)"
status=0
TMPDIR="$folder" "$@" || status=$?
left="$(ls -A "$folder"; comm -13 <(echo "$before") <(in_tmp))"
if [[ -n $left ]]; then
    echo "without-leftovers.sh: left behind: ${left//$'\n'/ }" >&2
    [[ $status -ne 0 ]] || status=1
fi
rm -rf "$folder"
exit "$status"
