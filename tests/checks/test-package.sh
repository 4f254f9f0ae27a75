#!/bin/bash
# The Debian package: built with cpack, it holds the game, its data, its
# launcher, icons, metainfo and manual page (and none of the data-making
# tools), depends on what it links (found by dpkg-shlibdeps) and on
# freepats, and passes lintian (no errors, no warnings), desktop-file-validate
# and appstreamcli validate.
set -u
BUILD_DIR=$(cd "$1" && pwd)
WORK=$(mktemp -d /tmp/holly-package.XXXXXX)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

for tool in cpack dpkg-deb lintian desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh test)"
done

cpack -G DEB --config "$BUILD_DIR/CPackConfig.cmake" -B "$WORK/package" >"$WORK/cpack.out" 2>&1 ||
  { cat "$WORK/cpack.out"; fail "cpack failed"; }
deb=$(ls "$WORK"/package/holly-hollow_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "cpack made no package"
echo "package: $(basename "$deb")"

# What it depends on.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for wanted in freepats liballegro4.4 libc6 libstdc++6; do
  echo "$depends" | grep -q "\b$wanted\b" || fail "Depends lacks $wanted"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package is not in section games"

# What it holds.
dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./|/|' | grep -v '/$' | sort >"$WORK/files"
echo "files:"; sed 's/^/  /' "$WORK/files"
for wanted in /usr/games/holly-hollow /usr/games/holly-check /usr/share/man/man6/holly-check.6.gz \
    /usr/share/holly-hollow/tiled/holly-hollow.js /usr/share/holly-hollow/Data/Levels/level2.txt \
    /usr/share/holly-hollow/Data/GFX/elf.pcx /usr/share/holly-hollow/Data/GFX/tilemap.pcx \
    /usr/share/holly-hollow/Data/GFX/title.pcx /usr/share/holly-hollow/Data/GFX/wood.pcx \
    /usr/share/holly-hollow/Data/Levels/level1.txt /usr/share/holly-hollow/Data/Levels/level1map.txt \
    /usr/share/holly-hollow/Data/Music/sleighrd.mid /usr/share/holly-hollow/Data/Music/CarolOfTheBells1.mid \
    /usr/share/holly-hollow/Data/Levels/campaign.txt /usr/share/holly-hollow/Data/Levels/level4.txt \
    /usr/share/holly-hollow/Data/Sounds/push.wav /usr/share/holly-hollow/Data/Sounds/reward.wav \
    /usr/share/holly-hollow/freepats-gus.cfg \
    /usr/share/applications/org.hollyhollow.HollyHollow.desktop \
    /usr/share/metainfo/org.hollyhollow.HollyHollow.metainfo.xml \
    /usr/share/icons/hicolor/48x48/apps/holly-hollow.png /usr/share/icons/hicolor/256x256/apps/holly-hollow.png \
    /usr/share/man/man6/holly-hollow.6.gz /usr/share/doc/holly-hollow/copyright; do
  grep -qx "$wanted" "$WORK/files" || fail "the package lacks $wanted"
done
grep -E '/(make-|bench-|unit-tests)' "$WORK/files" && fail "the package holds build tools"

dpkg-deb -x "$deb" "$WORK/root"
root=$WORK/root/usr/share

# The installed checker finds the installed map and pictures from any folder.
mkdir "$WORK/elsewhere"
for level in level1 level2; do
  out=$(cd "$WORK/elsewhere" && "$WORK/root/usr/games/holly-check" "$root/holly-hollow/Data/Levels/$level.txt" 2>&1) ||
    fail "the installed holly-check fails on its own $level: $out"
  [ -z "$out" ] || fail "the installed holly-check reports on its own $level: $out"
done

# Each icon is a PNG of the size its folder names.
for icon in "$root"/icons/hicolor/*/apps/holly-hollow.png; do
  size=$(basename "$(dirname "$(dirname "$icon")")")
  got=$(identify -format '%wx%h' "$icon" 2>/dev/null)
  [ "$got" = "$size" ] || fail "$icon is $got, wanted $size"
done
# The manual page reads as one (section 6, with its NAME line).
lexgrog "$root/man/man6/holly-hollow.6.gz" | grep -q "holly-hollow - " || fail "the manual page has no NAME line"
zcat "$root/man/man6/holly-hollow.6.gz" | grep -q '^\.TH HOLLY-HOLLOW 6 ' || fail "the manual page is not in section 6"

# The licence: MIT for the code, CC BY 4.0 for the art, songs and levels.
copyright=$WORK/root/usr/share/doc/holly-hollow/copyright
grep -qx "License: Expat" "$copyright" && grep -qx "License: CC-BY-4.0" "$copyright" ||
  fail "the copyright file does not carry both licences"
grep -q "Attribution 4.0 International Public License" "$copyright" || fail "the CC BY 4.0 text is missing"
grep -q "<project_license>MIT AND CC-BY-4.0</project_license>" "$root/metainfo/org.hollyhollow.HollyHollow.metainfo.xml" ||
  fail "the metainfo does not name the licences"

echo "--- desktop-file-validate"
desktop-file-validate "$root/applications/org.hollyhollow.HollyHollow.desktop" || fail "desktop-file-validate"
echo "--- appstreamcli validate --no-net"
appstreamcli validate --no-net "$root/metainfo/org.hollyhollow.HollyHollow.metainfo.xml" ||
  fail "appstreamcli validate"
echo "--- lintian"
lintian -I -E --pedantic --show-overrides "$deb" >"$WORK/lintian.out" 2>&1
grep -v "running with root privileges" "$WORK/lintian.out"
grep -q "^[EW]: " "$WORK/lintian.out" && fail "lintian reports errors or warnings"
echo "PASS"
