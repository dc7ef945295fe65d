#!/usr/bin/env bash
# Runs the real game in a virtual X display as a player would run a copy he
# unpacked: as a normal user with an empty home, in the C locale, started from
# the root folder.
# - From a read-only portable folder the title shows, and a key configuration
#   is written to $HOME/.local/share/verdelune, made private (0700); nothing
#   appears beside the game or in the working folder.
# - A verdelune.lock left in a writable portable folder by another user (what
#   older versions left behind) refuses no start and stays as it was.
# - A keyconfig.dat that another user linked to a file of the player's, in a
#   portable folder open to all, is replaced by the game's own file, private
#   to the player; the player's file stays as it was (as root only: another
#   user plants the link).
#
#   save_folder.sh GAME BUILD_DIR
#
# Screenshots are kept in BUILD_DIR/e2e-shots/save-folder.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
in_virtual_display "$0" "$@"
# The player's C locale makes the game speak English, and name its window so.
caption='Verdelune 2.0.0'

built_game=$(realpath "$1")
build=$(realpath "$2")
use_shots "$build" save-folder

game_pid=""
scratch=$(mktemp -d "$build/e2e-saves.XXXXXX")
cleanup() {
  if [ -n "$game_pid" ]; then kill -TERM "$game_pid" 2>/dev/null || true; fi
  chmod -R u+w "$scratch"
  rm -rf "$scratch"
}
trap cleanup EXIT
chmod 755 "$scratch"

# The player is "nobody" when the tests run as root (root writes anywhere),
# else the user running them. He gets an empty home and the display's key.
home=$scratch/home
mkdir "$home"
as_player=()
if [ "$(id -u)" = 0 ]; then
  chown nobody:nogroup "$home"
  as_player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
cp "$XAUTHORITY" "$home/.Xauthority"
chown --reference="$home" "$home/.Xauthority"

# A portable copy in FOLDER: the executable with data/ beside it.
portable_copy() {
  mkdir "$1"
  cp "$built_game" "$1/verdelune"
  cp -r "$build/data" "$1/data"
}

# Starts the game in FOLDER as the player from the root folder, with nothing
# of this environment but the display; sets `game_pid` and `window`.
start_as_player() {
  launch_game run_as_player "$1"
}
run_as_player() {
  cd / && exec "${as_player[@]}" env -i PATH=/usr/bin:/bin HOME="$home" LC_ALL=C \
    DISPLAY="$DISPLAY" XAUTHORITY="$home/.Xauthority" SDL_RENDER_DRIVER=software \
    SDL_AUDIODRIVER=dummy ASAN_OPTIONS="${ASAN_OPTIONS:-}" "$1/verdelune"
}

close_game() {
  kill -TERM "$game_pid"
  wait_exit "$game_pid" || fail "the game did not close"
  game_pid=""
  [ "$code" = 0 ] || fail "the game ended with $code"
}

saves=$home/.local/share/verdelune
stray_in_root() {
  ls -d /keyconfig.dat /savedata.dat /finds.dat /verdelune.lock /*.tmp 2>/dev/null
}

echo "== read-only portable folder"
read_only=$scratch/read-only
portable_copy "$read_only"
chmod -R a-w "$read_only"
before=$(ls -lAR "$read_only")
start_as_player "$read_only"
# The intro stands complete after three seconds, as in real_window.sh.
sleep 3.5
shoot 01-title
expect_picture title "$build/data/img/title.png" 430 80 "$shots/01-title.png"

# The menu stands with "new game" selected: down to the key configuration, the
# keyboard pass, nine distinct keys, written when the last one is let go.
tap Down
tap Down
tap z
tap z
for key in Up Down Left Right z x a s d; do tap "$key"; done
poll 5 test -f "$saves/keyconfig.dat" || keyconfig_missing=yes
shoot 02-key-configuration
[ -z "${keyconfig_missing:-}" ] || fail "no keyconfig.dat in $saves"
[ "$(stat -c %s "$saves/keyconfig.dat")" = 60 ] ||
  fail "keyconfig.dat is $(stat -c %s "$saves/keyconfig.dat") bytes"
[ "$(stat -c %a "$saves")" = 700 ] || fail "the save folder has mode $(stat -c %a "$saves")"
[ "$(ls -lAR "$read_only")" = "$before" ] || fail "the read-only folder changed"
[ -z "$(stray_in_root)" ] || fail "the game wrote in the working folder: $(stray_in_root)"
close_game

echo "== lock file of another user in a writable portable folder"
writable=$scratch/writable
portable_copy "$writable"
echo stale >"$writable/verdelune.lock"
chmod 600 "$writable/verdelune.lock"
if [ "$(id -u)" = 0 ]; then
  chown -R nobody:nogroup "$writable"
  chown root:root "$writable/verdelune.lock"
else
  chmod 000 "$writable/verdelune.lock"
fi
lock_before=$(stat -c '%U %a %s %Y' "$writable/verdelune.lock")
start_as_player "$writable"
sleep 1
! gone "$game_pid" || fail "the game ended beside a stale lock file"
shoot 03-started-beside-a-stale-lock
[ "$(stat -c '%U %a %s %Y' "$writable/verdelune.lock")" = "$lock_before" ] ||
  fail "the stale lock file was changed"
close_game

echo "== a link planted by another user in a portable folder open to all"
if [ "$(id -u)" = 0 ]; then
  open=$scratch/open
  portable_copy "$open"
  chmod 777 "$open"
  echo "the player's own" >"$home/.profile"
  chown nobody:nogroup "$home/.profile"
  profile_before=$(stat -c '%U %a %s %Y' "$home/.profile")
  ln -s "$home/.profile" "$open/keyconfig.dat"
  start_as_player "$open"
  # The link reads as a damaged key configuration: the game says so and
  # writes the defaults.
  await_screen 04-planted-link-read 10 box_on || fail "no box for the damaged key configuration"
  tap Return
  poll 5 test -f "$open/keyconfig.dat" -a ! -L "$open/keyconfig.dat" || link_stayed=yes
  shoot 05-defaults-written
  [ -z "${link_stayed:-}" ] || fail "keyconfig.dat is still the planted link"
  [ "$(stat -c '%U %a %s' "$open/keyconfig.dat")" = "nobody 600 60" ] ||
    fail "keyconfig.dat is $(stat -c '%U %a %s' "$open/keyconfig.dat")"
  [ "$(stat -c '%U %a %s %Y' "$home/.profile")" = "$profile_before" ] ||
    fail "the player's file the link named was changed"
  close_game
else
  echo "skipped: only root plants a link as another user"
fi
echo "save folder: read-only copy saves in the user's folder, stale lock file refuses nothing," \
  "a planted link is replaced"
