#!/usr/bin/env bash
# run_fuzz.sh counts only what the fuzzer says it did: a stand-in fuzzer that makes all the runs
# asked passes, one that makes fewer or says nothing fails.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
# check SAYS EXPECTED_EXIT: a fuzzer that writes SAYS on stderr and exits 0, asked for 10 runs
check() {
  printf '#!/bin/sh\necho "%s" >&2\n' "$1" > "$work/store_loader_fuzzer"
  chmod +x "$work/store_loader_fuzzer"
  out=$("$here/run_fuzz.sh" "$work" 10 2>/dev/null)
  code=$?
  if [ "$code" != "$2" ]; then
    echo "a fuzzer saying \"$1\": exit $code, expected $2 ($out)"
    failures=$((failures + 1))
  fi
}
check "Done 10 runs in 0 second(s)" 0
check "Done 9 runs in 0 second(s)" 1
check "INFO: -max_total_time reached" 1
exit $failures
