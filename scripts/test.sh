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
ctest --output-on-failure

# The level and map loaders under libFuzzer, and repeated level loads under
# LeakSanitizer: a clang tree of its own with the sanitizers built into the
# game library. Each fuzzer runs for a bounded time and must find nothing.
cmake -S "$top" -B "$top/build-fuzz" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DHOLLY_BUILD_FUZZERS=ON -DHOLLY_BUILD_TESTS=OFF >/dev/null
cmake --build "$top/build-fuzz" -j "$(nproc)" --target holly-fuzzers
cd "$top/build-fuzz/tests/fuzz"
ctest -V
