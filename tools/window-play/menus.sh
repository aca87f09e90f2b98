#!/usr/bin/env bash
# Checks the settings panel in a real window on a virtual display (the window build, build/release,
# `make build-run`), with the mouse: the window-mode list switches the window to a full-screen
# window and back to windowed, the resolution list resizes it (centred), and the maximized and
# exclusive full-screen modes apply too. Each step is checked by the
# window's size as the X server reports it and by the log and the settings file, and leaves a
# screenshot in build/window-play/menus/. A window manager (openbox) stands on the display, as on a
# desktop. Display :85 unless ZERI_DISPLAY says otherwise. Takes about half a minute.
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/install-deps.sh xvfb xdotool imagemagick openbox x11-utils
out=build/window-play/menus
rm -rf "$out" && mkdir -p "$out/data"
export DISPLAY=${ZERI_DISPLAY:-:85}
Xvfb "$DISPLAY" -screen 0 1920x1080x24 >"$out/xvfb.log" 2>&1 &
xvfb=$!
wm="" game=""
trap 'kill $game $wm $xvfb 2>/dev/null || true' EXIT
sleep 1
openbox >"$out/openbox.log" 2>&1 &
wm=$!
sleep 1
# A returning player in a 1280x720 window.
printf '%s' '{"lastSolvedLevelName": "Level1", "musicEnabled": true, "sfxEnabled": true, "musicVolumeLevel": 0.5, "sfxVolumeLevel": 0.5, "resolution": {"width": 1280, "height": 720, "refreshRate": 60, "fullScreenMode": 3}}' \
  >"$out/data/zeri-settings.json"
SDL_AUDIODRIVER=dummy build/release/app/zeri --data-dir "$out/data" >"$out/game.log" 2>&1 &
game=$!
# A game that dies or never reaches the menu fails the run instead of waiting for ever.
for ((i = 0; i < 300; i++)); do
  grep -q "Starting to load scene MainMenu" "$out/game.log" && break
  kill -0 "$game" 2>/dev/null || { echo "menus window check: the game ended before the menu (see $out/game.log)"; exit 1; }
  sleep 0.2
done
grep -q "Starting to load scene MainMenu" "$out/game.log" || { echo "menus window check: no menu within a minute"; exit 1; }
sleep 4
win=$(xdotool search --sync --onlyvisible --name '^Zeri$' | head -n1)
size() { xwininfo -id "$win" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }
shot() { import -window root "$out/$1.png"; }
fail() { echo "menus window check: $1 (see $out/game.log)"; exit 1; }
# A point of the menu's 1920x1080 layout (canvas units from the centre, y up) in window pixels.
at() {
  local w h
  read -r w h < <(xwininfo -id "$win" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
  python3 -c "import math,sys; w,h,x,y=map(float,sys.argv[1:]); s=math.sqrt(w/1920*h/1080); print(round(w/2+x*s), round(h/2-y*s))" "$w" "$h" "$1" "$2"
}
click() { local p; p=$(at "$1" "$2"); xdotool mousemove --window "$win" ${p% *} ${p#* } click 1; }
# The drop-down's rows lie under it: row k centred itemHeight (44) * (k + 0.5) + 4 below its bottom edge.
row() { echo "$(( $1 - 32 - 4 - 44 * $2 - 22 ))"; }

[ "$(size)" = 1280x720 ] || fail "the window starts at $(size), not 1280x720"
shot 1_windowed
click 560 24                                   # Settings
sleep 1.5
click 170 -110                                 # the window-mode list ...
sleep 0.5
click 170 "$(row -110 1)"                      # ... Fullscreen Window
sleep 1.5
grep -q "Value changed. Selected index: 1 mode:FullScreenWindow" "$out/game.log" || fail "no full-screen window chosen"
[ "$(size)" = 1920x1080 ] || fail "the full-screen window is $(size), not the display's 1920x1080"
shot 2_fullscreen_window
click 170 -110
sleep 0.5
click 170 "$(row -110 3)"                      # Windowed
sleep 1.5
grep -q "Value changed. Selected index: 3 mode:Windowed" "$out/game.log" || fail "no window chosen"
[ "$(size)" = 1280x720 ] || fail "back in a window of $(size), not 1280x720"
shot 3_windowed_again
click 170 -10                                  # the resolution list ...
sleep 0.5
shot 4_resolution_list
click 170 "$(row -10 1)"                       # ... its second mode
sleep 1.5
line=$(grep -o "Value changed. Selected index: 1 res:[0-9]*x[0-9]*" "$out/game.log" | tail -n1) || fail "no resolution chosen"
want=${line##*res:}
[ "$(size)" = "$want" ] || fail "the window is $(size) after choosing $want"
# Centred on the screen (a window grown from its old corner would run off the screen's edge);
# the window manager's title bar may push it down a little.
read -r x y < <(xwininfo -id "$win" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4} END {print x, y}')
cx=$(( (1920 - ${want%x*}) / 2 )); cy=$(( (1080 - ${want#*x}) / 2 ))
[ $((x - cx)) -ge -2 ] && [ $((x - cx)) -le 2 ] && [ $((y - cy)) -ge -2 ] && [ $((y - cy)) -le 30 ] \
  || fail "the ${want} window stands at ${x},${y}, not centred at ${cx},${cy}"
grep -q "\"width\": ${want%x*}" "$out/data/zeri-settings.json" || fail "the settings file does not hold the width ${want%x*}"
grep -q '"fullScreenMode": 3' "$out/data/zeri-settings.json" || fail "the settings file lost the window mode"
shot 5_resized
# The two other modes: a maximized window (the screen less the title bar) and exclusive full
# screen (the virtual display has one mode, its own), then a window of the chosen size again.
click 170 -110; sleep 0.5; click 170 "$(row -110 2)"; sleep 2
read -r mw mh < <(size | tr x ' ')
[ "$mw" -eq 1920 ] && [ "$mh" -ge 1000 ] && [ "$mh" -le 1080 ] || fail "the maximized window is $(size)"
shot 6_maximized
click 170 -110; sleep 0.5; click 170 "$(row -110 0)"; sleep 2
[ "$(size)" = 1920x1080 ] || fail "exclusive full screen is $(size)"
shot 7_exclusive
click 170 -110; sleep 0.5; click 170 "$(row -110 3)"; sleep 2
[ "$(size)" = "$want" ] || fail "windowed again at $(size), not $want"
for m in "2 mode:MaximizedWindow" "0 mode:ExclusiveFullScreen"; do
  grep -q "Value changed. Selected index: $m" "$out/game.log" || fail "no '$m' in the log"
done
grep -q '"fullScreenMode": 3' "$out/data/zeri-settings.json" || fail "the settings file does not end windowed"
! grep -q '\[error\]' "$out/game.log" || fail "an error line in the log"
echo "menus window check: full-screen window 1920x1080 and back to 1280x720, resized to $want, maximized $mw x $mh, exclusive 1920x1080, windowed $want again ($out/)"
