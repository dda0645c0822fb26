#!/usr/bin/env bash
# Runs the start-up benchmark once per side without the instruction counter (a few
# seconds) and checks that its output parses: a line for the empty window, one for the
# window with one line of text, one for the program and the two ratio lines, each with
# its figures.  Builds nothing: run after the dev
# build.
set -euo pipefail
cd "$(dirname "$0")/../.."
build_dir="${BUILD_DIR:-build/dev}"
startup="$build_dir/bench/startup"
if [ ! -x "$startup" ]; then
  echo "bench-startup: $startup not found (build with TQ_BUILD_BENCH=ON)" >&2
  exit 1
fi
out=$("$startup" 1 --no-instructions)
printf '%s\n' "$out"
num='[0-9]+(\.[0-9]+)?'
printf '%s\n' "$out" | grep -Eq "^empty +instructions - peak-rss-kb [0-9]+ ms $num$" &&
  printf '%s\n' "$out" | grep -Eq "^text +instructions - peak-rss-kb [0-9]+ ms $num$" &&
  printf '%s\n' "$out" | grep -Eq "^program +instructions - peak-rss-kb [0-9]+ ms $num$" &&
  printf '%s\n' "$out" | grep -Eq "^ratio +instructions - peak-rss $num extra-rss-kb -?[0-9]+ ms $num$" &&
  printf '%s\n' "$out" | grep -Eq "^ratio-text +instructions - peak-rss $num extra-rss-kb -?[0-9]+ ms $num$" || {
  echo "bench-startup: unexpected output" >&2
  exit 1
}
