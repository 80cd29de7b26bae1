#!/usr/bin/env bash
# Makes the pictures of the guide and the README from the real program on a private Xvfb. Each
# picture of docs/teaching.md is the frame of the command line written above it, which the
# frame tests check the program against; the README's are frames of command lines too, but for
# the moving light's animated GIF, the pointer on a number and the light's call being moved.
# Writes them under docs/. Builds into build-docs/ (or $BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
source scripts/headless.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${DOCS_PACKAGES[@]}"
build=${BUILD_DIR:-build-docs}
configure_and_build "$build" -DORVENA_BUILD_TESTS=OFF >/dev/null

begin_headless_run
# A 1280 x 720 window stands at the top left (GLUT's -geometry +0+0), where the screen holds
# it whole and leaves it no room to widen for the world view: a projector's screen.
start_xvfb 1280x1024

program_pid=
# start ARGS...: the program with the lesson's options, at the screen's top left, its console
# on descriptor 4.
start() {
    rm -f "$work/console"
    mkfifo "$work/console"
    "$build/orvena" -geometry +0+0 "$@" >"$work/console" 2>"$work/err" &
    program_pid=$!
    exec 4<"$work/console"
    window=$(wait_for_orvena_window) || {
        echo "no Orvena window for $*: $(cat "$work/err")" >&2
        exit 1
    }
}

# stop: Escape, and the program's end.
stop() {
    xdotool key Escape
    local status=0
    wait "$program_pid" || status=$?
    program_pid=
    exec 4<&-
    [ "$status" -eq 0 ] || {
        echo "orvena ended with status $status: $(cat "$work/err")" >&2
        exit 1
    }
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
    press a
    import -window "$window" "$1"
}

# shot FILE: grab, made small: the scene has few colours.
shot() {
    grab "$work/shot.png"
    convert "$work/shot.png" -strip -colors 128 "PNG8:$1"
}

# frame FILE ARGS...: the first frame of the program run with ARGS, kept whole: the frame tests
# compare the guide's pictures with the frames of their commands.
frame() {
    local file=$1
    shift
    start "$@"
    # The pointer off the window, where it marks nothing.
    xdotool mousemove 1279 1023
    grab "$work/frame.png"
    convert "$work/frame.png" -strip "PNG24:$file"
    stop
}

# The guide's pictures: each from the command in the sh block above it.
awk '/^ *```sh$/ { getline; command = $0; next }
     /^ *!\[.*\]\(.*\.png\)$/ && command != "" {
         sub(/.*\(/, ""); sub(/\).*/, ""); print $0 " " command; command = "" }
     /^ *```$/ { next }
     /[^ ]/ && !/^ *orvena / { command = "" }' docs/teaching.md |
    while read -r picture program args; do
        [ "$program" = orvena ] || {
            echo "docs/teaching.md: $picture has no orvena command above it" >&2
            exit 1
        }
        # shellcheck disable=SC2086  # the guide's options are words without spaces
        frame "docs/$picture" $args
    done

# The README's: one per light mode, the panels, the world view in the widened 500 x 500
# window in the viewpoint mode, where it shows the light that the eye's view cannot.
frame "$work/fixed.png" --paused
frame "$work/fixed-front.png" --paused --eye=0,0,5
frame "$work/viewpoint.png" --paused --mode=viewpoint
frame "$work/viewpoint-front.png" --paused --mode=viewpoint --eye=0,0,5
convert "$work/fixed.png" -colors 128 PNG8:docs/light-fixed.png
convert "$work/viewpoint.png" -colors 128 PNG8:docs/light-viewpoint.png
frame "$work/keys.png" --paused --keys
convert "$work/keys.png" -colors 128 PNG8:docs/panel-keys.png
frame "$work/calls.png" --paused --mode=moving --calls
convert "$work/calls.png" -colors 128 PNG8:docs/panel-calls.png
frame "$work/world-500.png" --paused --mode=viewpoint --eye=2.19,2.9,7.49 --world-view
convert "$work/world-500.png" -colors 128 PNG8:docs/world-view-500.png

# The eye at home and at (0, 0, 5): the fixed light above, the light at the viewpoint below.
# Each quarter says what it shows in its top left corner, large enough for the half size.
label() {
    convert "$1" -font DejaVu-Sans -pointsize 30 -fill white -undercolor black \
        -gravity northwest -annotate +10+8 "$2" "$3"
}
label "$work/fixed.png" "fixed, eye at home" "$work/q1.png"
label "$work/fixed-front.png" "fixed, eye on the Z axis" "$work/q2.png"
label "$work/viewpoint.png" "viewpoint, eye at home" "$work/q3.png"
label "$work/viewpoint-front.png" "viewpoint, eye on the Z axis" "$work/q4.png"
convert \( "$work/q1.png" "$work/q2.png" -bordercolor gray40 -border 2 +append \) \
    \( "$work/q3.png" "$work/q4.png" -bordercolor gray40 -border 2 +append \) -append \
    -resize 50% -strip -colors 128 PNG8:docs/eye-moves.png

# The moving light: a whole orbit takes 36.1 s at one degree a tick; a frame every 1.2 s, on a
# schedule kept from the first one, gives 30 frames 12 degrees apart.
start --paused --mode=moving
press space
start_us=${EPOCHREALTIME/./}
for i in $(seq -w 0 29); do
    due_us=$((start_us + 10#$i * 1200000))
    now_us=${EPOCHREALTIME/./}
    wait_us=$((due_us > now_us ? due_us - now_us : 0))
    sleep "$((wait_us / 1000000)).$(printf '%06d' $((wait_us % 1000000)))"
    grab "$work/orbit-$i.png"
done
stop
convert "$work/orbit-04.png" -strip -colors 128 PNG8:docs/light-moving.png
convert -delay 20 -loop 0 "$work"/orbit-*.png -resize 360x360 -colors 64 -layers Optimize \
    docs/light-moving.gif

# Exploring with the mouse in the 500 x 500 window: the pointer on the light's y, which the
# panel marks and explains in its last line. (234, 180) is that number's middle, in the array's
# row; were it not, the picture would show no mark, so it is compared with one without.
start --paused --calls
shot "$work/unmarked.png"
xdotool mousemove --window "$window" 234 180
shot docs/mouse-hover.png
if [ "$(compare -metric AE "$work/unmarked.png" docs/mouse-hover.png null: 2>&1)" = 0 ]; then
    echo "the pointer marked no number: the call panel's layout has changed" >&2
    exit 1
fi

# The light's call held on its way into the rotation: taken on its marked line at (60, 293),
# over the moving light's place, three rows lower at (60, 341). The picture is taken while the
# button is down, a moment after the last move: a key would end the move. Were the spots wrong,
# the picture would be the call panel as it was.
xdotool mousemove --window "$window" 60 293 mousedown 1 mousemove --window "$window" 60 310 \
    mousemove --window "$window" 62 341
sleep 0.5
import -window "$window" "$work/moved.png"
xdotool mousemove --window "$window" 250 20 mouseup 1
if [ "$(compare -metric AE "$work/unmarked.png" "$work/moved.png" null: 2>&1)" -lt 1000 ]; then
    echo "the light's call did not move: the call panel's layout has changed" >&2
    exit 1
fi
convert "$work/moved.png" -strip -colors 128 PNG8:docs/call-moved.png
stop

ls -l docs/*.png docs/light-moving.gif
