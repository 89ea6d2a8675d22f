#!/usr/bin/env bash
# Runs every fuzz target in a build folder for a bounded time; fails on any
# finding, and when the folder holds no fuzz target at all.
# Usage: scripts/fuzz.sh BUILD_DIR [SECONDS]
set -uo pipefail
cd "$(dirname "$0")/.."
build=$1
seconds=${2:-${FUZZ_SECONDS:-20}}
status=0
jobs=$(nproc)
targets=()
for t in "$build"/bin/fuzz_*; do
  [ -x "$t" ] && targets+=("$t")
done
if [ ${#targets[@]} -eq 0 ]; then
  echo "fuzz: no fuzz_* target in $build/bin (configure with -DPROGNOVA_FUZZ=ON)" >&2
  exit 1
fi
# Every fuzz source must have given its target.
for src in tests/fuzz/fuzz_*.cpp; do
  name=$(basename "$src" .cpp)
  if [ ! -x "$build/bin/$name" ]; then
    echo "fuzz: $name was not built" >&2
    exit 1
  fi
done
logdir="$build/fuzz-logs"
mkdir -p "$logdir"
run_one() {
  local t=$1 name
  name=$(basename "$t")
  local corpus="$build/fuzz-corpus/$name"
  mkdir -p "$corpus"
  local seeds=tests/fuzz/corpus/$name
  local args=("$corpus")
  [ -d "$seeds" ] && args+=("$seeds")
  if "$t" -max_total_time="$seconds" -rss_limit_mb=4096 -timeout=10 -print_final_stats=0 \
        -artifact_prefix="$logdir/$name-" "${args[@]}" >"$logdir/$name.log" 2>&1; then
    echo "fuzz: $name ok"
  else
    echo "fuzz: $name FAILED"; tail -n 40 "$logdir/$name.log"; return 1
  fi
}
pids=()
running=0
for t in "${targets[@]}"; do
  run_one "$t" & pids+=($!)
  running=$((running + 1))
  if [ $running -ge "$jobs" ]; then
    wait -n || status=1
    running=$((running - 1))
  fi
done
while [ $running -gt 0 ]; do
  wait -n || status=1
  running=$((running - 1))
done
exit $status
