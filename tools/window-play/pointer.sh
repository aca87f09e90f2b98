#!/usr/bin/env bash
# Shows the game's own pointer image in a real window: plays from the boot into Level 1 on a
# virtual display (the window build, build/release, `make build-run`), moves the mouse over the
# room once the intro has given the pointer back, and takes screenshots with the pointer drawn in
# (ffmpeg's X11 grab draws the cursor; ImageMagick's does not): over the sketch, the room, a piece,
# bare wall and with the piece in hand. Leaves the log and the pictures in
# build/window-play-pointer/. The display is :78 unless ZERI_DISPLAY names another.
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/install-deps.sh xvfb xdotool ffmpeg
out=build/window-play-pointer
rm -rf "$out" && mkdir -p "$out"
export DISPLAY="${ZERI_DISPLAY:-:78}"
Xvfb "$DISPLAY" -screen 0 1280x720x24 >"$out/xvfb.log" 2>&1 &
xvfb=$!
game=""
trap 'kill $game $xvfb 2>/dev/null || true' EXIT
sleep 1
SDL_AUDIODRIVER=dummy build/release/app/zeri --data-dir "$out/data" >"$out/game.log" 2>&1 &
game=$!
until grep -q "Scene load progress: 1" "$out/game.log"; do sleep 0.1; done
shot() { ffmpeg -loglevel error -y -f x11grab -draw_mouse 1 -video_size 1280x720 -i "$DISPLAY" -frames:v 1 "$out/$1.png"; }
sleep 7
xdotool mousemove 640 300
sleep 0.5; shot 1_pointer_over_the_sketch
xdotool mousemove 1088 144 click 1   # the sketch dissolves
sleep 24                             # the intro's camera move gives the pointer back
xdotool mousemove 520 560
sleep 0.5; shot 2_pointer_in_the_room
# The pointer says what a click would do: golden over a piece, the scene's own over bare wall, a
# scrap of paper while the piece is in hand (the points are the headless pointer script's).
xdotool mousemove 1000 653
sleep 0.5; shot 3_pointer_over_a_piece
xdotool mousemove 640 36
sleep 0.5; shot 4_pointer_over_the_wall
xdotool mousemove 1000 653 click 1
sleep 1.5; xdotool mousemove 640 36
sleep 0.5; shot 5_pointer_carrying_the_piece
grep -q "No pointer image" "$out/game.log" && { echo "the pointer image was not found: see $out/game.log"; exit 1; }
echo "screenshots in $out"
