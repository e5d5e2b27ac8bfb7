#!/usr/bin/env bash
# scripts/aislados on a small tree of its own: a unity batch whose later sources each lean on
# something only the files before them bring: a name a project header declares, a function an
# earlier source defines, a standard header, a macro (expanded, and tested by #ifdef), a
# using-directive, a using-declaration, a literal's suffix, a header that needs one the source
# includes only after it, a default argument that only a redeclaration gives, a function that a
# template's dependent call finds only where it is instantiated, and a class that a header the
# source includes declares ahead, named only as the scope of a static function or a nested type
# that its base, whose header the source includes too, declares: its definition. Sources that include what they use
# sit between them, one with a using of its own inside a function and one using both the default and
# the template; a second batch with the same flags has a source that uses only what the header both
# batches force brings. The check fails on each leaning source, with its first error, passes the
# others, and names the source that no batch compiles; once each includes what it uses, the check
# passes. Where libclang's headers are installed it decides most sources without a compiler, reading
# both batches through one precompiled header of its own; the same cases then show that what it
# passes could not fail.
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
compilador="${1:-c++}"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/scripts" "$tmp/src/capa" "$tmp/build/CMakeFiles/t.dir/Unity"
cp "$raiz/scripts/aislados" "$raiz/scripts/aislados_usos.c" "$tmp/scripts/"
c="$tmp/src/capa"
cat >"$c/medida.h" <<'EOF'
#pragma once
#define MEDIDA 3
namespace capa {
struct Caja { int ancho = 2; };
inline int Doble(int x) { return 2 * x; }
}
namespace otra {
inline int Mitad(int x) { return x / 2; }
}
EOF
echo '#include <vector>' >"$c/forzada.h"
cat >"$c/llamada.h" <<'EOF'
#pragma once
int Escala(int factor);
namespace capa {
struct Punto { int x = 4; };
template <class T> int Llama(T t) { return Usa(t); }
}
EOF
cat >"$c/defecto.h" <<'EOF'
#pragma once
#include "capa/llamada.h"
int Escala(int factor = 2);
namespace capa {
inline int Usa(Punto p) { return p.x; }
}
EOF
cat >"$c/base.h" <<'EOF'
#pragma once
namespace capa {
struct Base {
  using Tic = int;
  static int Ahora() { return 7; }
};
}
EOF
printf '#pragma once\nnamespace capa { struct Reloj; }\n' >"$c/reloj_antes.h"
cat >"$c/reloj.h" <<'EOF'
#pragma once
#include "capa/base.h"
#include "capa/reloj_antes.h"
namespace capa { struct Reloj : Base {}; }
EOF
cat >"$c/usa_caja.h" <<'EOF'
#pragma once
inline int Ancho(const capa::Caja& c) { return c.ancho; }
EOF
cat >"$c/primero.cpp" <<'EOF'
#include "capa/medida.h"
#include "capa/defecto.h"
#include "capa/reloj.h"
#include <map>
#include <string>
using namespace capa;
using namespace std::literals;
using otra::Mitad;
int Triple(int x) { return 3 * x; }
int Primero() { return Doble(1) + std::map<int, int>{}.size(); }
EOF
# Each leaning source: what it lacks (a line to put first, or a sed command) and the first error
# the compiler gives alone.
declare -A lacks errors
while IFS='|' read -r f falta error; do
  lacks[$f]="$falta"
  errors[$f]="$error"
done <<'EOF'
nombre|#include "capa/medida.h"|'capa' has not been declared
cuerpo|int Triple(int x);|'Triple' was not declared
estandar|#include <map>|'map' is not a member of 'std'
macro|#include "capa/medida.h"|'MEDIDA' was not declared
condicion|#include "capa/medida.h"|'sin_medida' was not declared
espacio|s/return Doble/return capa::Doble/|'Doble' was not declared
declaracion|s/return Mitad/return otra::Mitad/|'Mitad' was not declared
sufijo|s/^int Sufijo/using namespace std::literals;\nint Sufijo/|unable to find string literal operator
orden|#include "capa/medida.h"|usa_caja.h:2:24: error: 'capa' does not name a type
defecto|#include "capa/defecto.h"|too few arguments to function 'int Escala(int)'
instancia|#include "capa/defecto.h"|llamada.h:5:47: error: 'Usa' was not declared
estatica|#include "capa/reloj.h"|incomplete type 'capa::Reloj' used in nested name specifier
anidado|#include "capa/reloj.h"|invalid use of incomplete type 'struct capa::Reloj'
EOF
echo 'int Nombre() { return capa::Doble(2); }' >"$c/nombre.cpp"
echo 'int Cuerpo() { return Triple(2); }' >"$c/cuerpo.cpp"
echo 'int Estandar() { return std::map<int, int>{}.size(); }' >"$c/estandar.cpp"
echo 'int Macro() { return MEDIDA; }' >"$c/macro.cpp"
printf '#ifdef MEDIDA\nint Condicion() { return 1; }\n#else\nint Condicion() { return sin_medida; }\n#endif\n' >"$c/condicion.cpp"
printf '#include "capa/medida.h"\nint Espacio() { return Doble(2); }\n' >"$c/espacio.cpp"
printf '#include "capa/medida.h"\nint Declaracion() { return Mitad(4); }\n' >"$c/declaracion.cpp"
printf '#include <string>\nint Sufijo() { return int(("ab"s).size()); }\n' >"$c/sufijo.cpp"
printf '#include "capa/usa_caja.h"\n#include "capa/medida.h"\nint Orden() { return Ancho(capa::Caja{}); }\n' >"$c/orden.cpp"
printf '#include "capa/llamada.h"\nint Defecto() { return Escala(); }\n' >"$c/defecto.cpp"
printf '#include "capa/llamada.h"\nint Instancia() { return capa::Llama(capa::Punto{}); }\n' >"$c/instancia.cpp"
printf '#include "capa/base.h"\n#include "capa/reloj_antes.h"\nint Estatica() { return capa::Reloj::Ahora(); }\n' \
  >"$c/estatica.cpp"
