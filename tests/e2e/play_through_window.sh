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
source "$(dirname "$0")/screens.sh"
in_virtual_display "$0" "$@"

game=$(realpath "$1")
savecheck=$(realpath "$2")
build=$(realpath "$3")
use_shots "$build" play-through

enter_scratch_copy play
data=data

# Shoots AFTER until it differs from BEFORE; fails when it does not.
expect_moved() {
  await_screen "$2" 3 differs_from "$1" || fail "the picture did not change when $3"
  echo "$3: normalised RMSE $error"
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
# A first start offers the new game, and then EASY.
to_menu 02-menu 0
tap z
await_screen 04-difficulty 5 difficulty_on 0 || fail "the difficulty screen did not come up with EASY"
expect_picture chosen-new-game "$(menu_picture)" 40 200 "$(menu_cell 0)" "$shots/04-difficulty.png"
expect_picture hard-normal "$(difficulty_picture)" 60 330 "$(difficulty_cell 3)" "$shots/04-difficulty.png"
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
save_and_quit 13-save-and-quit
saved=$(check_save "save and quit")
echo "saved: $saved"
# Stage 0, area (0, 2): where a new game starts, and the walk stayed inside it.
[ "$saved" = "progress=0 stage=0 areaRow=0 areaColumn=2 blessingCount=0" ] ||
  fail "save and quit saved another place"

echo "== continue"
start_game
to_menu 14-menu-continue 1
# A new game over an existing save asks first, with No chosen: Return keeps
# the menu and the save.
tap Up
tap z
await_screen 15-overwrite-asked 5 box_on || fail "a new game over the save did not ask"
tap Return
await_screen 16-overwrite-declined 5 no_box || fail "the question stayed open after No"
menu_on 0 "$shots/16-overwrite-declined.png" || fail "the menu did not come back after declining"
kept=$(check_save "declining a new game")
[ "$kept" = "$saved" ] || fail "declining a new game changed the save to $kept"
tap Down
tap z
# The difficulty chosen last comes first.
await_screen 17-difficulty-continue 5 difficulty_on 0 || fail "the difficulty screen did not come up on EASY for continue"
expect_picture chosen-continue "$(menu_picture)" 40 200 "$(menu_cell 2)" "$shots/17-difficulty-continue.png"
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
