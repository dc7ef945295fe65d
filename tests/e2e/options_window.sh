#!/usr/bin/env bash
# The display options on the real window: F11 and Alt+Enter switch to
# fullscreen and back, the fullscreen picture is shown sharp (here once, on a
# 1024 x 768 screen) between black bars, each choice lands in settings.ini,
# and in play a window taking the focus opens the pause menu. Fullscreen is
# the window manager's business, so this display runs one (openbox).
#
#   options_window.sh GAME BUILD_DIR
#
# Screenshots are kept in BUILD_DIR/e2e-shots/options.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/screens.sh"
in_virtual_display "$0" "$@"

game=$(realpath "$1")
build=$(realpath "$2")
use_shots "$build" options

# The built data by name, and the player's files in a folder of their own, so
# nothing this script chooses reaches the other scripts' runs.
game_pid=""
other_pid=""
wm_pid=""
scratch=$(mktemp -d "$build/e2e-options.XXXXXX")
cleanup() {
  if [ -n "$game_pid" ]; then kill -TERM "$game_pid" 2>/dev/null || true; fi
  if [ -n "$other_pid" ]; then kill -TERM "$other_pid" 2>/dev/null || true; fi
  if [ -n "$wm_pid" ]; then kill -TERM "$wm_pid" 2>/dev/null || true; fi
  rm -rf "$scratch"
}
trap cleanup EXIT
export VERDELUNE_DATA_DIR="$build/data" XDG_DATA_HOME="$scratch/xdg"
settings="$XDG_DATA_HOME/verdelune/settings.ini"
error_caption=エラー  # the box of "continue" without a save
ln -s "$build/data" "$scratch/data"
mkdir -p "$(dirname "$settings")"
cd "$scratch"
data=data

wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
openbox >"$scratch/openbox.log" 2>&1 &
wm_pid=$!
poll 10 wm_ready || fail "the window manager did not start"

window_size() {
  xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'
}
size_is() { [ "$(window_size)" = "$1" ]; }
setting_is() { grep -qx "$1" "$settings" 2>/dev/null; }

# The title picture where the menu stands complete; at (DX, DY) further right
# and down when the picture is letterboxed.
title_at() {
  shows_picture "title-$1-$2" data/img/title.png $((430 + $1)) $((80 + $2)) "$3"
}

start_game
await_screen 01-window 15 title_at 0 0 || fail "the window does not show the title"
[ "$(window_size)" = 800x600 ] || fail "the window is $(window_size), not 800x600"

echo "== F11: fullscreen, sharp"
tap F11
poll 5 size_is 1024x768 || fail "F11 left the window at $(window_size)"
# 1024 x 768 holds the picture once: 112 pixels of black each side, 84 above and below.
await_screen 02-fullscreen 5 title_at 112 84 || fail "the fullscreen picture is not the title, 1:1 in the middle"
echo "title 1:1 at (542, 164): normalised RMSE $error"
for bar in 112x768+0+0 112x768+912+0 1024x84+0+0 1024x84+0+684; do
  brightness=$(mean "$shots/02-fullscreen.png" "$bar")
  less "$brightness" 0.01 || fail "the bar $bar is not black ($brightness)"
done
background=$(mean "$shots/02-fullscreen.png" 200x100+212+534)
less 0.98 "$background" || fail "the picture's white background is not inside the bars ($background)"
poll 3 setting_is "fullscreen = 1" || fail "settings.ini does not keep fullscreen"

tap F11
poll 5 size_is 800x600 || fail "F11 did not bring the window back ($(window_size))"
await_screen 03-window-again 5 title_at 0 0 || fail "the window does not show the title again"
poll 3 setting_is "fullscreen = 0" || fail "settings.ini does not keep the window"

echo "== Alt+Enter: fullscreen, and the menu does not take the Enter"
# On "continue" with no save, an Enter that reached the menu would open its
# message box.
await_screen 03-menu 5 menu_on 0 || fail "the title menu did not come up on the new game"
tap Down
xdotool windowfocus "$window" key alt+Return
sleep 0.3
poll 5 size_is 1024x768 || fail "Alt+Enter left the window at $(window_size)"
await_screen 04-alt-enter 5 title_at 112 84 || fail "the title is not shown after Alt+Enter"
# Enter on "continue" with no save would have opened its message box.
sleep 0.5
! find_window "$error_caption" >/dev/null || fail "Alt+Enter also decided the menu item"
xdotool windowfocus "$window" key alt+Return
poll 5 size_is 800x600 || fail "Alt+Enter did not bring the window back"

echo "== focus lost in play opens the pause menu"
tap Up
tap z
await_screen 05-difficulty 5 shows_picture chosen data/img/titlemenu.png 40 200 250x50+0+0 ||
  fail "the new game did not reach the difficulty screen"
start_play 06-playing
before=$(mean "$shots/06-playing.png" 300x600+0+0)
xmessage -title other -geometry +0+0 "another window" &
other_pid=$!
other=$(wait_window other) || fail "the other window did not open"
sleep 0.3
xdotool windowfocus "$other"
await_screen 07-focus-lost 5 darker_than "$(awk -v b="$before" 'BEGIN { print b / 2 }')" ||
  fail "losing the focus did not pause the game (brightness $before before)"

kill -TERM "$game_pid"
wait_exit "$game_pid" || fail "the game did not close"
game_pid=""
[ "$code" = 0 ] || fail "the game ended with $code"
echo "options: F11 and Alt+Enter, sharp letterbox, settings kept, pause on focus loss"
