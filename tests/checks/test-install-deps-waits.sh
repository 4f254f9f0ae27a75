#!/bin/bash
# scripts/install-deps.sh waits while another package manager holds its
# lock instead of failing at once: a stand-in apt-get reports the lock held
# twice and then succeeds; another reports a different failure, which ends
# the script at once with apt-get's status. Stand-ins for sudo, apt-get and
# dpkg-query come first on PATH, so nothing is installed.
set -u
SOURCE_DIR=$(cd "$2" && pwd)
WORK=$(mktemp -d /tmp/holly-deps.XXXXXX)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir "$WORK/bin"
cat >"$WORK/bin/sudo" <<'SH'
#!/bin/sh
exec "$@"
SH
cat >"$WORK/bin/dpkg-query" <<'SH'
#!/bin/sh
exit 1
SH
cat >"$WORK/bin/apt-get" <<'SH'
#!/bin/sh
echo "$*" >>"$FAKE_LOG"
tries=$(wc -l <"$FAKE_LOG")
case "$FAKE_MODE" in
  busy)
    if [ "$tries" -le 2 ]; then
      echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (unattended-upgr)" >&2
      exit 100
    fi ;;
  broken)
    echo "E: Unable to locate package nonsense" >&2
    exit 100 ;;
esac
exit 0
SH
chmod +x "$WORK/bin"/*

run() {
  : >"$WORK/log"
  FAKE_MODE=$1 FAKE_LOG="$WORK/log" HOLLY_APT_WAIT_STEP=0.1 PATH="$WORK/bin:$PATH" \
    sh "$SOURCE_DIR/scripts/install-deps.sh" run >"$WORK/out" 2>&1
}

run busy || fail "a busy package manager made the script fail: $(cat "$WORK/out")"
grep -q "The package manager is busy; waiting" "$WORK/out" || fail "no word about waiting"
[ "$(grep -c '^-o DPkg::Lock::Timeout=0.1 update' "$WORK/log")" = 3 ] || fail "update was not tried again: $(cat "$WORK/log")"
grep -q "install -y -q .*liballegro4-dev" "$WORK/log" || fail "nothing was installed after the wait"

run broken
status=$?
[ "$status" = 100 ] || fail "another failure: status $status, wanted apt-get's 100"
[ "$(wc -l <"$WORK/log")" = 1 ] || fail "another failure was tried again"
echo "PASS"
