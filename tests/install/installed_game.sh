#!/usr/bin/env bash
# Builds the Debian package from this build, installs it with dpkg into a
# private copy of the system and plays the installed game there as a player
# would: a normal user, an empty home, the working folder /, the C locale.
# The title shows, a second copy is refused, the keys are set, a new game is
# saved from the pause menu and the game quits; the player's files are then in
# ~/.local/share/verdelune and load, and nothing was written in / or beside
# the installed game.
#
#   installed_game.sh SOURCE_DIR BUILD_DIR SAVECHECK
#
# The copy of the system is a mount namespace with overlays over /usr and
# /var on a tmpfs: dpkg checks the real dependencies, and every change
# vanishes with the namespace. Needs root; skips (77) with its reason when it
# cannot run. Screenshots are kept in BUILD_DIR/e2e-shots/installed-game.
set -euo pipefail

skip() {
  echo "SKIPPED: $*"
  exit 77
}
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

installed_game=/usr/games/verdelune
installed_data=/usr/share/verdelune/data
shots_name=installed-game

# As root, outside: build the package and enter the namespace.
main() {
  local source build savecheck deb
  source=$(realpath "$1")
  build=$(realpath "$2")
  savecheck=$(realpath "$3")
  [ "$(id -u)" = 0 ] || skip "the install test needs root: it installs the package in a private mount namespace"
  for tool in unshare setpriv dpkg dpkg-deb dpkg-shlibdeps lintian desktop-file-validate appstreamcli \
              xvfb-run xdotool xwininfo import convert; do
    command -v "$tool" >/dev/null || skip "$tool is missing (tools/install-deps test installs it)"
  done
  local prefix
  prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:[A-Z]*=//p' "$build/CMakeCache.txt")
  [ "$prefix" = /usr ] ||
    skip "the build installs in $prefix; configure it with -DCMAKE_INSTALL_PREFIX=/usr (./test does) to package it"
  unshare -m true 2>/dev/null || skip "no mount namespace can be made here"

  # Global, for the trap.
  work=$(mktemp -d -t verdelune-install.XXXXXX)
  trap 'rm -rf "$work"' EXIT
  chmod 755 "$work"

  echo "== package"
  deb=$("$source/tools/package" --build-dir "$build" --out "$work" | tail -n 1)
  echo "$(basename "$deb"): $(stat -c %s "$deb") bytes"
  echo "Depends: $(dpkg-deb -f "$deb" Depends)"

  # What the player's side runs must be readable by nobody, wherever the
  # source and build folders are.
  mkdir -p "$work/scripts"
  cp "$0" "$source/tests/e2e/lib.sh" "$source/tests/e2e/screens.sh" "$savecheck" "$work/scripts/"
  chmod -R a+rX "$work/scripts"

  local code=0
  unshare -m --propagation private bash "$work/scripts/$(basename "$0")" --in-namespace "$deb" "$work" || code=$?
  rm -rf "$build/e2e-shots/$shots_name"
  mkdir -p "$build/e2e-shots"
  if [ -d "$work/e2e-shots/$shots_name" ]; then
    cp -r "$work/e2e-shots/$shots_name" "$build/e2e-shots/"
  fi
  return "$code"
}

# As root, in the namespace: install, check the installed files, play as nobody.
in_namespace() {
  local deb=$1 work=$2 layers
  layers=$work/layers
  mkdir "$layers"
  mount -t tmpfs tmpfs "$layers"
  for dir in /usr /var; do
    mkdir -p "$layers/upper$dir" "$layers/work$dir"
    mount -t overlay overlay -o "lowerdir=$dir,upperdir=$layers/upper$dir,workdir=$layers/work$dir" "$dir"
  done
  dpkg-query -W verdelune >/dev/null 2>&1 && fail "verdelune is already installed on this machine"

  echo "== install"
  dpkg -i "$deb" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log" >&2; fail "dpkg could not install the package"; }
  check_installed_files

  local home before_root before_game
  home=$(mktemp -d "$work/home.XXXXXX")
  chown nobody:nogroup "$home"
  mkdir -p "$work/e2e-shots/$shots_name"
  chown -R nobody:nogroup "$work/e2e-shots"
  before_root=$(list_root)
  before_game=$(list_game)

  echo "== play as nobody in /"
  (cd / && setpriv --reuid=nobody --regid=nogroup --clear-groups \
     env -i PATH=/usr/local/bin:/usr/bin:/bin:/usr/games HOME="$home" LANG=C \
     bash "$work/scripts/$(basename "$0")" --as-player "$work")

  [ "$(list_root)" = "$before_root" ] || fail "the game wrote in its working folder /"
  [ "$(list_game)" = "$before_game" ] || fail "the game wrote beside the installed program or its data"
  echo "installed game: nothing written in / or beside the program"
}

