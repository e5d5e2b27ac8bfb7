#!/usr/bin/env bash
# scripts/aislados on a small tree of its own: a unity batch of two sources where the second uses
# a name that only the first one's #include declares. The check fails on the second, with its
# first error, and names the source that no batch compiles; once the second includes what it
# uses, the check passes.
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
compilador="${1:-c++}"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/scripts" "$tmp/src/capa" "$tmp/build/CMakeFiles/t.dir/Unity"
cp "$raiz/scripts/aislados" "$tmp/scripts/"
cat >"$tmp/src/capa/medida.h" <<'EOF'
#pragma once
inline int Doble(int x) { return 2 * x; }
EOF
cat >"$tmp/src/capa/primero.cpp" <<'EOF'
#include "capa/medida.h"
int Primero() { return Doble(1); }
EOF
cat >"$tmp/src/capa/segundo.cpp" <<'EOF'
int Segundo() { return Doble(2); }
EOF
echo 'int Suelto() { return 0; }' >"$tmp/src/capa/suelto.cpp"
lote="$tmp/build/CMakeFiles/t.dir/Unity/unity_src_capa_0_cxx.cxx"
printf '/* generated */\n\n#include "%s"\n\n#include "%s"\n\n' \
  "$tmp/src/capa/primero.cpp" "$tmp/src/capa/segundo.cpp" >"$lote"
cat >"$tmp/build/compile_commands.json" <<EOF
[{"directory": "$tmp/build",
  "command": "$compilador -I$tmp/src -std=c++20 -o CMakeFiles/t.dir/Unity/unity_src_capa_0_cxx.cxx.o -c $lote",
  "file": "$lote"}]
EOF
# The batch itself compiles: the first source lends the second its #include.
(cd "$tmp/build" && "$compilador" -I"$tmp/src" -std=c++20 -fsyntax-only "$lote")

fallo() { echo "$salida"; echo "aislados_prueba: $1"; exit 1; }
if salida="$(QUILOMA_AISLADOS_JOBS=2 "$tmp/scripts/aislados" "$tmp/build" 2>&1)"; then
  fallo "the check passed on a source that misses an #include"
fi
echo "$salida"
grep -q "^  src/capa/segundo.cpp$" <<<"$salida" || fallo "the failing source is not named"
grep -qE "^    src/capa/segundo.cpp:1:[0-9]+: error: 'Doble' was not declared" <<<"$salida" ||
  fallo "its first error is not shown"
grep -q "primero.cpp$" <<<"$salida" && fallo "the first source of the batch is named as failing"
grep -q "1 sources of unity batches compiled alone, 1 failed; 1 more compiled alone by the build" \
  <<<"$salida" || fallo "the counts are wrong"
grep -q "^Not compiled by this build, so not checked: src/capa/suelto.cpp$" <<<"$salida" ||
  fallo "the source that no batch compiles is not named"

sed -i '1i #include "capa/medida.h"' "$tmp/src/capa/segundo.cpp"
salida="$(QUILOMA_AISLADOS_JOBS=2 "$tmp/scripts/aislados" "$tmp/build" 2>&1)" ||
  fallo "the check failed once the source includes what it uses"
echo "$salida"
