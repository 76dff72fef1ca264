# Sourced by the scripts that run the program under a real X server (Xvfb with
# openbox): the tools they need, a scratch folder cleaned up at exit, a data folder
# with one pupil (jano / tajne), the server and window manager, and waiting for a
# window by its title. The caller sets `set -u` and its own arguments first.

# Exits 77 (skipped) when a tool is missing.
x_session_require() {
    local tool
    for tool in Xvfb openbox "$@"; do
        command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
    done
}

work=$(mktemp -d)
pids=()
x_session_cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap x_session_cleanup EXIT
# KEEP_LOGS=1 prints the server's, the window manager's and the program's logs.
fail() {
    echo "FAIL: $*"
    [ -n "${KEEP_LOGS:-}" ] && cat "$work"/*.log
    exit 1
}

# DATA/ in $work with one pupil and the default best scores; bmp/ links to PICTURES.
x_session_data() {
    mkdir -p "$work/DATA"
    ln -s "$1" "$work/bmp"
    printf 'J\xe1n\nNov\xe1k\n6.B\njano\ntajne\n0\n0\n0\n0\n0' >"$work/DATA/users.dat"
    local row
    for row in 10 9 8 7 6 5 4 3 2 1; do
        printf 'Hrac%s\n0' "$row"
        [ "$row" -gt 1 ] && printf '\n'
    done >"$work/DATA/skore.dat"
}

# Starts Xvfb on a free display with a screen of WIDTHxHEIGHT, then openbox.
x_session_start() {
    local displayfd number
    exec {displayfd}<> <(:)
    Xvfb -displayfd "$displayfd" -screen 0 "$1x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    read -r -t 10 -u "$displayfd" number || fail "Xvfb did not start"
    export DISPLAY=":$number" QT_QPA_PLATFORM=xcb
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    pids+=($!)
    sleep 1
}

# Waits for a visible window whose title matches; prints its id. TRIES polls of
# PAUSE seconds (default 100 of 0.1).
window_named() {
    local tries=${2:-100} pause=${3:-0.1} id
    for _ in $(seq 1 "$tries"); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep "$pause"
    done
    return 1
}
