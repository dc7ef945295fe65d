#!/usr/bin/env bash
# The scripts' screenshots hold when the window is not viewable at the moment
# of the grab: a window unmapped for a moment, as a window is before it is
# first shown, is shot once it shows again.
#
#   screenshot.sh BUILD_DIR
#
# The screenshot is kept in BUILD_DIR/e2e-shots/screenshot.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
in_virtual_display "$0" "$@"

build=$(realpath "$1")
use_shots "$build" screenshot

xmessage -title probe -geometry 200x100+10+10 "a window to shoot" &
probe_pid=$!
trap 'kill -TERM "$probe_pid" 2>/dev/null || true' EXIT
window=$(wait_window probe) || fail "the window to shoot did not open"
shown() { xwininfo -id "$window" | grep -q 'Map State: IsViewable'; }
poll 10 shown || fail "the window to shoot did not show"
xdotool windowunmap --sync "$window"
(sleep 0.5; xdotool windowmap "$window") &
shoot 01-shown-again || fail "the window shown again was not shot"
[ "$(convert "$shots/01-shown-again.png" -format '%wx%h' info:)" = 200x100 ] ||
  fail "the shot is not the window's"
echo "screenshot: a window unmapped for a moment is shot once it shows again"
