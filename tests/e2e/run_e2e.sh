#!/bin/bash
# Starts a private X server with xvfb-run and runs the walk-through in it.
#   run_e2e.sh <lovirana> <folder-with-a-test> [<screenshot-dir>]
# A missing tool skips the test (exit 77), or fails it under CI (see need_tool.sh).
set -u
here=$(dirname "$(readlink -f "$0")")
. "$here/../need_tool.sh" || exit 1
need_tool xvfb-run xvfb
need_tool xauth xauth
need_tool openbox openbox
need_tool xdotool xdotool
need_tool wmctrl wmctrl
need_tool xwininfo x11-utils
if [ $# -ge 3 ]; then
    need_tool xwd x11-apps
fi
unset QT_QPA_PLATFORM
exec xvfb-run -a -s "-screen 0 1600x1200x24" "$here/run_in_display.sh" "$@"
