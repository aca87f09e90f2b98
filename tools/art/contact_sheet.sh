#!/usr/bin/env bash
# Contact sheets of the rendered art, one per group, on a checkerboard so transparency shows.
# Usage: contact_sheet.sh <generated art dir> <output dir>
set -euo pipefail
src=$1 out=$2
mkdir -p "$out"
for dir in "$src"/*/; do
  group=$(basename "$dir")
  mapfile -t pngs < <(find "$dir" -name '*.png' | sort)
  [ ${#pngs[@]} -eq 0 ] && continue
  montage -label '%t\n%wx%h' "${pngs[@]}" -background '#b0b0b0' -texture pattern:checkerboard \
    -geometry '240x240>+6+6' -tile 8x -pointsize 15 \
    "$out/$group.png"
  # Backgrounds are large: a second, roomier sheet of the full-screen images only.
  mapfile -t bgs < <(find "$dir" -name '*.png' -exec identify -format '%w %i\n' {} + | awk '$1>=1920{print $2}' | sort)
  if [ ${#bgs[@]} -gt 0 ]; then
    montage -label '%t' "${bgs[@]}" -geometry 960x540+4+4 -tile 2x -pointsize 14 "$out/${group}_backgrounds.png"
  fi
done
echo "contact sheets in $out"
