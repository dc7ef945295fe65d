#!/usr/bin/env bash
# The pause menu's map on the real window, in Japanese and then in English:
# the pause menu with its map item and the line of moon shards, the map of
# the village where a new game begins (the guide's house, where the player
# stands, with the ways out of it as stubs), and the pause menu again after
# cancel, its cursor still on the map; a second cancel goes back to play.
#
#   map_window.sh GAME BUILD_DIR
#
# The pause menu's panel and the map's are compared with expected/map-*.png.
# To make them anew: VERDELUNE_E2E_MAKE_EXPECTED=1 ctest -R e2e_map_window,
# then look at each before committing it. Screenshots are kept in
# BUILD_DIR/e2e-shots/map.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/screens.sh"
in_virtual_display "$0" "$@"

game=$(realpath "$1")
build=$(realpath "$2")
use_shots "$build" map

enter_scratch_copy map
data=data

# The pause menu's panel, with the line of the save's time blacked out: the
# time is the moment the game saved. The map's panel has no time on it.
PausePanel=440x350+180+105
MapPanel=760x560+20+20
cut_panel() {  # SHOT REGION [DRAW]: the panel, as SHOT-panel.png
  local cut=${1%.png}-panel.png
  if [ $# = 3 ]; then
    convert "$1" -crop "$2" +repage -fill black -draw "$3" "$cut"
  else
    convert "$1" -crop "$2" +repage "$cut"
  fi
  echo "$cut"
}
pause_panel_like() { like_expected "$1" "$(cut_panel "$2" "$PausePanel" "rectangle 0,113 439,137")"; }
map_panel_like() { like_expected "$1" "$(cut_panel "$2" "$MapPanel")"; }

# look_at_the_map LANGUAGE: from play to the map and back to play.
look_at_the_map() {
  local language=$1
  pause "$language-01-pause"
  await_screen "$language-02-pause" 5 pause_panel_like "map-pause-$language" || true
  expect_like_expected "map-pause-$language" "$shots/$language-02-pause-panel.png"
  tap Up  # the map, the last item
  tap z
  await_screen "$language-03-map" 5 map_panel_like "map-$language" || true
  expect_like_expected "map-$language" "$shots/$language-03-map-panel.png"
  tap Escape
  await_screen "$language-04-back" 5 pause_panel_like "map-back-$language" || true
  expect_like_expected "map-back-$language" "$shots/$language-04-back-panel.png"
  rm -f "$shots/last-look.png"
  tap Escape
  await_screen "$language-05-play" 5 stage_on || fail "a second cancel did not go back to play"
}

echo "== in Japanese, from a new game"
start_game
to_menu ja-00-menu 0
tap z
await_screen ja-00-difficulty 5 difficulty_on 0 || fail "the difficulty screen did not come up on EASY"
start_play ja-00-stage
look_at_the_map ja
kill -TERM "$game_pid"
wait_exit "$game_pid" || fail "the game did not close"
game_pid=""

echo "== in English, continued"
caption='Verdelune 2.0.0'
menu_picture() { echo "$data/en/img/titlemenu.png"; }
launch_game "$game" --lang en
to_menu en-00-menu 1
tap z
await_screen en-00-difficulty 5 difficulty_on 0 || fail "continue did not ask for the difficulty, EASY first"
start_play en-00-stage
look_at_the_map en
kill -TERM "$game_pid"
wait_exit "$game_pid" || fail "the game did not close"
game_pid=""
[ "$code" = 0 ] || fail "the game ended with $code"
echo "map window: the pause menu, the map and back, in Japanese and in English"
