#!/usr/bin/env bash
# Runs a program on a virtual X display with a real window manager (openbox), so that the
# window's frame is the window manager's. Usage: scripts/under-window-manager.sh PROGRAM [ARGS...]
set -euo pipefail
command -v Xvfb >/dev/null && command -v openbox >/dev/null ||
    { echo "under-window-manager: needs Xvfb and openbox" >&2; exit 1; }
exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
read -r -t 10 display <&3 || { echo "under-window-manager: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display"
wm_log="$(mktemp)"
openbox >"$wm_log" 2>&1 &
wm=$!
trap 'kill "$wm" "$xvfb" 2>/dev/null || true; rm -f "$wm_log"' EXIT
# The window manager has taken the screen once it announces itself; a loaded machine may
# take long, and without one the frame under test never comes.
wm_ready=""
for _ in $(seq 300); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && { wm_ready=1; break; }
    kill -0 "$wm" 2>/dev/null || break
    sleep 0.1
done
[[ -n $wm_ready ]] ||
    { echo "under-window-manager: openbox did not take the screen: $(cat "$wm_log")" >&2; exit 1; }
QT_QPA_PLATFORM=xcb "$@"
