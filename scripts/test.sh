#!/bin/sh
# Installs what is missing, builds everything and runs every test: the unit
# tests, the tests of the real program under Xvfb, the data checks and the
# fuzzing runs.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh" test
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHOLLY_BUILD_TESTS=ON >/dev/null
cmake --build "$top/build" -j "$(nproc)"
cd "$top/build"
# Side by side on every core: each real-window test has its own X server, and
# the tests labelled timing run alone.
ctest -j "$(nproc)" --output-on-failure

# The unit suite again under AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer, in a tree of its own; any report fails the run.
# Every test is a process of its own, so a leak is pinned to its test.
cmake -S "$top" -B "$top/build-asan" -DCMAKE_BUILD_TYPE=Debug -DHOLLY_BUILD_TESTS=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$top/build-asan" -j "$(nproc)" --target unit-tests holly-hollow
cd "$top/build-asan"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 LSAN_OPTIONS=suppressions="$top/tests/lsan-suppressions.txt" \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest -j "$(nproc)" -E "^(e2e|check)\." --output-on-failure

# The level and map loaders, the replay reader, the picture check and the
# song check under libFuzzer, and repeated level loads under
# LeakSanitizer: a clang tree of its own with the sanitizers built into the
# game library. Each fuzzer runs for a bounded time and must find nothing.
cmake -S "$top" -B "$top/build-fuzz" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DHOLLY_BUILD_FUZZERS=ON -DHOLLY_BUILD_TESTS=OFF >/dev/null
cmake --build "$top/build-fuzz" -j "$(nproc)" --target holly-fuzzers
cd "$top/build-fuzz/tests/fuzz"
ctest -V -j "$(nproc)"
