#include "model/clo_visor.h"
#include "view/miniatura.h"

#include "work/ejemplos.h"
#include "core/ficheros.h"
#include "platform/dialogos.h"
#include "work/fichero_obra.h"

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

void Visor_Top() {
    QString ruta;
    Clo_Visor(QStringLiteral("Ejemplos"), 0, QStringLiteral("Visor de Quiloma"), QStringLiteral("Elige tu fichero Top"),
              ruta, -1);
    // The work in hand is not lost to the one viewed: unsaved changes are offered to be saved.
    if (ruta.isEmpty() || !Guardar_Si_Hay_Cambios(QStringLiteral("Abrir fichero de Quiloma:"), -1)) return;
    Fichero_Carga(ruta, 0);
}

} // namespace qlm
