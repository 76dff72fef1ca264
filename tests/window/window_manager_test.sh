#!/bin/bash
# The program under a real window manager (Xvfb with openbox): what the window
# manager offers beyond the program's own window buttons is undone. Minimising the
# log-in dialog (which has no minimise box) leaves the program on screen, closing it
# (no close box) leaves it open, and the main window (no maximise box) keeps its size.
# Usage: window_manager_test.sh PROGRAM PICTURES_DIR. Exit 77: skipped (no X tools).
set -u
program=$1
pictures=$2
for tool in Xvfb openbox xdotool xprop xwininfo; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
[ -n "${KEEP_LOGS:-}" ] && trap "cat $work/*.log; cleanup" EXIT
fail() { echo "FAIL: $*"; exit 1; }

mkdir -p "$work/DATA"
ln -s "$pictures" "$work/bmp"
printf 'J\xe1n\nNov\xe1k\n6.B\njano\ntajne\n0\n0\n0\n0\n0' >"$work/DATA/users.dat"
for row in 10 9 8 7 6 5 4 3 2 1; do printf 'Hrac%s\n0' "$row"; [ "$row" -gt 1 ] && printf '\n'; done >"$work/DATA/skore.dat"

# A free display: Xvfb names the one it took.
exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 10 -u "$displayfd" number || fail "Xvfb did not start"
export DISPLAY=":$number"
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1

(cd "$work" && exec timeout 60 "$program" --data "$work") >"$work/program.log" 2>&1 &
program_pid=$!
pids+=($program_pid)

# Waits for a visible window whose title matches; prints its id.
window_named() {
    for _ in $(seq 1 100); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q "Map State: IsViewable"; }
# Whether the window is on screen again within five seconds.
back_on_screen() {
    for _ in $(seq 1 50); do
        viewable "$1" && return 0
        sleep 0.1
    done
    return 1
}
size_of() { xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }

login=$(window_named "Prihlásenie") || fail "no log-in dialog"
main=$(window_named "^Numira, v1.0") || fail "no main window"

xdotool windowminimize "$login"
sleep 0.5
back_on_screen "$login" || fail "minimising the log-in dialog hid it"
back_on_screen "$main" || fail "minimising the log-in dialog hid the main window"

xdotool windowactivate --sync "$login" 2>/dev/null
xdotool key --clearmodifiers alt+F4
sleep 0.5
viewable "$login" || fail "the window manager closed the log-in dialog"

# Log in (the name field's text is selected, so typing replaces it).
xdotool windowactivate --sync "$login" 2>/dev/null
xdotool type --delay 20 jano
xdotool key Tab
xdotool type --delay 20 tajne
xdotool key Return
sleep 1
viewable "$login" && fail "the log-in did not close the dialog"

before=$(size_of "$main")
# A double click on the title bar maximises in openbox; the window keeps its size.
eval "$(xdotool getwindowgeometry --shell "$main")"
xdotool mousemove $((X + WIDTH / 2)) $((Y - 8)) click --repeat 2 --delay 80 1
sleep 1
after=$(size_of "$main")
[ "$before" = "$after" ] || fail "the main window changed from $before to $after"
xprop -id "$main" _NET_WM_STATE | grep -q "MAXIMIZED\|FULLSCREEN" && fail "the main window is maximised"

# Closing the main window ends the program normally.
xdotool windowactivate --sync "$main" 2>/dev/null
xdotool key --clearmodifiers alt+F4
for _ in $(seq 1 50); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$program_pid" 2>/dev/null && fail "closing the main window did not end the program"
wait "$program_pid"
code=$?
[ "$code" -eq 0 ] || fail "the program ended with $code"
echo "passed"
