#!/bin/sh
# Installs what is missing and builds the Debian package from the source
# package in debian/, the way Debian builds it (dpkg-buildpackage, debhelper
# and CMake, Debian's hardened build flags, no tests), in a copy of the source
# in OUTPUT (build-package/ unless told), so the checkout stays as it is:
#   OUTPUT/holly-hollow_<version>.dsc and .tar.xz   the source package
#   OUTPUT/holly-hollow_<version>_<arch>.deb        the game
#   OUTPUT/holly-hollow-dbgsym_<version>_<arch>.deb its debugging symbols
# Install it with: sudo apt install ./build-package/holly-hollow_*.deb
# HOLLY_PACKAGE_NO_DEPS=1 skips the installing (the package check uses it).
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$top/build-package}
[ "${HOLLY_PACKAGE_NO_DEPS:-0}" = 1 ] || "$top/scripts/install-deps.sh" package
version=$(dpkg-parsechangelog -l "$top/debian/changelog" -S Version)
mkdir -p "$out"
out=$(cd "$out" && pwd)
tree=$out/holly-hollow-$version
rm -rf "$tree" "$out"/holly-hollow*_"$version"*

# The source as a release holds it: the files git knows or would add, or,
# outside a git checkout, the folder without its build folders.
mkdir "$tree"
if git -C "$top" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  (cd "$top" && git ls-files -z --cached --others --exclude-standard | xargs -0 -r sh -c '
    for file; do [ -e "$file" ] || [ -L "$file" ] && printf "%s\0" "$file"; done' listed |
    xargs -0 -r cp -P --parents -t "$tree")
else
  tar -C "$top" --exclude='./build*' --exclude=./.git --exclude='./obj-*' -cf - . | tar -C "$tree" -xf -
fi

cd "$out"
dpkg-source --build "$tree"
cd "$tree"
dpkg-buildpackage -us -uc -b -j"$(nproc)"
ls "$out"/*.deb
