#!/usr/bin/env bash
# Fails when a layer's link list in CMakeLists.txt (its tq_layer line) differs from the
# layers its sources include, or names a layer not defined above it (CMake would skip
# such a link without a word).  Prints each difference as
#   <layer>: includes <other> but does not link it
#   <layer>: links <other> but includes nothing of it
# Both forms of include count: "state/module1.h" and <state/module1.h> (an angle-bracket
# include counts when its first folder is a layer, a folder of src/), and so does a path
# that climbs out of the layer's folder first ("../state/module1.h" from src/platform/).
# Reads the sources only: needs no build.
set -euo pipefail
cd "$(dirname "$0")/.."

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
  if [[ -d src/$layer ]]; then
    for other in $(grep -rhoE '^[[:space:]]*#[[:space:]]*include[[:space:]]*("|<)(\.\./)*[a-z]+/' "src/$layer" |
                   sed -E 's/.*(["<])(\.\.\/)*([a-z]+)\/$/\1\3/' | sort -u); do
      if [[ $other == "<"* ]]; then
        other=${other#<}
        [[ -d src/$other ]] || continue
      else
        other=${other#\"}
      fi
      [[ $other == "$layer" || $included == *" $other "* ]] || included+="$other "
    done
  fi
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
