#!/bin/sh
# A longer fuzzing run of the level and map loaders than the test command
# makes: each fuzzer runs SECONDS (default 1800) in the test command's clang
# tree, build-sanitize (the test command sets its own 30 seconds again).
#   ./scripts/fuzz.sh [SECONDS]
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-1800}
cmake -S "$top" -B "$top/build-sanitize" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DHOLLY_BUILD_TESTS=ON -DHOLLY_BUILD_FUZZERS=ON -DFUZZ_TIME="$seconds" >/dev/null
cmake --build "$top/build-sanitize" -j "$(nproc)" --target holly-fuzzers
cd "$top/build-sanitize/tests/fuzz"
ctest -V
