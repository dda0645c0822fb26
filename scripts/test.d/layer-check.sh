#!/usr/bin/env bash
# Fails when a layer's link list and the includes of its sources differ (see
# scripts/layer-check.sh).  Then plants, in a scratch copy of the sources, one include at
# a time in the lowest layer, each way a path can be written, and checks that the layer
# check prints exactly the expected finding for it (nothing for an include of the layer's
# own headers or of Qt, however it is written).
set -euo pipefail
cd "$(dirname "$0")/../.."
bash scripts/layer-check.sh

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
state='platform: includes state but does not link it'
app='platform: includes app but does not link it'
climbs='which climbs out of an include root'
while IFS='|' read -r include expected; do
  rm -rf "$work/tree"
  mkdir "$work/tree"
  cp -r src scripts CMakeLists.txt "$work/tree/"
  printf '#include %s\n' "$include" >>"$work/tree/src/platform/clock.cpp"
  expected=${expected/\$state/$state}
  expected=${expected/\$app/$app}
  expected=${expected/\$climbs/"platform: src/platform/clock.cpp includes $include, $climbs"}
  out=$(bash "$work/tree/scripts/layer-check.sh") || true
  if [[ $out != "$expected" ]]; then
    echo "layer-check: an include of $include in platform gives: ${out:-nothing}" >&2
    echo "  expected: ${expected:-nothing}" >&2
    status=1
  fi
done <<'TABLE'
"state/module1.h"|$state
<state/module1.h>|$state
"../state/module1.h"|$state
"app/startup.h"|$app
<app/startup.h>|$app
"./app/startup.h"|$app
<.//app/startup.h>|$app
"../app/startup.h"|$app
"./../app/startup.h"|$app
"..//app/startup.h"|$app
".//..//./app/startup.h"|$app
"../state/../app/menu.h"|$app
"state/../app/menu.h"|$app
"../platform/../../src/app/startup.h"|$app
"../app/app/startup.h"|$climbs
<../app/startup.h>|$climbs
"./clock.h"|
"../platform//clock.h"|
"platform/../platform/clock.h"|
<QString>|
"../../CMakeLists.txt"|
TABLE
[[ $status -eq 0 ]] && echo "layer-check: every include of another layer is refused, however it is written"
exit $status
