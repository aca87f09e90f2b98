#!/usr/bin/env bash
# A headless run ends when it is asked to (SIGTERM, as a test runner or `timeout` sends): with
# and without drawing, started on the boot and left to run for ever. (SIGINT cannot be tried
# here: a shell without job control starts its background children with it ignored.)
# usage: headless_stop.sh ZERI WORKDIR  (ctest e2e.headless_stop)
set -uo pipefail
zeri=$1 work=$2
rm -rf "$work" && mkdir -p "$work"
fail=0
for mode in render no-render; do
  flags=(--headless)
  [ "$mode" = no-render ] && flags+=(--no-render)
  "$zeri" "${flags[@]}" --data-dir "$work/$mode" >"$work/$mode.log" 2>&1 &
  pid=$!
  for ((i = 0; i < 600; i++)); do
    grep -q "Scene load progress: 1" "$work/$mode.log" && break
    sleep 0.1
  done
  kill -TERM "$pid"
  for ((i = 0; i < 300; i++)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "$mode: still running 30 s after SIGTERM ($work/$mode.log)"
    kill -KILL "$pid"
    fail=1
  else
    echo "$mode: ended on SIGTERM"
  fi
  wait "$pid" 2>/dev/null
done
exit $fail
