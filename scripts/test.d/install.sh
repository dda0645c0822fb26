#!/usr/bin/env bash
# Installs the program into a staging folder (DESTDIR, as packaging does) and checks what
# the desktop gets from it: the desktop entry passes desktop-file-validate, its icon and
# program are where the entry names them, the document type is read by
# update-mime-database without complaint, and a .tqt document is then known as a
# TermoQuill document by xdg-mime, which opens it with the program.  Builds nothing: run
# after the dev build.
set -euo pipefail
cd "$(dirname "$0")/../.."
build_dir="${BUILD_DIR:-build/dev}"
type=application/x-termoquill-document

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stage="$work/stage"
share="$stage/usr/share"

DESTDIR="$stage" cmake --install "$build_dir" --prefix /usr >"$work/install.log"

status=0
fail() {
  echo "install: $*" >&2
  status=1
}

entry="$share/applications/termoquill.desktop"
if [ ! -f "$entry" ]; then
  fail "no desktop entry at ${entry#"$stage"}"
elif ! desktop-file-validate "$entry"; then
  fail "desktop-file-validate refuses ${entry#"$stage"}"
else
  icon=$(sed -n 's/^Icon=//p' "$entry")
  found=$(find "$share/icons/hicolor" "$share/pixmaps" -name "$icon.png" 2>/dev/null | head -1 || true)
  if [ -z "$found" ]; then
    fail "no icon named $icon.png in the icon theme or pixmaps"
  elif [ "$(head -c 4 "$found" | od -An -tx1 | tr -d ' ')" != 89504e47 ]; then
    fail "${found#"$stage"} is not a PNG picture"
  fi
  program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
  [ -x "$stage/usr/bin/$program" ] || fail "the entry runs $program, not installed in /usr/bin"
  grep -qx "MimeType=.*$type;.*" "$entry" || fail "the entry does not open $type"
fi

if ! XDG_DATA_DIRS="$share" update-mime-database "$share/mime" >"$work/mime.log" 2>&1 || [ -s "$work/mime.log" ]; then
  cat "$work/mime.log" >&2
  fail "update-mime-database did not read the document type cleanly"
fi
update-desktop-database -q "$share/applications"

# xdg-mime asks the desktop's own tools when it knows the desktop; with none it reads
# the shared MIME database of XDG_DATA_DIRS, here the staged one alone.
mkdir -p "$work/home"
query() {
  env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID \
    HOME="$work/home" XDG_DATA_HOME="$work/home/data" XDG_CONFIG_HOME="$work/home/config" \
    XDG_DATA_DIRS="$share" xdg-mime query "$@"
}
cp autotests/data/small-paper.tqt "$work/Algebra test.tqt"
got=$(query filetype "$work/Algebra test.tqt")
[ "$got" = "$type" ] || fail "a .tqt document is known as '$got', not $type"
got=$(query default "$type")
[ "$got" = termoquill.desktop ] || fail "a .tqt document opens with '$got', not termoquill.desktop"

[ $status -eq 0 ] && echo "install: entry, icon and document type install and are recognised"
exit $status
