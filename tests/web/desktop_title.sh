#!/usr/bin/env bash
# Takes the desktop game's title as its intro shows it, in a virtual display,
# for the browser's title to be compared with: BUILD_DIR/e2e-shots/web-desktop-title/title.png.
#
#   desktop_title.sh GAME BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/../e2e/screens.sh"
in_virtual_display "$0" "$@"

game=$(realpath "$1")
build=$(realpath "$2")
use_shots "$build" web-desktop-title
enter_scratch_copy web-title
data=data

start_game
await_screen title 15 title_on || fail "the desktop's title did not come up"
# The browser's shot is taken once its intro has stood still as long.
sleep 2
shoot title
