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
  for sig in TERM; do
    name=$mode-$sig
    flags=(--headless)
    [ "$mode" = no-render ] && flags+=(--no-render)
    "$zeri" "${flags[@]}" --data-dir "$work/$name" >"$work/$name.log" 2>&1 &
    pid=$!
    for ((i = 0; i < 600; i++)); do
      grep -q "Scene load progress: 1" "$work/$name.log" && break
      sleep 0.1
    done
    kill -"$sig" "$pid"
    for ((i = 0; i < 300; i++)); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
      echo "$name: still running 30 s after SIG$sig ($work/$name.log)"
      kill -KILL "$pid"
      fail=1
    else
      echo "$name: ended on SIG$sig"
    fi
    wait "$pid" 2>/dev/null
  done
done
exit $fail
