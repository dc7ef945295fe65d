#!/usr/bin/env bash
# The X server goes away under the running game (killed, or the desktop
# session ends): the game must end at once, in the title and in play, and
# leave its save whole.
#
#   display_loss.sh GAME SAVECHECK BUILD_DIR
#
# Screenshots are kept in BUILD_DIR/e2e-shots/display-loss.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
game_environment

game=$(realpath "$1")
savecheck=$(realpath "$2")
build=$(realpath "$3")
use_shots "$build" display-loss

game_pid=""
server_pid=""
scratch=$(mktemp -d "$build/e2e-display-loss.XXXXXX")
cleanup() {
  if [ -n "$game_pid" ]; then kill -KILL "$game_pid" 2>/dev/null || true; fi
  if [ -n "$server_pid" ]; then kill -TERM "$server_pid" 2>/dev/null || true; fi
  rm -rf "$scratch"
}
trap cleanup EXIT
cd "$scratch"
portable_copy

# An X server of the test's own, which it can kill; sets DISPLAY.
start_server() {
  rm -f display
  Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>display 2>/dev/null &
  server_pid=$!
  poll 10 test -s display || fail "Xvfb did not start"
  export DISPLAY=":$(cat display)"
}

# The game with its standard error kept in game-errors.
run_game() {
  exec "$game" 2>game-errors
}

# Kills the server and waits up to 2 s for the game to end, with code 1 and
# its own line.
lose_display() {
  kill -KILL "$server_pid"
  wait "$server_pid" 2>/dev/null || true
  server_pid=""
  wait_exit "$game_pid" 2 || fail "the game still runs 2 s after losing its display ($1)"
  game_pid=""
  echo "$1: the game ended with $code after losing its display"
  [ "$code" -eq 1 ] || fail "the game ended with $code, not 1 ($1)"
  grep -qx "verdelune: the display is gone" game-errors || fail "the game did not say the display is gone ($1)"
}

echo "== in the title"
start_server
launch_game run_game
sleep 2
shoot 01-title
lose_display title

echo "== in play"
start_server
launch_game run_game
tap z
sleep 1
tap z
sleep 0.5
tap z
poll 15 test -f savedata.dat || fail "the game did not save on entering the first area"
sleep 1
shoot 02-play
cp savedata.dat save-before
press Right
lose_display play
cmp -s savedata.dat save-before || fail "savedata.dat changed when the display went away"
"$savecheck" >/dev/null || fail "savedata.dat does not load after the display went away"
echo "display loss: the game ends at once in the title and in play, its files whole"
