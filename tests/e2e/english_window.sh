#!/usr/bin/env bash
# The game in English, as a player whose system names no Japanese locale sees
# it (LANG=C.UTF-8 and nothing else): the title with the English menu and
# logo, the Controls screen with its key names, the difficulty screen's notes,
# the first page the guide says, and the pause menu opened over that page.
#
#   english_window.sh GAME BUILD_DIR
#
# The title, the Controls screen, the difficulty screen, the guide's message
# box and the pause menu's panel are compared with expected/english-*.png. To make those pictures anew after the words or
# the pictures changed:
#   VERDELUNE_E2E_MAKE_EXPECTED=1 ctest -R e2e_english_window
# then look at each before committing it. A script the English story lacks
# falls back to the Japanese one, so the guide's page shows whichever the
# build holds. Screenshots are kept in BUILD_DIR/e2e-shots/english-window.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/screens.sh"
in_virtual_display "$0" "$@"
unset LC_ALL LC_MESSAGES
export LANG=C.UTF-8
# The window is named as a Linux program's is.
caption='Verdelune 2.0.0'

game=$(realpath "$1")
build=$(realpath "$2")
use_shots "$build" english-window

enter_scratch_copy english
data=data
menu_picture() { echo "$data/en/img/titlemenu.png"; }

# The guide's message box stands in the top half while the player walks the
# ground of the first area; the stage moves around it, its words do not.
TalkBox=316x90+238+103
talk_box_on() { less "$(mean "$1" 280x40+256+120)" 0.5; }
# The pause menu's panel, with the line of the save's time blacked out: the
# time is the moment the game saved.
PausePanel=440x350+180+105
pause_panel_like_expected() {
  convert "$1" -crop "$PausePanel" +repage -fill black -draw "rectangle 0,113 439,137" \
    "$shots/09-pause-panel.png" && like_expected english-pause-talk "$shots/09-pause-panel.png"
}
controls_on() { shows_picture controls "$(menu_picture)" 40 200 "$(menu_cell 4)" "$1"; }

start_game
to_menu 01-menu 0
expect_picture english-logo "$data/en/img/titlelogo.png" 20 20 "$shots/01-menu.png"
expect_like_expected english-title "$shots/01-menu.png"

tap Down
tap Down
tap z
await_screen 02-controls 5 controls_on || fail "the Controls screen did not come up"
expect_like_expected english-controls "$shots/02-controls.png"
tap x
await_screen 02-menu-again 5 menu_on 2 || fail "cancel did not leave the Controls screen"
tap Up
tap Up
await_screen 02-new-game 5 menu_on 0 || fail "Up did not select the new game"

tap z
await_screen 03-difficulty 5 difficulty_on 0 || fail "the difficulty screen did not come up on EASY"
expect_like_expected english-difficulty "$shots/03-difficulty.png"
start_play 05-stage

# Talking needs the player beside the guide and facing him, a stretch shorter
# than a tenth of a second's walk: step right until Up opens the talk.
for try in $(seq 40); do
  tap Up
  shoot 06-talk
  talk_box_on "$shots/06-talk.png" && break
  [ "$try" -lt 40 ] || fail "no talk with the guide on the way right"
  hold Right 0.05
done
# The words come a few at a time: the page is looked at until it is whole (a
# busy machine types slower), then compared once more for the record.
page_box_like_expected() {
  convert "$1" -crop "$TalkBox" +repage "$shots/07-page-box.png" &&
    like_expected english-talk "$shots/07-page-box.png"
}
await_screen 07-page 10 page_box_like_expected || true
expect_like_expected english-talk "$shots/07-page-box.png"

# The pause menu over the talk stands on its own panel, clear of the talk's words.
tap Escape
await_screen 09-pause 10 pause_panel_like_expected || true
expect_like_expected english-pause-talk "$shots/09-pause-panel.png"
tap Escape

# A second copy is refused in English too.
"$game" 2>"$shots/08-second-copy.stderr" &
second=$!
box=$(wait_window Verdelune) || fail "the second copy showed no message"
grep -qx "Verdelune is already running." "$shots/08-second-copy.stderr" ||
  fail "the English refusal is not on standard error"
xdotool windowfocus "$box" key Return
wait_exit "$second" || fail "the second copy did not end after its message"

kill -TERM "$game_pid"
wait_exit "$game_pid" || fail "the game did not close"
game_pid=""
[ "$code" = 0 ] || fail "the game ended with $code"
[ ! -e settings.ini ] || ! grep -q language settings.ini || fail "the locale's language was written to settings.ini"
echo "english window: title, Controls, difficulty screen, the guide's first page and the pause menu in English"
