#!/bin/bash
# The window tests of the pointer and of Enter in an answer box, once more under a real
# X server (Xvfb with openbox): the hand is the window's cursor there, and Enter checks
# with no dialog. Usage: real_x_server_test.sh TEST_WINDOW. Exit 77: skipped (no X tools).
set -u
tests=$1
for tool in Xvfb openbox; do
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

exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 10 -u "$displayfd" number || { echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=":$number"
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 0.5
export QT_QPA_PLATFORM=xcb
timeout 60 "$tests" --gtest_filter='WindowPointerAndEnter.*'
