#!/usr/bin/env bash
# The picture fits the window the game really has, on a 1600 x 1200 screen.
# Without a window manager nobody grants fullscreen: after F11 the window
# stays 800 x 600 while SDL believes it covers the screen, and the picture
# must still fill the window, not be drawn for the screen, shifted and cut.
# With a window manager (openbox) framing the window, twice the picture and
# its title bar do not fit the screen's height: --window 2 opens a window of
# the picture's own size.
#
#   window_fit.sh GAME BUILD_DIR
#
# Screenshots are kept in BUILD_DIR/e2e-shots/window-fit.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
export VERDELUNE_E2E_SCREEN=1600x1200x24
in_virtual_display "$0" "$@"

game=$(realpath "$1")
build=$(realpath "$2")
use_shots "$build" window-fit

wm_pid=""
enter_scratch_copy window-fit
trap 'if [ -n "$game_pid" ]; then kill -TERM "$game_pid" 2>/dev/null || true; fi
      if [ -n "$wm_pid" ]; then kill -TERM "$wm_pid" 2>/dev/null || true; fi
      rm -rf "$scratch"' EXIT

window_size() {
  xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'
}
title_at_home() { shows_picture title data/img/title.png 430 80 "$1"; }
stop_game() {
  kill -TERM "$game_pid"
  wait_exit "$game_pid" || fail "the game did not close"
  game_pid=""
}

echo "== F11 with no window manager"
start_game
await_screen 01-window 15 title_at_home || fail "the window does not show the title"
tap F11
sleep 1
[ "$(window_size)" = 800x600 ] || fail "with no window manager the window became $(window_size)"
await_screen 02-fullscreen-refused 5 title_at_home ||
  fail "the picture does not fill the window fullscreen left as it was"
echo "title where it was after F11: normalised RMSE $error"
stop_game

echo "== --window 2 in a frame"
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
openbox >"$scratch/openbox.log" 2>&1 &
wm_pid=$!
poll 10 wm_ready || fail "the window manager did not start"
rm -f settings.ini
launch_game "$game" --window 2
sleep 1
[ "$(window_size)" = 800x600 ] ||
  fail "--window 2 made a window of $(window_size), which with its frame does not fit 1600 x 1200"
await_screen 03-framed 15 title_at_home || fail "the framed window does not show the title"
stop_game
echo "window fit: F11 refused keeps the picture in the window, the largest scale fits the frame"
