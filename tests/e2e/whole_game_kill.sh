#!/usr/bin/env bash
# The game killed (SIGKILL) at random moments of a new player's whole play, RUNS times, and
# started again each time: the settings file is never half-written. After each kill the file is
# absent (killed before the first save) or the next start reads it with no complaint, keeps no
# ".bad" copy, and names "" or a level the killed run saved its end in.
# usage: whole_game_kill.sh ZERI PLAY WORKDIR [RUNS] [SEED]  (ctest e2e.whole_game_kill)
set -uo pipefail
zeri=$1 play=$2 work=$3 runs=${4:-8} seed=${5:-$$}
RANDOM=$seed
echo "kill test: $runs runs, seed $seed (pass it as the fifth argument to replay the kill moments)"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
rm -rf "$work" && mkdir -p "$work"
check=$work/restart.play
cat >"$check" <<'PLAY'
# args: --scene Boot
wait-log "Splash screen animation is complete!" 10
wait-log "Starting to load scene" 5
expect-no-warnings
PLAY

# One whole play first, to know how long a run lasts on this machine (under the sanitizers).
start=$(date +%s%N)
"$zeri" --headless --no-render --data-dir "$work/full" --script "$play" >"$work/full.log" 2>&1 \
  || { echo "the play itself fails: see $work/full.log"; exit 1; }
total_ms=$(( ($(date +%s%N) - start) / 1000000 ))
echo "a whole play takes ${total_ms} ms"

fail=0
for ((i = 1; i <= runs; i++)); do
  data=$work/run$i
  at_ms=$(( (RANDOM * 32768 + RANDOM) % total_ms ))
  "$zeri" --headless --no-render --data-dir "$data" --script "$play" >"$work/run$i.log" 2>&1 &
  pid=$!
  sleep "$(printf '%d.%03d' $((at_ms / 1000)) $((at_ms % 1000)))"
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  settings=$data/zeri-settings.json
  if [ ! -e "$settings" ]; then
    echo "run $i: killed at ${at_ms} ms, before the first save"
    continue
  fi
  # The levels whose end the killed run saved: a save logged while that level was the scene loaded.
  finished=$(awk '/Starting to load scene /{sub(/.*Starting to load scene /, ""); scene=$1}
                  /Saving game settings to/ && scene ~ /^Level/ {print scene}' "$work/run$i.log" | sort -u)
  name=$(sed -n 's/^ *"lastSolvedLevelName": *"\([^"]*\)".*/\1/p' "$settings")
  if [ -n "$name" ] && ! grep -qx "$name" <<<"$finished"; then
    echo "run $i: killed at ${at_ms} ms; the file names '$name', a level not finished in that run"
    fail=1
  fi
  if ! "$zeri" --headless --no-render --data-dir "$data" --script "$check" >"$work/restart$i.log" 2>&1; then
    echo "run $i: killed at ${at_ms} ms; the start after it complains (see $work/restart$i.log):"
    grep -E '^\[(warn|error)\]' "$work/restart$i.log" | head -5
    fail=1
  fi
  if [ -e "$settings.bad" ]; then
    echo "run $i: killed at ${at_ms} ms; the settings file was unreadable"
    fail=1
  fi
  echo "run $i: killed at ${at_ms} ms, progress '${name}'"
done
exit $fail
