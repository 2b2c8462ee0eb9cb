#!/usr/bin/env bash
# Installs the Debian packages of the groups named, with sudo when not run as root. Idempotent.
# Every package the project's scripts need is listed here, once, in the group of its purpose.
# Usage: scripts/install-packages.sh GROUP...   (a group below, or all)
set -euo pipefail

declare -A groups
# Building Velquin and its package (build-essential brings dpkg-dev; cpack asks `file` which
# files are programs).
groups[build]="
    build-essential cmake ninja-build pkg-config file
    libcurl4-openssl-dev libssl-dev nlohmann-json3-dev libutf8proc-dev libcld2-dev
    qt6-base-dev libatspi2.0-dev libx11-dev libx11-xcb-dev libxi-dev libxtst-dev libxfixes-dev
    libxcb-xinput-dev libxcb-xfixes0-dev libxcb-xtest0-dev libxcb-keysyms1-dev libxcb-xkb-dev
    libglib2.0-dev libicu-dev libfontconfig-dev libwayland-dev libwayland-bin libxkbcommon-dev"
# Running it: the accessibility bus, the certificate authorities its HTTPS requests trust, and
# Qt's Wayland platform plugin, on which it runs in a Wayland session without XWayland.
groups[run]="at-spi2-core ca-certificates qt6-wayland"
# The offline engine: Apertium with two language pairs.
groups[offline]="apertium apertium-eng-spa apertium-eng-cat"
# A throwaway desktop for the demo and the desktop tests: Xvfb, openbox, the buses, mousepad,
# the tools that drive and read them, a local HTTPS endpoint's certificates, and xrandr, which
# splits the display into monitors.
groups[desktop]="
    xvfb x11-utils x11-xserver-utils xdotool xclip imagemagick dbus dbus-x11 mousepad openbox
    fonts-dejavu-core python3-pyatspi openssl"
# The tests and benchmarks: GoogleTest, Google Benchmark, a local HTTPS endpoint, the format
# check; applications of other toolkits the capture is tried against (GTK 3 without a menu
# bar, Qt 5, a terminal that is not on the accessibility bus, GTK 4, two browsers, GNOME's and
# KDE's own editors and GNOME's terminal, which is on it); a GTK 3
# password entry written in Python; the system calls bench/desktop-figures.sh counts; the
# colour emoji font the text rendering is checked with; the Wayland clipboard's command-line
# reader and the RemoteDesktop portal the Wayland paste tests use.
groups[tests]="
    libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev clang-format
    gedit featherpad xterm gnome-calculator firefox-esr chromium python3-gi gir1.2-gtk-3.0 strace
    gnome-text-editor kwrite gnome-terminal
    fonts-noto-color-emoji
    wl-clipboard xdg-desktop-portal xdg-desktop-portal-kde"
# The Wayland desktop tests' sessions: headless GNOME Shell with XWayland, the settings daemon
# whose media keys run custom keybindings, its portal, the settings store gsettings writes,
# PipeWire for the ScreenCast stream mutter's absolute pointer motion needs, and the bus tools;
# headless sway, wtype, whose virtual keyboard gives its seat a keyboard, and grim, which reads
# what sway shows; headless KWin, and the description of its fake input protocol the tests'
# input client is built from.
groups[wayland]="
    gnome-shell gjs gnome-settings-daemon xdg-desktop-portal-gnome xwayland dconf-service
    pipewire-bin dbus-bin libglib2.0-bin sway wtype grim kwin-wayland plasma-wayland-protocols"
# The fuzzers (clang with libFuzzer and the sanitizers' runtimes) and the core built with
# libc++ as on macOS, with GoogleTest's sources to build for it.
groups[clang]="clang libclang-rt-14-dev libc++-14-dev libc++abi-14-dev googletest"
# Checking the package: lintian, the menu entry's and the metainfo's validators, what
# installing it with apt pulls in (its recommendations), and the man page reader.
groups[package-checks]="lintian desktop-file-utils appstream hicolor-icon-theme man-db"

# Groups installed without their recommendations: GNOME Shell's alone would bring a display
# manager, an input method and GNOME's settings, none of which the test sessions run.
declare -A bare=([wayland]=1)

[ "$#" -gt 0 ] || { echo "Usage: $0 GROUP... (${!groups[*]}, all)" >&2; exit 2; }
names=("$@")
[ "$*" != all ] || names=("${!groups[@]}")
packages=()
bare_packages=()
for name in "${names[@]}"; do
    [ -n "${groups[$name]+set}" ] || { echo "$0: no group '$name'" >&2; exit 2; }
    read -r -a listed <<<"${groups[$name]//$'\n'/ }"
    if [ -n "${bare[$name]+set}" ]; then
        bare_packages+=("${listed[@]}")
    else
        packages+=("${listed[@]}")
    fi
done

# not_installed PACKAGE...: prints those of the packages that are not installed.
not_installed() {
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            echo "$package"
    done
}
mapfile -t missing < <(not_installed "${packages[@]}")
mapfile -t missing_bare < <(not_installed "${bare_packages[@]}")
if [ "$((${#missing[@]} + ${#missing_bare[@]}))" -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    [ "${#missing[@]}" -eq 0 ] ||
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
    [ "${#missing_bare[@]}" -eq 0 ] ||
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
            "${missing_bare[@]}"
fi
