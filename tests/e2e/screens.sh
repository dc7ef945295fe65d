# The game's screens as the real-window scripts recognise them: the title
# menu, the difficulty screen, the first stage and the pause menu, and the
# steps between them. Needs lib.sh, and `data`, the folder of the game's data.

menu_picture() { echo "$data/img/titlemenu.png"; }
difficulty_picture() { echo "$data/img/titlemenudifficulty.png"; }
# Cell k of the 250 x 50 menu strip (2 per row): 2i is item i selected.
menu_cell() { echo "250x50+$((250 * ($1 % 2)))+$((50 * ($1 / 2)))"; }
# Cell k of the 150 x 50 difficulty strip: 0 EASY and 2 HARD selected.
difficulty_cell() { echo "150x50+$((150 * ($1 % 2)))+$((50 * ($1 / 2)))"; }

# The title menu with item I selected: its cell on the staircase, and the
# credit line, which the intro's fade of the same cells does not draw.
menu_on() {
  shows_picture "menu-item$1" "$(menu_picture)" $((40 + 20 * $1)) $((250 + 50 * $1)) \
    "$(menu_cell $((2 * $1)))" "$2" && credit_on "$2"
}
credit_on() {
  local ink
  ink=$(mean "$1" 130x20+670+580)
  less 0.5 "$ink" && less "$ink" 0.97
}
# The difficulty screen with CURSOR (0 EASY, 1 HARD) selected.
difficulty_on() {
  if [ "$1" = 0 ]; then
    shows_picture easy-selected "$(difficulty_picture)" 60 280 "$(difficulty_cell 0)" "$2"
  else
    shows_picture hard-selected "$(difficulty_picture)" 60 330 "$(difficulty_cell 2)" "$2"
  fi
}
# The title picture in full, as the intro shows it after its first second.
title_on() { shows_picture title "$data/img/title.png" 430 80 "$1"; }
# The stage's own background, once the transition has uncovered it: a patch
# of stage 0's sky that the first area leaves free of tiles and characters
# with the player at its start point. The transition uncovers the top first,
# so the picture must also stand still between two looks.
stage_on() {
  shows_picture stage-background "$data/img/back0.png" 0 100 200x100+0+100 "$1" && still "$1"
}
still() {
  local last=$shots/last-look.png moving=yes
  [ -f "$last" ] && ! stage_moves "$last" "$1" && moving=""
  cp "$1" "$last"
  [ -z "$moving" ]
}
# True when more changed between two shots of the screen than the clouds'
# drift and the plants' sway, which never stop: they change under 1 % of the
# pixels, a closing box or a scene change far more.
stage_moves() {
  local changed
  changed=$(compare -metric AE -fuzz 6% "$1" "$2" null: 2>&1) || true
  less 0.015 "$(awk -v c="$changed" 'BEGIN { print c / (800 * 600) }')"
}

# Goes from the intro to the menu, which comes with ITEM selected: "new game"
# (0) on a first start, "continue" (1) once there is a save.
to_menu() {
  tap z
  await_screen "$1" 10 menu_on "$2" || fail "the title menu did not come up with item $2 selected"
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

# True when the shot of STEP and the picture SHOT differ; `error` holds the
# normalised RMSE between them.
differs_from() { pictures_differ "$shots/$1.png" "$2"; }
pictures_differ() {
  error=$(convert "$1" "$2" -metric RMSE -compare -format '%[distortion]' info: 2>/dev/null) || error=0
  less 0.02 "$error"
}

# From the pause menu STEP: its third item, save and quit, must end the game
# with 0.
save_and_quit() {
  tap Down
  tap Down
  shoot "$1"
  tap z
  wait_exit "$game_pid" 10 || fail "save and quit did not end the game"
  game_pid=""
  [ "$code" = 0 ] || fail "the game ended with $code after save and quit"
}
