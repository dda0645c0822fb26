#!/usr/bin/env bash
# Runs the sum generator benchmark for 10,000 sums of every topic and level (expressions
# with and without easy sums) and checks that its output parses: one line per sum with
# the question, every accepted answer and the lesson code, tab separated, then the
# closing "#" line with the timing.  Expressions carry two answers, index sums one, and
# fraction sums one to eight.  Builds nothing: run after the dev build.
set -euo pipefail
cd "$(dirname "$0")/../.."
build_dir="${BUILD_DIR:-build/dev}"
generate="$build_dir/bench/generate"
if [ ! -x "$generate" ]; then
  echo "bench-generate: $generate not found (build with TQ_BUILD_BENCH=ON)" >&2
  exit 1
fi
count=10000
status=0
check() { # topic level easy min-fields max-fields
  local topic=$1 level=$2 easy=$3 min=$4 max=$5 out summary
  out=$("$generate" "$topic" "$level" "$easy" "$((level * 10 + easy))" "$count")
  if ! summary=$(printf '%s\n' "$out" | awk -F '\t' -v min="$min" -v max="$max" -v count="$count" '
      /^#/ { timing = $0; next }
      { n++ }
      NF < min || NF > max { printf "line %d has %d fields: %s\n", NR, NF, $0; bad++; if (bad > 5) exit 1 }
      $1 == "" || $2 == "" { printf "line %d has an empty field: %s\n", NR, $0; bad++ }
      $NF !~ /^[0-9]+$/ { printf "line %d: lesson code %s\n", NR, $NF; bad++ }
      END {
        if (bad) exit 1
        if (n != count) { printf "%d sums, %d expected\n", n, count; exit 1 }
        if (timing == "") { print "no timing line"; exit 1 }
        print timing
      }'); then
    echo "bench-generate: $topic level $level easy $easy: $summary" >&2
    status=1
  else
    echo "bench-generate: $topic level $level easy $easy: $summary"
  fi
}
for level in 1 2 3; do
  for easy in 0 1; do
    check expressions "$level" "$easy" 4 4
  done
  check fractions "$level" 0 3 10
  check indices "$level" 0 3 3
  check negative-indices "$level" 0 3 3
done
exit $status
