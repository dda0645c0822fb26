#!/usr/bin/env bash
# Fails when a layer's link list and the includes of its files differ (see
# scripts/layer-check.sh, which reads build/dev, configuring it first).  Then, in
# a small scratch tree configured with the project's own CMakeLists.txt, plants one thing
# at a time in the lowest layer and checks that the layer check prints exactly the
# expected findings for it: an include of a higher layer however the compiler can be led
# to read it (each way a path can be written, a macro, a digraph, comments and a line
# continuation inside the directive, #include_next, #import, a link to another layer's
# folder, a header that no source includes, a folder of src/ that is no layer), and
# nothing for what the compiler never reads (under "#if 0", in a comment) or for the
# layer's own headers and Qt.
set -euo pipefail
cd "$(dirname "$0")/../.."
bash scripts/layer-check.sh

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree=$work/tree
mkdir -p "$tree"/src/{platform,state,app,extra}
cp -r CMakeLists.txt CMakePresets.json cmake scripts "$tree/"
cat >"$tree/src/platform/clock.h" <<'EOF'
#pragma once
class Clock
{
public:
    int seconds() const;
};
EOF
cat >"$tree/src/platform/clock.cpp" <<'EOF'
#include "platform/clock.h"
#include <QString>

int Clock::seconds() const { return QString().size(); }
EOF
printf '#pragma once\nint module1();\n' >"$tree/src/state/module1.h"
printf '#include "state/module1.h"\nint module1() { return 1; }\n' >"$tree/src/state/module1.cpp"
printf '#pragma once\nint startup();\n' >"$tree/src/app/startup.h"
printf '#pragma once\nint menu();\n' >"$tree/src/app/menu.h"
printf '#include "app/startup.h"\nint startup() { return 2; }\n' >"$tree/src/app/startup.cpp"
printf '#pragma once\n#include "../app/startup.h"\n' >"$tree/src/extra/bridge.h"
printf 'int main() { return 0; }\n' >"$tree/src/main.cpp"
(cd "$tree" && cmake --preset dev -DTQ_BUILD_TESTS=OFF -DTQ_BUILD_BENCH=OFF >/dev/null)
ln -s ../app "$tree/src/platform/up"
cp -a "$tree/src" "$work/src.orig"

status=0
cpp='platform: src/platform/clock.cpp includes'
state='platform: includes state but does not link it'
app='platform: includes app but does not link it'
while IFS='|' read -r file text expected; do
  rm -rf "$tree/src"
  cp -a "$work/src.orig" "$tree/src"
  printf '%b\n' "$text" >>"$tree/$file"
  expected=${expected//\$cpp/$cpp}
  expected=${expected//\$state/$state}
  expected=${expected//\$app/$app}
  expected=$(printf '%b' "$expected")
  out=$(BUILD_DIR=build/dev bash "$tree/scripts/layer-check.sh" platform) || true
  if [[ $out != "$expected" ]]; then
    echo "layer-check: planting $text in $file gives: ${out:-nothing}" >&2
    echo "  expected: ${expected:-nothing}" >&2
    status=1
  fi
done <<'TABLE'
src/platform/clock.cpp|#include "state/module1.h"|$state
src/platform/clock.cpp|#include <state/module1.h>|$state
src/platform/clock.cpp|#include "../state/module1.h"|$state
src/platform/clock.cpp|#include "app/startup.h"|$app
src/platform/clock.cpp|#include <app/startup.h>|$app
src/platform/clock.cpp|#include "./app/startup.h"|$app
src/platform/clock.cpp|#include <.//app/startup.h>|$app
src/platform/clock.cpp|#include "../app/startup.h"|$app
src/platform/clock.cpp|#include "./../app/startup.h"|$app
src/platform/clock.cpp|#include "..//app/startup.h"|$app
src/platform/clock.cpp|#include ".//..//./app/startup.h"|$app
src/platform/clock.cpp|#include "../state/../app/menu.h"|$app
src/platform/clock.cpp|#include "state/../app/menu.h"|$app
src/platform/clock.cpp|#include "../platform/../../src/app/startup.h"|$app
src/platform/clock.cpp|#include "../app/app/startup.h"|$cpp "../app/app/startup.h", which climbs out of an include root
src/platform/clock.cpp|#include <../app/startup.h>|$cpp <../app/startup.h>, which names no file
src/platform/clock.cpp|#define H "../app/startup.h"\n#include H|$app
src/platform/clock.cpp|%:include "../app/startup.h"|$app
src/platform/clock.cpp|#/**/include "../app/startup.h"|$app
src/platform/clock.cpp|#include /*c*/ "../app/startup.h"|$app
src/platform/clock.cpp|#inc\\\nlude "../app/startup.h"|$app
src/platform/clock.cpp|#include_next "../app/startup.h"|$app
src/platform/clock.cpp|#import "../app/startup.h"|$app
src/platform/clock.cpp|#include "up/startup.h"|$app
src/platform/clock.cpp|#include "../extra/bridge.h"|$cpp src/extra/bridge.h, which is in no layer\n$app
src/platform/clock.cpp|#include "../../cmake/pch.h"|$cpp cmake/pch.h, which is in no layer
src/platform/clock.cpp|#include "../main.cpp"|$cpp src/main.cpp, which is in no layer
src/platform/clock.h|#include "../app/startup.h"|$app
src/platform/orphan.h|#pragma once\n#include "../app/startup.h"|$app
src/platform/clock.cpp|#if 0\n#include "../app/startup.h"\n#endif|
src/platform/clock.cpp|/*\n#include "../app/startup.h"\n*/|
src/platform/clock.cpp|// #include "../app/startup.h"|
src/platform/clock.cpp|#include "./clock.h"|
src/platform/clock.cpp|#include "platform/clock.h"|
src/platform/clock.cpp|#include "../platform//clock.h"|
src/platform/clock.cpp|#include "platform/../platform/clock.h"|
src/platform/clock.cpp|#include <QString>|
TABLE
[[ $status -eq 0 ]] && echo "layer-check: every include of another layer the compiler reads is refused, and none it never reads"
exit $status
