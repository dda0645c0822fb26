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
#   data      a variable or constant defined once, in a source of ours (an `extern const`
#             table, a static member), that the program loads but never reads.
#   virtual   a virtual function of ours that opens a slot of its own (declared virtual
#             without override or final) whose name no source of the program names
#             elsewhere: nothing calls it, nor anything that overrides it.  Named with
#             the place of its declaration.
#   local     a member function of a class defined in a source (not a header), which the
#             program never calls: declared, often with its body, but never emitted.
#             Named with its source.
#
# What the compiler sees within one source the dev build refuses outright
# (TQ_UNUSED_CODE_ERRORS, see CMakeLists.txt): an unused function, variable or constant
# of the source's own, static or in an unnamed namespace, and an out-of-class member of
# a class in an unnamed namespace.  This check finds the rest, which only the whole
# program shows.
#
# How each is found, all from what the dev build makes anyway (no second build):
#
# The dev preset compiles every function into a section of its own and links, beside the
# program, termoquill_gc: the same program with every section that nothing reached from
# main needs left out, and a linker map.
# - object: the map's first part names every archive member the linker loaded; a member
#   of a libtq_*.a that it does not name was never loaded.  Generated members that define
#   nothing (an empty moc collection) are left out.
# - function, data: the map names each section left out.  A function counts when it is a
#   strong symbol of our layer libraries or of main and no copy of it is kept (a
#   constructor or destructor comes in several variants under one name); so does a
#   variable, each in a data section of its own.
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
# - virtual: a virtual function stays in the program as long as its class's vtable does,
#   called or not, and a call through the vtable names no symbol.  So the sources are
#   read: each declaration "virtual ... name(" without override or final (the dev build
#   refuses an overrider not marked override, so these are the functions that open a
#   slot) is listed when no other line of src/, comments left out, names `name`, other
#   than declarations that override and definitions outside their class ("Type
#   Class::name(" at the start of a line).  Another function of the same name anywhere
#   hides it: the check errs towards keeping.
# - local: a member defined in its class is emitted only where something calls it, and
#   no header's census sees a class of a source.  The debug information of each object
#   of the program whose source defines a class declares every member of the classes the
#   object uses, and gives a definition for each member emitted: a member of a class
#   declared in the object's own source with no definition is listed.  Members the
#   compiler writes (implicit, defaulted, deleted) and pure virtual ones are left out.
#
# Builds what it reads in build/dev (BUILD_DIR to use another unoptimised build made with
# TQ_UNUSED_CODE_MAP=ON) if it is missing or out of date: termoquill_gc and the census,
# eleven small compiles.  GC_KEEP=1 keeps its working files and prints their folder.
#
# GC_VIEW=<folder> (for scripts/test.d/gc-check-plants.sh) reads a file of the build from
# that folder instead wherever the folder has one at the same path (the program, its
# map, a library, the census, an object), and builds nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
export LC_ALL=C

build=${BUILD_DIR:-build/dev}
view=${GC_VIEW:-}
if [[ -z $view ]]; then
  if [[ -z ${BUILD_DIR:-} ]]; then
    cmake --preset dev >/dev/null
  fi
  cmake --build "$build" --target termoquill_gc tq_inline_census >/dev/null
