#!/bin/bash
# The CMake route with only what the game needs: with GoogleTest hidden the
# game and its tools configure and build, the unit tests are left out with
# a note. That build uses Debian's build flags, as the package's does, and
# the game comes out hardened (stack protector, fortified calls). A build with HOLLY_BUILD_TESTS=OFF (the package's, and the
# README's install route) registers no tests and builds no test program;
# with HOLLY_BUILD_TOOLS=OFF as well (the package's) only the game and the
# level checker are built.
set -u
SOURCE_DIR=$(cd "$2" && pwd)
WORK=$(mktemp -d /tmp/holly-nogtest.XXXXXX)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# The test command's own tree is built the same way (RelWithDebInfo with
# Debian's flags), through ccache: what that tree compiled is not compiled
# again here. ccache compares the compiler, its flags and every file a
# compilation reads, so the game is still built from this configuration.
export CMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER:-$(command -v ccache || true)}
export CCACHE_NOHASHDIR=1

cmake -S "$SOURCE_DIR" -B "$WORK/no-gtest" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DHOLLY_DEBIAN_BUILD_FLAGS=ON >"$WORK/configure.out" 2>&1 ||
  { cat "$WORK/configure.out"; fail "configure without GoogleTest failed"; }
grep -q "GoogleTest not found: the unit tests are left out" "$WORK/configure.out" ||
  fail "no note that the unit tests are left out"
cmake --build "$WORK/no-gtest" -j 2 --target holly-hollow holly-check >"$WORK/build.out" 2>&1 ||
  { tail -n 20 "$WORK/build.out"; fail "the game does not build without GoogleTest"; }
[ -x "$WORK/no-gtest/holly-hollow" ] && [ -x "$WORK/no-gtest/holly-check" ] || fail "no game or checker built"
cmake --build "$WORK/no-gtest" --target help | grep -q "unit-tests" && fail "a unit-tests target without GoogleTest"
symbols=$(nm -D "$WORK/no-gtest/holly-hollow")
echo "$symbols" | grep -q "__stack_chk_fail" || fail "the game is built without the stack protector"
echo "$symbols" | grep -qE "__[a-z]+_chk" || fail "the game is built without fortified calls"

cmake -S "$SOURCE_DIR" -B "$WORK/install" -DCMAKE_BUILD_TYPE=Release -DHOLLY_BUILD_TESTS=OFF \
  >"$WORK/configure-install.out" 2>&1 || fail "configure with HOLLY_BUILD_TESTS=OFF failed"
cmake --build "$WORK/install" --target help | grep -q "unit-tests" && fail "HOLLY_BUILD_TESTS=OFF still makes unit-tests"
tests=$(cd "$WORK/install" && ctest -N 2>/dev/null | sed -n 's/^Total Tests: //p')
[ "${tests:-0}" = 0 ] || fail "HOLLY_BUILD_TESTS=OFF registers $tests tests"
grep -q -- "-DHOLLY_BUILD_TESTS=OFF" "$SOURCE_DIR/debian/rules" || fail "the package build builds the tests"
cmake -S "$SOURCE_DIR" -B "$WORK/package" -DCMAKE_BUILD_TYPE=Release -DHOLLY_BUILD_TESTS=OFF -DHOLLY_BUILD_TOOLS=OFF \
  >"$WORK/configure-package.out" 2>&1 || fail "configure with HOLLY_BUILD_TOOLS=OFF failed"
targets=$(cmake --build "$WORK/package" --target help)
echo "$targets" | grep -qE '(make|bench)-' && fail "HOLLY_BUILD_TOOLS=OFF still makes the data tools"
echo "$targets" | grep -q 'holly-check' || fail "HOLLY_BUILD_TOOLS=OFF leaves out the level checker"
grep -q -- "-DHOLLY_BUILD_TOOLS=OFF" "$SOURCE_DIR/debian/rules" || fail "the package build builds the data tools"
echo "PASS"
