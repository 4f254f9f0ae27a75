#!/bin/sh
# Writes allegro.cfg beside the game executable, in the folder given as $1.
# Allegro reads that file at start-up; its [sound] section names the patch
# set that Allegro's software MIDI synthesiser plays the songs with. We make
# the patch set from Debian's freepats: timidity's freepats.cfg is turned
# into the GUS-style list Allegro understands (melodic programs numbered
# from 1, the drum kit between "129 begin_multipatch" and "end_multipatch",
# absolute paths to the .pat files), written beside allegro.cfg.
#
# Without freepats the game still runs, silently; then nothing is written
# and the build goes on.
#
# FREEPATS_CFG may name another timidity-style freepats list (for tests).
set -u

out_dir=${1:?usage: make-allegro-cfg.sh EXECUTABLE_FOLDER}
source_cfg=${FREEPATS_CFG:-/etc/timidity/freepats.cfg}

if [ ! -r "$source_cfg" ]; then
  echo "note: $source_cfg not found (package freepats); the game will have no music" >&2
  exit 0
fi
if ! [ -d "$out_dir" ]; then
  echo "note: $out_dir is not a folder; allegro.cfg not written" >&2
  exit 0
fi
out_dir=$(cd "$out_dir" && pwd)
patches="$out_dir/freepats-gus.cfg"

# timidity's list: "dir D" names the folder of the patches, "drumset 0"
# starts the drum kit, "bank 0" the melodic programs (numbered from 0), and
# "N file.pat options" maps a program or drum key to a patch.
awk -v cfg_dir="$(dirname "$source_cfg")" '
  function absolute(file) {
    if (file !~ /\.pat$/) file = file ".pat"
    return (file ~ /^\//) ? file : dir "/" file
  }
  BEGIN { dir = cfg_dir; section = "" }
  { sub(/#.*/, "") }
  $1 == "dir" { dir = $2; next }
  $1 == "drumset" && $2 == "0" { section = "drums"; next }
  $1 == "bank" && $2 == "0" { section = "melodic"; next }
  $1 == "drumset" || $1 == "bank" { section = "other"; next }
  $1 ~ /^[0-9]+$/ && NF >= 2 && $1 < 128 {
    if (section == "melodic") melodic[$1 + 1] = absolute($2)
    else if (section == "drums") drums[$1] = absolute($2)
  }
  END {
    print "# Allegro DIGMID patch list made from freepats by make-allegro-cfg.sh"
    for (i = 1; i <= 128; i++) if (i in melodic) print i, melodic[i]
    print ""
    print "129 begin_multipatch"
    for (i = 0; i < 128; i++) if (i in drums) print i, drums[i]
    print "end_multipatch"
  }
' "$source_cfg" >"$patches.tmp" || { rm -f "$patches.tmp"; echo "note: could not convert $source_cfg" >&2; exit 0; }

if ! grep -q '^[0-9]' "$patches.tmp"; then
  rm -f "$patches.tmp"
  echo "note: $source_cfg lists no patches; allegro.cfg not written" >&2
  exit 0
fi
mv "$patches.tmp" "$patches"

cat >"$out_dir/allegro.cfg" <<EOF
# Written by make-allegro-cfg.sh: the patch set for Allegro's software MIDI.
[sound]
patches = $patches
EOF
exit 0
