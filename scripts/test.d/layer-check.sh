#!/usr/bin/env bash
# Runs the layer check (scripts/layer-check.py) on the tree, which must pass.  Then, in
# small scratch trees built by the project's own CMakeLists.txt and presets (layers
# platform, state that links it, app above; src/extra a folder of no layer), plants one
# thing at a time and checks that the layer check of platform and state prints exactly the
# expected findings for it: an include of a higher layer however the compiler can be led to read it
# (each way a path can be written, a macro, a digraph, comments and a line continuation
# inside the directive, #include_next, #import, line markers before it, a link to another
# layer's folder, a header that no source includes, cmake/pch.h that every layer reads, a
# branch compiled in the sanitizer or the release build only, a folder of src/ that is no
# layer), a hard link, links that part from the includes; and nothing for what the
# compiler never reads (under "#if 0", in a comment), for the layer's own headers and Qt,
# or for a link list that matches the includes however CMakeLists.txt states it.
set -euo pipefail
cd "$(dirname "$0")/../.."
python3 scripts/layer-check.py
# The interpreter itself, not a wrapper that a version manager may put first on the path
# (one starts with every plant).
python=$(python3 -c 'import sys; print(sys.executable)')

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree=$work/tree
mkdir -p "$tree"/src/{platform,state,app,extra} "$tree"/autotests/support "$tree"/bench
cp -r CMakeLists.txt CMakePresets.json cmake scripts "$tree/"
touch "$tree"/autotests/CMakeLists.txt "$tree"/autotests/support/CMakeLists.txt \
  "$tree"/bench/CMakeLists.txt
cat >"$tree/src/platform/clock.h" <<'EOF'
#pragma once
class Clock
{
public:
    int seconds() const;
};
EOF
printf '#include "platform/clock.h"\nint Clock::seconds() const { return 0; }\n' \
  >"$tree/src/platform/clock.cpp"
# The precompiled header made as the project makes it, with less in it to read.
printf '#pragma once\n#include <utility>\n' >"$tree/cmake/pch.h"
printf '#pragma once\nint module1();\n' >"$tree/src/state/module1.h"
printf '#include "state/module1.h"\n#include "platform/clock.h"\nint module1() { return 1; }\n' \
  >"$tree/src/state/module1.cpp"
printf '#pragma once\nint startup();\n' >"$tree/src/app/startup.h"
printf '#pragma once\nint menu();\n' >"$tree/src/app/menu.h"
printf '#include "app/startup.h"\nint startup() { return 2; }\n' >"$tree/src/app/startup.cpp"
printf '#pragma once\n#include "../app/startup.h"\n' >"$tree/src/extra/bridge.h"
printf 'int main() { return 0; }\n' >"$tree/src/main.cpp"
ln -s ../app "$tree/src/platform/up"

