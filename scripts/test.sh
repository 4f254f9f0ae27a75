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
