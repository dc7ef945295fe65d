#!/usr/bin/env bash
# Plays the real game in a virtual X display the way a player would, from a
# fresh portable folder with no save: new game, difficulty, walking and
# jumping, then the pause menu's save-and-quit, which must end the game with 0
# and leave a save that loads. A second run continues that save, refuses a new
# game that would overwrite it, and returns to the title through the pause menu.
#
#   play_through_window.sh GAME SAVECHECK BUILD_DIR
#
# Screenshots of every step are kept in BUILD_DIR/e2e-shots/play-through.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
in_virtual_display "$0" "$@"

game=$(realpath "$1")
savecheck=$(realpath "$2")
build=$(realpath "$3")
use_shots "$build" play-through

game_pid=""
scratch=$(mktemp -d "$build/e2e-play.XXXXXX")
cleanup() {
  if [ -n "$game_pid" ]; then kill -TERM "$game_pid" 2>/dev/null || true; fi
  rm -rf "$scratch"
}
trap cleanup EXIT
cd "$scratch"
portable_copy

menu=data/img/titlemenu.png
difficulty=data/img/titlemenudifficulty.png
# Cell k of the 250 x 50 menu strip (2 per row): 2i is item i selected.
menu_cell() { echo "250x50+$((250 * ($1 % 2)))+$((50 * ($1 / 2)))"; }
# Cell k of the 150 x 50 difficulty strip: 0 EASY and 2 HARD selected.
difficulty_cell() { echo "150x50+$((150 * ($1 % 2)))+$((50 * ($1 / 2)))"; }

# The title menu with item I selected: its cell on the staircase, and the
# credit line, which the intro's fade of the same cells does not draw.
menu_on() {
  shows_picture "menu-item$1" "$menu" $((40 + 20 * $1)) $((250 + 50 * $1)) "$(menu_cell $((2 * $1)))" "$2" &&
    credit_on "$2"
}
credit_on() {
  local ink
  ink=$(mean "$1" 130x20+670+580)
  less 0.5 "$ink" && less "$ink" 0.97
}
# The difficulty screen with CURSOR (0 EASY, 1 HARD) selected.
difficulty_on() {
  if [ "$1" = 0 ]; then
    shows_picture easy-selected "$difficulty" 60 280 "$(difficulty_cell 0)" "$2"
  else
    shows_picture hard-selected "$difficulty" 60 330 "$(difficulty_cell 2)" "$2"
  fi
}
# The title picture in full, as the intro shows it after its first second.
title_on() { shows_picture title data/img/title.png 430 80 "$1"; }
# The stage's own background, once the transition has uncovered it: a patch
# of stage 0's sky that the first area leaves free of tiles and characters
# with the player at its start point. The transition uncovers the top first,
# so the picture must also stand still between two looks.
stage_on() {
  shows_picture stage-background data/img/back0.png 0 100 300x100+0+100 "$1" && still "$1"
}
still() {
  local last=$shots/last-look.png moving=yes
  [ -f "$last" ] && ! differs_from "$last" "$1" && moving=""
  cp "$1" "$last"
  [ -z "$moving" ]
}

# Goes from the intro to the menu, which comes with "continue" selected.
to_menu() {
  tap z
  await_screen "$1" 10 menu_on 1 || fail "the title menu did not come up"
}

# Decides the difficulty and waits for the stage behind the transition.
start_play() {
  rm -f "$shots/last-look.png"
  tap z
  await_screen "$1" 15 stage_on || fail "the stage did not come up"
}

# Opens the pause menu; its overlay darkens the frozen stage outside the
# middle column, where its picture and texts are.
pause() {
  local before
  shoot "$1-before"
  before=$(mean "$shots/$1-before.png" 300x600+0+0)
  tap Escape
  await_screen "$1" 5 darker_than "$(awk -v b="$before" 'BEGIN { print b / 2 }')" ||
    fail "the pause menu did not darken the stage (brightness $before before)"
}
darker_than() { less "$(mean "$2" 300x600+0+0)" "$1"; }

