#!/bin/bash
# The program at scales 2 and 3 under a real X server (Xvfb with openbox): the client
# area is 800 x 560 times the scale in device pixels, and a click at (Sx, Sy) reaches
# what (x, y) reaches at scale 1 — the title picture's click goes to the main menu, and
# the bar's "KONIEC" there logs out (the log-in dialog comes back).
# Usage: scaled_clicks_test.sh PROGRAM PICTURES_DIR. Exit 77: skipped (no X tools).
set -u
program=$1
pictures=$2
for tool in Xvfb openbox xdotool xwininfo; do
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
fail() { echo "FAIL: $*"; [ -n "${KEEP_LOGS:-}" ] && cat "$work"/*.log; exit 1; }

mkdir -p "$work/DATA"
ln -s "$pictures" "$work/bmp"
printf 'J\xe1n\nNov\xe1k\n6.B\njano\ntajne\n0\n0\n0\n0\n0' >"$work/DATA/users.dat"

exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 2600x1900x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 10 -u "$displayfd" number || fail "Xvfb did not start"
export DISPLAY=":$number"
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1

window_named() {
    for _ in $(seq 1 100); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}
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
