#!/usr/bin/env bash
# Builds if needed, runs the real window on a virtual X display, asks for three sh and the
# fourth power of sh, and captures the window into docs/screenshot.png, then the same at
# twice the scale into docs/screenshot-2x.png. Other scales, fractional ones too, go where
# SCALE=FILE arguments say instead, e.g. 1.5=/tmp/shot-1.5.png. VESTREL_SHOT_LOCALE names the
# locale (ru_RU.UTF-8 unless set); VESTREL_SHOT_HELP=FILE also presses F1 and captures the
# help window there; VESTREL_SHOT_MENU=FILE also opens the upper panel's copy menu with a
# right click and captures the window with the menu over it there. A FILE of "-" keeps no
# picture. `bash scripts/screenshot.sh --english` draws docs/screenshot-en.png and
# docs/help-en.png under en_US.UTF-8; `bash scripts/screenshot.sh --menu` draws
# docs/copy-menu.png alone.
# Usage: scripts/screenshot.sh [BUILD_DIR] [SCALE=FILE...] | scripts/screenshot.sh --english|--menu
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
if [[ ${1:-} == --english ]]; then
    export VESTREL_SHOT_LOCALE=en_US.UTF-8 VESTREL_SHOT_HELP=docs/help-en.png
    set -- build 1=docs/screenshot-en.png
elif [[ ${1:-} == --menu ]]; then
    export VESTREL_SHOT_MENU=docs/copy-menu.png
    set -- build 1=-
