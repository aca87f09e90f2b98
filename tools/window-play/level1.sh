#!/usr/bin/env bash
# Plays Level 1 from the first boot in a real window with the mouse, on a virtual display (the
# window build, build/release, `make build-run`): plays/level1.play through play.sh, which times
# each click by the game's log and fails on a line the window logs differently from the headless
# run, an error included. The display is :77 unless ZERI_DISPLAY names another. Leaves the logs
# and screenshots in build/window-play/level1/. Takes about two and a half minutes.
set -euo pipefail
cd "$(dirname "$0")/../.."
ZERI_DISPLAYS=${ZERI_DISPLAY:-:77} exec tools/window-play/play.sh level1
