#!/usr/bin/env bash
# Lists the code of our own sources that the program never reaches, and fails while there
# is any: code that only the tests or benchmarks use belongs in autotests/support/, code
# that nothing uses goes.
#
#   bash scripts/gc-check.sh                  # every layer
#   bash scripts/gc-check.sh generators       # every layer but the ones named
#
# One line for each finding, "<layer> TAB <kind> TAB <name>" (the layer is the folder
# under src/, or "main"), sorted; the whole list is also kept in <build>/gc-dropped.txt.
# The kinds:
#
#   object    a source (src/<layer>/.../<name>.cpp) whose object the program never loads
#             from its layer's library: nothing of the program names anything it defines.
#   function  a function defined once, in a source of ours, that the program loads but
#             never reaches.
#   inline    an inline function of ours (declared inline, or defined in its class's body,
#             in a header under src/) of which the program keeps no copy: only the tests
#             or benchmarks call it, or nothing does.
#   template  a function template of ours, or a member of a class template of ours, of
#             which the program keeps no instance at all (named with its template
#             arguments left out, e.g. "tq::Window::controlAs<>").
#
# How each is found, all from what the dev build makes anyway (no second build):
#
# The dev preset compiles every function into a section of its own and links, beside the
# program, termoquill_gc: the same program with every section that nothing reached from
# main needs left out, and a linker map.
# - object: the map's first part names every archive member the linker loaded; a member
#   of a libtq_*.a that it does not name was never loaded.  Generated members that define
#   nothing (an empty moc collection) are left out.
# - function: the map names each section left out.  A function counts when it is a strong
#   symbol of our layer libraries or of main and no copy of it is kept (a constructor or
#   destructor comes in several variants under one name).
# - inline: an inline function is only emitted where something calls it, so the program
#   alone cannot name the unused ones.  The build also compiles, per layer, one source
#   that includes every header of the layer, with -fkeep-inline-functions (the target
#   tq_inline_census; never linked): its objects carry every inline function our headers
#   define, whether anything calls it or not.  Each one in namespace tq of which
#   termoquill_gc keeps no copy is listed.  The build is unoptimised, so every inline
#   function the program calls is kept as a copy of its own rather than folded into its
#   caller.  Its layer is the lowest layer whose census carries it (a layer's headers
#   are seen only by the layers above).  Left out: the tr() that Q_OBJECT declares, and
#   constexpr and consteval functions, which the program may use in constant
#   expressions alone, where no copy is made (found by name in our headers).
# - template: a template is emitted only for the arguments something uses, so a template
#   that nothing instantiates is not seen (the compiler does not even finish checking
#   it).  Every instance of a template of ours that some object of the build (program,
#   libraries, tests, benchmarks, census) emits is gathered; a template none of whose
#   instances the program keeps is listed when the debug line of one of its instances
#   lies in a header under src/ (the tests have templates of their own in namespace tq).
#
# Builds what it reads in build/dev (BUILD_DIR to use another unoptimised build made with
# TQ_UNUSED_CODE_MAP=ON) if it is missing or out of date: termoquill_gc and the census,
# eleven small compiles.  GC_KEEP=1 keeps its working files and prints their folder.
set -euo pipefail
cd "$(dirname "$0")/.."
export LC_ALL=C

build=${BUILD_DIR:-build/dev}
if [[ -z ${BUILD_DIR:-} ]]; then
  cmake --preset dev >/dev/null
fi
cmake --build "$build" --target termoquill_gc tq_inline_census >/dev/null
map="$build/termoquill_gc.map"
census_dir="$build/CMakeFiles/tq_inline_census.dir/inline-census"
work=$(mktemp -d)
trap '[[ -n ${GC_KEEP:-} ]] || rm -rf "$work"' EXIT
[[ -z ${GC_KEEP:-} ]] || echo "$work" >&2

# The layers, lowest first: CMakeLists.txt declares each after the layers it links.
layers=$(sed -n -E 's/^tq_layer\(([a-z]+) .*/\1/p' CMakeLists.txt)

# A symbol of namespace tq, by its mangled name: a (possibly const or ref-qualified)
# nested name that starts with tq.  Names local to a function (_ZZ...) are left to it.
ours_re='^_ZN[rVK]*[RO]?2tq'

# What the program keeps, by demangled name.
nm -C --defined-only "$build/termoquill_gc" | sed -n -E 's/^[0-9a-f]+ [A-Za-z] //p' |
  sort -u >"$work/kept"

