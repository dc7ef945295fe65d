#!/usr/bin/env bash
# The assist options on the real window: the options screen's assist page,
# the pause menu's line while an assist is on, and the ending's mark under
# the count. A save in the summit, whose start point is moved beside its one
# character in a copy of the area's files, reaches the ending with one talk.
#
#   assist_window.sh GAME SAVEMAKE BUILD_DIR
#
# Screenshots are kept in BUILD_DIR/e2e-shots/assist.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/screens.sh"
in_virtual_display "$0" "$@"

game=$(realpath "$1")
savemake=$(realpath "$2")
build=$(realpath "$3")
use_shots "$build" assist

enter_scratch_copy assist
# The built data by links, but for the areas' folders: there the summit's
# start point stands where the last talk is in reach, facing the character.
rm data
mkdir data
for entry in "$build"/data/*; do ln -s "$entry" data/; done
rm data/stg
cp -r "$build/data/stg" data/stg
for area in data/stg/*/area406.dat; do
  sed -i '1s/.*/1120 450\r/' "$area"
done
data=data
"$savemake" 9 4 0 6 3 || fail "savemake could not write the summit's save"
settings=settings.ini  # a portable copy keeps its files beside it

# Fractions of a region's pixels that are light (over 90 %) or dark (under 50 %).
light() { convert "$1" -crop "$2" +repage -colorspace gray -threshold 90% -format '%[fx:mean]' info:; }
dark() { awk -v m="$(convert "$1" -crop "$2" +repage -colorspace gray -threshold 50% -format '%[fx:mean]' info:)" 'BEGIN { print 1 - m }'; }

# The pause menu's line, white on the shaded stage below the shards' line; the
# shade leaves nothing of the stage that light.
pause_line=300x20+250+423
# The ending's count and the mark under it (under the shards' count), black
# on the white beside the closing picture, with white below them.
count=190x18+600+180
mark=190x18+600+228
below=190x60+605+274
count_shown() { less 0.02 "$(dark "$1" "$count")" && less 0.99 "$(mean "$1" "$below")"; }

echo "== the assist page"
start_game
to_menu 01-menu 1   # the summit save is there: Continue
tap Down
tap Down
tap z    # options
tap Up
tap Up   # the assist row, above もどる
tap z
shoot 02-assist-page
tap Down
tap Right  # no deaths
tap Down
tap Right  # unlimited ability uses
shoot 03-assist-on
tap Escape
poll 3 grep -qx "assist_no_deaths = 1" "$settings" || fail "leaving the page did not keep no deaths"
grep -qx "assist_unlimited_uses = 1" "$settings" || fail "leaving the page did not keep unlimited uses"
grep -qx "assist_speed = 100" "$settings" || fail "the game speed is not full speed"
shoot 04-options
tap Escape

echo "== the pause menu says so"
tap Up
tap Up   # continue
tap z
await_screen 05-difficulty 5 difficulty_on 0 || fail "continue did not ask for the difficulty, EASY first"
tap Down
tap z    # HARD
# The summit once the transition has uncovered it and the picture stands still.
summit_on() { pictures_differ "$shots/05-difficulty.png" "$1" && still "$1"; }
rm -f "$shots/last-look.png"
await_screen 06-summit 20 summit_on || fail "the summit did not come up"
pause 06-pause
lit=$(light "$shots/06-pause.png" "$pause_line")
echo "pause line: $lit of its pixels light"
less 0.02 "$lit" || fail "the pause menu shows no assist line"
tap Escape

echo "== the ending marks the count"
tap Up   # the last talk
# Turns the talks' pages and, once the closing picture is complete, shows the
# count; a shot that shows it ends the presses before one could leave it.
press_towards_count() {
  tap z
  sleep 0.3
  shoot_and_check 07-ending count_shown
}
poll 240 press_towards_count || fail "the ending's count did not come up"
marked=$(dark "$shots/07-ending.png" "$mark")
echo "mark: $marked of its pixels dark"
less 0.02 "$marked" || fail "the ending does not mark the count"

kill -TERM "$game_pid"
wait_exit "$game_pid" || fail "the game did not close"
game_pid=""
[ "$code" = 0 ] || fail "the game ended with $code"
echo "assist: the page, the pause line and the ending's mark"
