#!/bin/sh
# Installs the build into a temporary prefix and checks what a player gets: the desktop entry, the
# icons, the shipped font, no drawing sources; then moves the prefix (nothing may point back at
# the build) and plays the boot from another folder. A lone copy of the executable, with no
# content beside it, must stop at once with a clear error.
set -eu
build=$1
play=$2
validate=${3:-}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "install check: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$tmp/prefix" > "$tmp/install.log" || { cat "$tmp/install.log"; fail "cmake --install failed"; }
p=$tmp/prefix
[ -x "$p/bin/zeri" ] || fail "no bin/zeri"
[ -n "$validate" ] || fail "desktop-file-validate is missing (package desktop-file-utils)"
"$validate" "$p/share/applications/zeri.desktop" || fail "the desktop entry does not validate"
for n in 16 22 24 32 48 64 128 256; do
  [ -s "$p/share/icons/hicolor/${n}x${n}/apps/zeri.png" ] || fail "no ${n}x${n} icon"
done
[ -s "$p/share/icons/hicolor/scalable/apps/zeri.svg" ] || fail "no scalable icon"
[ -s "$p/share/zeri/assets/fonts/DejaVuSans.ttf" ] && [ -s "$p/share/zeri/assets/fonts/LICENSE" ] || fail "the font or its licence is missing"
[ -s "$p/share/zeri/assets/scenes/build.json" ] || fail "no scene table"
[ -s "$p/share/zeri/generated/icons/zeri_128.png" ] || fail "no window icon among the generated content"
[ -z "$(find "$p/share/zeri" -name '*.svg')" ] || fail "drawing sources were installed"
[ -z "$(find "$p" -type l)" ] || fail "the install holds links (into the build?)"

mv "$p" "$tmp/moved"
mkdir "$tmp/elsewhere"
cd "$tmp/elsewhere"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy XDG_DATA_DIRS="$tmp/no-system-share"
"$tmp/moved/bin/zeri" --headless --data-dir "$tmp/data" --script "$play" || fail "the installed game did not play its boot"

mkdir "$tmp/lonely"
ln "$tmp/moved/bin/zeri" "$tmp/lonely/zeri"
status=0
"$tmp/lonely/zeri" --headless --data-dir "$tmp/data2" --frames 1 > /dev/null 2>&1 || status=$?
[ "$status" -eq 2 ] || fail "a copy with no content exited with $status, not 2"
grep -q "No game content found" "$tmp/data2/zeri.log" || fail "a copy with no content did not say why in its log"
echo "install check: passed"
