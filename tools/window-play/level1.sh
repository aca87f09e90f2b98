#!/usr/bin/env bash
# Plays Level 1 from the boot in a real window, with the mouse, on a virtual display: the window
# build (build/release, `make build-run`), real time, the pointer moved and clicked by xdotool.
# The points are where the headless play script's clicks land at 1280x720 (zeri --log-channels
# script prints them); the waits follow that script with a little slack. Leaves the log and four
# screenshots in build/window-play/. Takes about two and a half minutes.
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/install-deps.sh xvfb xdotool imagemagick
out=build/window-play
rm -rf "$out" && mkdir -p "$out"
export DISPLAY=${ZERI_DISPLAY:-:77}  # ZERI_DISPLAY picks another virtual display
Xvfb "$DISPLAY" -screen 0 1280x720x24 >"$out/xvfb.log" 2>&1 &
xvfb=$!
game=""
trap 'kill $game $xvfb 2>/dev/null || true' EXIT
sleep 1
SDL_AUDIODRIVER=dummy build/release/app/zeri --data-dir "$out/data" >"$out/game.log" 2>&1 &
game=$!
# A game that dies or never loads fails the run instead of waiting for ever.
for ((i = 0; i < 600; i++)); do
  grep -q "Scene load progress: 1" "$out/game.log" && break
  kill -0 "$game" 2>/dev/null || { echo "the game ended before its first scene: see $out/game.log"; exit 1; }
  sleep 0.1
done
grep -q "Scene load progress: 1" "$out/game.log" || { echo "no scene loaded within a minute: see $out/game.log"; exit 1; }
click() { xdotool mousemove "$1" "$2" click 1; }
shot() { import -window root "$out/$1.png"; }
sleep 5.8; click 1088 144          # the sketch
sleep 22;  click 1000 653          # piece 2 ...
sleep 1.5; click 608 132           # ... to its place
sleep 1.5; click 693 660           # piece 3 ...
sleep 1.5; click 610 201
sleep 1.5; click 337 497           # the drawer
sleep 1.5; click 337 440           # piece 1, in it
sleep 1.5; click 517 167
sleep 20.5; shot 1_crow; click 240 276          # the crow: to the crow world
sleep 17.8; shot 2_crow_world; click 200 667    # goo, goo, goo
sleep 0.6; click 787 667
sleep 0.6; click 1093 280
sleep 0.6; click 807 313           # the door
sleep 10.3; click 757 567          # the cat: back to the cat world
sleep 4.2; click 313 324           # the ink, twice (the view has pulled out to the whole room)
sleep 1.1; click 313 324
sleep 1.1; click 390 331           # the teacup
sleep 3.5; shot 3_spills; click 240 276         # the crow, in view: the ending
sleep 22; shot 4_logo
sleep 12
grep -q "Starting to load scene" <(sed -n '/Scene load progress: 1/,$p' "$out/game.log" | tail -n +2) \
  || { echo "Level 1 did not reach its end: see $out/game.log"; exit 1; }
# Reaching the end is not enough: a failed load or any other error on the way fails the run.
# Only the load of a scene the build list plans (not built yet) is the expected end for now.
planned=$(sed -n 's/.*"planned": *\[\(.*\)\].*/\1/p' assets/scenes/build.json | tr -d '" ' | tr ',' '|')
errors=$(grep '^\[error\]' "$out/game.log" || true)
if [ -n "$planned" ]; then
  errors=$(grep -Ev "^\[error\] Scene '($planned)' failed to load: no scene named" <<<"$errors" || true)
fi
if [ -n "$errors" ]; then
  echo "Level 1 reached its end, but the game logged errors ($out/game.log):"
  echo "$errors"
  exit 1
fi
echo "Level 1 played to its end in the window ($out/game.log)"
