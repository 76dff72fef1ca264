#!/bin/bash
# The real program's start from any folder: the data folder each rule chooses, its
# creation on first start and reuse on the second, the messages and exit codes of a
# missing or read-only shared folder, --help, --version and unknown options.
# Usage: start_test.sh PROGRAM
set -u
program=$(readlink -f "$1")
work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# A clean environment per start: only what the case gives.
start() {
    (cd / && env -u NUMIRA_HOME -u NUMIRA_SCALE HOME="$work/home" XDG_DATA_HOME= XDG_CONFIG_DIRS="$work/etc" \
        "$@" timeout 30 "$program" --save-first-screen "$work/first.png") >"$work/out.log" 2>&1
}
settings() { mkdir -p "$work/etc/numira"; printf '[General]\nDataDir=%s\n' "$1" >"$work/etc/numira/numira.conf"; }
created() { [ -f "$1/DATA/users.dat" ] && [ -f "$1/DATA/skore.dat" ] || fail "$2: no data files in $1"; }

# First start: ~/.local/share/numira with both files; the first screen is shown.
start || fail "first start: exit $? $(cat "$work/out.log")"
created "$work/home/.local/share/numira" "HOME"
[ -s "$work/first.png" ] || fail "first start saved no first screen"
[ ! -s "$work/home/.local/share/numira/DATA/users.dat" ] || fail "a new users.dat is not empty"
[ "$(head -c 6 "$work/home/.local/share/numira/DATA/skore.dat")" = "Hrac10" ] || fail "skore.dat is not the default table"

# Second start reuses the data.
scores=$work/home/.local/share/numira/DATA/skore.dat
sed -i '1s/.*/Zuzka/' "$scores"
start || fail "second start: exit $?"
[ "$(head -n 1 "$scores")" = Zuzka ] || fail "second start overwrote skore.dat"

# Each rule against the next one down.
start XDG_DATA_HOME="$work/xdg" || fail "XDG_DATA_HOME: exit $?"
created "$work/xdg/numira" "XDG_DATA_HOME over HOME"
mkdir -p "$work/share"
settings "$work/share"
start XDG_DATA_HOME="$work/xdg2" || fail "settings file: exit $?"
created "$work/share" "settings file over XDG_DATA_HOME"
[ ! -e "$work/xdg2" ] || fail "settings file: XDG_DATA_HOME was used too"
start NUMIRA_HOME="$work/nh" || fail "NUMIRA_HOME: exit $?"
created "$work/nh" "NUMIRA_HOME over the settings file"
(cd / && env -u NUMIRA_HOME HOME="$work/home" XDG_CONFIG_DIRS="$work/etc" NUMIRA_HOME="$work/nh2" \
    timeout 30 "$program" --data "$work/cmd" --save-first-screen "$work/first.png") >"$work/out.log" 2>&1 \
    || fail "--data: exit $?"
created "$work/cmd" "--data over NUMIRA_HOME"
[ ! -e "$work/nh2" ] || fail "--data: NUMIRA_HOME was used too"

# A shared folder that is missing, or read-only: its message names it, exit 1.
settings "$work/missing"
start; code=$?
[ $code -eq 1 ] || fail "missing DataDir: exit $code"
grep -q "$work/missing" "$work/out.log" || fail "missing DataDir: the message does not name it: $(cat "$work/out.log")"
[ ! -e "$work/missing" ] || fail "missing DataDir was created"

mkdir -p "$work/readonly/DATA"
settings "$work/readonly"
chmod 555 "$work/readonly/DATA" "$work/readonly"
if [ "$(id -u)" -eq 0 ]; then
    # Root writes anywhere: start as nobody, with a home it can use.
    mkdir -p "$work/nobody"
    chown nobody "$work/nobody" "$work/runtime"
    chmod o+rx "$work" "$work/etc" "$work/etc/numira"
    chmod o+r "$work/etc/numira/numira.conf"
    (cd / && env -u NUMIRA_HOME HOME="$work/nobody" XDG_CONFIG_DIRS="$work/etc" \
        setpriv --reuid=nobody --regid=nogroup --clear-groups timeout 30 "$program" \
        --save-first-screen "$work/nobody/first.png") >"$work/out.log" 2>&1
    code=$?
else
    start; code=$?
fi
[ $code -eq 1 ] || fail "read-only DataDir: exit $code $(cat "$work/out.log")"
grep -q "$work/readonly/DATA$" "$work/out.log" || fail "read-only DataDir: the message does not name it: $(cat "$work/out.log")"

# The usual lines.
"$program" --help >"$work/out.log" 2>&1 || fail "--help: exit $?"
grep -q -- "--data DIR" "$work/out.log" || fail "--help does not show --data"
"$program" --version >"$work/out.log" 2>&1 || fail "--version: exit $?"
grep -q "^numira 1.0$" "$work/out.log" || fail "--version: $(cat "$work/out.log")"
"$program" --bogus >"$work/stdout.log" 2>"$work/out.log"; code=$?
[ $code -eq 2 ] || fail "unknown option: exit $code"
grep -q "^usage:" "$work/out.log" || fail "unknown option: no usage on stderr"
[ ! -s "$work/stdout.log" ] || fail "unknown option: usage on stdout"
echo "all start cases passed"
