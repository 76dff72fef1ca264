#!/bin/bash
# What a mouse move costs in the real window, against an empty Qt window of the same
# size with a menu bar, in one run under Xvfb and openbox: the CPU time (user + system,
# every thread) of each program's process over MOVES pointer moves across its client
# area, on every kind of screen: the three menus, a lesson page, a page with click
# words, an exercise page, the memory game while a game runs and NIM while a game
# runs. Each screen is measured REPEATS times, each time right after the empty window,
# and the script prints min / median / max per screen and of its ratio to the empty
# window's move measured just before it; also the time from the start of each program
# to its window on screen.
# Usage: bench/window_moves.sh [BUILD_DIR] [MOVES] [REPEATS]   (default build/, 600, 5)
set -u
build=$(cd "${1:-build}" && pwd)
moves=${2:-600}
repeats=${3:-5}
source "$(dirname "$0")/../tests/window/x_session.sh"
x_session_require xdotool xwininfo
x_session_data "$build/bmp"
# Wide enough that the two windows lie side by side: the pointer over one never
# reaches the other.
x_session_start 2600x1200

now_ms() { date +%s%3N; }
# CPU time of a process in nanoseconds, summed over its threads (the kernel's own
# count of time run, not the 10-ms ticks of /proc/PID/stat); ticks where it has none.
ticks_per_second=$(getconf CLK_TCK)
cpu_ns() {
    local sum
    sum=$(cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%.0f\n", s }')
    if [ "${sum:-0}" != 0 ]; then
        echo "$sum"
    else
        awk -v hz="$ticks_per_second" '{ printf "%d\n", ($14 + $15) * 1e9 / hz }' "/proc/$1/stat"
    fi
}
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
# Prints the microseconds of CPU time one move cost.
measure() {  # pid window
    local before after
    before=$(cpu_ns "$1")
    move_over "$2"
    after=$(cpu_ns "$1")
    awk -v t=$((after - before)) -v m="$moves" 'BEGIN { printf "%.2f\n", t / 1000 / m }'
}
# min / median / max of the numbers on standard input, each in FORMAT.
spread() {
    sort -g | awk -v f="$1" '{ v[NR] = $1 } END {
        median = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf f " " f " " f, v[1], median, v[NR] }'
}

start=$(now_ms)
"$build/bench/numira_empty_window" >"$work/empty.log" 2>&1 &
empty_pid=$!
pids+=($empty_pid)
empty=$(window_named "^Empty window" 300 0.01) || { echo "no empty window"; exit 1; }
echo "empty window on screen after $(($(now_ms) - start)) ms"
xdotool windowmove --sync "$empty" 0 0

start=$(now_ms)
(cd "$work" && exec "$build/numira" --data "$work") >"$work/program.log" 2>&1 &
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
# Every screen below is reached from the main menu: a refused log-in would leave the
# title screen under a message box and measure that instead.
if xwininfo -id "$login" 2>/dev/null | grep -q "Map State: IsViewable"; then
    echo "the log-in did not close the dialog"
    exit 1
fi

click_client() {
    eval "$(xdotool getwindowgeometry --shell "$main")"
    xdotool mousemove $((X + $1)) $((Y + $2)) click 1
    sleep 0.5
}

echo "CPU time of one move in us over $moves moves, $repeats runs (min / median / max);"
echo "ratio: the move against the empty window's move measured just before it"
printf "%-34s %23s %23s\n" "" "us a move" "ratio to empty"
empty_all=()
# Each screen: the clicks that lead to it from the screen before, then its name (the
# first click leaves the title screen the log-in leads to).
screens=(
    "400 400|main menu (1)"
    "150 100|topic menu (2)"
    "180 260|topic 1 first page (21)"
    "700 183|click words page (212)"
    "700 215|exercise page (213)"
    "245 540|games menu (3)"
    "100 320;26 75|memory game, running (31)"
    "245 540;300 420;62 372|NIM, running (32)"
)
for entry in "${screens[@]}"; do
    clicks=${entry%%|*}
    name=${entry#*|}
    IFS=';' read -ra steps <<<"$clicks"
    for step in "${steps[@]}"; do
        # shellcheck disable=SC2086
        [ -n "$step" ] && click_client $step
    done
    screen_runs=() ratios=()
    for ((run = 0; run < repeats; run++)); do
        floor=$(measure "$empty_pid" "$empty")
        cost=$(measure "$program_pid" "$main")
        empty_all+=("$floor")
        screen_runs+=("$cost")
        ratios+=("$(awk -v c="$cost" -v f="$floor" 'BEGIN { printf "%.3f\n", (f > 0) ? c / f : 0 }')")
    done
    printf "%-34s %s  %s\n" "$name" "$(printf '%s\n' "${screen_runs[@]}" | spread %7.1f)" \
        "$(printf '%s\n' "${ratios[@]}" | spread %7.2f)"
done
printf "%-34s %s\n" "empty Qt window (every run)" "$(printf '%s\n' "${empty_all[@]}" | spread %7.1f)"
