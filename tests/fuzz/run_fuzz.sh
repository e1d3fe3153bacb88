#!/usr/bin/env bash
# Feeds the store loader RUNS inputs grown from the seed corpus of real store files:
#   tests/fuzz/run_fuzz.sh BUILD_DIR RUNS [SEED]
# New inputs go to BUILD_DIR/corpus; an input that fails is kept as BUILD_DIR/crash-* (or
# timeout-*), and `BUILD_DIR/store_loader_fuzzer FILE` replays it.
set -euo pipefail
build=$1
runs=$2
seed=${3:-0}
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$build/corpus"
log=$build/fuzz.log
if ! "$build/store_loader_fuzzer" -runs="$runs" -seed="$seed" -timeout=10 -max_len=4096 \
     -artifact_prefix="$build/" "$build/corpus" "$here/corpus" 2>"$log"; then
  tail -n 60 "$log" >&2
  echo "store loader fuzzing failed (whole log: $log)" >&2
  exit 1
fi
# A run that stops early (a time limit, a fuzzer that gives up) is no figure of RUNS inputs.
made=$(grep -o 'Done [0-9]* runs' "$log" | awk '{print $2}' | tail -n 1 || true)
if [ -z "$made" ] || [ "$made" -lt "$runs" ]; then
  tail -n 20 "$log" >&2
  echo "store loader fuzzing made ${made:-no} runs of the $runs asked (whole log: $log)" >&2
  exit 1
fi
echo "reliability store_fuzz_inputs $made"
