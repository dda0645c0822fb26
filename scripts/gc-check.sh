#!/usr/bin/env bash
# Lists the functions of our own sources that the program never calls, and fails while
# there are any: code that only the tests or benchmarks use belongs in autotests/support/.
#
# The dev preset compiles every function into a section of its own and links, beside
# the program, termoquill_gc: the same program with every section that nothing reached
# from main needs left out, and a linker map naming what was left out.  A function
# counts when it is defined once in our layer libraries or in main (an inline function
# or a template is carried by every object that uses it and is not ours to sort) and no
# copy of it is kept (a constructor or destructor comes in several variants under one
# name).  The list is printed one function a line after its layer.
#
#   bash scripts/gc-check.sh                  # every layer
#   bash scripts/gc-check.sh generators       # every layer but the ones named
#
# Builds termoquill_gc in build/dev if it is missing or out of date (BUILD_DIR to use
# another build made with TQ_UNUSED_CODE_MAP=ON); the whole list is kept in
# <build>/gc-dropped.txt.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${BUILD_DIR:-build/dev}
if [[ -z ${BUILD_DIR:-} ]]; then
  cmake --preset dev >/dev/null
fi
cmake --build "$build" --target termoquill_gc >/dev/null
map="$build/termoquill_gc.map"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Functions defined once, by our own sources: the strong text symbols of the layer
# libraries and of main's object.
{
  nm --defined-only "$build"/libtq_*.a 2>/dev/null
  find "$build/CMakeFiles/termoquill_gc.dir" -name '*.o' -exec nm --defined-only {} +
} | awk '$2 == "T" { print $3 }' | sort -u >"$work/ours"

# What the program keeps, by demangled name.
nm -C --defined-only "$build/termoquill_gc" | sed -n -E 's/^[0-9a-f]+ [A-Za-z] //p' |
  sort -u >"$work/kept"

# The map lists each section left out as " .text.<symbol>" followed (on the same line or
# the next) by its address, size and object, e.g. "libtq_platform.a(text.cpp.o)".
awk '/^Discarded input sections/ { on = 1; next } /^Memory Configuration/ { on = 0 } on' "$map" |
  awk '/^ \.text\./ { name = substr($1, 7); if (NF >= 4) { print name "\t" $4; name = "" }; next }
       name != "" && NF >= 3 { print name "\t" $3; name = "" }' |
  sed -n -E 's#^([^\t]+)\t.*libtq_([a-z]+)\.a\(.*#\2\t\1#p; s#^([^\t]+)\t.*termoquill_gc\.dir/.*#main\t\1#p' |
  sort -t$'\t' -k2,2 -u >"$work/dropped"

awk -F'\t' 'NR == FNR { ours[$0] = 1; next } ($2 in ours)' "$work/ours" "$work/dropped" |
  c++filt |
  awk -F'\t' 'NR == FNR { kept[$0] = 1; next } !($2 in kept) && $2 ~ /^tq::/' "$work/kept" - |
  sort -u >"$build/gc-dropped.txt"

skip='^$'
for layer in "$@"; do
  skip="$skip|^$layer\$"
done
awk -F'\t' -v skip="$skip" '$1 !~ skip' "$build/gc-dropped.txt" >"$work/list"

cat "$work/list"
count=$(wc -l <"$work/list")
echo "$count function(s) of ours the program never calls" >&2
[[ $count -eq 0 ]]
