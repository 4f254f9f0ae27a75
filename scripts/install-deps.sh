#!/bin/sh
# Installs the Debian packages the game needs (run), its Debian package's
# build needs (package) or its tests need (test) that are not there yet.
# Uses sudo unless run as root.
set -eu

RUN_PACKAGES="build-essential cmake pkg-config liballegro4-dev libx11-dev libpng-dev freepats"
# The package is built by dpkg-buildpackage (dpkg-dev) with debhelper;
# dpkg-shlibdeps and file find its dependencies.
PACKAGE_PACKAGES="$RUN_PACKAGES dpkg-dev debhelper file"
TEST_PACKAGES="$PACKAGE_PACKAGES ccache lintian autopkgtest librsvg2-bin xauth desktop-file-utils appstream man-db libgtest-dev clang libclang-rt-14-dev valgrind xvfb xdotool imagemagick x11-apps x11-utils openbox wmctrl timidity sox python3-pil tiled"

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
# apt_waiting ARGUMENTS...: runs apt-get; while another package manager (an
# unattended upgrade, a software centre) holds its lock, waits and tries
# again, for up to HOLLY_APT_WAIT seconds (600), instead of failing at once.
apt_waiting() {
  wait_limit=${HOLLY_APT_WAIT:-600}
  step=${HOLLY_APT_WAIT_STEP:-10}
  errors=$(mktemp)
  started=$(date +%s)
  while :; do
    status=0
    DEBIAN_FRONTEND=noninteractive $as_root apt-get -o DPkg::Lock::Timeout="$step" "$@" 2>"$errors" || status=$?
    cat "$errors" >&2
    if [ "$status" -eq 0 ]; then
      rm -f "$errors"
      return 0
    fi
    if ! grep -qiE "could not get lock|unable to acquire|unable to lock" "$errors" ||
       [ $(( $(date +%s) - started )) -ge "$wait_limit" ]; then
      rm -f "$errors"
      return "$status"
    fi
    echo "The package manager is busy; waiting for it..." >&2
    sleep "$step"
  done
}

echo "Installing:$missing"
apt_waiting update -q
apt_waiting install -y -q $missing
