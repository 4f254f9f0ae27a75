#!/bin/bash
# Level loading under valgrind: the level and map tests (among them one
# that loads the same level 105 times into one game) must read no memory
# they do not own and lose none. Prints valgrind's heap figures.
# Usage: test-level-leaks.sh BUILD_DIR SOURCE_DIR
set -eu
build=$1
source=$2
if ! command -v valgrind >/dev/null; then
    echo "FAIL: valgrind is not installed (scripts/install-deps.sh test)"
    exit 1
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
cd "$source"
status=0
DISPLAY= valgrind --leak-check=full --errors-for-leak-kinds=definite,indirect --error-exitcode=3 \
    "$build/tests/unit-tests" \
    --gtest_filter='LevelLoadTest.*:MapLoadTest.*:-*EndsTheGame*' >"$log" 2>&1 || status=$?
grep -E 'tests? ran|PASSED|FAILED|total heap usage|definitely lost|indirectly lost|possibly lost|still reachable|ERROR SUMMARY' "$log" \
    | sed 's/^==[0-9]*== *//'
if [ "$status" -ne 0 ]; then
    tail -80 "$log"
    echo "FAIL: level loading leaks or misuses memory (exit $status)"
    exit 1
fi
echo "OK: no leaks and no memory errors in level loading"
