#!/usr/bin/env bash
# Lists the functions of our own sources that the program never calls.  Builds the program
# alone (no tests, no benchmarks) with every function in a section of its own and lets the
# linker drop the sections that nothing reached from main needs; what it drops from our
# layer libraries is printed, demangled, one function a line after its layer.  Qt's and
# the standard library's inline functions and templates are left out.  Code that only the
# tests or benchmarks use belongs in autotests/support/, so the list should be empty: the
# script fails when it is not.
#
#   bash scripts/gc-check.sh                  # every layer
#   bash scripts/gc-check.sh generators       # every layer but the ones named
#
# The build lives in build/gc (TQ_GC_BUILD_DIR), the linker's own report in
# build/gc/gc-sections.log and the whole list in build/gc/gc-dropped.txt.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${TQ_GC_BUILD_DIR:-build/gc}
jobs=${TQ_GC_JOBS:-$(nproc)}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DTQ_BUILD_TESTS=OFF -DTQ_BUILD_BENCH=OFF -DTQ_BUILD_FUZZ=OFF \
  -DCMAKE_CXX_FLAGS="-ffunction-sections -fdata-sections" \
  -DCMAKE_EXE_LINKER_FLAGS="-Wl,--gc-sections -Wl,--print-gc-sections" >/dev/null
cmake --build "$build" --target termoquill -j "$jobs" >/dev/null
# Link once more so that the linker reports what it drops, whatever was built before.
rm -f "$build/termoquill"
cmake --build "$build" --target termoquill -j 1 >"$build/gc-sections.log" 2>&1

# The linker says "removing unused section '.text.<symbol>' in file '<archive>(<object>)'";
# ours are the objects of the layer libraries libtq_<layer>.a and of the program's main.
# A section named '.text.<symbol>[<group>]' is one copy of an inline or template function
# that every object using it carries; only functions defined once, in our .cpp files, count.
sed -n -E "s/.*removing unused section '\.text\.([^'[]+)' in file '([^']*)'.*/\1 \2/p" \
  "$build/gc-sections.log" |
  sed -n -E 's#^([^ ]+) .*libtq_([a-z]+)\.a\(.*#\2\t\1#p; s#^([^ ]+) .*termoquill\.dir/.*#main\t\1#p' |
  c++filt |
  awk -F'\t' '$2 ~ /^tq::/' |
  sort -u >"$build/gc-dropped-sections.txt"
# A constructor or destructor is emitted in several variants under one demangled name; one
# variant dropped while another is kept is not a function the program never calls.
nm -C --defined-only "$build/termoquill" | sed -n -E 's/^[0-9a-f]+ [A-Za-z] //p' | sort -u >"$build/kept.txt"
awk -F'\t' 'NR == FNR { kept[$0] = 1; next } !($2 in kept)' "$build/kept.txt" \
  "$build/gc-dropped-sections.txt" >"$build/gc-dropped.txt"

skip='^$'
for layer in "$@"; do
  skip="$skip|^$layer\$"
done
awk -F'\t' -v skip="$skip" '$1 !~ skip' "$build/gc-dropped.txt" >"$build/gc-list.txt"

cat "$build/gc-list.txt"
count=$(wc -l <"$build/gc-list.txt")
echo "$count function(s) of ours the program never calls" >&2
[[ $count -eq 0 ]]