fi
# The build's file at path $1 (relative to the build), or the view's in its place.
pick() {
  if [[ -n $view && -e $view/$1 ]]; then echo "$view/$1"; else echo "$build/$1"; fi
}
map=$(pick termoquill_gc.map)
program=$(pick termoquill_gc)
census_rel=CMakeFiles/tq_inline_census.dir/inline-census
archives=()
for archive in "$build"/libtq_*.a; do
  archives+=("$(pick "${archive#"$build"/}")")
done
work=$(mktemp -d)
trap '[[ -n ${GC_KEEP:-} ]] || rm -rf "$work"' EXIT
[[ -z ${GC_KEEP:-} ]] || echo "$work" >&2

# The layers, lowest first: CMakeLists.txt declares each after the layers it links.
layers=$(sed -n -E 's/^tq_layer\(([a-z]+) .*/\1/p' CMakeLists.txt)

# A symbol of namespace tq, by its mangled name: a (possibly const or ref-qualified)
# nested name that starts with tq.  Names local to a function (_ZZ...) are left to it.
ours_re='^_ZN[rVK]*[RO]?2tq'

# What the program keeps, by demangled name.
nm -C --defined-only "$program" | sed -n -E 's/^[0-9a-f]+ [A-Za-z] //p' |
  sort -u >"$work/kept"

# --- functions and data ---------------------------------------------------------------
# Functions and variables defined once, by our own sources: the strong text and data
# symbols of the layer libraries and of main's object, as "<symbol>\t<kind>".
{
  nm --defined-only "${archives[@]}" 2>/dev/null
  find "$build/CMakeFiles/termoquill_gc.dir" -name '*.o' -exec nm --defined-only {} +
} | awk '$2 == "T" { print $3 "\tfunction" } $2 ~ /^[DBR]$/ { print $3 "\tdata" }' |
  sort -u >"$work/ours"

# The map lists each section left out as " .text.<symbol>" (or .rodata., .data., .bss.
# and the like for a variable) followed (on the same line or the next) by its address,
# size and object, e.g. "libtq_platform.a(text.cpp.o)".
awk '/^Discarded input sections/ { on = 1; next } /^Memory Configuration/ { on = 0 } on' "$map" |
  awk '/^ \.(text|rodata|data|bss|tdata|tbss)\./ {
         name = $1
         sub(/^\.(text|rodata|data\.rel\.ro\.local|data\.rel\.ro|data\.rel\.local|data\.rel|data|bss|tdata|tbss)\./, "", name)
         if (NF >= 4) { print name "\t" $4; name = "" }
         next
       }
       name != "" && NF >= 3 { print name "\t" $3; name = "" }' |
  sed -n -E 's#^([^\t]+)\t.*libtq_([a-z]+)\.a\(.*#\2\t\1#p; s#^([^\t]+)\t.*termoquill_gc\.dir/.*#main\t\1#p' |
  sort -t$'\t' -k2,2 -u >"$work/dropped"

awk -F'\t' 'NR == FNR { kind[$1] = $2; next } ($2 in kind) { print $1 "\t" kind[$2] "\t" $2 }' \
  "$work/ours" "$work/dropped" |
  c++filt |
  awk -F'\t' 'NR == FNR { kept[$0] = 1; next } !($3 in kept) && $3 ~ /^tq::/ { print $1 "\t" $2 "\t" $3 }' \
    "$work/kept" - >"$work/found"

# --- objects --------------------------------------------------------------------------
# The members the linker loaded, from the map's first part ("Archive member included ..."),
# as "<layer>\t<member>".
awk '/^Discarded input sections/ { exit } { print }' "$map" |
  grep -oE 'libtq_[a-z]+\.a\([^)]+\)' | sed -E 's/^libtq_([a-z]+)\.a\((.*)\)$/\1\t\2/' |
  sort -u >"$work/loaded"
for archive in "${archives[@]}"; do
  layer=${archive##*/libtq_}
  layer=${layer%.a}
  ar t "$archive" | sed "s/^/$layer\t/"
done | sort -u >"$work/members"
comm -13 "$work/loaded" "$work/members" | while IFS=$'\t' read -r layer member; do
  source=$(find "src/$layer" -name "${member%.o}" | sort)
  if [[ -n $source ]]; then
    printf '%s\tobject\t%s\n' "$layer" "$source"
  elif ar p "$(pick "libtq_$layer.a")" "$member" >"$work/member.o" &&
    [[ -n $(nm -g --defined-only "$work/member.o" |
      awk -v re="$ours_re" '$2 ~ /^[TDBR]$/ || $3 ~ re') ]]; then
    printf '%s\tobject\t%s\n' "$layer" "$member"
  fi
done >>"$work/found"

# --- inline functions and templates ---------------------------------------------------
# Every weak text symbol of ours in each layer's census, as "<layer>\t<mangled>", the
# lowest layer first.
for layer in $layers; do
  object=$(pick "$census_rel/$layer.cpp.o")
  [[ -e $object ]] || continue
  nm --defined-only "$object" |
    awk -v layer="$layer" -v re="$ours_re" '$2 == "W" && $3 ~ re { print layer "\t" $3 }'
done | awk -F'\t' '!seen[$2]++' >"$work/census"

# Every object of the build, as the build files name them now (a stale object of a
# source since removed would speak for code that is gone).
if [[ -e $build/build.ninja ]]; then
  (cd "$build" && ninja -t targets all) | sed -n -E 's/^([^:]+\.o): .*/\1/p' |
    sort -u
else
  (cd "$build" && find . -name '*.o' | sed 's#^\./##' | sort)
fi | while read -r object; do
  if [[ -n $view && -e $view/$object ]]; then object=$view/$object; else object=$build/$object; fi
  if [[ -e $object ]]; then echo "$object"; fi
done >"$work/objects"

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
  while IFS=$'\t' read -r layer symbol; do
    printf '%s\t%s\n' "$(pick "$census_rel/$layer.cpp.o")" "$symbol"
  done <"$work/census"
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

# --- virtual functions ----------------------------------------------------------------
# The virtual functions that open a slot, as "<name>\t<file>:<line>".
grep -rnE --include='*.h' --include='*.cpp' '\bvirtual\b' src |
  grep -vE '\b(override|final)\b|\bvirtual[[:space:]]+~' |
  sed -n -E 's/^([^:]+):([0-9]+):.*\bvirtual\b[^(]*[^A-Za-z0-9_~]([A-Za-z_][A-Za-z0-9_]*)[[:space:]]*\(.*/\3\t\1:\2/p' \
  >"$work/slots"
# Each such name that no other line of the program's sources names.
find src -name '*.h' -o -name '*.cpp' | sort | xargs awk '
  FNR == 1 { comment = 0 }
  {
    line = $0
    # Comments left out: a block comment, then the rest of a line after "//".
    out = ""
    while (line != "") {
      if (comment) {
        at = index(line, "*/")
        if (!at) { line = ""; break }
        line = substr(line, at + 2); comment = 0
      } else {
        at = index(line, "/*")
        if (!at) { out = out line; line = ""; break }
        out = out substr(line, 1, at - 1); line = substr(line, at + 2); comment = 1
      }
    }
    sub(/\/\/.*/, "", out)
    if (out ~ /(^|[^A-Za-z0-9_])(virtual|override|final)([^A-Za-z0-9_]|$)/) next
    print FILENAME "\t" out
  }' >"$work/code"
awk -F'\t' '
  NR == FNR { slot[$1] = slot[$1] ? slot[$1] : $2; next }
  {
    text = $2
    words = text
    gsub(/[^A-Za-z0-9_]+/, " ", words)
    n = split(words, word, " ")
    for (i = 1; i <= n; i++) {
      w = word[i]
      if (!(w in slot) || (w in named)) continue
      # A definition outside its class: "Type Class::name(" from the first column.
      if (text ~ /^[A-Za-z_]/ && match(text, "::" w "[[:space:]]*[(]")) continue
      named[w] = 1
    }
  }
  END { for (w in slot) if (!(w in named)) print w "\t" slot[w] }' "$work/slots" "$work/code" |
  while IFS=$'\t' read -r name place; do
    layer=${place#src/}
    layer=${layer%%/*}
    [[ $layer == *.* ]] && layer=main
    printf '%s\tvirtual\t%s (%s)\n' "$layer" "$name" "$place"
  done >>"$work/found"

# --- members of classes local to a source ---------------------------------------------
# The objects of the program whose source defines a class, struct or union.
grep -E "/CMakeFiles/(tq_[a-z]+|termoquill_gc)\.dir/src/.*\.cpp\.o$" "$work/objects" |
  while read -r object; do
    source=src/${object#*.dir/src/}
    source=${source%.o}
    if [[ -e $source ]] && grep -qE '\b(class|struct|union)\b[^;(]*(\{|$)' "$source"; then
      printf '%s\t%s\n' "$object" "$source"
    fi
  done >"$work/sourced"
# Reads an object's debug information: the members of the classes declared in the
# source itself (the file table's entries named as the source, entry 0) that are
# declared and never defined.
local_members='
function finish(   d, q) {
  if (!cur) return
  cur = 0
  if (tag == "DW_TAG_namespace") { scope[depth] = name == "" ? "(anonymous namespace)" : name; kind[depth] = "scope" }
  else if (tag ~ /^DW_TAG_(class|structure|union)_type$/) {
    scope[depth] = name; kind[depth] = "class"; own[depth] = !decl && name != "" && (file in primary)
  } else { scope[depth] = ""; kind[depth] = "other" }
  if (spec != "") defined[spec] = 1
  if (tag == "DW_TAG_subprogram" && depth > 0 && kind[depth - 1] == "class" && own[depth - 1] &&
      decl && !artificial && !deleted && !defaulted && !pure) {
    q = name
    for (d = depth - 1; d >= 1; d--) if (scope[d] != "") q = scope[d] "::" q
    member[offset] = q
  }
}
FILENAME == "-" && /^ *[0-9]+	[0-9]+	/ && !done {
  n = $0; sub(/^ */, "", n); split(n, f, "	"); fname = $0; sub(/.*: /, "", fname)
  if (f[1] == 0) source = fname
  if (fname == source) primary[f[1]] = 1
  next
}
FILENAME == "-" && /^ Line Number Statements/ { done = 1; next }
FILENAME == "-" { next }
/^ <[0-9]+><[0-9a-f]+>: Abbrev Number: / {
  finish()
  h = $0; sub(/^ </, "", h); depth = h + 0
  offset = $0; sub(/^ <[0-9]+></, "", offset); sub(/>.*/, "", offset)
  if ($0 ~ /Abbrev Number: 0/) next
  tag = $0; sub(/.*\(/, "", tag); sub(/\).*/, "", tag)
  cur = 1; name = ""; file = ""; decl = artificial = deleted = defaulted = pure = 0; spec = ""
  next
}
!cur { next }
/DW_AT_name/ { name = $0; sub(/^[^:]*: /, "", name); sub(/^\(indirect[^)]*\): /, "", name) }
/DW_AT_decl_file/ { file = $NF }
/DW_AT_declaration/ { decl = 1 }
/DW_AT_artificial/ { artificial = 1 }
/DW_AT_deleted/ { deleted = 1 }
/DW_AT_defaulted/ { defaulted = 1 }
/DW_AT_virtuality.*pure/ { pure = 1 }
/DW_AT_specification/ { spec = $NF; gsub(/[<>]/, "", spec); sub(/^0x/, "", spec) }
END { finish(); for (o in member) if (!(o in defined)) print member[o] }'
# One object and its source; the objects are read side by side.
local_of() {
  local object=$1 source=$2 layer
  layer=${source#src/}
  layer=${layer%%/*}
  [[ $layer != *.* ]] || layer=main
  { readelf --debug-dump=line "$object" 2>/dev/null || true; } |
    awk '/^ Line Number Statements/ { exit } { print }' |
    awk "$local_members" - <(readelf --debug-dump=info "$object" 2>/dev/null) |
    sort -u | while read -r name; do
      printf '%s\tlocal\t%s (%s)\n' "$layer" "$name" "$source"
    done
}
export local_members
export -f local_of
mkdir "$work/local.d"
tr '\t' '\n' <"$work/sourced" |
  xargs -r -n 2 -P "$(nproc)" bash -c 'local_of "$1" "$2" >"$(mktemp -p "$0")"' "$work/local.d"
cat "$work/local.d"/* /dev/null >>"$work/found"

mkdir -p "${view:-$build}"
sort -u "$work/found" >"${view:-$build}/gc-dropped.txt"

skip='^$'
for layer in "$@"; do
  skip="$skip|^$layer\$"
done
awk -F'\t' -v skip="$skip" '$1 !~ skip' "${view:-$build}/gc-dropped.txt" >"$work/list"

cat "$work/list"
count=$(wc -l <"$work/list")
echo "$count piece(s) of code of ours the program never reaches (layer, kind, name)" >&2
[[ $count -eq 0 ]]
