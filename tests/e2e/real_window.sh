#!/usr/bin/env bash
# Runs the real game in a virtual X display: the title shows, a second copy in
# the same folder is refused, and the game closes cleanly with exit code 0.
#
#   real_window.sh GAME BUILD_DIR
#
# Screenshots are kept in BUILD_DIR/e2e-shots.
set -euo pipefail

game=$1
build=$2
shots=$build/e2e-shots

if [ -z "${VERDELUNE_E2E_DISPLAY:-}" ]; then
  export VERDELUNE_E2E_DISPLAY=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

export SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy
# In a sanitizer build: D-Bus and the X libraries that SDL loads and unloads
# keep allocations until exit, out of reach of suppressions. Memory errors
# still abort the game; the game's own leaks are the unit tests' business.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
mkdir -p "$shots"
rm -f "$shots"/*.png

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Waits up to 15 s for a top-level window with exactly this name; prints its
# id. xwininfo, because xdotool does not list the windows of message boxes.
wait_window() {
  local id
  for _ in $(seq 150); do
    id=$(xwininfo -root -tree 2>/dev/null | awk -v name=" \"$1\": " 'index($0, name) { print $1; exit }')
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# Waits up to 15 s for a child to end and sets `code` to its exit code.
wait_exit() {
  for _ in $(seq 150); do
    if ! kill -0 "$1" 2>/dev/null; then
      code=0
      wait "$1" || code=$?
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# Mean brightness, 0 to 1, of a region of a picture.
mean() {
  convert "$1" -background white -flatten -crop "$2" +repage -format '%[fx:mean]' info:
}

# Fails unless the screenshot shows the picture (on the white background)
# with its top-left corner at x, y.
expect_picture() {
  local shot=$1 picture=$2 x=$3 y=$4 name size error
  name=$(basename "$picture" .png)
  size=$(convert "$picture" -format '%wx%h' info:)
  convert "$shot" -crop "$size+$x+$y" +repage "$shots/$name-shown.png"
  convert "$picture" -background white -flatten "$shots/$name-expected.png"
  error=$(compare -metric RMSE "$shots/$name-shown.png" "$shots/$name-expected.png" null: 2>&1 |
          sed -n 's/.*(\(.*\)).*/\1/p') || true
  echo "$name at $x,$y: normalised RMSE ${error:-unknown}"
  awk -v e="${error:-1}" 'BEGIN { exit !(e < 0.02) }' || fail "$name is not shown at $x,$y"
}

# The game plays in the build folder beside its data; until the art exists,
# in a scratch copy with stand-in pictures.
first=""
scratch=""
cleanup() {
  if [ -n "$first" ]; then kill -TERM "$first" 2>/dev/null || true; fi
  if [ -n "$scratch" ]; then rm -rf "$scratch"; fi
}
trap cleanup EXIT

folder=$build
if [ ! -f "$build/data/img/title.png" ]; then
  scratch=$(mktemp -d "$build/e2e-scratch.XXXXXX")
  folder=$scratch
  mkdir -p "$folder/data"
  [ -d "$build/data" ] && cp -r "$build/data/." "$folder/data/"
  mkdir -p "$folder/data/img"
  convert -size 340x440 xc:'#2f6b3a' -fill '#d9b44a' -draw 'circle 170,170 170,60' "$folder/data/img/title.png"
  convert -size 380x160 xc:'#20305a' "$folder/data/img/titlelogo.png"
fi
cd "$folder"

"$game" &
first=$!
window=$(wait_window 'Verdelune  Ver 2.0') || fail "the game window did not appear"
# The intro fades the title in over its first second and the logo over the
# next; after three seconds the menu stands complete.
sleep 3.5
import -window "$window" "$shots/title-screen.png"

size=$(convert "$shots/title-screen.png" -format '%wx%h' info:)
[ "$size" = 800x600 ] || fail "window is $size, not 800x600"
expect_picture "$shots/title-screen.png" data/img/title.png 430 80
expect_picture "$shots/title-screen.png" data/img/titlelogo.png 20 20
background=$(mean "$shots/title-screen.png" "200x100+100+450")
echo "background: $background"
awk -v a="$background" 'BEGIN { exit !(a > 0.98) }' || fail "the background is not white"

"$game" &
second=$!
box=$(wait_window Verdelune) || fail "the second copy showed no message"
sleep 0.5
import -window root "$shots/refused.png"
xdotool windowfocus "$box" key Return
wait_exit "$second" || fail "the second copy did not end after its message"
[ "$code" = 0 ] || fail "the second copy ended with $code"
kill -0 "$first" 2>/dev/null || fail "the first copy ended when the second was refused"

kill -TERM "$first"
wait_exit "$first" || fail "the game did not close"
first=""
[ "$code" = 0 ] || fail "the game ended with $code"
echo "real window: title shown, second copy refused, clean close"
