#!/usr/bin/env bash
# Fails when a layer's link list in CMakeLists.txt (its tq_layer line) differs from the
# layers its files include, or names a layer not defined above it (CMake would skip such
# a link without a word).  Prints each difference as
#   <layer>: includes <other> but does not link it
#   <layer>: links <other> but includes nothing of it
#
# The includes are the ones the compiler reads.  Each source of a layer is preprocessed
# with its own command from compile_commands.json (the build's flags, include roots and
# precompiled header), and the compiler reports every include directive it obeys, with
# the name it reads (after macro expansion, digraphs, comments and line continuations;
# #include_next and #import too, nothing under "#if 0" or in a comment) and the file it
# opens for it.  A header counts through the sources that include it; a header that no
# source includes is preprocessed alone with its layer's flags.  A directive for a file
# already read ("#pragma once") opens nothing, so the compiler looks its name up again
# alone, from the including file's folder with the same flags.
#
# Every file counts for where it really lies (realpath: links are followed to where they
# land).  A layer is a folder of src/ named by a tq_layer line; an include counts for the
# layer of the file that holds it, and one in a file of no layer for the layer whose file
# included that file, so a reach through another folder still shows.  Files outside the
# source tree or in the build tree (Qt, the standard library, generated files) count for
# no layer.  Also refused:
#   <layer>: <file> includes <target>, which is in no layer
# a file of the source tree outside every layer (a folder of src/ with no tq_layer line,
# src/main.cpp, the tests);
#   <layer>: <file> includes <name>, which climbs out of an include root
# a file the compiler finds only by climbing out of an include root (each root holds just
# its layer's folder, so "../app/app/startup.h" from the root of platform lands in the
# root of app);
#   <layer>: <file> includes <name>, which names no file
# a name the compiler finds nowhere, even given every layer's root (one it finds there
# counts for the layer it lands in, so the message names the missing link).
#
# Reads build/dev, configured first with the dev preset, or the configured build that
# BUILD_DIR names as it is.  The build need not have run (a built precompiled header only
# makes the check quicker), unless a source includes a file the build generates.
# "scripts/layer-check.sh <layer>..." checks only those layers.
set -euo pipefail
cd "$(dirname "$0")/.."
export LC_ALL=C
root=$(pwd -P)
build=${BUILD_DIR:-build/dev}
if [[ -z ${BUILD_DIR:-} ]]; then
  cmake --preset dev >/dev/null
