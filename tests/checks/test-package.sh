#!/bin/bash
# ctest: package build
# The Debian package, as Debian builds it: the source package in debian/
# (debhelper and CMake) is built with dpkg-buildpackage -us -uc -b, twice,
# and the two builds must give the same bytes (every .deb compared with
# cmp; the second build from files of another date, under another umask,
# time zone and locale). The archives' members are sorted and every member
# is dated by debian/changelog's entry (SOURCE_DATE_EPOCH). The package
# holds the game in /usr/games, the level checker in /usr/bin, the data,
# launcher, icons, metainfo and manual pages (and none of the data-making
# tools), depends on what it links and on freepats, and the source and
# binary packages pass lintian (no errors, no warnings),
# desktop-file-validate and appstreamcli validate.
#
# The builds take a folder of the build tree (debian-package/), the same on
# every run, and go through ccache when there is one, so a run after the
# first compiles nothing again; the second build of a run takes the first
# one's compilations from ccache, which answers only for the same compiler,
# flags and files, so what is compared is the package the same compilation
# makes each time.
set -u
BUILD_DIR=$(cd "$1" && pwd)
SOURCE_DIR=$(cd "$2" && pwd)
WORK=$(mktemp -d /tmp/holly-package.XXXXXX)
PACKAGES=$BUILD_DIR/debian-package
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

for tool in dpkg-buildpackage dpkg-source dh lintian desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh test)"
done

# One version: the changelog's is the game's.
version=$(dpkg-parsechangelog -l "$SOURCE_DIR/debian/changelog" -S Version)
released=$(dpkg-parsechangelog -l "$SOURCE_DIR/debian/changelog" -S Timestamp)
grep -q "^project(HollyHollow VERSION $version " "$SOURCE_DIR/CMakeLists.txt" ||
  fail "debian/changelog's version $version is not the game's (CMakeLists.txt)"

if command -v ccache >/dev/null; then
  # The build's own HOME (debhelper's) must not hide the cache.
  export CMAKE_CXX_COMPILER_LAUNCHER=ccache CCACHE_DIR=${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/ccache}
fi
# The first build is the README's: scripts/make-package.sh copies the
# source, makes the source package and builds. Both builds run at the
# lowest priority, beside the other tests.
started=$(date +%s)
HOLLY_PACKAGE_NO_DEPS=1 nice -n 19 "$SOURCE_DIR/scripts/make-package.sh" "$PACKAGES" >"$WORK/first.log" 2>&1 ||
  { tail -n 30 "$WORK/first.log"; fail "scripts/make-package.sh failed"; }
