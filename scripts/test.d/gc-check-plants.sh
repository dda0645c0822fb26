#!/usr/bin/env bash
# Plants one piece of unused code of each kind in a scratch copy of the sources, compiles
# it as the dev build compiles (its own compile and link commands), and checks that each
# is refused: by the compiler where one source shows it, by scripts/gc-check.sh where only
# the whole program does.  The scratch build reuses every object of the dev build but the
# few it plants into, and writes only into its scratch folder: the tree is left as it
# was and the build byte for byte as it was (checked, file by file, before and after).
# Builds nothing of the tree: run after the dev build.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
build=$(cd "${BUILD_DIR:-build/dev}" && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree=$work/tree
view=$work/view
mkdir -p "$tree" "$view"
cp -r src scripts CMakeLists.txt "$tree/"

status=0
fail() {
  echo "gc-check-plants: $*" >&2
  status=1
}

# Every file under the build with its checksum, and every other entry (folder, link).
build_listing() {
  (
    cd "$build"
    find . -type f -print0 | xargs -0 -r -n 64 -P 4 sha256sum | LC_ALL=C sort -k 2
    find . ! -type f -printf '%y %p %l\n' | LC_ALL=C sort
  )
}
build_listing >"$work/build.before"

# On every way out from here, a failure too: the build must be as it was, and no file of
# it may name the scratch folder (where the planted sources are).
leave() {
  local rc=$? named
  build_listing >"$work/build.after"
  if ! cmp -s "$work/build.before" "$work/build.after"; then
    diff "$work/build.before" "$work/build.after" | sed -n -E 's/^[<>] [^ ]+ +//p' | sort -u >&2 || true
    echo "gc-check-plants: the build is changed (the files above)" >&2
    rc=1
  fi
  if named=$(grep -rlF "$work" "$build"); then
    echo "$named" >&2
    echo "gc-check-plants: files of the build name the scratch sources (above)" >&2
    rc=1
  fi
  rm -rf "$work"
  [[ $rc -ne 0 ]] || echo "gc-check-plants: every planted kind of unused code is refused, the build is as it was"
  exit "$rc"
}
trap leave EXIT

# The dev build's command that makes object $1 (relative to the build), run in the build
# folder with source $2 and output $3 in place of its own, and without the dependency
# file it would write beside the build's object.
compile_as() {
  local object=$1 source=$2 output=$3 command
  command=$(cd "$build" && ninja -t commands "$object" | tail -n 1)
  [[ $command == *" -o $object "* ]] || { fail "no compile command for $object"; return 1; }
  command=${command/ -o $object / -o $output }
  command=${command% -c *}" -c $source"
  command=$(sed -E 's/ -MM?D( |$)/ /; s/ -M[TQF] [^ ]+//g' <<<"$command")
  [[ $command != *" -M"* ]] || { fail "a dependency flag is left in: $command"; return 1; }
  mkdir -p "$(dirname "$output")"
  (cd "$build" && eval "$command")
}

host=src/platform/clock.cpp # a source whose object the program loads
host_object=CMakeFiles/tq_platform.dir/$host.o

# --- what the compiler refuses ----------------------------------------------------------
# Each planted at the end of the host source, which must then not compile, saying why.
# The compiles run side by side; each leaves its verdict in a file of its own.
refusals=0
refused() { # name warning code
  local name=$1 warning=$2 code=$3 at=$work/refused$((++refusals))
  cp "$host" "$at.cpp"
  printf '\nnamespace tq {\n%s\n} // namespace tq\n' "$code" >>"$at.cpp"
  {
    if compile_as "$host_object" "$at.cpp" "$at.o" >"$at.log" 2>&1; then
      echo "$name compiles"
    elif ! grep -q -- "-Werror=$warning" "$at.log"; then
      cat "$at.log"
      echo "$name is refused, but not for $warning"
    fi >"$at.verdict"
  } &
}
refused "a function in an unnamed namespace" unused-function \
  'namespace { int plantedUnusedHelper() { return 1; } }'
refused "a member defined outside its class in an unnamed namespace" unused-function \
  'namespace { struct Planted { int member() const; }; int Planted::member() const { return 1; } }'
refused "a constant of the source" unused-const-variable \
  'static const int PlantedUnusedConstant = 1;'
refused "a variable of the source" unused-variable \
  'static int plantedUnusedVariable = 1;'
refused "an overrider not marked override" suggest-override \
  'struct PlantedBase { virtual ~PlantedBase() = default; virtual int f() const { return 1; } };
struct PlantedDerived : PlantedBase { int f() const { return 2; } };
int plantedUse() { return PlantedDerived().f(); }'

# --- what gc-check finds ----------------------------------------------------------------
cat >>"$tree/$host" <<'EOF'

namespace tq {
int plantedUnusedFunction() { return 1; }
extern const int PlantedUnusedTable[];
const int PlantedUnusedTable[] = {1, 2, 3};
namespace {
class PlantedLocal {
public:
    int used() const { return 1; }
    int plantedUnusedMember() const { return 2; }
};
} // namespace
int plantedLocalUser() { return PlantedLocal().used(); }
} // namespace tq
EOF
cat >"$tree/src/platform/plantedunusedsource.cpp" <<'EOF'
namespace tq {
int plantedUnusedSourceFunction() { return 1; }
} // namespace tq
EOF
cat >"$tree/src/platform/plantedunused.h" <<'EOF'
#pragma once

namespace tq {

inline int plantedUnusedInline() { return 1; }

class PlantedSlot {
public:
    virtual ~PlantedSlot() = default;
    virtual int plantedUnusedVirtual() const { return 1; }
};

} // namespace tq
EOF

census=CMakeFiles/tq_inline_census.dir/inline-census/platform.cpp.o
{
  cat "$build/inline-census/platform.cpp"
  echo "#include \"$tree/src/platform/plantedunused.h\""
} >"$work/census.cpp"
compile_as "$host_object" "$tree/$host" "$view/$host_object" &
compile_as "$host_object" "$tree/src/platform/plantedunusedsource.cpp" "$work/plantedunusedsource.cpp.o" &
compile_as "$census" "$work/census.cpp" "$view/$census" &
# Every compile, the refused ones too, must have ended.
for job in $(jobs -p); do
  wait "$job" || fail "a planted source does not compile"
done
for verdict in "$work"/refused*.verdict; do
  if [[ -s $verdict ]]; then
    cat "$verdict" >&2
    fail "$(tail -n 1 "$verdict")"
  fi
done

# The platform library with the planted objects, and the program linked against it.
cp "$build/libtq_platform.a" "$view/"
cp "$view/$host_object" "$work/clock.cpp.o"
ar rs "$view/libtq_platform.a" "$work/clock.cpp.o" "$work/plantedunusedsource.cpp.o"
link=$(cd "$build" && ninja -t commands termoquill_gc | tail -n 1)
for token in libtq_platform.a termoquill_gc.map; do
  [[ $link == *"$token"* ]] || fail "the link command names no $token"
done
link=$(sed -E "s#[^ =]*libtq_platform\.a#$view/libtq_platform.a#g; s#-Map=[^ ]*#-Map=$view/termoquill_gc.map#; s# -o [^ ]+ # -o $view/termoquill_gc #" <<<"$link")
(cd "$build" && eval "$link")

if GC_VIEW=$view BUILD_DIR=$build bash "$tree/scripts/gc-check.sh" >"$work/found" 2>/dev/null; then
  fail "gc-check passes with the plants in"
fi
expect() { # kind name
  grep -qE "^platform	$1	.*$2" "$work/found" || fail "gc-check does not list the $1 $2"
}
expect function 'tq::plantedUnusedFunction\(\)'
expect data 'tq::PlantedUnusedTable'
expect local 'PlantedLocal::plantedUnusedMember \(src/platform/clock.cpp\)'
expect object 'src/platform/plantedunusedsource.cpp'
expect inline 'tq::plantedUnusedInline\(\)'
expect virtual 'plantedUnusedVirtual \(src/platform/plantedunused.h:[0-9]+\)'
# Nothing else: the scratch build reads as the dev build does.
if grep -viq planted "$work/found"; then
  grep -vi planted "$work/found" >&2
  fail "gc-check lists more than the plants"
fi

[[ -z $(cd "$root" && git status --porcelain --untracked-files=all -- src | grep -i planted) ]] ||
  fail "a plant is left in the tree"
exit $status
