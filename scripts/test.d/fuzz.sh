#!/usr/bin/env bash
# Builds the document reader's fuzz target with clang in a build directory of its own and
# runs it for a bounded time (TQ_FUZZ_SECONDS, 60 by default) over a copy of the seed
# corpus, so the committed corpus never grows in CI.  Fails on any crash, sanitizer
# report or broken property; the input that did it is kept in build/fuzz/artifacts/ and
# belongs in autotests/data/fuzz/ as a regression case.
set -euo pipefail
cd "$(dirname "$0")/../.."

build=build/fuzz
seconds=${TQ_FUZZ_SECONDS:-60}

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTQ_BUILD_FUZZ=ON -DTQ_BUILD_TESTS=OFF -DTQ_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target fuzz_testpaperdocument -j "$(nproc)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r fuzz/corpus "$work/corpus"
mkdir -p "$build/artifacts"

if command -v llvm-symbolizer >/dev/null; then
  export ASAN_SYMBOLIZER_PATH=$(command -v llvm-symbolizer)
fi
"$build/fuzz/fuzz_testpaperdocument" \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
  -print_final_stats=1 -artifact_prefix="$build/artifacts/" \
  "$work/corpus"