# --- functions ------------------------------------------------------------------------
# Functions defined once, by our own sources: the strong text symbols of the layer
# libraries and of main's object.
{
  nm --defined-only "$build"/libtq_*.a 2>/dev/null
  find "$build/CMakeFiles/termoquill_gc.dir" -name '*.o' -exec nm --defined-only {} +
} | awk '$2 == "T" { print $3 }' | sort -u >"$work/ours"

# The map lists each section left out as " .text.<symbol>" followed (on the same line or
# the next) by its address, size and object, e.g. "libtq_platform.a(text.cpp.o)".
awk '/^Discarded input sections/ { on = 1; next } /^Memory Configuration/ { on = 0 } on' "$map" |
  awk '/^ \.text\./ { name = substr($1, 7); if (NF >= 4) { print name "\t" $4; name = "" }; next }
       name != "" && NF >= 3 { print name "\t" $3; name = "" }' |
  sed -n -E 's#^([^\t]+)\t.*libtq_([a-z]+)\.a\(.*#\2\t\1#p; s#^([^\t]+)\t.*termoquill_gc\.dir/.*#main\t\1#p' |
  sort -t$'\t' -k2,2 -u >"$work/dropped"

awk -F'\t' 'NR == FNR { ours[$0] = 1; next } ($2 in ours)' "$work/ours" "$work/dropped" |
  c++filt |
  awk -F'\t' 'NR == FNR { kept[$0] = 1; next } !($2 in kept) && $2 ~ /^tq::/ { print $1 "\tfunction\t" $2 }' \
    "$work/kept" - >"$work/found"

# --- objects --------------------------------------------------------------------------
# The members the linker loaded, from the map's first part ("Archive member included ..."),
# as "<layer>\t<member>".
awk '/^Discarded input sections/ { exit } { print }' "$map" |
  grep -oE 'libtq_[a-z]+\.a\([^)]+\)' | sed -E 's/^libtq_([a-z]+)\.a\((.*)\)$/\1\t\2/' |
  sort -u >"$work/loaded"
