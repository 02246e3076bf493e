#!/usr/bin/env bash
# Runs every parser fuzz target for SECONDS each (default 5: the CI smoke run).
# A longer run is this script with a larger figure, e.g. `scripts/fuzz.sh 600`.
# New inputs a run finds go to a scratch copy of the seed corpus, so the seeds
# under fuzz/corpus stay small; a crash leaves its input in build/fuzz/crashes.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-5}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p build/fuzz/crashes
# The decoders and SQLite keep a few caches for the life of the process.
export ASAN_OPTIONS="detect_leaks=1"
status=0
for corpus in fuzz/corpus/*/; do
  name="$(basename "$corpus")"
  mkdir -p "$work/$name"
  cp -r "$corpus". "$work/$name/"
  echo "fuzz_$name: ${seconds}s"
  if ! "build/fuzz/fuzz/fuzz_$name" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
        -artifact_prefix="build/fuzz/crashes/$name-" -print_final_stats=0 "$work/$name" \
        >"$work/$name.log" 2>&1; then
    tail -40 "$work/$name.log"
    status=1
  fi
done
exit $status
