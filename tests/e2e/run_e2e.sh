#!/bin/bash
# Starts a private X server with xvfb-run and runs the walk-through in it.
#   run_e2e.sh <lovirana> <folder-with-a-test> [<screenshot-dir>]
# Exits 77 (skipped) when xvfb-run, openbox, xdotool or wmctrl is missing.
set -u
for tool in xvfb-run openbox xdotool wmctrl; do
    command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is not installed"; exit 77; }
done
here=$(dirname "$(readlink -f "$0")")
unset QT_QPA_PLATFORM
exec xvfb-run -a -s "-screen 0 1600x1200x24" "$here/run_in_display.sh" "$@"
