#!/bin/sh
# Installs the Debian packages the game needs (run), its Debian package's
# build needs (package) or its tests need (test) that are not there yet.
# Uses sudo unless run as root.
set -eu

RUN_PACKAGES="build-essential cmake pkg-config liballegro4-dev libpng-dev freepats"
# dpkg-shlibdeps (dpkg-dev) and file find the package's dependencies.
PACKAGE_PACKAGES="$RUN_PACKAGES dpkg-dev file"
TEST_PACKAGES="$PACKAGE_PACKAGES lintian desktop-file-utils appstream man-db libgtest-dev clang libclang-rt-14-dev valgrind xvfb xdotool imagemagick x11-apps x11-utils timidity sox python3-pil tiled"

case "${1:-run}" in
  run) wanted=$RUN_PACKAGES ;;
  package) wanted=$PACKAGE_PACKAGES ;;
  test) wanted=$TEST_PACKAGES ;;
  *) echo "usage: $0 run|package|test" >&2; exit 2 ;;
esac

missing=""
for package in $wanted; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $package"
  fi
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=""
else
  as_root="sudo"
fi
echo "Installing:$missing"
$as_root apt-get update -q
DEBIAN_FRONTEND=noninteractive $as_root apt-get install -y -q $missing
