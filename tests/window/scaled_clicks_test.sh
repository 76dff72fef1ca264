#!/bin/bash
# The program at scales 2 and 3 under a real X server (Xvfb with openbox): the client
# area is 800 x 560 times the scale in device pixels, and a click at (Sx, Sy) reaches
# what (x, y) reaches at scale 1 — the title picture's click goes to the main menu, and
# the bar's "KONIEC" there logs out (the log-in dialog comes back).
# Usage: scaled_clicks_test.sh PROGRAM PICTURES_DIR. Exit 77: skipped (no X tools).
set -u
program=$1
pictures=$2
source "$(dirname "$0")/x_session.sh"
x_session_require xdotool
x_session_data "$pictures"
x_session_start 2600x1900

log_in() {
    local dialog
    dialog=$(window_named "Prihlásenie") || fail "no log-in dialog ($1)"
    xdotool windowactivate --sync "$dialog" 2>/dev/null
    xdotool type --delay 20 jano
    xdotool key Tab
    xdotool type --delay 20 tajne
    xdotool key Return
    sleep 1
}

for scale in 2 3; do
    (cd "$work" && exec timeout 60 "$program" --data "$work" --scale "$scale") >"$work/program.log" 2>&1 &
    program_pid=$!
    pids+=($program_pid)
    log_in "at the start, scale $scale"
    main=$(window_named "^Numira, v1.0") || fail "no main window at scale $scale"
    eval "$(xdotool getwindowgeometry --shell "$main")"
    [ "$WIDTH" -eq $((800 * scale)) ] || fail "at scale $scale the window is $WIDTH device pixels wide"
    # The client area is the window's last 560 x scale rows; the menu bar is above it.
    # Moves are relative to the window (its position as the window manager reports it
    # includes the frame in some set-ups).
    click() {
        xdotool mousemove --window "$main" $((scale * $1)) $((HEIGHT - 560 * scale + scale * $2)) click 1
        sleep 0.5
    }
    click 400 400  # the title picture: on to the main menu
    xdotool search --onlyvisible --name "Prihlásenie" >/dev/null 2>&1 && fail "a log-in dialog is open at scale $scale"
    click 45 540   # KONIEC in the bar: log out
    window_named "Prihlásenie" >/dev/null ||
        fail "at scale $scale the click at ($((45 * scale)), $((540 * scale))) did not reach KONIEC at (45, 540)"
    kill "$program_pid" 2>/dev/null
    wait "$program_pid" 2>/dev/null
    sleep 0.5
done
echo "passed"
