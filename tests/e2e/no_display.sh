#!/usr/bin/env bash
# Started where no window can be opened, the game says so in its own words,
# alone on standard error, and ends with code 1; and the command line's own
# refusals end with 2 and the usage.
#
#   no_display.sh GAME BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
game_environment

game=$(realpath "$1")
build=$(realpath "$2")
scratch=$(mktemp -d "$build/e2e-no-display.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
portable_copy

expected="verdelune: no display to open the game's window on (is DISPLAY set?)"

# Runs the game without a display in the environment ENV (as `env` takes it);
# sets `code` and `said`, its standard error.
run_without_display() {
  code=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$@" "$game" 2>errors || code=$?
  said=$(cat errors)
}

for runtime in unset /nonexistent "$scratch/verdelune"; do
  if [ "$runtime" = unset ]; then
    run_without_display -u XDG_RUNTIME_DIR
  else
    run_without_display XDG_RUNTIME_DIR="$runtime"
  fi
  [ "$code" -eq 1 ] || fail "XDG_RUNTIME_DIR $runtime: exit code $code, not 1"
  [ "$said" = "$expected" ] || fail "XDG_RUNTIME_DIR $runtime: standard error said: $said"
done

# The usage goes with every refusal of the command line.
for line in "--version extra" "--bogus" "--window=4" "--help --bogus"; do
  code=0
  # shellcheck disable=SC2086 # the line is split into its arguments
  "$game" $line >/dev/null 2>errors || code=$?
  [ "$code" -eq 2 ] || fail "'$line' ended with $code, not 2"
  grep -q '^verdelune: ' errors || fail "'$line' did not say what was wrong"
  grep -q '^Usage: verdelune' errors || fail "'$line' did not show the usage"
done
for line in "-h" "--version" "--help --window=2 --lang=en"; do
  # shellcheck disable=SC2086
  "$game" $line >/dev/null || fail "'$line' did not end with 0"
done
echo "no display: the game's own line alone and code 1; refused lines: code 2 and the usage"
