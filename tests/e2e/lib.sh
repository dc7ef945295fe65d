# Shared by the real-window scripts: a virtual display, the game's
# environment, waiting for windows and processes, keys and picture checks.
# Source it, call in_virtual_display "$0" "$@" first, then use_shots NAME.

# Runs the calling script again inside its own Xvfb display, of
# VERDELUNE_E2E_SCREEN (WxHxDEPTH) or 1024 x 768.
in_virtual_display() {
  if [ -z "${VERDELUNE_E2E_DISPLAY:-}" ]; then
    export VERDELUNE_E2E_DISPLAY=1
    exec xvfb-run -a -s "-screen 0 ${VERDELUNE_E2E_SCREEN:-1024x768x24}" bash "$@"
  fi
  # xvfb-run may go on before its server answers, on a busy machine often
  # enough that a first client could not open the display.
  poll 10 display_answers || fail "the virtual display $DISPLAY does not answer"
  game_environment
}

display_answers() {
  xdpyinfo >/dev/null 2>&1
}

# What every run of the game under test shares: the renderer the player's
# machine without a GPU gets, no sound card, and a Japanese locale name, which
# chooses the game's Japanese; the machine need not have that locale, so the
# C library stays in C (where a system message box shows Japanese as
# mojibake). english_window.sh runs the game in English.
game_environment() {
  export SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy LANG=C
  # Bash itself warns that it cannot switch to a locale the machine lacks.
  { export LC_ALL=ja_JP.UTF-8; } 2>/dev/null
  # In a sanitizer build: D-Bus and the X libraries that SDL loads and unloads
  # keep allocations until exit, out of reach of suppressions. Memory errors
  # still abort the game; the game's own leaks are the unit tests' business.
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
}

