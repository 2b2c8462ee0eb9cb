#!/bin/sh
# Runs in the test terminal: prints $1, then records every byte the terminal sends in $2. Raw mode,
# so that no key is held back in a line or turned into a signal.
# Usage: terminal-recorder.sh TEXT FILE
printf '%s\n' "$1"
stty raw -echo
exec cat >"$2"
