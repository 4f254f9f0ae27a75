#!/bin/bash
# Runs one fuzzer for a bounded time over its committed seed corpus. New
# inputs go to a scratch corpus in the build folder, and any input that
# fails is kept there too. Usage: run-fuzzer.sh FUZZER SEED_CORPUS WORK SECONDS
set -eu
fuzzer=$1
seeds=$2
work=$3
seconds=$4
mkdir -p "$work/corpus" "$work/artifacts"
log="$work/fuzz.log"
status=0
"$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
    -artifact_prefix="$work/artifacts/" -print_final_stats=1 \
    "$work/corpus" "$seeds" >"$log" 2>&1 || status=$?
grep -E '^Done|stat::number_of_executed_units|stat::new_units_added|cov:' "$log" | tail -4
if [ "$status" -ne 0 ]; then
    tail -60 "$log"
    echo "FAIL: $(basename "$fuzzer") found a problem (exit $status); inputs in $work/artifacts"
    exit 1
fi
echo "OK: $(basename "$fuzzer") found nothing"
