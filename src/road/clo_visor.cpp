/*
 * Gathers the .top files of a folder and lets the user pick one in a dialog with previews; the
 * choice comes back in ruta, and the two unnamed parameters are ignored.
 */
#include "road/clo_visor.h"
#include "view/miniatura.h"

#include "work/ejemplos.h"
#include "core/ficheros.h"
#include "platform/dialogos.h"

namespace qlm {

void Clo_Visor(const QString& carpeta, int32_t, const QString& titulo, const QString& rotulo, QString& ruta,
               int16_t) {
    int32_t n = 0;
    Arreglo<QString> rutas;
    Fichero_Instalacion_Lee(carpeta, QStringLiteral(".top"), n, rutas, -1);
    Peticion_Obra p;
    p.titulo = titulo;
    p.rotulo = rotulo;
    for (int32_t i = 1; i <= n; ++i) p.rutas << rutas[i];
    p.vista_previa = Obra_Miniatura;
    ruta = Dialogos().Elige_Obra(p);
}

} // namespace qlm