for archive in "$build"/libtq_*.a; do
  layer=${archive##*/libtq_}
  layer=${layer%.a}
  ar t "$archive" | sed "s/^/$layer\t/"
done | sort -u >"$work/members"
comm -13 "$work/loaded" "$work/members" | while IFS=$'\t' read -r layer member; do
  source=$(find "src/$layer" -name "${member%.o}" | sort)
  if [[ -n $source ]]; then
    printf '%s\tobject\t%s\n' "$layer" "$source"
  elif ar p "$build/libtq_$layer.a" "$member" >"$work/member.o" &&
    [[ -n $(nm -g --defined-only "$work/member.o" |
      awk -v re="$ours_re" '$2 ~ /^[TDBR]$/ || $3 ~ re') ]]; then
    printf '%s\tobject\t%s\n' "$layer" "$member"
  fi
done >>"$work/found"

# --- inline functions and templates ---------------------------------------------------
# Every weak text symbol of ours in each layer's census, as "<layer>\t<mangled>", the
# lowest layer first.
for layer in $layers; do
  object="$census_dir/$layer.cpp.o"
  [[ -e $object ]] || continue
  nm --defined-only "$object" |
    awk -v layer="$layer" -v re="$ours_re" '$2 == "W" && $3 ~ re { print layer "\t" $3 }'
done | awk -F'\t' '!seen[$2]++' >"$work/census"

# Every object of the build, as the build files name them now (a stale object of a
# source since removed would speak for code that is gone).
if [[ -e $build/build.ninja ]]; then
  (cd "$build" && ninja -t targets all) | sed -n -E 's/^([^:]+\.o): .*/\1/p' |
    sed "s#^#$build/#" | sort -u
else
  find "$build" -name '*.o' | sort
fi | while read -r object; do [[ -e $object ]] && echo "$object"; done >"$work/objects"

# Every weak text symbol of ours that any object emits, as "<object>\t<mangled>".
{ xargs -r nm -A --defined-only <"$work/objects" 2>/dev/null || true; } |
  awk -v re="$ours_re" '$2 == "W" && $3 ~ re { sub(/:[0-9a-f]+$/, "", $1); print $1 "\t" $3 }' |
  sort -t$'\t' -k2,2 -u >"$work/emitted"

# The names of the constexpr and consteval functions our headers declare.
find src -name '*.h' -exec grep -hoE '\b(constexpr|consteval)\b[^=;{(]*\b[A-Za-z_][A-Za-z0-9_]*[[:space:]]*\(' {} + |
  sed -E 's/[[:space:]]*\($//; s/.*[^A-Za-z0-9_]//' | sort -u >"$work/constexpr"

# Reads demangled names, one a line (a tab-separated prefix is passed through), and
# prints "<prefix>\t<key>\t<name>": the key is the function's qualified name with return
# type and parameters left out and each template argument list emptied, or "-" for a
# function that is no instance of a template.
keys='
function key(s,    t, i, c, angle, paren, start, name) {
  t = s
  gsub(/\(anonymous namespace\)/, "{anonymous}", t)
  gsub(/\{lambda\([^}]*\)#[0-9]+\}/, "{lambda}", t)
  gsub(/operator(<<=|>>=|<<|>>|<=>|<=|>=|->\*|->|<|>|\(\))/, "operator@", t)
  angle = 0; paren = 0; start = 1; name = ""
  for (i = 1; i <= length(t); i++) {
    c = substr(t, i, 1)
    if (c == "<") angle++
    else if (c == ">") angle--
    else if (c == "(" && angle == 0 && paren == 0) { name = substr(t, start, i - start); break }
    else if (c == "(") paren++
    else if (c == ")") paren--
    else if (c == " " && angle == 0 && paren == 0) start = i + 1
  }
  if (name !~ /</) return "-"
  while (gsub(/<[^<>]*>/, "@@", name)) {}
  gsub(/@@/, "<>", name)
  return name
}
BEGIN { FS = OFS = "\t" }
{ name = $NF; $NF = key(name) OFS name; print }'

# The census, demangled, as "<layer>\t<key>\t<name>".
cut -f2 "$work/census" | c++filt | paste <(cut -f1 "$work/census") - | awk "$keys" >"$work/census.named"

# Inline functions: no template instance, no tr() of Q_OBJECT, no constexpr function,
# and no copy kept.
awk -F'\t' '
  FILENAME == ARGV[1] { kept[$0] = 1; next }
  FILENAME == ARGV[2] { constexpr[$0] = 1; next }
  $2 != "-" || ($3 in kept) || $3 ~ /::tr\(char const\*, char const\*, int\)$/ { next }
  {
    base = $3
    sub(/\(.*/, "", base); sub(/.*::/, "", base)
    if (base in constexpr) next
    print $1 "\tinline\t" $3
  }' "$work/kept" "$work/constexpr" "$work/census.named" | sort -u >>"$work/found"

# Templates: the keys of every instance the program keeps, then each key no kept instance
# has, with one object that emits an instance of it.
awk "$keys" "$work/kept" | awk -F'\t' '$1 != "-" { print $1 }' | sort -u >"$work/kept.keys"
{
  cat "$work/emitted"
  awk -F'\t' -v dir="$census_dir" '{ print dir "/" $1 ".cpp.o\t" $2 }' "$work/census"
} | sort -t$'\t' -k2,2 -u >"$work/instances"
cut -f2 "$work/instances" | c++filt | paste <(cut -f1,2 "$work/instances") - | awk "$keys" |
  awk -F'\t' 'NR == FNR { kept[$0] = 1; next } $3 != "-" && !($3 in kept) && !seen[$3]++ { print $3 "\t" $1 "\t" $2 }' \
    "$work/kept.keys" - >"$work/templates"
while IFS=$'\t' read -r key object symbol; do
  # The debug line of the instance's own section names the header that defines it.
  line=$(addr2line -e "$object" -j ".text.$symbol" 0 2>/dev/null || true)
  layer=$(sed -n -E 's#.*/include-roots/([a-z]+)/([a-z]+)/.*#\2#p; s#.*/src/([a-z]+)/.*#\1#p' <<<"$line" | head -n1)
  if [[ -n $layer && $layer != support && -e src/$layer ]]; then
    printf '%s\ttemplate\t%s\n' "$layer" "$key"
  fi
done <"$work/templates" >>"$work/found"

sort -u "$work/found" >"$build/gc-dropped.txt"

skip='^$'
for layer in "$@"; do
  skip="$skip|^$layer\$"
done
awk -F'\t' -v skip="$skip" '$1 !~ skip' "$build/gc-dropped.txt" >"$work/list"

cat "$work/list"
count=$(wc -l <"$work/list")
echo "$count piece(s) of code of ours the program never reaches (layer, kind, name)" >&2
[[ $count -eq 0 ]]