# Shoots AFTER until it differs from BEFORE; fails when it does not.
expect_moved() {
  await_screen "$2" 3 differs_from "$1" || fail "the picture did not change when $3"
  echo "$3: normalised RMSE $error"
}
differs_from() {
  error=$(convert "$shots/$1.png" "$2" -metric RMSE -compare -format '%[distortion]' info: 2>/dev/null) || error=0
  less 0.02 "$error"
}

# Prints the fields of the save in this folder; fails unless it is 16 bytes
# and loads as "continue" would load it.
check_save() {
  [ -f savedata.dat ] || fail "no savedata.dat after $1"
  [ "$(stat -c %s savedata.dat)" = 16 ] || fail "savedata.dat is $(stat -c %s savedata.dat) bytes after $1"
  "$savecheck" || fail "savedata.dat does not load after $1"
}

echo "== new game"
[ ! -e savedata.dat ] || fail "the scratch folder has a save"
start_game
shoot 01-intro
to_menu 02-menu
tap Up
await_screen 03-new-game 5 menu_on 0 || fail "Up did not select the new game"
tap z
await_screen 04-difficulty 5 difficulty_on 1 || fail "the difficulty screen did not come up with HARD"
expect_picture chosen-new-game "$menu" 40 200 "$(menu_cell 0)" "$shots/04-difficulty.png"
expect_picture easy-normal "$difficulty" 60 280 "$(difficulty_cell 1)" "$shots/04-difficulty.png"
tap Up
await_screen 05-easy 5 difficulty_on 0 || fail "Up did not select EASY"
start_play 06-stage

expect_second_copy_refused 07-second-copy-refused
# The refusal's box may have taken the focus, which pauses play: resume then.
shoot 07-after-refusal
stage_brightness=$(mean "$shots/06-stage.png" 300x600+0+0)
if less "$(mean "$shots/07-after-refusal.png" 300x600+0+0)" "$(awk -v b="$stage_brightness" 'BEGIN { print b / 2 }')"; then
  tap Escape
fi

# A standing player gives the same picture frame after frame; walking scrolls
# the area sideways and a jump lifts the camera.
shoot 08-standing
hold Right 1
expect_moved 08-standing 09-walked-right "walking right"
hold Left 0.6
sleep 0.2
shoot 10-walked-left
press z
expect_moved 10-walked-left 11-jumping "jumping"
release z
sleep 0.6
pause 12-pause
tap Down
tap Down
shoot 13-save-and-quit
tap z
wait_exit "$game_pid" 10 || fail "save and quit did not end the game"
game_pid=""
[ "$code" = 0 ] || fail "the game ended with $code after save and quit"
saved=$(check_save "save and quit")
echo "saved: $saved"
# Stage 0, area (0, 2): where a new game starts, and the walk stayed inside it.
[ "$saved" = "progress=0 stage=0 areaRow=0 areaColumn=2 blessingCount=0" ] ||
  fail "save and quit saved another place"

echo "== continue"
start_game
to_menu 14-menu-continue
# A new game over an existing save asks first; No keeps the menu and the save.
tap Up
tap z
await_screen 15-overwrite-asked 5 box_on || fail "a new game over the save did not ask"
tap Escape
await_screen 16-overwrite-declined 5 no_box || fail "the question stayed open after No"
menu_on 0 "$shots/16-overwrite-declined.png" || fail "the menu did not come back after declining"
kept=$(check_save "declining a new game")
[ "$kept" = "$saved" ] || fail "declining a new game changed the save to $kept"
tap Down
tap z
await_screen 17-difficulty-continue 5 difficulty_on 1 || fail "the difficulty screen did not come up for continue"
expect_picture chosen-continue "$menu" 40 200 "$(menu_cell 2)" "$shots/17-difficulty-continue.png"
start_play 18-stage-continued
pause 19-pause-continued
tap Down
tap z
await_screen 20-title-again 15 title_on || fail "save and return did not bring the title back"
returned=$(check_save "save and return")
[ "$returned" = "$saved" ] || fail "the continued game saved $returned"

kill -TERM "$game_pid"
wait_exit "$game_pid" || fail "the game did not close"
game_pid=""
[ "$code" = 0 ] || fail "the game ended with $code after the close message"
echo "play through: new game, walk, save and quit, continue, return to title"
