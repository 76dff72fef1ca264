#!/bin/bash
# Start to window: the time from launching a program to its first frame on screen, for
# NUMIRA and for the empty Qt window of the same size with a menu bar
# (bench/empty_window.cpp), started RUNS times each, alternately, under Xvfb and
# openbox. "On screen" is the same event for both: the window is exposed (mapped by the
# window manager), its client area painted, flushed and a round trip to the server made;
# each program marks it (NUMIRA_START_TRACE) and the script subtracts its own launch time.
# Prints min/median/max of both, the ratio of the medians, and the median time at which
# each of NUMIRA's start stages was reached.
# Usage: bench/start_times.sh [BUILD_DIR] [RUNS]   (default build/ and 15; SCREEN=WxH)
set -u
build=$(cd "${1:-build}" && pwd)
runs=${2:-15}
source "$(dirname "$0")/../tests/window/x_session.sh"
x_session_data "$build/bmp"
x_session_require
x_session_start "${SCREEN:-1280x1024}"

mkfifo "$work/marks"
exec {marks}<>"$work/marks"
now_us() { local t=$EPOCHREALTIME; echo "${t/./}"; }

# Starts one program, waits for its first frame, ends it; appends "stage µs" lines
# (time since the launch) to the file STAGES. Fails after 10 s without a frame.
start_once() {  # stages program [arguments...]
    local launched pid tag stage at
    launched=$(now_us)
    (cd "$work" && NUMIRA_START_TRACE=1 exec "$2" "${@:3}" 2>"$work/marks" >/dev/null) &
    pid=$!
    while read -r -t 10 -u "$marks" tag stage at; do
        [ "$tag" = numira-start ] || continue
        echo "$stage $((at - launched))" >>"$1"
        [ "$stage" = first-frame ] && break
    done
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    [ "$stage" = first-frame ] || fail "$2 showed no frame"
}

start_once "$work/warm-up" "$build/bench/numira_empty_window"
start_once "$work/warm-up" "$build/numira" --data "$work"
for ((i = 0; i < runs; i++)); do
    start_once "$work/empty" "$build/bench/numira_empty_window"
    start_once "$work/numira" "$build/numira" --data "$work"
done

# min median max of a stage's times, in ms.
figures() {  # file stage
    awk -v s="$2" '$1 == s { print $2 / 1000 }' "$1" | sort -n |
        awk '{ v[NR] = $1 } END { printf "%.1f %.1f %.1f", v[1], (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2), v[NR] }'
}
read -r empty_min empty_median empty_max <<<"$(figures "$work/empty" first-frame)"
read -r numira_min numira_median numira_max <<<"$(figures "$work/numira" first-frame)"
echo "start to first frame over $runs starts each, ms (min / median / max):"
printf '  %-20s %6s / %6s / %6s\n' "empty Qt window" "$empty_min" "$empty_median" "$empty_max" \
    NUMIRA "$numira_min" "$numira_median" "$numira_max"
awk -v n="$numira_median" -v e="$empty_median" 'BEGIN { printf "  ratio of medians      %.2f\n", n / e }'
echo "median ms from launch to each stage:"
for program in empty numira; do
    awk '{ print $1 }' "$work/$program" | awk '!seen[$0]++' | while read -r stage; do
        read -r _ median _ <<<"$(figures "$work/$program" "$stage")"
        printf '  %-7s %-14s %6s\n' "$program" "$stage" "$median"
    done
done