# Screenshots of one script go to BUILD/e2e-shots/NAME, emptied first, so
# scripts running side by side keep their pictures apart.
use_shots() {
  shots=$1/e2e-shots/$2
  mkdir -p "$shots"
  rm -f "$shots"/*.png
}

fail() {
  echo "FAIL: $* (screenshots in ${shots:-no folder yet})" >&2
  exit 1
}

# Runs a command every 0.1 s until it succeeds or SECONDS have passed.
poll() {
  local deadline=$((${EPOCHREALTIME/./} + $1 * 1000000))
  shift
  until "$@"; do
    [ "${EPOCHREALTIME/./}" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# Prints the id of the top-level window with exactly this name, if any.
# xwininfo, because xdotool does not list the windows of message boxes. awk
# reads the whole tree: leaving early would break xwininfo's pipe, and a window
# manager's frames make the tree long enough for that to fail the pipeline.
find_window() {
  xwininfo -root -tree 2>/dev/null | awk -v name=" \"$1\": " '!found && index($0, name) { print $1; found = 1 }
                                                               END { exit !found }'
}

# Makes the current folder a portable copy of the game: the executable beside
# a link to the built data/, so the game keeps its save, key configuration and
# lock here. Sets `game` to the copy.
portable_copy() {
  cp "$game" ./verdelune
  ln -s "$build/data" data
  game=$PWD/verdelune
}

# Works in a fresh scratch folder of the build named after NAME, holding a
# portable copy of the game; the folder goes, and a game left running is
# stopped, when the script ends.
enter_scratch_copy() {
  game_pid=""
  scratch=$(mktemp -d "$build/e2e-$1.XXXXXX")
  trap 'if [ -n "$game_pid" ]; then kill -TERM "$game_pid" 2>/dev/null || true; fi; rm -rf "$scratch"' EXIT
  cd "$scratch"
  portable_copy
}

# Waits up to 30 s for a window with exactly this name; prints its id.
wait_window() {
  poll 30 find_window "$1" >/dev/null || return 1
  find_window "$1"
}

# The window's caption: the Japanese game's own; english_window.sh sets the
# English one.
caption='Verdelune  Ver 2.0'

# True once the game's window is up or the game PID has ended.
window_or_end() {
  find_window "$caption" >/dev/null || gone "$1"
}

no_window() {
  ! find_window "$1" >/dev/null
}

# Waits up to SECONDS (default 15) for a child to end and sets `code` to its
# exit code.
wait_exit() {
  poll "${2:-15}" gone "$1" || return 1
  code=0
  wait "$1" || code=$?
}
gone() {
  ! kill -0 "$1" 2>/dev/null
}

# Starts the game in the current folder; sets `game_pid` and `window`.
start_game() {
  launch_game "$game"
}

# Runs COMMAND (the game, however it is started) in the background and waits
# for its window; sets `game_pid` and `window`. A sanitizer build on a busy
# machine has once in a while failed to reach the X server (the game then
# ends with code 1 and says so): such a start is made once more.
launch_game() {
  local try
  for try in 1 2; do
    "$@" &
    game_pid=$!
    if poll 30 window_or_end "$game_pid" && window=$(find_window "$caption"); then
      return 0
    fi
    echo "the game window did not appear (start $try)"
    kill -KILL "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
  done
  fail "the game window did not appear"
}

# Keys go to the focused window, as a player's would; a message box may have
# taken the focus, so every key takes it back first.
#
# A tap: the game latches a press shorter than a frame, and the pause after it
# keeps two taps of one key from falling into the same frame.
tap() {
  xdotool windowfocus "$window" key "$1"
  sleep 0.15
}

# Holds a key down for SECONDS.
hold() {
  press "$1"
  sleep "$2"
  release "$1"
}
press() {
  xdotool windowfocus "$window" keydown "$1"
}
release() {
  xdotool keyup "$1"
  sleep 0.1
}

# Takes the game window's picture as STEP.png in the shots folder. import
# reads no picture from a window that is not viewable at that moment (not
# mapped yet, or unmapped and mapped again while its display changes; a busy
# machine widens those moments) and says "Resource temporarily unavailable",
# an errno left over from Xlib. So the shot waits up to 5 s for the window to
# be viewable, and a grab that still fails is tried again.
shoot() {
  grab_window "$window" "$shots/$1.png"
}

# grab_window WINDOW FILE
grab_window() {
  local try
  for try in 1 2 3; do
    poll 5 viewable "$1" || true
    import -window "$1" "$2" 2>"$2.error" && { rm -f "$2.error"; return 0; }
    echo "grab $try of $(basename "$2") failed: $(cat "$2.error")" >&2
  done
  return 1
}

viewable() {
  xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

# Shoots STEP every 0.1 s until CHECK, given the picture, passes or SECONDS
# have passed.
await_screen() {
  local step=$1 seconds=$2
  shift 2
  poll "$seconds" shoot_and_check "$step" "$@"
}

shoot_and_check() {
  local step=$1
  shift
  shoot "$step" && "$@" "$shots/$step.png"
}

# Mean brightness, 0 to 1, of a region of a picture.
mean() {
  convert "$1" -background white -flatten -crop "$2" +repage -format '%[fx:mean]' info:
}

# True when a < b, both decimals.
less() {
  awk -v a="$1" -v b="$2" 'BEGIN { exit !(a < b) }'
}

# shows_picture LABEL PICTURE X Y [CELL] SHOT
# True when the screenshot shows PICTURE (on the white background) with its
# top-left corner at X, Y; CELL (WxH+X+Y) takes one cell of a strip. Keeps
# LABEL-expected.png and LABEL-shown.png, and the normalised RMSE between them
# in `error`. Polling runs this often, so it costs one convert once the
# expected picture is made.
declare -A expected_size
shows_picture() {
  local label=$1 picture=$2 x=$3 y=$4 shot=${!#} expected=$shots/$1-expected.png
  if [ -z "${expected_size[$label]:-}" ]; then
    local cut=()
    [ $# = 6 ] && cut=(-crop "$5" +repage)
    convert "$picture" "${cut[@]}" -background white -flatten "$expected"
    expected_size[$label]=$(convert "$expected" -format '%wx%h' info:)
  fi
  error=$(convert "$shot" -crop "${expected_size[$label]}+$x+$y" +repage -write "$shots/$label-shown.png" \
          "$expected" -metric RMSE -compare -format '%[distortion]' info: 2>/dev/null) || error=1
  less "$error" 0.02
}

# Fails unless the screenshot shows the picture (arguments as above).
expect_picture() {
  local shown=yes
  shows_picture "$@" || shown=""
  echo "$1: normalised RMSE $error"
  [ -n "$shown" ] || fail "$1 is not shown"
}

expected=$(realpath "$(dirname "${BASH_SOURCE[0]}")/expected")

# like_expected NAME SHOT: true when the screenshot looks like the committed
# picture expected/NAME.png, of the same size, within a tolerance for the
# font's rendering. Sets `error` to the normalised RMSE.
like_expected() {
  error=$(compare -metric RMSE "$expected/$1.png" "$2" null: 2>&1 >/dev/null |
          sed 's/.*(\(.*\))/\1/') || true
  [[ "$error" =~ ^[0-9.e-]+$ ]] || error=1
  less "$error" 0.03
}

# Fails unless the screenshot looks like expected/NAME.png. With
# VERDELUNE_E2E_MAKE_EXPECTED=1 it makes expected/NAME.png from the screenshot
# instead (look at each before committing it).
expect_like_expected() {
  if [ -n "${VERDELUNE_E2E_MAKE_EXPECTED:-}" ]; then
    cp "$2" "$expected/$1.png"
    echo "$1: made expected/$1.png from $2"
    return 0
  fi
  local shown=yes
  like_expected "$1" "$2" || shown=""
  echo "$1: normalised RMSE $error"
  [ -n "$shown" ] || fail "$2 does not look like expected/$1.png"
}

# The game's message box stands in the middle of the 800 x 600 picture; its
# caption strip (dark blue) crosses the middle column, which no screen of the
# game paints that colour.
strip_rows() {
  convert "$1" -crop 1x600+400+0 +repage txt:- | grep -ci '#28306A' || true
}
box_on() { [ "$(strip_rows "$1")" -gt 10 ]; }
no_box() { [ "$(strip_rows "$1")" = 0 ]; }

# A second copy started in the same folder shows its refusal in a small window
# of its own, in Japanese, and on standard error; it ends with 0 once the
# refusal is answered, and the running copy goes on.
refusal_shown() {
  grab_window "$1" "$2" 2>/dev/null && like_expected second-copy-refused "$2"
}
expect_second_copy_refused() {
  local second box
  "$game" 2>"$shots/$1.stderr" &
  second=$!
  box=$(wait_window Verdelune) || fail "the second copy showed no message"
  # A window is mapped before it is painted; a slow machine takes a while.
  poll 10 refusal_shown "$box" "$shots/$1.png" || true
  expect_like_expected second-copy-refused "$shots/$1.png"
  grep -qx "二重起動はできません" "$shots/$1.stderr" || fail "the refusal is not on standard error"
  xdotool windowfocus "$box" key Return
  wait_exit "$second" || fail "the second copy did not end after its message"
  [ "$code" = 0 ] || fail "the second copy ended with $code"
  ! gone "$game_pid" || fail "the first copy ended when the second was refused"
}
