#!/usr/bin/env bash
# Plays levels in a real window with the real pointer on virtual displays (the window build,
# build/release, `make build-run`): each tools/window-play/plays/NAME.play is played headless
# first, then in the window with each click, drag and key timed by the game's log
# (windowplay.py), and the window's game lines must match the headless run's. With no NAME,
# every level and the outro; `whole_game` plays the whole game from the first boot in one window.
# Plays share the displays of ZERI_DISPLAYS (":91 :92 :93 :94" unless set), one play a display
# at a time. Each leaves its logs, timeline and screenshots in build/window-play/NAME/.
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/install-deps.sh xvfb xdotool imagemagick python3
zeri=${ZERI:-build/release/app/zeri}
[ -x "$zeri" ] || { echo "no window build at $zeri: make build-run first"; exit 1; }
read -r -a displays <<<"${ZERI_DISPLAYS:-:91 :92 :93 :94}"
plays=("$@")
[ ${#plays[@]} -gt 0 ] || plays=(level1 level2 level3 level4 level5 level7 level8 outro)
for p in "${plays[@]}"; do
  [ -f "tools/window-play/plays/$p.play" ] || { echo "no play tools/window-play/plays/$p.play"; exit 1; }
done
mkdir -p build/window-play
# One queue a display, each played in turn; the longest plays first so that the queues even out.
queue() {
  local display=$1; shift
  local status=0
  for p in "$@"; do
    python3 tools/window-play/windowplay.py "tools/window-play/plays/$p.play" --display "$display" \
      --zeri "$zeri" --out "build/window-play/$p" || status=1
  done
  return $status
}
declare -a queues
i=0
for p in "${plays[@]}"; do
  queues[i % ${#displays[@]}]+=" $p"
  i=$((i + 1))
done
pids=()
for ((d = 0; d < ${#displays[@]} && d < ${#plays[@]}; d++)); do
  # shellcheck disable=SC2086
  queue "${displays[d]}" ${queues[d]} &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
[ $status -eq 0 ] && echo "window play: ${plays[*]} played in the window, their logs matching the headless runs" \
  || echo "window play: a play failed (its line above names the difference)"
exit $status
