/*
 * Passes the drawing's points and layer names to the point table editor and, if accepted, writes
 * the edited table back. The table is a separate copy, so a cancelled edit changes neither the
 * points nor the stored zone. The zone travels with the table and is kept in the settings as a
 * list item number.
 */
#include "model/utm_orden.h"

#include "work/constructores.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "work/fichero_estado.h"
#include "work/proceso.h"
#include "core/utm.h"
#include "model/capas_lista.h"
#include "platform/ajustes.h"
#include "platform/dialogos.h"
#include "work/ventana.h"
#include "view/marcas.h"

#include <algorithm>

namespace qlm {

namespace {

const QString Titulo = QStringLiteral("Utm a Geográficas:");

// The table handed to the editor: points 1..NPuntos and the layer names.
Tabla_Puntos tabla_de_trabajo() {
    Tabla_Puntos t;
    const int32_t n = W.NPuntos;
    t.filas.resize(size_t(std::max(0, n)));
    // Points count from 1 and rows from 0: point 1 is row 0. tabla_a_trabajo relies on the same
    // order.
    for (int32_t i = 1; i <= n; ++i) {
        Tabla_Puntos::Fila& f = t.filas[size_t(i - 1)];
        f.numero = W.PtoNum[i];
        f.codigo = W.PtoCod[i];
        f.x = W.PtoX[i];
        f.y = W.PtoY[i];
        f.z = W.PtoZ[i];
        f.capa = W.PtoCapa[i];
    }
    for (int32_t k = 1; k <= W.NCapas; ++k) t.capas << W.Capa_Datos[k].Nombre;
    t.huso = Huso_Guardado();
    // The editor gets the conversions as functions taking the zone on each call, so it can convert
    // with a zone other than the stored one.
    t.a_geo = [](double x, double y, double& lon, double& lat, int16_t h) { UTM_a_Geo(x, y, lon, lat, h); };
    t.a_utm = [](double lon, double lat, double& x, double& y, int16_t h) { Geo_a_UTM(lon, lat, x, y, h); };
    return t;
}

// The edited table back into the working arrays: layers the editor added are appended on, yellow
// and plain; the points are written over and the new ones appended.
void tabla_a_trabajo(const Tabla_Puntos& t) {
    // Layers come before points, because the point layers are limited to NCapas and a new layer
    // must already count.
    const int32_t capas = int32_t(t.capas.size());
    if (capas > W.NCapas) {
        const int32_t previas = W.NCapas;
        W.Capa_Datos.Redim_Preserve(capas);
        for (int32_t k = previas + 1; k <= capas; ++k) {
            Capa_Datos& c = W.Capa_Datos[k];
            c.Nombre = t.capas[k - 1];
            c.Activa = -1;
            c.Color = Color_QB(14);
            c.Tipo = 0;
        }
        W.NCapas = capas;
        LISTA_DE_CAPAS();
    }
    // The old count is fixed here because Punto_crea raises NPuntos during the loop; rows beyond
    // it are new points.
    const int32_t previos = W.NPuntos, n = int32_t(t.filas.size());
    for (int32_t i = 1; i <= n; ++i) {
        const Tabla_Puntos::Fila& f = t.filas[size_t(i - 1)];
        const int32_t capa = std::clamp(f.capa, 1, std::max(1, W.NCapas));
        if (i > previos) {
            Punto_crea(f.numero, f.x, f.y, f.z, f.codigo, capa);
            continue;
        }
        W.PtoNum[i] = f.numero;
        W.PtoCod[i] = f.codigo;
        W.PtoX[i] = f.x;
        W.PtoY[i] = f.y;
        W.PtoZ[i] = f.z;
        W.PtoCapa[i] = capa;
    }
}

} // namespace

int16_t Huso_Guardado() {
    // Item 90 gives -30 and item 30 gives 30. Text that is not a number converts to 0 and so ends
    // at the default 30.
    const int item = Ajuste_Lee(QStringLiteral("Quiloma"), QStringLiteral("Eart"), QStringLiteral("Huso"), 30)
                         .trimmed()
                         .toInt();
    if (item >= 61 && item <= 120) return int16_t(-(item - 60));
    if (item >= 1 && item <= 60) return int16_t(item);
    return 30;
}

void Huso_Guarda(int16_t huso) {
    // Zone 0 or one beyond 60 either way is not stored, so the previous setting stays. Otherwise
    // -30 is written as 90, the inverse of Huso_Guardado.
    if (huso == 0 || huso < -60 || huso > 60) return;
    Ajuste_Guarda(QStringLiteral("Quiloma"), QStringLiteral("Eart"), QStringLiteral("Huso"),
                  huso > 0 ? int(huso) : 60 - int(huso));
}

void Utm_a_Geograficas() {
    // The step reached; the title function reads it when called, so it names the step at that
    // moment.
    int paso = 1;
    const bool ok = Guarda_Procedimiento([&] { return QStringLiteral("Utm_a_Geograficas ") + QString::number(paso); }, [&] {
        const int32_t n = W.NPuntos;
        if (n > Utm_Puntos_Maximo) {
            MsgBox(QStringLiteral("El máximo nº de puntos admitido para \r\nesta versión es de 32700 y hay ") +
                       QString::number(n) + QStringLiteral(" puntos"),
                   msg::Ok | msg::Critico, Titulo);
            return;
        }
        paso = 2;
        Inicia_Barra_Progreso(-1);
        Ventana().Etiqueta_XYZ_Pon(0, QStringLiteral("Editando ") + QString::number(n) + QStringLiteral("puntos..."));
        paso = 3;
        Tabla_Puntos t = tabla_de_trabajo();
        paso = 4;
        const bool aceptado = Dialogos().Editor_Puntos(t);
        paso = 5;
        if (aceptado) {
            Huso_Guarda(t.huso);
            tabla_a_trabajo(t);
            Trabajo_Cambiado();
        }
        Inicia_Barra_Progreso(0);
        // The first points added to an empty drawing switch the point display on.
        if (n == 0 && W.NPuntos >= 1) W.Ver_Flags.Puntos_Ver() = 1;
    });
    // A failure skips the reset inside the body, so the pointer, progress bar and label are
    // restored here.
    if (!ok) {
        Ventana().Puntero_Espera(false);
        Inicia_Barra_Progreso(0);
        Ventana().Etiqueta_XYZ_Pon(0, QString());
    }
}

} // namespace qlm
