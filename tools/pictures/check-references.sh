#!/usr/bin/env bash
# Plays each tests/pictures/reference/<name>.play headless (release build) and compares its
# screenshots with the reference pictures beside it, pixel by pixel: `make check-pictures`.
# The run lands in build/pictures/reference/<name>/, the pictures that differ in .../diff/
# (the reference dimmed, differing pixels red). With --update the run replaces the references
# (only for a deliberate change of the picture).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${BUILD_RUN:-build/release}
update=0
[ "${1:-}" = "--update" ] && update=1
status=0
for play in tests/pictures/reference/*.play; do
  name=$(basename "$play" .play)
  out=build/pictures/reference/$name
  rm -rf "$out" && mkdir -p "$out"
  echo "== $play"
  (cd "$out" && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    "$OLDPWD/$build/app/zeri" --headless --data-dir data --script "$OLDPWD/$play" > run.log 2>&1) ||
    { echo "the play failed; see $out/run.log"; tail -3 "$out/run.log"; status=1; continue; }
  refs=tests/pictures/reference/$name
  if [ $update = 1 ]; then
    mkdir -p "$refs" && rm -f "$refs"/*.png && cp "$out"/*.png "$refs"/
    echo "references of $name replaced"
    continue
  fi
  "$build/tools/pictures/picture_diff" "$refs" "$out" "$out/diff" || status=1
done
exit $status
