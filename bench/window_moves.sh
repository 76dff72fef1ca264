#!/bin/bash
# What a mouse move costs in the real window, against an empty Qt window of the same
# size with a menu bar, in one run under Xvfb and openbox: the CPU time (user + system)
# of each program's process over MOVES pointer moves across its client area, on the
# main menu, the topic menu and a lesson page, and the time from the start of each
# program to its window on screen.
# Usage: bench/window_moves.sh [BUILD_DIR] [MOVES]   (default build/ and 600)
set -u
build=$(cd "${1:-build}" && pwd)
moves=${2:-600}
source "$(dirname "$0")/../tests/window/x_session.sh"
x_session_require xdotool
x_session_data "$build/bmp"
x_session_start 1280x1024

now_ms() { date +%s%3N; }
# CPU time of a process in clock ticks (user + system).
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
ticks_per_second=$(getconf CLK_TCK)
# MOVES moves over the window's client area in one xdotool run, a zigzag that crosses
# the screen's buttons and its empty places.
move_over() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    local args=() i
    for ((i = 0; i < moves; i++)); do
        args+=(mousemove $((X + 20 + (i * 37) % 760)) $((Y + 40 + (i * 23) % 500)) sleep 0.005)
    done
    xdotool "${args[@]}"
    sleep 0.3
}
measure() {  # name pid window
    local before after
    before=$(cpu_ticks "$2")
    move_over "$3"
    after=$(cpu_ticks "$2")
    awk -v n="$1" -v t=$((after - before)) -v hz="$ticks_per_second" -v m="$moves" \
        'BEGIN { printf "%-28s %8.1f ms CPU over %d moves (%.1f us a move)\n", n, 1000 * t / hz, m, 1e6 * t / hz / m }'
}

start=$(now_ms)
"$build/bench/numira_empty_window" >"$work/empty.log" 2>&1 &
empty_pid=$!
pids+=($empty_pid)
empty=$(window_named "^Empty window" 300 0.01) || { echo "no empty window"; exit 1; }
echo "empty window on screen after $(($(now_ms) - start)) ms"
measure "empty Qt window" "$empty_pid" "$empty"

start=$(now_ms)
(cd "$work" && exec "$build/numira") >"$work/program.log" 2>&1 &
program_pid=$!
pids+=($program_pid)
main=$(window_named "^Numira, v1.0" 300 0.01) || { echo "no main window"; exit 1; }
echo "NUMIRA window on screen after $(($(now_ms) - start)) ms"
login=$(window_named "Prihlásenie" 300 0.01) || { echo "no log-in dialog"; exit 1; }
xdotool windowactivate --sync "$login" 2>/dev/null
xdotool key ctrl+a type --delay 10 jano
xdotool key Tab
xdotool key ctrl+a type --delay 10 tajne
xdotool key Return
sleep 1

click_client() {
    eval "$(xdotool getwindowgeometry --shell "$main")"
    xdotool mousemove $((X + $1)) $((Y + $2)) click 1
    sleep 0.5
}
measure "NUMIRA main menu" "$program_pid" "$main"
click_client 150 100  # the topics picture
measure "NUMIRA topic menu" "$program_pid" "$main"
click_client 180 260  # topic 1
measure "NUMIRA topic 1 first page" "$program_pid" "$main"