first_took=$(( $(date +%s) - started ))
tree=$PACKAGES/holly-hollow-$version
dsc=$PACKAGES/holly-hollow_$version.dsc
[ -s "$dsc" ] || fail "no source package"
mkdir "$WORK/first" "$WORK/second"
mv "$PACKAGES"/*.deb "$WORK/first/" || fail "the first build made no package"

# The second, in the same folder, from files of another date (years before
# the changelog's entry: the install keeps a file's date), under another
# umask, time zone and locale.
find "$tree" -exec touch -h -d '2001-07-04 12:00:00' {} +
started=$(date +%s)
(cd "$tree" && umask 0002 && TZ=Pacific/Kiritimati LC_ALL=C.UTF-8 LANG=C.UTF-8 \
  nice -n 19 dpkg-buildpackage -us -uc -b -j2) >"$WORK/second.log" 2>&1 ||
  { tail -n 30 "$WORK/second.log"; fail "dpkg-buildpackage failed (the second build)"; }
mv "$PACKAGES"/*.deb "$WORK/second/" || fail "the second build made no package"
echo "builds: ${first_took} s, then $(( $(date +%s) - started )) s"

# The two builds, byte for byte.
ls "$WORK/first" >"$WORK/first.list"
ls "$WORK/second" >"$WORK/second.list"
cmp -s "$WORK/first.list" "$WORK/second.list" ||
  fail "the builds made different packages: $(paste -d' ' "$WORK/first.list" "$WORK/second.list" | tr '\n' ' ')"
for made in "$WORK"/first/*.deb; do
  cmp "$made" "$WORK/second/$(basename "$made")" ||
    fail "$(basename "$made") differs between two builds (diffoscope shows where)"
  echo "reproducible: $(basename "$made") ($(stat -c %s "$made") bytes, sha256 $(sha256sum "$made" | cut -c1-16))"
  # Members sorted by name and dated by the changelog's entry.
  dpkg-deb --fsys-tarfile "$made" | tar -t >"$WORK/order"
  LC_ALL=C sort "$WORK/order" | cmp -s - "$WORK/order" || fail "$(basename "$made"): members not sorted"
  stamps=$( (export TZ=UTC; dpkg-deb --fsys-tarfile "$made" | tar -tv --full-time; ar tv "$made") |
    grep -oE '[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9:]{8}|[A-Z][a-z]{2} +[0-9]+ [0-9:]{5} [0-9]{4}' |
    while read -r stamp; do TZ=UTC date -d "$stamp" +%s; done | sort -u)
  [ "$stamps" = "$released" ] ||
    fail "$(basename "$made"): members dated $(for s in $stamps; do date -u -d "@$s" +%F.%T; done | tr '\n' ' '), not only the changelog's $(date -u -d "@$released" +%F.%T)"
done
deb=$WORK/first/holly-hollow_${version}_$(dpkg --print-architecture).deb
[ -s "$deb" ] || fail "no holly-hollow package"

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
for wanted in /usr/games/holly-hollow /usr/bin/holly-check /usr/share/man/man6/holly-check.6.gz \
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
    /usr/share/icons/hicolor/16x16/apps/holly-hollow.png /usr/share/icons/hicolor/24x24/apps/holly-hollow.png \
    /usr/share/icons/hicolor/32x32/apps/holly-hollow.png /usr/share/icons/hicolor/scalable/apps/holly-hollow.svg \
    /usr/share/icons/hicolor/48x48/apps/holly-hollow.png /usr/share/icons/hicolor/256x256/apps/holly-hollow.png \
    /usr/share/man/man6/holly-hollow.6.gz /usr/share/doc/holly-hollow/copyright \
    /usr/share/doc/holly-hollow/changelog.gz; do
  grep -qx "$wanted" "$WORK/files" || fail "the package lacks $wanted"
done
grep -E '/(make-|bench-|peer-|unit-tests)' "$WORK/files" && fail "the package holds build tools"
grep -qx /usr/bin/holly-hollow "$WORK/files" && fail "the game is in /usr/bin as well as /usr/games"
grep -qx /usr/games/holly-check "$WORK/files" && fail "the level checker is in /usr/games"

dpkg-deb -x "$deb" "$WORK/root"
root=$WORK/root/usr/share

# The installed checker finds the installed map and pictures from any folder.
mkdir "$WORK/elsewhere"
for level in level1 level2; do
  out=$(cd "$WORK/elsewhere" && "$WORK/root/usr/bin/holly-check" "$root/holly-hollow/Data/Levels/$level.txt" 2>&1) ||
    fail "the installed holly-check fails on its own $level: $out"
  [ -z "$out" ] || fail "the installed holly-check reports on its own $level: $out"
done
# The game is built with Debian's hardening (stack protector, fortified calls).
symbols=$(nm -D "$WORK/root/usr/games/holly-hollow")
echo "$symbols" | grep -q "__stack_chk_fail" || fail "the game is built without the stack protector"
echo "$symbols" | grep -qE "__[a-z]+_chk" || fail "the game is built without fortified calls"

# Each icon is a PNG of the size its folder names; the scalable one an SVG
# of the same square.
for icon in "$root"/icons/hicolor/*/apps/holly-hollow.png; do
  size=$(basename "$(dirname "$(dirname "$icon")")")
  got=$(identify -format '%wx%h' "$icon" 2>/dev/null)
  [ "$got" = "$size" ] || fail "$icon is $got, wanted $size"
done
grep -q '<svg [^>]*viewBox="0 0 [0-9]* [0-9]*"' "$root/icons/hicolor/scalable/apps/holly-hollow.svg" ||
  fail "the scalable icon is not an SVG with a view box"
# The manual pages read as such (section 6, with their NAME lines).
for page in holly-hollow holly-check; do
  lexgrog "$root/man/man6/$page.6.gz" | grep -q "$page - " || fail "the manual page $page has no NAME line"
done
zcat "$root/man/man6/holly-hollow.6.gz" | grep -q '^\.TH HOLLY-HOLLOW 6 ' || fail "the manual page is not in section 6"
# The changelog the package carries is debian/changelog.
zcat "$WORK/root/usr/share/doc/holly-hollow/changelog.gz" | cmp -s - "$SOURCE_DIR/debian/changelog" ||
  fail "the package's changelog is not debian/changelog"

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
echo "--- lintian (the source package and the binary packages)"
lintian -I -E --pedantic --show-overrides "$dsc" "$WORK"/first/*.deb >"$WORK/lintian.out" 2>&1
grep -v "running with root privileges" "$WORK/lintian.out"
grep -q "^[EW]: " "$WORK/lintian.out" && fail "lintian reports errors or warnings"
rm -rf "$PACKAGES"
echo "PASS"
