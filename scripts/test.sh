#!/bin/sh
# Installs what is missing, builds everything and runs every test: the unit
# tests, the tests of the real program under Xvfb, the data checks, the unit
# tests again under the sanitizers and the fuzzing runs.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
# phase NAME: prints how long the phase that just ended took.
phase_start=$(date +%s)
phase() {
  now=$(date +%s)
  echo "== $1: $((now - phase_start)) s"
  phase_start=$now
}
"$top/scripts/install-deps.sh" test
phase "packages"
# Compilations go through ccache, in a cache of this checkout's own: the
# check that builds the game without GoogleTest compiles exactly what the
# tree below compiles (the same Debian flags), and takes it from there.
export CMAKE_CXX_COMPILER_LAUNCHER=ccache CCACHE_DIR="$top/build-ccache" CCACHE_NOHASHDIR=1
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHOLLY_BUILD_TESTS=ON \
  -DHOLLY_DEBIAN_BUILD_FLAGS=ON >/dev/null
cmake --build "$top/build" -j "$jobs"
phase "build"

# The sanitizer tree: one clang tree with AddressSanitizer,
# LeakSanitizer and UndefinedBehaviorSanitizer built into the game library,
# for the unit tests and the fuzzers alike. It builds at the lowest priority
# while the tests below wait on their X servers, so it takes only the
# processor time they leave.
sanitize_log="$top/build/sanitize-build.log"
# In a process group of its own (setsid), so that a failing test stops the
# whole build with it.
setsid sh -c '
  cmake -S "$1" -B "$1/build-sanitize" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DHOLLY_BUILD_TESTS=ON -DHOLLY_BUILD_FUZZERS=ON -DFUZZ_TIME=30 &&
  exec nice -n 19 cmake --build "$1/build-sanitize" -j "$2" --target unit-tests holly-hollow holly-fuzzers
' sanitize-build "$top" "$jobs" >"$sanitize_log" 2>&1 &
sanitize_build=$!
trap 'kill -- "-$sanitize_build" 2>/dev/null || true' EXIT

# Side by side, one more than there are cores: each real-window test has
# its own X server and spends much of its time waiting on it. The tests
# labelled timing measure processor shares or sound against the clock, so
# they run afterwards, alone, once the sanitizer tree is built.
cd "$top/build"
ctest -j "$((jobs + 1))" -LE timing --output-on-failure
phase "unit, real-window and check tests"
if ! wait "$sanitize_build"; then
  tail -n 40 "$sanitize_log"
  echo "FAIL: the sanitizer tree does not build (whole log: $sanitize_log)" >&2
  exit 1
fi
trap - EXIT
phase "the rest of the sanitizer tree's build"
ctest -L timing --output-on-failure
phase "timing tests"

# The unit suite under the sanitizers (every test a process of its own, so
# a leak is pinned to its test), side by side with the fuzzers: the level and
# map loaders, the replay reader, the picture check and the song check under
# libFuzzer for a bounded time each, and repeated level loads under
# LeakSanitizer. Any report fails the run.
cd "$top/build-sanitize"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 LSAN_OPTIONS=suppressions="$top/tests/lsan-suppressions.txt" \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest -j "$jobs" -E "^(e2e|check)\." --output-on-failure
phase "sanitizer unit tests and fuzzers"
