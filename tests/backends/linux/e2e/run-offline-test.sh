#!/usr/bin/env bash
# Velquin translating offline on a throwaway desktop: the apertium engine chosen in the settings,
# Spanish chosen in the tray menu, no translation endpoint at all; the gesture over mousepad's
# text shows it in Spanish.
# Usage: run-offline-test.sh VELQUIN_BINARY
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
velquin="$1"
root="$(cd "$here/../../../.." && pwd)"

source "$root/scripts/desktop/lib.sh"
desktop_start --openbox
desktop_start_watcher 200
mkdir -p "$XDG_CONFIG_HOME/velquin"
printf '{"translationEngine": "apertium"}\n' >"$XDG_CONFIG_HOME/velquin/settings.json"
sample="$DESKTOP_DIR/sample.txt"
printf 'The house is big.\n' >"$sample"
desktop_start_editor "$sample"
desktop_start_velquin "$velquin"
"$DESKTOP_PYTHON" "$root/scripts/desktop/tray_menu.py" click "🇪🇸 Spanish"

walk="$("$DESKTOP_PYTHON" "$root/scripts/desktop/gesture.py" --pid "$(desktop_pid velquin)" \
    --screenshot "$DESKTOP_DIR/offline.png")"
echo "$walk"
shown="$(sed -n 's/^popover text over the accessibility bus: //p' <<<"$walk")"
if [ "$shown" != "La casa es grande." ]; then
    echo "FAIL: the popover showed '$shown', not the Spanish translation" >&2
    cat "$DESKTOP_LOGS/velquin.log" >&2
    exit 1
fi
grep -q '^Guessed source language: en$' "$DESKTOP_LOGS/velquin.log" || {
    echo "FAIL: no guessed source language in the log" >&2
    exit 1
}
echo "PASS: translated offline into Spanish"
