#!/bin/bash
# The program under a real window manager (Xvfb with openbox): what the window
# manager offers beyond the program's own window buttons is undone. Minimising the
# log-in dialog (which has no minimise box) leaves the program on screen, closing it
# (no close box) leaves it open, and the main window (no maximise box) keeps its size.
# Usage: window_manager_test.sh PROGRAM PICTURES_DIR. Exit 77: skipped (no X tools).
set -u
program=$1
pictures=$2
source "$(dirname "$0")/x_session.sh"
x_session_require xdotool xprop xwininfo
x_session_data "$pictures"
x_session_start 1024x768

(cd "$work" && exec timeout 60 "$program" --data "$work") >"$work/program.log" 2>&1 &
program_pid=$!
pids+=($program_pid)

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