check_installed_files() {
  [ -x "$installed_game" ] || fail "$installed_game is not installed"
  [ -f "$installed_data/img/title.png" ] || fail "the data is not in $installed_data"
  for size in 16 32 48 64 128 256; do
    local icon=/usr/share/icons/hicolor/${size}x$size/apps/verdelune.png
    [ "$(convert "$icon" -format '%wx%h' info: 2>/dev/null)" = "${size}x$size" ] ||
      fail "no ${size}x$size icon at $icon"
  done
  [ -f /usr/share/man/man6/verdelune.6.gz ] || fail "no manual page"
  desktop-file-validate /usr/share/applications/org.verdelune.Verdelune.desktop
  appstreamcli validate --no-net /usr/share/metainfo/org.verdelune.Verdelune.metainfo.xml
  echo "installed: the game, its data, the icons, the desktop entry, the metadata and the manual"
}

# The names in / (the working folder; /tmp in it changes all the time), and
# everything beside the game.
list_root() { find / -mindepth 1 -maxdepth 1 -printf '%p\n' | sort; }
list_game() { find /usr/games /usr/share/verdelune -printf '%p %s %T@\n' | sort; }

# As nobody, in a virtual display, in /.
as_player() {
  local work=$1 scripts
  scripts=$(dirname "$(realpath "$0")")
  source "$scripts/lib.sh"
  source "$scripts/screens.sh"
  in_virtual_display "$0" --as-player "$work"
  game=$installed_game
  data=$installed_data
  use_shots "$work" "$shots_name"
  local saves=$HOME/.local/share/verdelune

  game_pid=""
  trap 'if [ -n "$game_pid" ]; then kill -TERM "$game_pid" 2>/dev/null || true; fi' EXIT
  [ "$PWD" = / ] || fail "the player's side runs in $PWD, not in /"

  start_game
  # The intro shows the whole title after three seconds.
  sleep 3.5
  shoot 01-title
  expect_picture title "$data/img/title.png" 430 80 "$shots/01-title.png"
  expect_picture logo "$data/img/titlelogo.png" 20 20 "$shots/01-title.png"

  second_copy_refused

  echo "== keys: the keyboard pass with the default keys"
  # The intro is over: with no save yet, the menu stands on "new game".
  await_screen 03-menu 5 menu_on 0 || fail "the title menu is not up with the new game selected"
  tap Down
  tap Down
  await_screen 04-key-config-item 5 menu_on 2 || fail "Down did not select the key configuration"
  tap z
  sleep 0.3
  shoot 05-key-config
  expect_picture key-config "$(menu_picture)" 40 200 "$(menu_cell 4)" "$shots/05-key-config.png"
  tap z
  for key in Up Down Left Right z x a s d; do tap "$key"; done
  sleep 0.3
  shoot 06-keys-set
  tap x
  await_screen 07-menu-again 5 menu_on 2 || fail "the key configuration did not return to the menu"

  echo "== new game, save and quit"
  tap Up
  tap Up
  await_screen 08-new-game 5 menu_on 0 || fail "Up did not select the new game"
  tap z
  # A first start offers EASY.
  await_screen 09-difficulty 5 difficulty_on 0 || fail "the difficulty screen did not come up on EASY"
  start_play 11-stage
  pause 12-pause
  save_and_quit 13-save-and-quit

  echo "== the player's files"
  [ -f "$saves/savedata.dat" ] || fail "no savedata.dat in $saves"
  [ -f "$saves/keyconfig.dat" ] || fail "no keyconfig.dat in $saves"
  local saved keys
  saved=$(cd "$saves" && "$scripts/savecheck") || fail "savedata.dat does not load"
  echo "saved: $saved"
  [ "$saved" = "progress=0 stage=0 areaRow=0 areaColumn=2 blessingCount=0" ] ||
    fail "save and quit saved another place"
  keys=$(cd "$saves" && "$scripts/savecheck" --keys) || fail "keyconfig.dat does not load"
  [ "$keys" = keys=default ] || fail "keyconfig.dat holds $keys after setting the default keys"
  echo "installed game: title, second copy refused, keys set, saved and quit; files in $saves"
}

# A second copy with the same home ends promptly, saying why on standard
# error or in its refusal box, and the first goes on.
second_copy_refused() {
  local second box="" said=$shots/second-copy.err
  "$game" 2>"$said" &
  second=$!
  poll 10 second_copy_answered "$second" || fail "the second copy neither ended nor showed its refusal"
  if box=$(find_window Verdelune); then
    import -window root "$shots/02-second-copy.png"
    xdotool windowfocus "$box" key Return
  fi
  wait_exit "$second" || fail "the second copy did not end"
  if [ -z "$box" ] && [ ! -s "$said" ]; then
    fail "the second copy ended without a word"
  fi
  ! gone "$game_pid" || fail "the first copy ended when the second was refused"
  echo "second copy refused: exit $code, ${box:+a box, }$(head -c 200 "$said")"
}
second_copy_answered() { gone "$1" || find_window Verdelune >/dev/null; }

case "${1:-}" in
  --in-namespace) shift; in_namespace "$@" ;;
  --as-player) shift; as_player "$@" ;;
  *) main "$@" ;;
esac
