#!/usr/bin/env bash
# Builds Velquin and runs it on a throwaway desktop (Xvfb, private session and accessibility
# buses, mousepad showing sample text, a local endpoint for analytics), walks one gesture, prints
# what happened and keeps a screenshot. The translation is offline (Apertium, English to
# Spanish), so the demo needs no network. Works with or without a display of your own.
# Usage: scripts/demo.sh [build-folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"

scripts/install-packages.sh build run offline desktop
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELQUIN_BUILD_TESTS=OFF \
    -DVELQUIN_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target velquin
velquin="$(cd "$build/src/main" && pwd)/velquin"

source scripts/desktop/lib.sh
desktop_start --openbox
desktop_start_endpoint 600
# The offline engine translates; the endpoint still takes the analytics.
"$DESKTOP_PYTHON" - "$XDG_CONFIG_HOME/velquin/settings.json" <<'EOF'
import json, sys
with open(sys.argv[1]) as file:
    settings = json.load(file)
settings["translationEngine"] = "apertium"
with open(sys.argv[1], "w") as file:
    json.dump(settings, file)
EOF
desktop_start_watcher 600
sample="$DESKTOP_DIR/sample.txt"
printf 'Hello world. Velquin translates the text under the pointer.\n' >"$sample"
desktop_start_editor "$sample"
desktop_start_velquin "$velquin"
echo "== Spanish chosen in the tray menu"
"$DESKTOP_PYTHON" scripts/desktop/tray_menu.py click "🇪🇸 Spanish"

screenshot="$(mktemp --suffix=.png "${TMPDIR:-/tmp}/velquin-demo.XXXXXX")"
echo "== the gesture"
status=0
"$DESKTOP_PYTHON" scripts/desktop/gesture.py --pid "$(desktop_pid velquin)" \
    --screenshot "$screenshot" || status=$?
echo "== the tray menu"
"$DESKTOP_PYTHON" scripts/desktop/tray_menu.py show | grep -v '^ ' || true
echo "== velquin's log"
cat "$DESKTOP_LOGS/velquin.log"
echo "== screenshot: $screenshot"
exit "$status"
