/*
 * Asks for a new layer's name, colour and width, then appends the layer and makes it the current
 * one. The proposed colour comes from the settings and the accepted one goes back there. Field
 * values travel as text, and one parser turns them into numbers with a fallback, so an unreadable
 * colour or width does not stop the creation. The layer list is told last, once the layer is in
 * the table.
 */
#include "model/capa_crear_dialogo.h"

#include "core/estado.h"
#include "model/capas_crea.h"
#include "model/capas_lista.h"
#include "platform/ajustes.h"
#include "platform/dialogos.h"
#include "view/gdi.h"
#include "work/vista.h"

#include <cmath>

namespace qlm {

namespace {
const QString Grupo = QStringLiteral("Quiloma");
const QString Seccion = QStringLiteral("Capas");
const QString Clave = QStringLiteral("crear capa");

// Reading through double accepts "3.0" and "1e3" as well as "3". The range test must precede the
// cast, because converting a double that does not fit int32_t is undefined.
int32_t entero(const QString& t, int32_t defecto) {
    bool ok = false;
    const double v = t.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v) || std::fabs(v) > 2147483647.0) return defecto;
    return int32_t(std::nearbyint(v));
}
} // namespace

void Capa_Crear_Dialogo() {
    auto& w = W;
    int32_t color = entero(Ajuste_Lee(Grupo, Seccion, Clave, 16777215), 16777215);
    Color_Fondo_Mira(color, Pic_Dibujo());

    Dialogo_Propiedades d;
    d.Titulo(QStringLiteral("Crear capa:"));
    d.Anade_Campo(campo::Texto, QStringLiteral("Nombre:"), QStringLiteral("Capa_") + QString::number(w.NCapas));
    d.Anade_Campo(campo::Color, QStringLiteral("Color"), QString::number(color));
    const int grosor = d.Anade_Campo(campo::Lista, QStringLiteral("Grosor Lineas"));
    for (int i = 1; i <= 15; ++i) d.Anade_Elemento(grosor, QString::number(i));
    d.Selecciona(grosor, 1);
    // Layers are created with the continuous line; the list shows that choice.
    const int tipo = d.Anade_Campo(campo::Lista, QStringLiteral("Tipo de Lineas"));
    d.Anade_Elemento(tipo, QStringLiteral("Continua"));
    d.Selecciona(tipo, 1);
    d.Mostrar();
    if (!d.Aceptado()) return;

    // Lee takes the fields by their order of creation, counted from 1, so adding a field above
    // these shifts the numbers.
    const QString nombre = d.Lee(1);
    if (nombre.isEmpty()) return;
    color = entero(d.Lee(2), color);
    const int32_t ancho = std::clamp(entero(d.Lee(3), 1), 0, 32767);
    Ajuste_Guarda(Grupo, Seccion, Clave, color);
    Capas_crea(nombre, -1, color, 0, -1, int16_t(ancho), 0, 0);
    // The appended layer is the last one, so the count after Capas_crea is its number.
    w.CapaActual = int16_t(std::clamp(w.NCapas, 0, 32767));
    LISTA_DE_CAPAS();
}

} // namespace qlm
