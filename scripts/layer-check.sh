#!/usr/bin/env bash
# Fails when a layer's link list in CMakeLists.txt (its tq_layer line) differs from the
# layers its sources include, or names a layer not defined above it (CMake would skip
# such a link without a word).  Prints each difference as
#   <layer>: includes <other> but does not link it
#   <layer>: links <other> but includes nothing of it
# An include counts for the layer (the folder of src/) that the file it names lands in,
# found the way the compiler finds it, however the path is written ("./", "../", "//"):
# a quoted include first from the including file's own folder, then, like an
# angle-bracket one, from the include roots, each of which holds one layer's folder
# ("state/module1.h" is src/state/module1.h).  So "../state/module1.h" from src/platform/
# counts for state, and "../state/../app/menu.h" for app.  An include that lands outside
# src/ (Qt, the standard library) counts for no layer.  An include left to the roots
# that starts by climbing ("../", a quoted one naming no file from its own folder) would
# climb out of its root into the build tree, so it is refused as
#   <layer>: <file> includes <path>, which climbs out of an include root
# Reads the sources only: needs no build.
set -euo pipefail
cd "$(dirname "$0")/.."

# Sets $landed to the layer the path $1 lands in, or to nothing outside the layers.  A
# path with ".." steps is walked by realpath, as the kernel walks it when the compiler
# opens it; without them, dropping its "." steps and empty ones is exact.
land() {
  local path=$1 step parts steps=()
  if [[ $path == *..* || $path == /* ]]; then
    path=$(realpath -m --relative-to=. -- "$path")
  fi
  IFS=/ read -ra parts <<<"$path"
  for step in "${parts[@]}"; do
    [[ -z $step || $step == . ]] || steps+=("$step")
  done
  landed=
  if ((${#steps[@]} > 2)) && [[ ${steps[0]} == src && -d src/${steps[1]} ]]; then
    landed=${steps[1]}
  fi
}

status=0
defined=" "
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
  included=" "
  while IFS= read -r line; do
    [[ $line =~ ^([^:]*):.*include[[:space:]]*([\"\<])([^\">]*) ]] || continue
    file=${BASH_REMATCH[1]} quote=${BASH_REMATCH[2]} name=${BASH_REMATCH[3]}
    if [[ $name == /* ]]; then
      land "$name"
    elif [[ $quote == '"' && -f ${file%/*}/$name ]]; then
      land "${file%/*}/$name"
    else
      # An include root holds only its layer's folder, so the path's first step, past
      # any "./", names the layer it starts in.
      rest=$name
      while [[ $rest == ./* || $rest == /* ]]; do
        rest=${rest#.}
        rest=${rest#/}
      done
      if [[ $rest == ../* ]]; then
        [[ $quote == '"' ]] && shown="\"$name\"" || shown="<$name>"
        echo "$layer: $file includes $shown, which climbs out of an include root"
        status=1
        continue
      fi
      land "src/$rest"
    fi
    [[ -z $landed || $landed == "$layer" || $included == *" $landed "* ]] || included+="$landed "
  done < <([[ -d src/$layer ]] &&
           grep -rHoE '^[[:space:]]*#[[:space:]]*include[[:space:]]*("[^"]*"|<[^>]*>)' "src/$layer")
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
  defined+="$layer "
done < <(sed -nE 's/^[[:space:]]*tq_layer\(([^)]*)\).*/\1/p' CMakeLists.txt)

if [[ $defined == " " ]]; then
  echo "no tq_layer lines found in CMakeLists.txt"
  status=1
fi
exit $status
