#!/usr/bin/env bash
# Makes the pictures of the guide from the real program on a private Xvfb: one screenshot per
# light mode, the eye moved in the fixed and the viewpoint modes, the moving light as an
# animated GIF, one of each teaching panel, the call panel with the pointer on a number and with
# the light's call being moved, the call panel under F4, and the world view beside the eye's at
# 500 x 500 and at 1280 x 720.
# Writes them under docs/. Builds into build-docs/ (or $BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
source scripts/headless.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${DOCS_PACKAGES[@]}"
build=${BUILD_DIR:-build-docs}
configure_and_build "$build" -DORVENA_BUILD_TESTS=OFF >/dev/null

begin_headless_run

start_xvfb 1280x1024
mkfifo "$work/console"
"$build/orvena" >"$work/console" 2>"$work/err" &
program_pid=$!
exec 4<"$work/console"
window=$(wait_for_orvena_window) || {
    echo "no Orvena window: $(cat "$work/err")" >&2
    exit 1
}

# press KEY...: each key, then its console line, which the program prints once it has acted.
press() {
    local key line
    for key in "$@"; do
        xdotool key "$key"
        read -r -t 10 -u 4 line || {
            echo "no console line after key $key" >&2
            exit 1
        }
    done
}

# grab FILE: the window as it is after the keys so far. The line of an unmapped key comes back
# only after the program has drawn the frame that the keys before it asked for.
grab() {
    press a
    import -window "$window" "$1"
}

# shot FILE: grab, made small: the scene has few colours.
shot() {
    grab "$work/shot.png"
    convert "$work/shot.png" -strip -colors 128 "PNG8:$1"
}

# The cubes stand still, so every picture shows them alike and only the light differs.
press space
shot docs/light-fixed.png
press o
shot "$work/fixed-front.png"
press r L L
shot docs/light-viewpoint.png
press o
shot "$work/viewpoint-front.png"
press r L L

# A whole orbit takes 36.1 s at one degree a tick: a frame every 1.2 s, on a schedule kept from
# the first one, gives 30 frames 12 degrees apart.
start_us=${EPOCHREALTIME/./}
for i in $(seq -w 0 29); do
    due_us=$((start_us + 10#$i * 1200000))
    now_us=${EPOCHREALTIME/./}
    wait_us=$((due_us > now_us ? due_us - now_us : 0))
    sleep "$((wait_us / 1000000)).$(printf '%06d' $((wait_us % 1000000)))"
    grab "$work/orbit-$i.png"
done
convert "$work/orbit-04.png" -strip -colors 128 PNG8:docs/light-moving.png
convert -delay 20 -loop 0 "$work"/orbit-*.png -resize 360x360 -colors 64 -layers Optimize \
    docs/light-moving.gif

# The eye at home and at (0, 0, 5): the fixed light above, the light at the viewpoint below.
# Each quarter says what it shows in its top left corner, large enough for the half size.
label() {
    convert "$1" -font DejaVu-Sans -pointsize 30 -fill white -undercolor black \
        -gravity northwest -annotate +10+8 "$2" "$3"
}
label docs/light-fixed.png "fixed, eye at home" "$work/q1.png"
label "$work/fixed-front.png" "fixed, eye on the Z axis" "$work/q2.png"
label docs/light-viewpoint.png "viewpoint, eye at home" "$work/q3.png"
label "$work/viewpoint-front.png" "viewpoint, eye on the Z axis" "$work/q4.png"
convert \( "$work/q1.png" "$work/q2.png" -bordercolor gray40 -border 2 +append \) \
    \( "$work/q3.png" "$work/q4.png" -bordercolor gray40 -border 2 +append \) -append \
    -resize 50% -strip -colors 128 PNG8:docs/eye-moves.png

# The teaching panels, each on its own: the keys; the calls in the moving mode, where the
# rotation stands between the camera and the light. The function keys print nothing.
panel() {
    xdotool key "$1"
    shot "$2"
    xdotool key "$1"
}
panel F1 docs/panel-keys.png
panel F2 docs/panel-calls.png

# The world view in the viewpoint mode, where it shows the light that the eye's view cannot:
# F3 widens the 500 x 500 window to 1000 x 500, the eye's view the window it was; then, with the
# calls, in a window of a lecture room's projector, 1280 x 720, side by side.
press L
xdotool key F3
press X X X X X
[ "$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')" = 1000x500 ] || {
    echo "F3 did not widen the window to 1000 x 500" >&2
    exit 1
}
shot docs/world-view-500.png
xdotool windowmove --sync "$window" 0 0 windowsize --sync "$window" 1280 720
xdotool key F2
shot docs/world-view-1280.png
xdotool key F2 F3
xdotool windowsize --sync "$window" 500 500 windowmove --sync "$window" 100 100
press r

# Exploring with the mouse, back in the fixed mode: the pointer on the light's y, which the
# panel marks and explains in its last line. (258, 212) is that number's middle in the 500 x 500
# window, in the array's row; were it not, the picture would show no mark, so it is compared
# with one without.
press L
xdotool key F2
shot "$work/unmarked.png"
xdotool mousemove --window "$window" 258 212
shot docs/mouse-hover.png
if [ "$(compare -metric AE "$work/unmarked.png" docs/mouse-hover.png null: 2>&1)" = 0 ]; then
    echo "the pointer marked no number: the call panel's layout has changed" >&2
    exit 1
fi

# The light's call held on its way into the rotation: taken on its arrow at (24, 292), over the
# moving light's place, three rows lower at (24, 340), and let go outside the panel, where it
# changes nothing. The picture is taken while the button is down, a moment after the last move: a
# key would end the move. Were the spots wrong, the picture would be the call panel as it was.
xdotool mousemove --window "$window" 24 292 mousedown 1 mousemove --window "$window" 24 310 \
    mousemove --window "$window" 27 338
sleep 0.5
import -window "$window" "$work/moved.png"
xdotool mousemove --window "$window" 250 20 mouseup 1
if [ "$(compare -metric AE "$work/unmarked.png" "$work/moved.png" null: 2>&1)" -lt 1000 ]; then
    echo "the light's call did not move: the call panel's layout has changed" >&2
    exit 1
fi
convert "$work/moved.png" -strip -colors 128 PNG8:docs/call-moved.png

# Under F4, the call panel lists what the program hands the shader.
xdotool key F4
shot docs/panel-shaders.png
xdotool key F4 F2

xdotool key Escape
status=0
wait "$program_pid" || status=$?
program_pid=
[ "$status" -eq 0 ] || echo "orvena ended with status $status" >&2
ls -l docs/light-*.png docs/light-moving.gif docs/eye-moves.png docs/panel-*.png \
    docs/world-view-*.png docs/mouse-hover.png docs/call-moved.png
