#!/bin/bash
# The committed launcher icons are exactly what make-icons draws from the
# committed character sheet, and so is the window's icon.
set -u
build=$1
source=$2
tool=$build/make-icons
[ -x "$tool" ] || { echo "missing $tool (build the make-icons target)"; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$tool" "$source/Data/GFX/elf.pcx" "$scratch/hicolor" "$scratch/WindowIcon.xpm" || exit 1
cmp "$scratch/WindowIcon.xpm" "$source/src/app/WindowIcon.xpm" || {
  echo "src/app/WindowIcon.xpm differs from what make-icons draws"
  exit 1
}
diff -r "$scratch/hicolor" "$source/packaging/icons/hicolor" || {
  echo "packaging/icons differ from what make-icons draws"
  exit 1
}
echo "PASS"
