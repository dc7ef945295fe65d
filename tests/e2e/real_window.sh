#!/usr/bin/env bash
# Runs the real game in a virtual X display: the title shows, a second copy in
# the same folder is refused, and the game closes cleanly with exit code 0.
#
#   real_window.sh GAME BUILD_DIR
#
# Screenshots are kept in BUILD_DIR/e2e-shots/real-window.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
in_virtual_display "$0" "$@"

game=$(realpath "$1")
build=$(realpath "$2")
use_shots "$build" real-window

# The game plays in the build folder beside its data.
game_pid=""
cleanup() {
  if [ -n "$game_pid" ]; then kill -TERM "$game_pid" 2>/dev/null || true; fi
}
trap cleanup EXIT
cd "$build"

start_game
# The intro fades the title in over its first second and the logo over the
# next; after three seconds the menu stands complete, later on a busy machine.
complete() {
  shows_picture title data/img/title.png 430 80 "$1" && shows_picture logo data/img/titlelogo.png 20 20 "$1"
}
await_screen title-screen 15 complete || true

size=$(convert "$shots/title-screen.png" -format '%wx%h' info:)
[ "$size" = 800x600 ] || fail "window is $size, not 800x600"
expect_picture title data/img/title.png 430 80 "$shots/title-screen.png"
expect_picture logo data/img/titlelogo.png 20 20 "$shots/title-screen.png"
background=$(mean "$shots/title-screen.png" "200x100+100+450")
echo "background: $background"
less 0.98 "$background" || fail "the background is not white"

expect_second_copy_refused refused

kill -TERM "$game_pid"
wait_exit "$game_pid" || fail "the game did not close"
game_pid=""
[ "$code" = 0 ] || fail "the game ended with $code"
echo "real window: title shown, second copy refused, clean close"
