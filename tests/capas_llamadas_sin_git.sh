#!/usr/bin/env bash
# scripts/capas-llamadas on sources unpacked from an archive on a machine without git: a copy of
# scripts/ and src/ with no .git, and a PATH that holds every command but git. The comparison of
# the lists with earlier commits is skipped with one line; the rest of the check runs and passes.
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/fuentes" "$tmp/bin"
cp -r "$raiz/scripts" "$raiz/src" "$tmp/fuentes/"
IFS=: read -ra dirs <<<"$PATH"
for d in "${dirs[@]}"; do
  [ -d "$d" ] || continue
  for f in "$d"/*; do
    n="$(basename "$f")"
    [ "$n" = git ] && continue
    [ -x "$f" ] && [ ! -e "$tmp/bin/$n" ] && ln -s "$f" "$tmp/bin/$n"
  done
done
if PATH="$tmp/bin" command -v git >/dev/null; then echo "git is still on the PATH"; exit 1; fi
salida="$(PATH="$tmp/bin" "$tmp/fuentes/scripts/capas-llamadas" "$build" 2>&1)" || {
  echo "$salida"; echo "scripts/capas-llamadas failed without git"; exit 1; }
echo "$salida"
n="$(grep -c 'not compared with earlier commits' <<<"$salida" || true)"
[ "$n" -eq 1 ] || { echo "expected one line saying the comparison was skipped, got $n"; exit 1; }
grep -q '^layers: ' <<<"$salida" || { echo "the check's figures are missing"; exit 1; }
