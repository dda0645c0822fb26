#!/usr/bin/env bash
# Fails when a layer's link list and the includes of its sources differ (see
# scripts/layer-check.sh).  Then plants, in a scratch copy of the sources, an include of
# a higher layer in a lower one, in each form (quoted, angle-bracket, climbing), and checks that the layer check refuses
# each.
set -euo pipefail
cd "$(dirname "$0")/../.."
bash scripts/layer-check.sh

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for include in '"state/module1.h"' '<state/module1.h>' '"../state/module1.h"'; do
  rm -rf "$work/tree"
  mkdir "$work/tree"
  cp -r src scripts CMakeLists.txt "$work/tree/"
  printf '#include %s\n' "$include" >>"$work/tree/src/platform/clock.cpp"
  if out=$(bash "$work/tree/scripts/layer-check.sh"); then
    echo "layer-check: an include of $include in platform passes" >&2
    status=1
  elif [[ $out != *"platform: includes state but does not link it"* ]]; then
    echo "layer-check: an include of $include in platform: $out" >&2
    status=1
  fi
done
[[ $status -eq 0 ]] && echo "layer-check: an upward include is refused in either form"
exit $status