# In scratch tree $1, as $tree was: plants $3 (appended to file $2, or run in the tree as
# a command when $2 is "$"), runs the check and compares what it prints with $4 (or, after
# a "~", with a part of it).
plant() {
  local at=$1 file=$2 text=$3 expected out kept
  for kept in src cmake CMakeLists.txt; do
    rm -rf "${at:?}/$kept"
    cp -a "$tree/$kept" "$at/$kept"
  done
  if [[ $file == '$' ]]; then
    (cd "$at" && eval "$text")
  else
    printf '%b\n' "$text" >>"$at/$file"
  fi
  expected=${4//\$cpp/$cpp}
  expected=${expected//\$state/$state}
  expected=${expected//\$app/$app}
  expected=${expected//\$menu/$menu}
  expected=$(printf '%b' "$expected")
  out=$("$python" "$at/scripts/layer-check.py" platform state 2>&1) || true
  # What the builds made of a planted precompiled header goes with the plant.
  [[ $file != cmake/* ]] || find "$at/build" -name '*.gch' -delete
  if [[ $expected == '~'* && $out == *"${expected#'~'}"* ]]; then
    return
  elif [[ $out != "$expected" ]]; then
    echo "layer-check: planting $text in $file gives: ${out:-nothing}"
    echo "  expected: ${expected:-nothing}"
  fi
}
cpp='platform: src/platform/clock.cpp includes'
state='platform: includes state but does not link it: src/platform/clock.cpp includes src/state/module1.h'
app='platform: includes app but does not link it: src/platform/clock.cpp includes src/app/startup.h'
menu='platform: includes app but does not link it: src/platform/clock.cpp includes src/app/menu.h'
plants=()
while IFS= read -r row; do
  plants+=("$row")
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
src/platform/clock.cpp|#include "../state/../app/menu.h"|$menu
src/platform/clock.cpp|#include "state/../app/menu.h"|$menu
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
src/platform/clock.cpp|#line 1 "<built-in>"\n#include "../app/startup.h"|$app
src/platform/clock.cpp|# 1 "<command-line>"\n#include "../app/startup.h"|$app
src/platform/clock.cpp|#include "up/startup.h"|$app
src/platform/clock.cpp|#include "../extra/bridge.h"|$cpp src/extra/bridge.h, which is in no layer\nplatform: includes app but does not link it: src/extra/bridge.h includes src/app/startup.h
src/platform/clock.cpp|#include "../../cmake/pch.h"|$cpp cmake/pch.h, which is in no layer
src/platform/clock.cpp|#include "../main.cpp"|$cpp src/main.cpp, which is in no layer
src/platform/clock.cpp|#ifdef __SANITIZE_ADDRESS__\n#include "../app/startup.h"\n#endif|$app (in the asan build)
src/platform/clock.cpp|#ifdef NDEBUG\n#include "../app/startup.h"\n#endif|$app (in the release build)
src/platform/clock.cpp|#ifndef NDEBUG\n#include "../app/startup.h"\n#endif|$app (in the dev and asan builds)
src/platform/clock.h|#include "../app/startup.h"|platform: includes app but does not link it: src/platform/clock.h includes src/app/startup.h
src/platform/orphan.h|#pragma once\n#include "../app/startup.h"|platform: includes app but does not link it: src/platform/orphan.h includes src/app/startup.h
cmake/pch.h|#include "../src/app/startup.h"|platform: includes app but does not link it: cmake/pch.h includes src/app/startup.h\nstate: includes app but does not link it: cmake/pch.h includes src/app/startup.h
$|ln src/app/startup.h src/platform/startup.h|platform: src/platform/startup.h is one file under 2 names (a hard link)
src/platform/clock.cpp|#if 0\n#include "../app/startup.h"\n#endif|
src/platform/clock.cpp|/*\n#include "../app/startup.h"\n*/|
src/platform/clock.cpp|// #include "../app/startup.h"|
src/platform/clock.cpp|#include "./clock.h"|
src/platform/clock.cpp|#include "platform/clock.h"|
src/platform/clock.cpp|#include "../platform//clock.h"|
src/platform/clock.cpp|#include "platform/../platform/clock.h"|
src/platform/clock.cpp|#include <QString>|
TABLE

# Link lists however CMakeLists.txt states them: the tq_layer line of layer $1 replaced by
# $2 (over two lines, through a variable, added by target_link_libraries, through a
# generator expression).
while IFS='|' read -r layer lines expected; do
  plants+=("\$|sed -i 's/^tq_layer($layer .*/$lines/' CMakeLists.txt|$expected")
done <<'TABLE'
state|tq_layer(state\n         tq_platform)|
state|set(state_links tq_platform)\ntq_layer(state ${state_links})|
state|tq_layer(state)\ntarget_link_libraries(tq_state PUBLIC tq_platform)|
state|tq_layer(state)\ntarget_link_libraries(tq_state PRIVATE $<1:tq_platform>)|
state|tq_layer(state)|state: includes platform but does not link it: src/state/module1.cpp includes src/platform/clock.h
state|tq_layer(state tq_platform)\ntarget_link_libraries(tq_platform PUBLIC tq_state)|platform: links state, which is not defined above it\nplatform: links state but includes nothing of it
platform|tq_layer(platform Qt6::Core tq_state)|~tq_layer(platform): tq_state is not defined above it
TABLE

# A few workers share the plants, each in a scratch tree of its own, configured once.
workers=$(($(nproc) > 8 ? 4 : ($(nproc) + 1) / 2))
pids=()
for ((w = 0; w < workers; w++)); do
  (
    mkdir "$work/$w"
    cp -a "$tree/." "$work/$w"
    for ((i = w; i < ${#plants[@]}; i += workers)); do
      IFS='|' read -r file text expected <<<"${plants[i]}"
      plant "$work/$w" "$file" "$text" "$expected"
    done
  ) >"$work/$w.log" 2>&1 &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do
  wait "$pid" || status=1
done
if [[ $status -ne 0 || -n $(cat "$work"/*.log) ]]; then
  cat "$work"/*.log >&2
  exit 1
fi
echo "layer-check: every include of another layer the compiler reads is refused, and none it" \
  "never reads; a link list that matches the includes passes however it is stated"
