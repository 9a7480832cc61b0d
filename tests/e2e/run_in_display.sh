#!/bin/bash
# Runs the program in a real X display the way a pupil uses it: the entry
# window, the start button, answering, the results window, the About window,
# and closing the question window; where each window opens, and a minimised
# window coming back when it is asked for again. Run inside an X server (see
# run_e2e.sh).
#
#   run_in_display.sh <lovirana> <folder-with-a-test> [<screenshot-dir>]
set -euo pipefail

program=$1
folder=$2
shots=${3:-}
export LANG=C.UTF-8 LC_ALL=C.UTF-8

fail() { echo "FAIL: $*" >&2; exit 1; }

openbox >/dev/null 2>&1 &
wm=$!
for _ in $(seq 50); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done
wmctrl -m >/dev/null 2>&1 || fail "the window manager did not start"

cd "$folder"
"$program" &
pid=$!
trap 'kill $pid $wm 2>/dev/null || true' EXIT

# window_id <exact title>: waits up to 10 s for a visible window with that title.
window_id() {
    local id
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)
        if [ -n "$id" ]; then echo "$id"; return 0; fi
        kill -0 $pid 2>/dev/null || fail "the program ended while waiting for \"$1\""
        sleep 0.1
    done
    fail "no window \"$1\""
}

# gone <exact title>: waits up to 10 s until no visible window has that title.
gone() {
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "the window \"$1\" is still there"
}

# tw <twips>: the same length in pixels, 15 twips to the pixel, rounded.
tw() { echo $(( ($1 + 7) / 15 )); }

# place <window>: "left top width height" of the window's own area on the
# screen, in pixels, without the window manager's frame.
place() {
    xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x = $NF} /Absolute upper-left Y:/ {y = $NF}
        /^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF} END {print x, y, w, h}'
}

# at_place <window> <title> <left> <top> <width> <height> <menu>: waits up to
# 5 s for the window's client area to lie at its stored place (in twips) on
# the screen. <menu> is "menu" for a window with a menu bar above its client
# area (whatever the window is taller than its client area), else "-".
at_place() {
    local want got x y w h bar ok
    want="$(tw "$3") $(tw "$4") $(tw "$5") $(tw "$6")"
    for _ in $(seq 50); do
        read -r x y w h < <(place "$1") || true
        bar=$(( ${h:-0} - $(tw "$6") ))
        got="${x:-?} $(( ${y:-0} + bar )) ${w:-?} $(( ${h:-0} - bar ))"
        if [ "$7" = menu ]; then [ "$bar" -gt 0 ]; else [ "$bar" = 0 ]; fi && ok=1 || ok=
        if [ -n "$ok" ] && [ "$got" = "$want" ]; then
            echo "\"$2\": client area at $x,$(( y + bar )), ${w}x$(( h - bar )), menu bar $bar"
            return 0
        fi
        sleep 0.1
    done
    fail "\"$2\": client area at $got (menu bar $bar), not at $want"
}

# map_state <window> <IsViewable|IsUnMapped>: waits up to 10 s for that state.
map_state() {
    for _ in $(seq 100); do
        xwininfo -id "$1" | grep -q "Map State: $2" && return 0
        sleep 0.1
    done
    fail "window $1 did not become $2"
}

# minimise <window>: minimises the window through the window manager.
minimise() {
    xdotool windowminimize "$1"
    map_state "$1" IsUnMapped
}

# maximised <window>: whether the window manager shows the window maximised.
maximised() {
    xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_VERT
}

# in_front <window>: waits up to 10 s until the window is on screen again
# and is the active one.
in_front() {
    map_state "$1" IsViewable
    for _ in $(seq 100); do
        [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && return 0
        sleep 0.1
    done
    fail "window $1 is not in front"
}

# click <window> <x> <y>: a left click at a point of the window's client area.
click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
    sleep 0.3
}

# shot <window> <name>: a screenshot of the window, when asked for.
shot() {
    [ -n "$shots" ] || return 0
    sleep 0.3
    xwd -silent -id "$1" -frame > "$shots/$2.xwd" 2>/dev/null || true
}

# Each window opens with its client area at its stored place.
# The entry window; its start button lies at (592, 576), 457 x 73 pixels.
entry=$(window_id "Тест Ловирана")
at_place "$entry" "Тест Ловирана" 1680 2340 16035 10080 -
shot "$entry" entry
click "$entry" 820 612
gone "Тест Ловирана"
main=$(window_id "Ловирана")
at_place "$main" "Ловирана" 2490 2100 14220 10830 menu
shot "$main" question_1

# Answer question 1 by clicking the picture of answer а, accept it with the
# tick, then open the results with the cross. Minimised, they come back with
# the next cross, and maximised when they were maximised before; their OK
# closes them.
click "$main" 200 340
click "$main" 730 325
shot "$main" question_2
click "$main" 860 325
results=$(window_id "Результат теста")
at_place "$results" "Результат теста" 5880 4755 9225 6645 -
shot "$results" results
minimise "$results"
click "$main" 860 325
in_front "$results"
wmctrl -i -r "$results" -b add,maximized_vert,maximized_horz
for _ in $(seq 100); do maximised "$results" && break; sleep 0.1; done
maximised "$results" || fail "the results window did not maximise"
minimise "$results"
click "$main" 860 325
in_front "$results"
maximised "$results" || fail "the results window came back, but not maximised"
# The OK button at (456, 376), 137 x 49 pixels.
click "$results" 524 400
gone "Результат теста"

# Open the About window from the Help menu ("Справка" → "О программе"),
# minimise it and open it again, then close it with Esc; the question window
# stays.
click "$main" 27 8
xdotool key Down Return
sleep 0.3
about=$(window_id "О программе Ловирана")
at_place "$about" "О программе Ловирана" 6540 4605 5835 2610 -
shot "$about" about
minimise "$about"
click "$main" 27 8
xdotool key Down Return
in_front "$about"
xdotool windowactivate --sync "$about" 2>/dev/null || true
xdotool key Escape
gone "О программе Ловирана"
window_id "Ловирана" >/dev/null

# Closing the question window ends the program normally.
wmctrl -F -c "Ловирана"
status=
for _ in $(seq 100); do
    if ! kill -0 $pid 2>/dev/null; then
        wait $pid && status=0 || status=$?
        break
    fi
    sleep 0.1
done
[ -n "$status" ] || fail "the program did not end after its window was closed"
[ "$status" = 0 ] || fail "the program ended with status $status"
echo "PASS: the program ran in a real window and ended with status 0"
