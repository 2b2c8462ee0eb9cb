#!/usr/bin/env bash
# Prints how long the left Control key takes from headless KWin and GNOME Shell to Velquin's
# flags-changed handler over the accessibility bus, with a native mousepad (GTK 3) and then a
# native FeatherPad (Qt 5) focused. Figures only. Run as root; the sessions run as an
# unprivileged user. (sway's keys come only from wtype, whose events carry no time and whose
# first key each run is lost: no figure from there.)
# Usage: bench/atspi-key-figures.sh [build-folder] [presses] [session-user]
set -euo pipefail
cd "$(dirname "$0")/.."
build="$(cd "${1:-build}" && pwd)"
presses="${2:-40}"
user="${3:-}"
cmake --build "$build" --target velquin_atspi_key_latency_figures velquin_fake_input >/dev/null
# The session's user may not read the build folder: the programs go where it can.
bin="$(mktemp -d)"
trap 'rm -rf "$bin"' EXIT
chmod 755 "$bin"
cp "$build/bench/velquin_atspi_key_latency_figures" \
    "$build/tests/backends/linux/wayland/velquin_fake_input" "$bin/"
# In the session: each editor, then the figures with the keys from INPUT.
measure='export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    echo "== $3: mousepad (GTK 3, native)"
    GDK_BACKEND=wayland mousepad --disable-server >/dev/null 2>&1 & editor=$!; sleep 4
    "$0/velquin_atspi_key_latency_figures" "$2" "$1"; kill $editor
    echo "== $3: FeatherPad (Qt 5, native)"
    QT_QPA_PLATFORM=wayland featherpad --standalone >/dev/null 2>&1 & editor=$!; sleep 8
    "$0/velquin_atspi_key_latency_figures" "$2" "$1"; kill $editor'
as_user=()
[ -z "$user" ] || as_user=(--user "$user")
tests/backends/linux/wayland/wayland-session.sh kwin "${as_user[@]}" --timeout 300 \
    --trust "$bin/velquin_fake_input=org_kde_kwin_fake_input" -- \
    bash -c "$measure" "$bin" "$presses" "$bin/velquin_fake_input" KWin 2>/dev/null
tests/backends/linux/wayland/gnome-session.sh "${as_user[@]}" --timeout 300 -- \
    bash -c "$measure" "$bin" "$presses" gnome "GNOME Shell" 2>/dev/null
