// Steps of the sequential joining started from the polyline bar: a click takes the point under
// it, and while points are taken in pairs each pair adds the points whose numbers run between.
#include "model/captura_punto.h"
#include "commands/pasos.h"
#include "view/interaccion.h"
#include "core/estado.h"
#include "model/polilinea_anade.h"

namespace qlm {

void Pasos_Poli_Barra(Pasos_Tablas& p) {
    const QString clave = QStringLiteral("Poli_Secuencial");
    p.Cadena.Pon({clave}, [](Paso_Clic& c) {
        QString lista;
        Inter.Pto2_Indice = Pto_Cercano(c.X, c.Y, lista, 0);
    });
    p.Par.Pon({clave}, [](Paso_Clic&) { Polilinea_Clic_Sigue(); });
}

} // namespace qlm
