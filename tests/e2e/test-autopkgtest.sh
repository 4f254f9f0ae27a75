#!/bin/bash
# The package's autopkgtest, run here on the game as packaged (cpack, the
# package unpacked with dpkg-deb -x) rather than installed on this machine:
# every test debian/tests/control lists runs from the source folder, as
# autopkgtest runs it, with HOLLY_HOLLOW naming the unpacked game and a
# scratch folder of its own. The headless replay reaches the village's goal;
# the replay under Xvfb reaches it too and keeps the progress in the
# player's ~/.local/share.
. "$(dirname "$0")/lib.sh" "$@"

for tool in cpack dpkg-deb xvfb-run xauth; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh test)"
done
cpack -G DEB --config "$BUILD_DIR/CPackConfig.cmake" -B "$WORK/package" >"$WORK/cpack.out" 2>&1 ||
  fail "cpack failed: $(tail -n 5 "$WORK/cpack.out")"
deb=$(ls "$WORK"/package/holly-hollow_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "cpack made no package"
dpkg-deb -x "$deb" "$WORK/root" || fail "dpkg-deb -x failed"

tests=$(sed -n 's/^Tests: *//p' "$SOURCE_DIR/debian/tests/control" | tr ', ' '\n\n' | grep -v '^$')
[ -n "$tests" ] || fail "debian/tests/control lists no test"
failed=""
for name in $tests; do
  mkdir "$WORK/tmp-$name"
  echo "--- $name"
  if (cd "$SOURCE_DIR" && HOLLY_HOLLOW="$WORK/root/usr/games/holly-hollow" AUTOPKGTEST_TMP="$WORK/tmp-$name" \
      "debian/tests/$name"); then
    echo "$name: pass"
  else
    echo "$name: FAIL"
    failed="$failed $name"
  fi
done
[ -z "$failed" ] || fail "autopkgtest:$failed"
echo "PASS"
