/*
 * Works in two passes over shared state. The first walks the polylines of W and gathers the axis
 * numbers coded in vertex slot 0; the second looks up each axis's plan drawing by name, loads it
 * and paints it before going on to the next. Each risky step runs in its own Salta_Fallo, so a
 * failure in one drawing does not stop those after it.
 */
#include "model/replanteo_eje_dibuja.h"

#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/registros.h"
#include "view/bloques_codigo.h"
#include "model/bloques_insertar.h"
#include "platform/picture.h"
#include "view/pintores.h"
#include "work/pintores_estado.h"
#include "work/vista.h"

#include <vector>

namespace qlm {

void Replanteo_Eje_Dibuja() {
    const Trabajo& w = W;
    std::vector<int32_t> ejes;
    int32_t actual = 0;
    Salta_Fallo([&] {
        for (int32_t p = 1; p <= w.NPol && p <= w.Poli_Datos.Limite_Superior(); ++p) {
            const auto& pol = w.Poli_Datos[p];
            if (pol.Vertices.Limite_Superior() < 0) continue;
            const int32_t k = pol.Vertices[0];
            // Slot 0 carries the axis code: -3001 to -3098 pass and stand for axes 1 to 98, so
            // -3007 is pushed as 7.
            if (k <= -3099 || k >= -3000) continue;
            if (pol.Capa < 0 || pol.Capa > w.Capa_Datos.Limite_Superior() || w.Capa_Datos[pol.Capa].Activa != -1) continue;
            if (ejes.size() < 99) ejes.push_back(-(k + 3000));
            if (k == -(3000 + Sesion.Eje_Actual)) actual = p;
        }
    });
    auto& b = Bloques_Insercion;
    b.Dibujo_Referencia = 0;
    for (const int32_t a : ejes) {
        const QString nombre = QStringLiteral("Replanteo Eje ") + QString::number(a);
        for (int32_t d = 1; d <= Doc.NDibujos && d <= Doc.Dibujos.Limite_Superior(); ++d) {
            const Dibujo& dib = std::as_const(Doc.Dibujos)[d];
            if (dib.Tipo != tipos::Planta) continue;
            QString n = dib.Nombre;
            while (n.endsWith(u' ')) n.chop(1);
            // The active drawing is on the screen already.
            if (n != nombre || d == Doc.Dibujo_Actual) continue;
            Salta_Fallo([&] {
                if (W.PtoCod.Limite_Superior() >= 0) W.PtoCod[0] = dib.Nombre;
            });
            b.Dibujo_Referencia = d;
            Salta_Fallo([&] { Dibujo_Carga_Aux(dib, -1, -1); });
            Pintores.Desplaza_X = Pintores.Desplaza_Y = 0;
            // Block state starts from its defaults for each drawing, so nothing left by the
            // previous one carries over.
            Bloques_Estado = Bloques_Estado_Datos{};
            Salta_Fallo([] { Bloq_pinta(Pic_Dibujo(), 0, 0, 255, 0); });
        }
    }
    Salta_Fallo([&] {
        if (W.PtoCod.Limite_Superior() >= 0) W.PtoCod[0] = b.Dibujo_Referencia > 0 ? QStringLiteral("-1") : QString();
    });
    // The polyline goes in as a negative index; with a single axis collected this redraw is left
    // out.
    if (ejes.size() > 1 && actual > 0) Salta_Fallo([&] { Dibuja_Polilinea1(Pic_Dibujo(), 0, -actual); });
}

} // namespace qlm
