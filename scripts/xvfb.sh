# Sourced by the scripts that run the window on a virtual display. start_xvfb SCREEN starts
# Xvfb with a screen of that geometry (e.g. 1280x1024x24), sets xvfb_pid, and exports
# DISPLAY and QT_QPA_PLATFORM=xcb. The caller provides $work (a scratch folder), a fail
# function, and kills $xvfb_pid when it ends.
start_xvfb() {
    # Xvfb picks a free display number itself and writes it to the descriptor given.
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [[ -s $work/display ]] && break
        kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
        sleep 0.1
    done
    [[ -s $work/display ]] || fail "Xvfb reported no display number"
    DISPLAY=":$(tr -d '[:space:]' <"$work/display")"
    export DISPLAY
    export QT_QPA_PLATFORM=xcb
}