fi
locale="${VESTREL_SHOT_LOCALE:-ru_RU.UTF-8}"
build_dir="${1:-build}"
shift || true
shots=("$@")
[[ ${#shots[@]} -gt 0 ]] || shots=(1=docs/screenshot.png 2=docs/screenshot-2x.png)

fail() {
    echo "screenshot.sh: $*" >&2
    exit 1
}

VESTREL_EXTRA_PACKAGES="xvfb xdotool imagemagick ${VESTREL_EXTRA_PACKAGES:-}" \
    scripts/setup.sh "$build_dir" || fail "setup or build into $build_dir failed"
program="$build_dir/window/vestrel"
[[ -x $program ]] || fail "$program was not built"

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
    local pid
    for pid in $app_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

source scripts/xvfb.sh
start_xvfb 2048x1536x24
# Only the factor given below scales the window; nothing may come from the environment.
unset QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING \
    QT_SCALE_FACTOR_ROUNDING_POLICY QT_FONT_DPI

# Logical pixels times the scale, rounded: device pixels.
dev() {
    awk -v s="$1" -v v="$2" 'BEGIN { printf "%d", v * s + 0.5 }'
}

# The control's centre, in device pixels of the window at the given scale.
centre() {
    local scale=$1 x=$2 y=$3 w=$4 h=$5
    echo "$(dev "$scale" $((2 * x + w))) $(dev "$scale" $((2 * y + h)))" |
        awk '{ printf "%d %d\n", $1 / 2, $2 / 2 }'
}

click() {
    local window=$1 scale=$2 name=$3
    shift 3
    read -r cx cy < <(centre "$scale" "$@")
    xdotool mousemove --sync --window "$window" "$cx" "$cy" click 1 ||
        fail "clicking $name at $cx,$cy failed"
    sleep 0.3
}

# Selects the field's whole text first, so that the typed text replaces it.
type_into() {
    local window=$1 scale=$2 name=$3 text=$4
    shift 4
    click "$window" "$scale" "$name" "$@"
    xdotool key --clearmodifiers ctrl+a || fail "selecting $name failed"
    xdotool type --clearmodifiers "$text" || fail "typing into $name failed"
    sleep 0.3
}

# Fails unless some of the panel's inside, within its frame, is dark: the command drew.
expect_drawn() {
    local image=$1 scale=$2 name=$3 x=$4 y=$5
    local inside
    inside="$(dev "$scale" 449)x$(dev "$scale" 57)+$(dev "$scale" $((x + 4)))+$(dev "$scale" $((y + 4)))"
    local dark
    dark=$(convert "$image" -crop "$inside" +repage -colorspace Gray -threshold 50% -negate \
        -format '%[fx:mean]' info:) || fail "reading $name from $image failed"
    awk -v d="$dark" 'BEGIN { exit !(d > 0) }' || fail "$name shows nothing after its command"
}

shoot() {
    local scale=$1 output=$2
    # Qt reads the locale from the environment with its own data, so this needs no generated
    # system locale; the Russian short date puts the year where the banner's timer reads it.
    env -u LANGUAGE LC_ALL="$locale" QT_SCALE_FACTOR="$scale" "$program" >"$work/vestrel.log" 2>&1 &
    app_pid=$!
    local window
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Vestrel' | head -n 1) ||
        true
    [[ -n $window ]] || fail "no Vestrel window appeared at scale $scale: $(cat "$work/vestrel.log")"
    # Without a window manager nobody gives the window the keyboard.
    xdotool windowfocus --sync "$window" || fail "focusing the window failed"
    sleep 0.5

    local size
    size=$(xdotool getwindowgeometry "$window" | awk '/Geometry:/ { print $2 }')
    local want_w want_h
    want_w=$(dev "$scale" 696)
    want_h=$(dev "$scale" 477)
    # A fractional scale may round the client area either way.
    awk -v s="$size" -v w="$want_w" -v h="$want_h" 'BEGIN {
        split(s, a, "x"); exit !((a[1] - w) ^ 2 <= 1 && (a[2] - h) ^ 2 <= 1) }' ||
        fail "window is $size at scale $scale, not ${want_w}x${want_h}"

    type_into "$window" "$scale" Edit1 3 152 72 25 21
    click "$window" "$scale" "sh (Button1)" 191 184 110 25
    type_into "$window" "$scale" Edit4 4 160 288 25 21
    click "$window" "$scale" "Button5" 192 368 225 25
    sleep 0.5

    import -window "$window" "$work/shot.png" || fail "capturing the window failed"
    expect_drawn "$work/shot.png" "$scale" "the upper panel" 192 72
    expect_drawn "$work/shot.png" "$scale" "the lower panel" 192 288
    if [[ $output != - ]]; then
        [[ $output == /* ]] || output="$root/$output"
        mkdir -p "$(dirname "$output")"
        mv "$work/shot.png" "$output"
        echo "wrote $output"
    fi
    [[ -z ${VESTREL_SHOT_MENU:-} ]] || shoot_menu "$window" "$scale" "$VESTREL_SHOT_MENU"
    [[ -z ${VESTREL_SHOT_HELP:-} ]] || shoot_help "$window" "$VESTREL_SHOT_HELP"

    kill "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
    app_pid=""
}

# A right click in the upper panel opens its copy menu, a window of its own over the main
# one: the screen is captured where the main window is, and Esc closes the menu again.
shoot_menu() {
    local window=$1 scale=$2 output=$3 x y width height
    read -r cx cy < <(centre "$scale" 192 72 280 65)
    xdotool mousemove --sync --window "$window" "$cx" "$cy" click 3 ||
        fail "right-clicking the upper panel failed"
    sleep 0.5
    read -r width height x y < <(xdotool getwindowgeometry --shell "$window" |
        awk -F= '$1 == "WIDTH" { w = $2 } $1 == "HEIGHT" { h = $2 } $1 == "X" { x = $2 }
                 $1 == "Y" { y = $2 } END { print w, h, x, y }')
    [[ $output == /* ]] || output="$root/$output"
    import -window root -crop "${width}x${height}+${x}+${y}" +repage "$output" ||
        fail "capturing the menu failed"
    xdotool key --clearmodifiers Escape || fail "closing the menu failed"
    echo "wrote $output"
}

# F1 over the window opens the help beside it.
shoot_help() {
    local window=$1 output=$2 help
    xdotool key --window "$window" --clearmodifiers F1 || fail "pressing F1 failed"
    help=$(timeout 10 xdotool search --sync --onlyvisible --name 'Vestrel( help)?$' |
        head -n 1) || true
    [[ -n $help ]] || fail "F1 opened no help window"
    sleep 0.5
    [[ $output == /* ]] || output="$root/$output"
    import -window "$help" "$output" || fail "capturing the help failed"
    echo "wrote $output"
}

for shot in "${shots[@]}"; do
    shoot "${shot%%=*}" "${shot#*=}"
done
