#!/bin/sh
# A longer fuzzing run of the level and map loaders than the test command
# makes: each fuzzer runs SECONDS (default 1800) in the clang tree build-fuzz.
#   ./scripts/fuzz.sh [SECONDS]
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-1800}
cmake -S "$top" -B "$top/build-fuzz" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DHOLLY_BUILD_FUZZERS=ON -DHOLLY_BUILD_TESTS=OFF -DFUZZ_TIME="$seconds" >/dev/null
cmake --build "$top/build-fuzz" -j "$(nproc)" --target holly-fuzzers
cd "$top/build-fuzz/tests/fuzz"
ctest -V
