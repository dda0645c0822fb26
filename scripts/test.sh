#!/usr/bin/env bash
# Installs what is missing, builds everything (program, tests, benchmarks) and runs
# every test headless, then the checks of scripts/test.d/ (benchmark output, fuzzing,
# staged install), then builds the test programs again with the address and
# undefined-behaviour sanitizers (the `asan` preset) and runs every test under them, any
# sanitizer report failing its test.  This is what CI runs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$jobs"
ctest --preset dev -j "$jobs"
for extra in scripts/test.d/*.sh; do
  [ -e "$extra" ] || continue
  echo "== $extra"
  bash "$extra"
done
echo "== sanitizers"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs" --target tq_tests
ctest --preset asan -j "$jobs"
