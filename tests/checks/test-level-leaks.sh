#!/bin/bash
# Level loading under valgrind: the level and map tests must read no memory
# they do not own, nor any they never wrote, and lose none. Prints valgrind's
# heap figures. The test that loads the same level 105 times into one game
# is left to LeakSanitizer (the sanitizer run of the test command, and the
# fuzz tree's level-leaks check), which finds a lost byte as surely and in a
# fraction of the time; a value read before it was written is what valgrind
# alone sees, and one load shows it as well as a hundred.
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
    --gtest_filter='LevelLoadTest.*:MapLoadTest.*:-*EndsTheGame*:LevelLoadTest.RepeatedLoadsDoNotGrowTheHeap' >"$log" 2>&1 || status=$?
grep -E 'tests? ran|PASSED|FAILED|total heap usage|definitely lost|indirectly lost|possibly lost|still reachable|ERROR SUMMARY' "$log" \
    | sed 's/^==[0-9]*== *//'
if [ "$status" -ne 0 ]; then
    tail -80 "$log"
    echo "FAIL: level loading leaks or misuses memory (exit $status)"
    exit 1
fi
echo "OK: no leaks and no memory errors in level loading"
