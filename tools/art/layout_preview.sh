#!/usr/bin/env bash
# Composes a group's sprites onto its backgrounds at the places of its layout.txt, one image per
# world, to check that frames and backgrounds line up. Sprites not in the group come from common/.
# Usage: layout_preview.sh <generated group dir> <layout.txt> <output dir>
set -euo pipefail
src=$1 layout=$2 out=$3
mkdir -p "$out"
group=$(basename "$src")
for world in cat crow; do
  args=()
  while read -r w sprite x y; do
    [[ -z "$w" || "$w" == \#* || "$w" == alt || "$w" == both ]] && continue
    [[ "$w" == "$world" ]] || continue
    png="$src/$sprite.png"
    [ -f "$png" ] || png="$src/../common/$sprite.png"
    [ -f "$png" ] || { echo "layout: missing $png" >&2; continue; }
    read -r pw ph < <(identify -format '%w %h\n' "$png")
    px=$(awk -v x="$x" -v w="$pw" 'BEGIN { printf "%+d", 960 + x * 100 - w / 2 }')
    py=$(awk -v y="$y" -v h="$ph" 'BEGIN { printf "%+d", 540 - y * 100 - h / 2 }')
    args+=("$png" -geometry "$px$py" -composite)
  done < "$layout"
  [ ${#args[@]} -eq 0 ] && continue
  convert -size 1920x1080 xc:'#808080' "${args[@]}" "$out/${group}_layout_${world}.png"
done
