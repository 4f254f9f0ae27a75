#!/bin/sh
# Installs what is missing, builds the game and starts it from the folder
# that holds Data.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh" run
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHOLLY_BUILD_TESTS=OFF >/dev/null
cmake --build "$top/build" --target holly-hollow -j "$(nproc)"
cd "$top"
exec "$top/build/holly-hollow"
