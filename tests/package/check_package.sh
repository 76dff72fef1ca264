#!/bin/bash
# The Debian package as a PC would get it: the metainfo and the menu entry validate,
# every file is where the desktop looks for it, and the unpacked program, started from
# / with a fresh XDG_DATA_HOME and no settings file, creates its data folder and shows
# the same first screen as the program of the build tree.
# Usage: check_package.sh PACKAGE BUILD_PROGRAM
set -u
package=$(readlink -f "$1")
built=$(readlink -f "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

dpkg-deb -x "$package" "$work/root" || fail "dpkg-deb -x"
usr=$work/root/usr
appstreamcli validate --no-net "$usr"/share/metainfo/*.metainfo.xml || fail "appstreamcli validate"
desktop-file-validate "$usr"/share/applications/*.desktop || fail "desktop-file-validate"
grep -q '^Categories=Education;Math;$' "$usr"/share/applications/*.desktop || fail "menu categories"

# PNG width and height are the big-endian words at bytes 16 and 20.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print ($1*16777216+$2*65536+$3*256+$4) "x" ($5*16777216+$6*65536+$7*256+$8)}'; }
for size in 16 24 32 48 64 128 256; do
    icon=$usr/share/icons/hicolor/${size}x${size}/apps/numira.png
    [ -f "$icon" ] || fail "no $size px icon"
    [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "the $size px icon is $(png_size "$icon")"
done
grep -q '<svg' "$usr/share/icons/hicolor/scalable/apps/numira.svg" 2>/dev/null || fail "no scalable icon"
[ -f "$usr/share/man/man1/numira.1.gz" ] || fail "no manual page"
[ -f "$usr/share/numira/bmp/icon103.png" ] || fail "no pictures"

# The menu entry's command, from /, as the desktop starts it.
command=$(sed -n 's/^Exec=//p' "$usr"/share/applications/*.desktop)
[ "$command" = numira ] || fail "Exec=$command"
start() {
    (cd / && env -u NUMIRA_HOME -u NUMIRA_SCALE HOME="$work/home" XDG_DATA_HOME="$work/xdg" \
        XDG_CONFIG_DIRS="$work/etc" timeout 30 "$1" --save-first-screen "$2") >"$work/out.log" 2>&1
}
start "$usr/bin/$command" "$work/packaged.png" || fail "the unpacked program: exit $? $(cat "$work/out.log")"
[ -f "$work/xdg/numira/DATA/users.dat" ] && [ -f "$work/xdg/numira/DATA/skore.dat" ] \
    || fail "no data folder under XDG_DATA_HOME"
rm -rf "$work/xdg"
start "$built" "$work/built.png" || fail "the build tree's program: exit $?"
cmp -s "$work/packaged.png" "$work/built.png" || fail "the unpacked program's first screen differs from the build's"
echo "package checked: $(basename "$package"), $(du -k "$package" | cut -f1) KiB, $(dpkg-deb -f "$package" Installed-Size) KiB installed"