fi
commands=$build/compile_commands.json
jobs=$(nproc)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
defined=" "
declare -A links=()
order=()
while read -r layer deps; do
  listed=" "
  for dep in $deps; do
    [[ $dep == tq_* ]] || continue
    dep=${dep#tq_}
    listed+="$dep "
    if [[ $defined != *" $dep "* ]]; then
      echo "$layer: links $dep, which is not defined above it"
      status=1
    fi
  done
  links[$layer]=$listed
  order+=("$layer")
  defined+="$layer "
done < <(sed -nE 's/^[[:space:]]*tq_layer\(([^)]*)\).*/\1/p' CMakeLists.txt)
if [[ $defined == " " ]]; then
  echo "no tq_layer lines found in CMakeLists.txt"
  exit 1
fi
checked=" "
for layer in "${order[@]}"; do
  if (($# == 0)) || [[ " $* " == *" $layer "* ]]; then
    checked+="$layer "
  fi
done
for layer in "$@"; do
  if [[ $defined != *" $layer "* ]]; then
    echo "no tq_layer line for $layer in CMakeLists.txt"
    exit 1
  fi
done
if [[ ! -f $commands ]]; then
  echo "$commands not found: configure the build first"
  exit 1
fi
buildreal=$(realpath "$build")

# Each layer source's command, as "<layer> TAB <directory> TAB <command> TAB <file>", the
# command without its output and its source.  CMake writes one key of an entry a line.
awk -v checked="$checked" -v OFS='\t' '
  function unjson(s) {
    s = substr(s, index(s, ": \"") + 3)
    sub(/",?$/, "", s)
    gsub(/\\\\/, "\001", s)
    gsub(/\\"/, "\"", s)
    gsub(/\001/, "\\", s)
    return s
  }
  /^  "directory": / { dir = unjson($0) }
  /^  "command": / { cmd = unjson($0) }
  /^  "file": / { file = unjson($0) }
  /^}/ {
    if (match(cmd, / -o CMakeFiles\/tq_[^ \/]+\.dir\//)) {
      layer = substr(cmd, RSTART + 18, RLENGTH - 23)
      tail = " -c " file
      if (index(checked, " " layer " ") && substr(cmd, length(cmd) - length(tail) + 1) == tail) {
        cmd = substr(cmd, 1, length(cmd) - length(tail))
        sub(/ -o [^ ]+/, "", cmd)
        print layer, dir, cmd, file
      }
    }
    dir = cmd = file = ""
  }' "$commands" >"$work/sources"

# Reads the compiler's preprocessed output with its include directives (-dI), one line
# per file it enters and one per include directive it obeys:
#   N <unit> <file id> <id of the file that entered it> <path as the compiler opened it>
#   D <unit> <file id> <id of the file it opened, 0 for none> <directive> <" or <> <name>
# A file whose "#pragma once" keeps it from being read again is opened for no directive.
cat >"$work/scan.awk" <<'AWK'
function path(line,   p) {
  p = substr(line, index(line, "\"") + 1)
  sub(/"[^"]*$/, "", p)
  if (p !~ /^[<\/]/) p = dir "/" p
  return p
}
function enter(p, parent) {
  nodes++
  print "N", unit, nodes, parent, p
  return nodes
}
function flush(target) {
  if (pending != "") print "D", unit, pending, target, kind, quote, name
  pending = ""
}
BEGIN { OFS = "\t"; depth = 0; pending = "" }
/^# [0-9]+ "/ {
  p = path($0)
  flags = $0
  sub(/^# [0-9]+ "([^"\\]|\\.)*"/, "", flags)
  if (depth == 0) { stack[depth = 1] = enter(p, 0); name_of[1] = p; next }
  if (flags ~ /^ 1( |$)/) {
    id = enter(p, stack[depth])
    flush(id)
    stack[++depth] = id
    name_of[depth] = p
  } else if (flags ~ /^ 2( |$)/) {
    flush(0)
    if (depth > 1) depth--
  } else if (p ~ /\/\/$/) {
    # the working folder, with -g
  } else if (p != name_of[depth] && (p ~ /^</ || name_of[depth] ~ /^</) && depth == 1) {
    # the main file, the built-in definitions and the command line take turns at the top
    stack[1] = enter(p, 0)
    name_of[1] = p
  }
  next
}
/^#(include|include_next|import) [<"]/ {
  flush(0)
  pending = stack[depth]
  kind = substr($1, 2)
  rest = substr($0, length($1) + 2)
  quote = substr(rest, 1, 1) == "<" ? "<>" : "\""
  name = substr(rest, 2, length(rest) - 2)
}
END { flush(0) }
AWK

# Runs line $2 of the list $1 of units "<layer> TAB <directory> TAB <command> TAB <file>": the
# preprocessed unit goes through scan.awk; a unit the compiler stops on for anything but
# a missing include is reported as "F <unit> <layer> <file> <first error>".
cat >"$work/unit.sh" <<'SH'
set -uo pipefail
list=$1 n=$2 work=$3
IFS=$'\t' read -r layer dir cmd file < <(sed -n "${n}p" "$list")
out=$work/out/${list##*/}.$n err=$work/err/${list##*/}.$n
(cd "$dir" && eval "$cmd -E -dI -fpch-preprocess -o - $file") 2>"$err" |
  grep -a '^#' | awk -v unit="${list##*/}.$n" -v dir="$dir" -f "$work/scan.awk" >"$out"
if ((PIPESTATUS[0] != 0)) && ! grep -q 'fatal error: .*: No such file or directory' "$err"; then
  printf 'F\t%s.%s\t%s\t%s\t%s\n' "${list##*/}" "$n" "$layer" "$file" \
    "$(grep -m1 'error' "$err")" >>"$out"
fi
SH
mkdir "$work/out" "$work/err"
units_out() {
  find "$work/out" -type f -exec cat {} +
}
run_units() {
  local list=$1 count
  count=$(wc -l <"$list")
  ((count > 0)) || return 0
  seq "$count" | xargs -P "$jobs" -I{} bash "$work/unit.sh" "$list" {} "$work"
}

# Maps every path the compiler opened (absolute, perhaps through links and "..") to the
# file it really is, as "<path> TAB <real path>".
: >"$work/real"
resolve() {
  units_out | cut -f5 | cat - "$@" | grep -a '^/' | sort -u >"$work/paths" || true
  cut -f1 "$work/real" | sort -u | comm -23 "$work/paths" - >"$work/new"
  if [[ -s $work/new ]]; then
    tr '\n' '\0' <"$work/new" | xargs -0 realpath -m -- | paste "$work/new" - >>"$work/real"
  fi
}

run_units "$work/sources"
resolve

# The files of the checked layers: a source without a compile command is stale; a
# header that no unit has read is preprocessed alone with its layer's flags.
: >"$work/headers"
declare -A firstunit=() compiled=() opened=()
while IFS=$'\t' read -r layer dir cmd file; do
  [[ -n ${firstunit[$layer]:-} ]] || firstunit[$layer]="$dir"$'\t'"$cmd"
done <"$work/sources"
while IFS= read -r real; do
  compiled[$real]=1
done < <(cut -f4 "$work/sources" | tr '\n' '\0' | xargs -0r realpath -m --)
while IFS=$'\t' read -r _ real; do
  opened[$real]=1
done <"$work/real"
for layer in $checked; do
  [[ -d src/$layer ]] || continue
  while IFS=$'\t' read -r file real; do
    case $file in
      *.cpp | *.cc | *.cxx | *.c)
        if [[ -z ${compiled[$real]:-} ]]; then
          echo "$layer: $file is not in $commands (configure the build again)"
          status=1
        fi ;;
      *.h | *.hh | *.hpp | *.hxx | *.inl | *.inc)
        if [[ -z ${opened[$real]:-} ]]; then
          if [[ -z ${firstunit[$layer]:-} ]]; then
            echo "$layer: $file is read by no source of the layer in $commands"
            status=1
          else
            printf '%s\t%s -x c++\t%s\n' "$layer" "${firstunit[$layer]}" "$root/$file" >>"$work/headers"
          fi
        fi ;;
    esac
  done < <(find "src/$layer" -type f | sort >"$work/files"
           tr '\n' '\0' <"$work/files" | xargs -0r realpath -m -- | paste "$work/files" -)
done
run_units "$work/headers"
resolve

# Where a file lies: the layer it is in, "-" for a file of the source tree outside every
# layer, nothing outside the source tree (or in the build tree).
common='
  function class(real,   rel, step) {
    if (real == "") return ""
    if (index(real, buildreal "/") == 1) return ""
    if (index(real, root "/") != 1) return ""
    rel = substr(real, length(root) + 2)
    if (rel ~ /^src\/[^\/]+\/./) {
      step = rel
      sub(/^src\//, "", step)
      sub(/\/.*/, "", step)
      if (index(layers, " " step " ")) return step
    }
    return "-"
  }
  # The real paths, and the folder of each unit and the flags it is looked up again with.
  function load(   line, f, list, n, flags, unit) {
    while ((getline line < (work "/real")) > 0) {
      split(line, f, "\t")
      real[f[1]] = f[2]
    }
    for (list = 1; list <= 2; list++) {
      n = 0
      while ((getline line < (work "/" (list == 1 ? "sources" : "headers"))) > 0) {
        split(line, f, "\t")
        flags = f[3]
        while (match(flags, / -include [^ ]+/))
          flags = substr(flags, 1, RSTART - 1) substr(flags, RSTART + RLENGTH)
        unit = (list == 1 ? "sources" : "headers") "." (++n)
        unitdir[unit] = f[2]
        unitflags[unit] = flags
      }
    }
  }
  # How a directive of file p in unit u that opened nothing is looked up again.
  function ask(u, p, kind, quote, name,   folder) {
    if (kind == "include_next") folder = "@empty"
    else if (quote == "<>") folder = unitdir[u]
    else { folder = p; sub(/\/[^\/]*$/, "", folder) }
    return unitflags[u] "\t" folder "\t" quote "\t" name
  }'

# The directives the compiler did not open a file for, in files of ours: each is looked
# up again by the compiler alone, with the flags of its unit less its forced include (the
# precompiled header would mark its headers read already), from the including file's
# folder (an angle-bracket include from the unit's folder; an #include_next from an empty
# folder, so that only the search path finds it), as "<flags> TAB <folder> TAB <quote>
# TAB <name>".
units_out | awk -F'\t' -v OFS='\t' -v root="$root" -v buildreal="$buildreal" \
  -v layers="$defined" -v work="$work" "
  $common"'
  BEGIN { load() }
  $1 == "N" { path[$2, $3] = $5 }
  $1 == "D" && $4 == 0 {
    p = path[$2, $3]
    if (class(real[p]) == "") next
    key = ask($2, p, $5, $6, $7)
    if (!(key in seen)) { seen[key] = 1; print key }
  }' >"$work/asks"

# Each look-up gives its line of asks with "TAB <path as the compiler opened it>" added,
# found with the unit's flags or else with every layer's root added; an empty path where
# neither finds it.
cat >"$work/ask.sh" <<'SH'
set -uo pipefail
work=$1 n=$2 allroots=$3
IFS=$'\t' read -r flags folder quote name < <(sed -n "${n}p" "$work/asks")
cwd=$folder
[[ $folder == @empty ]] && cwd=$work/empty/d
if [[ $quote == '"' ]]; then line="#include \"$name\""; else line="#include <$name>"; fi
for extra in "" "$allroots"; do
  found=$(cd "$cwd" && eval "$flags $extra -E -dI -fmax-include-depth=2 -x c++ - -o -" <<<"$line" 2>/dev/null |
    grep -a '^#' | awk -v unit=ask -v dir="$cwd" -f "$work/scan.awk" |
    awk -F'\t' '$1 == "N" { p[$3] = $5 } $1 == "D" && $4 != 0 { print p[$4]; exit }')
  [[ -z $found ]] || break
done
printf '%s\t%s\n' "$(sed -n "${n}p" "$work/asks")" "$found"
SH
mkdir -p "$work/empty/d"
allroots=
unitdir=$(head -1 "$work/sources" | cut -f2)
for layer in "${order[@]}"; do
  allroots+=" -I$unitdir/include-roots/$layer"
done
: >"$work/answers"
if [[ -s $work/asks ]]; then
  seq "$(wc -l <"$work/asks")" |
    xargs -P "$jobs" -I{} bash "$work/ask.sh" "$work" {} "$allroots" >"$work/answers"
fi
cut -f5 "$work/answers" >"$work/found"
resolve "$work/found"

# Every directive, by the layer of the nearest file (itself or one that included it) in
# a layer: "E <layer> <other layer>" for each other layer it reaches, "M <layer> <message>"
# for each refusal.
units_out | awk -F'\t' -v OFS='\t' -v root="$root" -v buildreal="$buildreal" \
  -v layers="$defined" -v work="$work" "
  $common"'
  function rel(p) { return substr(real[p], length(root) + 2) }
  function owner(unit, id,   c) {
    while (id != 0) {
      c = class(real[path[unit, id]])
      if (c != "" && c != "-") return c
      id = parent[unit, id]
    }
    return ""
  }
  # Whether a path the compiler opened climbs, by its own ".." steps, out of the include
  # root it starts in.
  function climbs(p, roots,   rest, steps, n, i, depth) {
    if (index(p, roots) != 1) return 0
    rest = substr(p, length(roots) + 1)
    sub(/^[^\/]*\//, "", rest)
    n = split(rest, steps, "/")
    depth = 0
    for (i = 1; i < n; i++) {
      if (steps[i] == "..") { if (--depth < 0) return 1 }
      else if (steps[i] != "." && steps[i] != "") depth++
    }
    return 0
  }
  BEGIN {
    load()
    while ((getline line < (work "/answers")) > 0) {
      split(line, f, "\t")
      answer[f[1] "\t" f[2] "\t" f[3] "\t" f[4]] = f[5]
    }
  }
  $1 == "F" {
    file = index($4, root "/") == 1 ? substr($4, length(root) + 2) : $4
    print "M", $3, file " does not preprocess: " $5
    next
  }
  $1 == "N" { path[$2, $3] = $5; parent[$2, $3] = $4; next }
  $1 == "D" {
    layer = owner($2, $3)
    if (layer == "") next
    p = path[$2, $3]
    shown = $6 == "<>" ? "<" $7 ">" : "\"" $7 "\""
    if ($4 != 0) target = path[$2, $4]
    else {
      if (class(real[p]) == "") next
      target = answer[ask($2, p, $5, $6, $7)]
      if (target == "") { print "M", layer, rel(p) " includes " shown ", which names no file"; next }
    }
    if (climbs(target, unitdir[$2] "/include-roots/")) {
      print "M", layer, rel(p) " includes " shown ", which climbs out of an include root"
      next
    }
    c = class(real[target])
    if (c == "-") print "M", layer, rel(p) " includes " rel(target) ", which is in no layer"
    else if (c != "" && c != layer) print "E", layer, c
  }' | sort -u >"$work/findings"

for layer in "${order[@]}"; do
  [[ $checked == *" $layer "* ]] || continue
  while IFS=$'\t' read -r _ _ message; do
    echo "$layer: $message"
    status=1
  done < <(grep -a "^M	$layer	" "$work/findings" || true)
  included=" "
  while IFS=$'\t' read -r _ _ other; do
    included+="$other "
  done < <(grep -a "^E	$layer	" "$work/findings" || true)
  listed=${links[$layer]}
  for other in $included; do
    if [[ $listed != *" $other "* ]]; then
      echo "$layer: includes $other but does not link it"
      status=1
    fi
  done
  for other in $listed; do
    if [[ $included != *" $other "* ]]; then
      echo "$layer: links $other but includes nothing of it"
      status=1
    fi
  done
done
exit $status
