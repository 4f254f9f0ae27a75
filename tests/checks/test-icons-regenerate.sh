#!/bin/bash
# The committed launcher icons (PNG at 16 to 256 pixels and the scalable
# SVG) are exactly what make-icons draws from the committed character
# sheet, and so are the window's icons (the library's XPM and the desktop's
# _NET_WM_ICON sizes). The SVG, drawn by rsvg-convert (the
# renderer icon themes use) at twice the frame's size, is the 128-pixel
# icon's elf pixel for pixel.
set -u
build=$1
source=$2
tool=$build/make-icons
[ -x "$tool" ] || { echo "missing $tool (build the make-icons target)"; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$tool" "$source/Data/GFX/elf.pcx" "$scratch/hicolor" "$scratch/WindowIcon.xpm" "$scratch/WindowIcons.h" || exit 1
cmp "$scratch/WindowIcon.xpm" "$source/src/app/WindowIcon.xpm" || {
  echo "src/app/WindowIcon.xpm differs from what make-icons draws"
  exit 1
}
cmp "$scratch/WindowIcons.h" "$source/src/app/WindowIcons.h" || {
  echo "src/app/WindowIcons.h differs from what make-icons draws"
  exit 1
}
diff -r "$scratch/hicolor" "$source/packaging/icons/hicolor" || {
  echo "packaging/icons differ from what make-icons draws"
  exit 1
}
# The icons are compressed: well below the picture's raw bytes, which a
# stored one exceeds (the 256-pixel icon once took 262 KB stored).
for icon in "$source"/packaging/icons/hicolor/*/apps/holly-hollow.png; do
  side=$(basename "$(dirname "$(dirname "$icon")")"); side=${side%%x*}
  bytes=$(stat -c %s "$icon")
  [ "$bytes" -lt $((side * side * 3)) ] || { echo "$icon takes $bytes bytes: not compressed"; exit 1; }
done
for side in 16 24 32 48 64 128 256; do
  [ -s "$source/packaging/icons/hicolor/${side}x$side/apps/holly-hollow.png" ] || { echo "no $side-pixel icon"; exit 1; }
done
svg=$source/packaging/icons/hicolor/scalable/apps/holly-hollow.svg
command -v rsvg-convert >/dev/null || { echo "rsvg-convert is missing (scripts/install-deps.sh test)"; exit 1; }
# The SVG's square is the frame's longest side; the 128-pixel icon holds the
# elf at twice that, centred, so the two squares share a centre.
frame=$(sed -n 's/.*viewBox="0 0 \([0-9]*\) \([0-9]*\)".*/\1 \2/p' "$svg")
read -r width height <<<"$frame"
[ -n "$width" ] && [ "$width" = "$height" ] || { echo "$svg has no square view box"; exit 1; }
twice=$((width * 2)); margin=$(((128 - twice) / 2))
rsvg-convert -w "$twice" -h "$twice" "$svg" -o "$scratch/svg.png" || { echo "rsvg-convert cannot draw $svg"; exit 1; }
convert "$source/packaging/icons/hicolor/128x128/apps/holly-hollow.png" -crop "${twice}x$twice+$margin+$margin" +repage \
  "$scratch/crop.png"
differing=$(compare -metric AE "$scratch/svg.png" "$scratch/crop.png" null: 2>&1)
[ "$differing" = 0 ] || { echo "the SVG icon differs from the 128-pixel icon in $differing pixels"; exit 1; }
echo "PASS"
