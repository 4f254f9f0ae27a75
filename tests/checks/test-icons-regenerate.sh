#!/bin/bash
# The committed launcher icons are exactly what make-icons draws from the
# committed character sheet, and so are the window's icons (the library's
# XPM and the desktop's _NET_WM_ICON sizes).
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
# The icons are compressed: a few kilobytes, not the picture's raw bytes
# (the 256-pixel icon once took 262 KB stored).
for icon in "$source"/packaging/icons/hicolor/*/apps/holly-hollow.png; do
  side=$(basename "$(dirname "$(dirname "$icon")")"); side=${side%%x*}
  bytes=$(stat -c %s "$icon")
  [ "$bytes" -lt $((side * side * 4 / 8)) ] || { echo "$icon takes $bytes bytes: not compressed"; exit 1; }
done
echo "PASS"
