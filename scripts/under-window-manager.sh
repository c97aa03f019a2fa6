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
openbox >/dev/null 2>&1 &
wm=$!
trap 'kill "$wm" "$xvfb" 2>/dev/null || true' EXIT
# Give the window manager a moment to take the screen.
for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
done
QT_QPA_PLATFORM=xcb "$@"
