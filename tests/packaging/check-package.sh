#!/usr/bin/env bash
# Unpacks the Debian package DEB into a temporary root and checks what a Debian desktop reads
# from it: the files, the dependencies, the menu entry, the AppStream metainfo, lintian's
# verdict, and that the unpacked velquin starts.
# Usage: tests/packaging/check-package.sh DEB VERSION
set -euo pipefail

package="$1"
version="$2"
work="$(mktemp -d "${TMPDIR:-/tmp}/velquin-package.XXXXXX")"
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# shellcheck source=tests/packaging/package-lib.sh
source "$(dirname "$0")/package-lib.sh"
unpack_deb "$package" "$work"

echo "== files"
expected="$(cat <<FILES
usr/bin/velquin
usr/bin/velquin-clipboard-keeper
usr/share/applications/org.velquin.Velquin.desktop
usr/share/doc/velquin/changelog.gz
usr/share/doc/velquin/copyright
usr/share/icons/hicolor/128x128/apps/velquin.png
usr/share/icons/hicolor/16x16/apps/velquin.png
usr/share/icons/hicolor/256x256/apps/velquin.png
usr/share/icons/hicolor/32x32/apps/velquin.png
usr/share/icons/hicolor/48x48/apps/velquin.png
usr/share/icons/hicolor/64x64/apps/velquin.png
usr/share/icons/hicolor/scalable/apps/velquin.svg
usr/share/icons/hicolor/symbolic/apps/org.velquin.Velquin-symbolic.svg
usr/share/lintian/overrides/velquin
usr/share/man/man1/velquin-clipboard-keeper.1.gz
usr/share/man/man1/velquin.1.gz
usr/share/metainfo/org.velquin.Velquin.metainfo.xml
usr/share/velquin/gnome-shell/43/velquin-windows@velquin.org/extension.js
usr/share/velquin/gnome-shell/43/velquin-windows@velquin.org/metadata.json
usr/share/velquin/gnome-shell/45/velquin-windows@velquin.org/extension.js
usr/share/velquin/gnome-shell/45/velquin-windows@velquin.org/metadata.json
FILES
)"
actual="$(cd "$root" && find . -not -type d | sed 's|^\./||' | LC_ALL=C sort)"
if [ "$actual" != "$(LC_ALL=C sort <<<"$expected")" ]; then
    fail "the package's files differ from those expected"
    diff <(LC_ALL=C sort <<<"$expected") <(echo "$actual") || true
fi
# Each PNG in the folder of its size.
for png in "$root"/usr/share/icons/hicolor/*x*/apps/velquin.png; do
    size="$(basename "$(dirname "$(dirname "$png")")")"
    [ "$(identify -format '%wx%h' "$png")" = "$size" ] || fail "$png is not $size"
done

echo "== control"
[ "$(dpkg-deb -f "$deb" Package)" = velquin ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version"
depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
# at-spi2-core is named by hand; the Qt library comes only from dpkg-shlibdeps.
for dependency in at-spi2-core libqt6widgets6 libatspi2.0-0 libcurl4 libssl3; do
    grep -qE "(^|, )$dependency( |,|$)" <<<"$depends" || fail "no dependency on $dependency"
done
suggests="$(dpkg-deb -f "$deb" Suggests)"
for suggestion in apertium-eng-spa gnome-shell-extension-appindicator; do
    grep -qE "(^|, )$suggestion( |,|$)" <<<"$suggests" || fail "no suggestion of $suggestion"
done
grep -qx 'License: MIT' "$root/usr/share/doc/velquin/copyright" || fail "the licence is not MIT"
top="$(gzip -dc "$root/usr/share/doc/velquin/changelog.gz" | head -1)"
[[ "$top" == "velquin ($version) "* ]] || fail "the changelog's last entry is not $version: $top"

echo "== menu entry"
entry="$root/usr/share/applications/org.velquin.Velquin.desktop"
desktop-file-validate "$entry" || fail "desktop-file-validate"
for line in 'Exec=velquin' 'Icon=velquin' 'Categories=Utility;' 'StartupNotify=false'; do
    grep -qxF "$line" "$entry" || fail "the menu entry has no $line"
done
# As GLib's menus list programs: an entry whose program is not on PATH is left out.
listed="$(PATH="$root/usr/bin:$PATH" XDG_DATA_DIRS="$root/usr/share" XDG_DATA_HOME="$work/none" \
    /usr/bin/python3 -c '
import gi
gi.require_version("Gio", "2.0")
from gi.repository import Gio
try:
    app = Gio.DesktopAppInfo.new("org.velquin.Velquin.desktop")
    print(app.get_executable() if app.should_show() else "hidden")
except TypeError:
    print("not listed")')"
[ "$listed" = velquin ] || fail "menus do not list the entry ($listed)"

echo "== metainfo"
metainfo="$root/usr/share/metainfo/org.velquin.Velquin.metainfo.xml"
appstreamcli validate --pedantic --no-net "$metainfo" || fail "appstreamcli validate --pedantic"
grep -qF "<launchable type=\"desktop-id\">org.velquin.Velquin.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch the menu entry"
grep -qF "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"
grep -qF "<project_license>MIT</project_license>" "$metainfo" || fail "the metainfo names no licence"

echo "== lintian"
# Errors and warnings fail; of the informational tags, those of missing hardening do.
lintian --fail-on error,warning --display-info --tag-display-limit 0 "$deb" >"$work/lintian" 2>&1 ||
    fail "lintian reports errors or warnings"
cat "$work/lintian"
! grep -q ' hardening-' "$work/lintian" || fail "lintian finds hardening missing"


echo "== the unpacked velquin"
# No display: the arguments are read before anything opens one.
run() { env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/velquin" "$@"; }
[ "$(run --version)" = "velquin $version" ] || fail "velquin --version"
run --help | grep -q '^Usage: velquin' || fail "velquin --help"
status=0
run --no-such-option >/dev/null 2>"$work/stderr" || status=$?
if [ "$status" -ne 2 ] || ! grep -q "unknown argument '--no-such-option'" "$work/stderr"; then
    fail "an unknown argument gave status $status: $(cat "$work/stderr")"
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "The package passed every check"
