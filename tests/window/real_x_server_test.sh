#!/bin/bash
# The window tests of the pointer and of Enter in an answer box, and of the window's
# first frame, once more under a real X server (Xvfb with openbox): the hand is the
# window's cursor there, Enter checks with no dialog, and the window is exposed only
# once the window manager has mapped it. Usage: real_x_server_test.sh TEST_WINDOW. Exit 77: skipped (no X tools).
set -u
tests=$1
source "$(dirname "$0")/x_session.sh"
x_session_require
x_session_start 1024x768
timeout 60 "$tests" --gtest_filter='WindowPointerAndEnter.*:FirstFrame.*'