printf '#include "capa/base.h"\n#include "capa/reloj_antes.h"\ncapa::Reloj::Tic Anidado() { return 1; }\n' >"$c/anidado.cpp"
# Sources that include what they use, though what they use is in the batch already.
printf '#include "capa/medida.h"\nint Bien() { return capa::Doble(MEDIDA); }\n' >"$c/bien.cpp"
printf '#include "capa/medida.h"\n#include "capa/usa_caja.h"\nint Bien_Orden() { return Ancho(capa::Caja{}); }\n' \
  >"$c/bien_orden.cpp"
printf '#include "capa/defecto.h"\nint Bien_Llamada() { return Escala() + capa::Llama(capa::Punto{}); }\n' \
  >"$c/bien_llamada.cpp"
printf '#include "capa/medida.h"\nint Local() {\n  using namespace capa;\n  return Doble(3);\n}\n' >"$c/local.cpp"
# One that uses nothing of the batch, and one that uses only the forced header: with libclang they
# are passed without a compiler.
echo 'int Libre() { return 1; }' >"$c/libre.cpp"
echo 'int Segundo() { return 2; }' >"$c/segundo.cpp"
echo 'int Forzada() { return int(std::vector<int>(3).size()); }' >"$c/forzada.cpp"
echo 'int Suelto() { return 0; }' >"$c/suelto.cpp"
unidad="$tmp/build/CMakeFiles/t.dir/Unity"
flags="-I$tmp/src -std=c++20 -include $c/forzada.h"
lote() {
  echo '/* generated */'
  for f in "$@"; do printf '\n#include "%s"\n' "$c/$f.cpp"; done
}
lote primero nombre bien cuerpo estandar bien_orden macro libre condicion espacio declaracion sufijo local \
  orden defecto instancia bien_llamada estatica anidado >"$unidad/unity_src_capa_0_cxx.cxx"
lote segundo forzada >"$unidad/unity_src_capa_1_cxx.cxx"
{
  echo '['
  for k in 0 1; do
    [ $k = 0 ] || echo ','
    echo "{\"directory\": \"$tmp/build\", \"file\": \"$unidad/unity_src_capa_${k}_cxx.cxx\","
    echo " \"command\": \"$compilador $flags -o CMakeFiles/t.dir/Unity/unity_src_capa_${k}_cxx.cxx.o -c $unidad/unity_src_capa_${k}_cxx.cxx\"}"
  done
  echo ']'
} >"$tmp/build/compile_commands.json"
# The batches themselves compile: the first source lends the others what they lack.
for k in 0 1; do
  # shellcheck disable=SC2086
  (cd "$tmp/build" && "$compilador" $flags -fsyntax-only "$unidad/unity_src_capa_${k}_cxx.cxx")
done

fallo() { echo "$salida"; echo "aislados_prueba: $1"; exit 1; }
if salida="$(QUILOMA_AISLADOS_JOBS=2 "$tmp/scripts/aislados" "$tmp/build" 2>&1)"; then
  fallo "the check passed on sources that miss what they use"
fi
echo "$salida"
for f in "${!lacks[@]}"; do
  grep -q "^  src/capa/$f.cpp$" <<<"$salida" || fallo "$f.cpp is not named"
  grep -qF "${errors[$f]}" <<<"$(grep -A1 "^  src/capa/$f.cpp$" <<<"$salida")" ||
    fallo "$f.cpp's error is not its own: ${errors[$f]}"
done
for f in primero bien bien_orden local bien_llamada segundo forzada; do
  grep -q "^  src/capa/$f.cpp$" <<<"$salida" && fallo "$f.cpp is named as failing"
done
if compgen -G "/usr/lib/llvm-*/include/clang-c/Index.h" >/dev/null; then
  alone=13
  grep -q "^aislados: libclang read 2 batches, 2 through its own precompiled headers$" <<<"$salida" ||
    fallo "the batches were not read through one precompiled header"
else
  alone=19
fi
grep -q "19 sources of unity batches checked, $alone of them compiled alone, 13 failed; 2 more compiled alone by the build" \
  <<<"$salida" || fallo "the counts are wrong"
grep -q "^Not compiled by this build, so not checked: src/capa/suelto.cpp$" <<<"$salida" ||
  fallo "the source that no batch compiles is not named"

for f in "${!lacks[@]}"; do
  case "${lacks[$f]}" in
  s/*) sed -i "${lacks[$f]}" "$c/$f.cpp" ;;
  *) sed -i "1i ${lacks[$f]}" "$c/$f.cpp" ;;
  esac
done
salida="$(QUILOMA_AISLADOS_JOBS=2 "$tmp/scripts/aislados" "$tmp/build" 2>&1)" ||
  fallo "the check failed once each source includes what it uses"
echo "$salida"
