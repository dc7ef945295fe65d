#!/usr/bin/env bash
# The game's own message boxes in the real window, in the C locale: the
# question before a new game overwrites the save opens on No and is answered
# with the keyboard (No, then Yes) and with the mouse, and its picture must read as the expected
# one, Japanese and all. A key held when a box opens never answers it; after a
# box the title reads the keys as they are, not as they were. SIGTERM while a
# box is open ends the game, and the next start is not refused.
#
#   dialogs_window.sh GAME SAVECHECK BUILD_DIR
#
# Screenshots are kept in BUILD_DIR/e2e-shots/dialogs.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
in_virtual_display "$0" "$@"

game=$(realpath "$1")
savecheck=$(realpath "$2")
build=$(realpath "$3")
use_shots "$build" dialogs

enter_scratch_copy dialogs

# The overwrite question's box and its two buttons, in window pixels.
question_box=400x144+200+228
no_button_x=456
no_button_y=342

# Shoots STEP until the overwrite question shows with BUTTON chosen and looks
# like expected/overwrite-question-BUTTON.png.
question_on() {
  await_screen "$1" 5 box_on || fail "no box came up ($1)"
  convert "$shots/$1.png" -crop "$question_box" +repage "$shots/$1-box.png"
  expect_like_expected "overwrite-question-$2" "$shots/$1-box.png"
}

box_gone() {
  await_screen "$1" 5 no_box || fail "the box did not close ($1)"
}

# The difficulty screen, EASY chosen, as a first new game brings it.
difficulty_on() {
  shows_picture easy-selected data/img/titlemenudifficulty.png 60 280 150x50+0+0 "$1"
}

new_game_saved() {
  [ "$("$savecheck" 2>/dev/null)" = "progress=0 stage=0 areaRow=0 areaColumn=2 blessingCount=0" ]
}

echo "== a key held when a box opens, and the keys after it"
start_game
tap z
sleep 1
# With no save the menu comes with "new game" chosen: down to "continue",
# which Z held down decides, bringing the error box up while Z is still down.
tap Down
press z
await_screen 01-no-save-box 5 box_on || fail "continue without a save showed no box"
sleep 0.6
shoot 02-z-still-held
box_on "$shots/02-z-still-held.png" || fail "the key that opened the box answered it"
release z
sleep 0.3
shoot 03-z-let-go
box_on "$shots/03-z-let-go.png" || fail "letting go of Z answered the box"
# Enter answers and stays down: the title must see it held, not pressed anew,
# or it would decide "continue" again at once and bring the box back.
press Return
box_gone 04-answered-with-enter
sleep 0.6
shoot 05-enter-still-held
no_box "$shots/05-enter-still-held.png" ||
  fail "the held Enter decided the menu again after the box"
release Return

echo "== the overwrite question"
printf 'an older save 16' >savedata.dat
cp savedata.dat old-save
tap Up
tap z
question_on 06-question no
tap Return
box_gone 07-declined-by-keyboard
cmp -s savedata.dat old-save || fail "declining with the keyboard changed the save"

tap z
question_on 08-question-again no
tap Left
question_on 09-question-yes-chosen yes
xdotool mousemove --window "$window" "$no_button_x" "$no_button_y" click 1
box_gone 10-declined-by-mouse
cmp -s savedata.dat old-save || fail "declining with the mouse changed the save"

tap z
question_on 11-question-once-more no
tap Right
question_on 11-question-yes-chosen yes
tap z
await_screen 12-accepted 5 difficulty_on || fail "Yes did not lead to the difficulty screen"
tap z
poll 15 new_game_saved || fail "the new game did not save over the old one"

kill -TERM "$game_pid"
wait_exit "$game_pid" || fail "the game did not close"
game_pid=""
[ "$code" = 0 ] || fail "the game ended with $code"

echo "== SIGTERM while a box is open"
start_game
tap z
sleep 1
tap Up
tap z
question_on 13-question-before-term no
kill -TERM "$game_pid"
wait_exit "$game_pid" 3 || fail "SIGTERM did not end the game while the box was open"
game_pid=""
[ "$code" = 0 ] || fail "the game ended with $code on SIGTERM"
new_game_saved || fail "SIGTERM during the question changed the save"
no_window Verdelune || fail "a box outlived the game"
start_game
await_screen 14-started-again 5 no_box || fail "the next start showed a box"

kill -TERM "$game_pid"
wait_exit "$game_pid" || fail "the game did not close"
game_pid=""
echo "dialogs: held keys ignored, keys current after a box, No and Yes by keyboard," \
  "No by mouse, SIGTERM"
