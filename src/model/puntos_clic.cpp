/*
 * Carries out clicks that set heights or delete a point. For heights, a selection takes precedence
 * over the click and all its points get one value; without one, the point nearest to the click is
 * edited. Deleting goes through the selection: the point becomes its only member and the general
 * deletion does the work. Heights are recorded for undo before they are written, and the deletion
 * calls its undo step first.
 */
#include "model/puntos_clic.h"
#include "work/orden_servicios.h"

#include "model/captura_punto.h"
#include "view/sel_elimina.h"
#include "work/seleccion_estado.h"
#include "model/vista_servicios.h"
#include "work/deshacer.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "work/guardas.h"
#include "core/numeros_texto.h"
#include "view/puntos_en_paso.h"
#include <optional>

namespace qlm {

namespace {

// The answer the input box gives back when it is closed without a choice.
constexpr double Respuesta_Cerrada = -0.0007;

} // namespace

// The outer paso is captured by reference, so the title built for an error carries the step
// reached. Inside the blocks that write heights, another paso hides it and is the undo step.
void Pto_cercano_COTA(double x, double y) {
    QString paso = QStringLiteral("1");
    Guarda_Procedimiento_Literal([&] { return QStringLiteral("Pto_cercano_COTA en ") + paso + QStringLiteral(" - Error nº "); },
                                 [&] {
        Trabajo& w = W;
        const auto& s = Seleccion;
        const int32_t n = s.NSelPto;
        if (n > 0) {
            paso = QStringLiteral("2");
            double suma = 0;
            // The mean is only the proposed answer: heights 10, 11 and 13 offer 11.333, and
            // whatever is accepted goes to all three points.
            for (int32_t k = 1; k <= n; ++k) suma += std::as_const(w.PtoZ)[s.SelPto[k]];
            const QString r = Ext_Pide_Texto(Formato_Num(suma / n, 3),
                                             QStringLiteral("Cota de los ") + QString::number(n) +
                                                 QStringLiteral(" puntos seleccionados"));
            if (r.isEmpty() || Val_Punto(r) == Respuesta_Cerrada) return;
            paso = QStringLiteral("3");
            const double z = Val_Punto(r);
            {
                // A few points of many are a step of the undo ring; more are copied whole.
                std::optional<Edicion_En_Paso> paso;
                // With 160 points in the drawing, up to 10 selected ones are recorded singly; 11
                // give 176 and fail the test. The 64-bit product cannot overflow.
                if (int64_t(n) * 16 <= int64_t(w.NPuntos)) paso.emplace();
                for (int32_t k = 1; k <= n; ++k) {
                    // The point is recorded before the assignment, while it still has its old
                    // height.
                    if (paso) paso->Punto(s.SelPto[k]);
                    w.PtoZ[s.SelPto[k]] = z;
                }
            }
            Orden_Servicios().Orden_Termina(-1);
            Vista_Dibuja();
            return;
        }
        paso = QStringLiteral("4");
        QString lista;
        const int32_t k = Pto_Cercano(x, y, lista, -1);
        // Index 0 is the scratch point, never a point of the drawing.
        if (k < 1 || k > w.NPuntos) {
            Vista_Dibuja();
            return;
        }
        paso = QStringLiteral("5-") + QString::number(k);
        const QString r = Ext_Pide_Texto(Formato_Num(w.PtoZ[k], 3),
                                         QStringLiteral("Cota del punto nº  ") + QString::number(k) + QStringLiteral(" :"));
        if (!r.isEmpty() && r != QLatin1String("-0.0007")) {
            Edicion_En_Paso paso;
            paso.Punto(k);
            w.PtoZ[k] = Val_Punto(r);
        }
        Vista_Dibuja();
    });
}

// The previous selection is dropped first, otherwise its points would be deleted along with k. An
// index outside 1..NPuntos returns before the selection or the undo state is touched.
void Pto_Elimina(int32_t k) {
    if (k < 1 || k > W.NPuntos) return;
    Sel_Anula();
    Deshacer_Si_Cambia();
    auto& s = Seleccion;
    s.SelPto.Redim(1);
    s.SelPto[1] = k;
    s.NSelPto = 1;
    Sel_elimina(1, 0, 0, 0);
    Vista_Dibuja();
}

void Pto_cercano_Elimina(double x, double y) {
    QString lista;
    Pto_Elimina(Pto_Cercano(x, y, lista, 0));
}

} // namespace qlm
