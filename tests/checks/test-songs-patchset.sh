#!/bin/bash
# The patch set for Allegro's software MIDI: make-allegro-cfg.sh turns
# timidity's freepats list into the GUS-style list Allegro reads and names
# it in allegro.cfg; without freepats it writes nothing and still succeeds.
# Usage: test-songs-patchset.sh BUILD_DIR SOURCE_DIR
set -u
SOURCE_DIR=$(cd "$2" && pwd)
SCRIPT="$SOURCE_DIR/scripts/make-allegro-cfg.sh"
WORK=$(mktemp -d /tmp/holly-patchset.XXXXXX)
trap 'rm -rf "$WORK"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# A small timidity-style list: relative and absolute patch paths, options,
# comments, a drum kit and a second bank that must be left out.
mkdir -p "$WORK/pats/Tone" "$WORK/pats/Drum" "$WORK/out" "$WORK/none"
touch "$WORK/pats/Tone/piano.pat" "$WORK/pats/Tone/celesta.pat" "$WORK/pats/Drum/kick.pat" \
      "$WORK/pats/Tone/other.pat"
cat >"$WORK/list.cfg" <<LIST
dir $WORK/pats
# drums first, as freepats has them
drumset 0
 36	Drum/kick.pat amp=100
bank 0
 0	Tone/piano.pat amp=120 pan=center
 8	$WORK/pats/Tone/celesta   # no extension
bank 1
 0	Tone/other.pat
LIST

FREEPATS_CFG="$WORK/list.cfg" sh "$SCRIPT" "$WORK/out" || fail "the script failed"
cfg="$WORK/out/allegro.cfg"
patches="$WORK/out/freepats-gus.cfg"
[ -f "$cfg" ] && [ -f "$patches" ] || fail "allegro.cfg or the patch list is missing"
grep -qx '\[sound\]' "$cfg" || fail "no [sound] section"
grep -qx "patches = $patches" "$cfg" || fail "allegro.cfg does not name the patch list: $(cat "$cfg")"

expected="1 $WORK/pats/Tone/piano.pat
9 $WORK/pats/Tone/celesta.pat
129 begin_multipatch
36 $WORK/pats/Drum/kick.pat
end_multipatch"
actual=$(grep -v '^#' "$patches" | grep -v '^$')
[ "$actual" = "$expected" ] || fail "patch list differs:
$actual
--- expected:
$expected"

# Without freepats: nothing written, a note, success.
note=$(FREEPATS_CFG="$WORK/missing.cfg" sh "$SCRIPT" "$WORK/none" 2>&1) || fail "fails without freepats"
[ -z "$(ls -A "$WORK/none")" ] || fail "wrote files without freepats"
case "$note" in *freepats*) ;; *) fail "no note about freepats: $note" ;; esac

# The real freepats, when installed: every listed patch file exists.
if [ -r /etc/timidity/freepats.cfg ]; then
  mkdir -p "$WORK/real"
  sh "$SCRIPT" "$WORK/real" 2>/dev/null || fail "the script failed on freepats"
  count=0
  while read -r number path; do
    case "$number" in [0-9]*) ;; *) continue ;; esac
    [ "$path" = begin_multipatch ] && continue
    [ -f "$path" ] || fail "listed patch $path does not exist"
    count=$((count + 1))
  done <"$WORK/real/freepats-gus.cfg"
  [ "$count" -gt 100 ] || fail "only $count patches converted from freepats"
  for program in 9 10 33 46 49 74; do   # the songs' instruments, numbered from 1
    grep -q "^$program /" "$WORK/real/freepats-gus.cfg" || fail "program $program missing"
  done
fi
echo "PASS"
