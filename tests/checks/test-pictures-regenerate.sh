#!/bin/bash
# The committed pictures are exactly what the picture tool draws: run it into
# a scratch folder and compare every file byte for byte.
set -eu
build=$1
source=${2:-$(cd "$(dirname "$0")/../.." && pwd)}
tool=$build/make-pictures
if [ ! -x "$tool" ]; then
    echo "missing $tool (build the make-pictures target)"
    exit 1
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$tool" "$scratch"
status=0
for name in tilemap.pcx tilemap.png elf.pcx wood.pcx title.pcx; do
    if ! cmp "$scratch/$name" "$source/Data/GFX/$name"; then
        echo "Data/GFX/$name differs from what make-pictures draws"
        status=1
    fi
done
# Drawing twice gives the same bytes (nothing depends on time or chance).
mkdir "$scratch/again"
"$tool" "$scratch/again"
for name in tilemap.pcx tilemap.png elf.pcx wood.pcx title.pcx; do
    cmp "$scratch/$name" "$scratch/again/$name" || status=1
done
# The PNG copy (for the Tiled level editor) shows the same pixels as the
# sheet, read back by a decoder of its own.
if ! /usr/bin/python3 - "$scratch/tilemap.pcx" "$scratch/tilemap.png" <<'PY'
import sys
from PIL import Image
pcx = Image.open(sys.argv[1]).convert("RGB")
png = Image.open(sys.argv[2])
png.load()
sys.exit(0 if png.mode == "RGB" and png.size == pcx.size and png.tobytes() == pcx.tobytes() else 1)
PY
then
    echo "tilemap.png does not show the pixels of tilemap.pcx"
    status=1
fi
exit $status
