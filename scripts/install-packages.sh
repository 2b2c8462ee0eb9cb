#!/usr/bin/env bash
# Installs the Debian packages that building and testing Velquin need. Idempotent.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config clang-format
    libcurl4-openssl-dev nlohmann-json3-dev libutf8proc-dev
    # Offline translation: Apertium with two language pairs, and CLD2 to guess the source.
    apertium apertium-eng-spa apertium-eng-cat libcld2-dev
    libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev libssl-dev openssl
    # The Linux desktop backend.
    qt6-base-dev libatspi2.0-dev libx11-dev libx11-xcb-dev libxi-dev libxtst-dev libxfixes-dev
    libxcb-xinput-dev libxcb-xfixes0-dev libxcb-xtest0-dev libxcb-keysyms1-dev libxcb-xkb-dev
    # The fuzzers: clang with libFuzzer and the sanitizers' runtimes.
    clang libclang-rt-14-dev
    # The core built with libc++ as on macOS, and GoogleTest's sources to build for it.
    libc++-14-dev libc++abi-14-dev googletest
    # A throwaway desktop for its tests and the demo.
    xvfb x11-utils xdotool xclip imagemagick at-spi2-core dbus dbus-x11 mousepad openbox
    fonts-dejavu-core python3-pyatspi
    # xrandr, which splits the test display into several monitors.
    x11-xserver-utils
    # Applications of other toolkits the capture is tried against: GTK 3 without a menu bar,
    # Qt 5, a terminal that is not on the accessibility bus, GTK 4, and a browser.
    gedit featherpad xterm gnome-calculator firefox-esr
    # Building the Debian package (dpkg-shlibdeps, file) and checking it.
    dpkg-dev file lintian desktop-file-utils appstream
    # A GTK 3 password entry, written in Python, for the capture's desktop tests.
    python3-gi gir1.2-gtk-3.0
    # The system calls bench/desktop-figures.sh counts.
    strace
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
        missing+=("$package")
done
if [ "${#missing[@]}" -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
