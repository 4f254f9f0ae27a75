#!/bin/sh
# Installs what is missing, builds the game in build-package/ (with Debian's
# build flags from dpkg-buildflags, and no tests) and makes its Debian
# package there: build-package/holly-hollow_<version>_<arch>.deb.
# Install it with: sudo apt install ./build-package/holly-hollow_*.deb
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh" package
cmake -S "$top" -B "$top/build-package" -DCMAKE_BUILD_TYPE=Release -DHOLLY_BUILD_TESTS=OFF \
  -DHOLLY_DEBIAN_BUILD_FLAGS=ON >/dev/null
cmake --build "$top/build-package" -j "$(nproc)"
cd "$top/build-package"
cpack -G DEB
ls "$top"/build-package/holly-hollow_*.deb
