/*
 * Turns a polyline into a numbered axis and regenerates its linear work, either directly or after
 * the window is confirmed. Slot 0 of the polyline's vertex list holds the axis mark, -(3000 +
 * number), and the curve type comes from Eje_Estado, which the window sets beforehand. The order
 * matters: the curves go onto the vertices first, then the axis settings are adjusted and the
 * number fixed, and only then is the axis built and checked for curves left out.
 */
#include "road/obra_lineal_ordenes.h"

#include "core/error_vb.h"
#include "core/texto_corto.h"
#include "kernels/eje_calculo.h"
#include "platform/dialogos.h"
#include "road/clo_crear.h"
#include "road/clo_pinta.h"
#include "view/eje_estado.h"
#include "road/eje_ordenes.h"
#include "road/obra_ventana.h"

namespace qlm {

namespace {
// Bounded by the array as well as by the count, so an index from 1 up to this value can be read.
int32_t npol_obra() { return std::min(W.NPol, W.Poli_Datos.Limite_Superior()); }
bool es_eje_obra(int32_t t) { return t <= -3001 && t >= -3098; }

// The curves the axis of polyline `poli` leaves out because they do not fit beside their
// neighbours, each named by its vertex and its code's values; nothing when all fit.
void curvas_sin_sitio(int32_t poli) {
    const std::shared_ptr<const Eje_Resultado> r = Eje_Calcula_Aparte(poli);
    if (!r || r->Avisos.empty()) return;
    const Poli_Datos& p = std::as_const(W.Poli_Datos)[poli];
    QStringList partes;
    for (const Eje_Vertice& a : r->Avisos) {
        for (int32_t k = 1; k <= std::min(p.NVertices, p.Vertices.Limite_Superior()); ++k) {
            const int32_t q = p.Vertices[k];
            // A notice is tied to a vertex by exactly equal coordinates: one that matches no
            // vertex is not listed, and one that matches several is named by the first.
            if (q < 1 || q > W.NPuntos || W.PtoX[q] != a.X || W.PtoY[q] != a.Y) continue;
            double R = 0, L = 0;
            Eje_RL_Lee(W.PtoCod[q], R, L);
            partes << QStringLiteral("vértice ") + QString::number(k) + QStringLiteral(" (") + Eje_Codigo_Curva_Fiel(R, L) + u')';
            break;
        }
    }
    if (partes.isEmpty()) return;
    const QString eje = QStringLiteral("Eje ") + QString::number(Sesion.Eje_Actual);
    const QString cabeza = partes.size() == 1
                               ? eje + QStringLiteral(": esta curva no cabe entre las de sus vértices vecinos y el eje la deja fuera: ")
                               : eje + QStringLiteral(": ") + QString::number(partes.size()) +
                                     QStringLiteral(" curvas no caben entre las de sus vértices vecinos y el eje las deja fuera: ");
    MsgBox(Mensaje_Lista(cabeza, partes), msg::Ok | msg::Informacion, QStringLiteral("Obra Lineal"));
}

} // namespace

void Clo_Obra_Lineal_Recalcula(int32_t poli, int16_t recalcula) {
    Guarda_Procedimiento(QStringLiteral("Clo_Obra_Lineal_Recalcula"), [&] {
        int16_t salir = -1;
        int32_t p = poli;
        const Obra_Ventana v = f_Obra_A_Carga(salir, p, recalcula != 0 ? QStringLiteral("Recalcular") : QStringLiteral("Crear"));
        if (v.A_Haz != -1) return;
        // The cross sections are computed again by the regeneration, also when it is the first
        // of the run, which would otherwise keep the sections the work holds (none for a new one).
        Eje_Secciones_Cortar_De_Nuevo();
        // A negative `poli` is resolved inside this call, so it means the axis that is current
        // once the window has closed.
        Clo_Obra_Lineal(poli);
    });
}

void Clo_Obra_Lineal(int32_t poli) {
    QString paso = QString::number(Eje_Estado.Obra_Tipo_Acuerdo);
    Guarda_Procedimiento([&] { return QStringLiteral("Clo_Obra_Lineal ") + paso; }, [&] {
        if (poli == 0) return;
        if (poli < 0) {
            poli = 0;
            for (int32_t k = 1; k <= npol_obra() && poli == 0; ++k)
                if (W.Poli_Datos[k].Vertices[0] == -(3000 + Sesion.Eje_Actual)) poli = k;
            if (poli == 0) return;
        }
        if (poli > npol_obra()) return;
        const int32_t tipo = W.Poli_Datos[poli].Vertices[0];
        const int32_t acuerdo = Eje_Estado.Obra_Tipo_Acuerdo;
        // Type 0 means no curves, and blank codes leave bare alignments. Types 1 and 2 go through
        // the curve routine; another value, such as 4, keeps the codes as they are.
        if (acuerdo == 0) {
            const auto& p = W.Poli_Datos[poli];
            for (int32_t i = 1; i <= std::min(p.NVertices, p.Vertices.Limite_Superior()); ++i)
                if (p.Vertices[i] >= 1 && p.Vertices[i] <= W.NPuntos) W.PtoCod[p.Vertices[i]].clear();
        } else if (acuerdo == 1 || acuerdo == 2) {
            int32_t k = poli;
            Clotoide_Acuerdos(k, 0, acuerdo == 2 ? -1 : 0, -1, 0);
        }
        // Puts back the mark read before the curve step, whatever that step left in slot 0.
        W.Poli_Datos[poli].Vertices[0] = tipo;
        auto& a = Eje_Estado.Eje_Ajustes;
        paso = QStringLiteral("2");
        Clo_Geomeria_Eje(-1);
        if (acuerdo == 4) a.Etiq_Esp = QStringLiteral("0");
        paso = QStringLiteral("3");
        Clo_Propiedades_Eje(-1, 0);
        if (acuerdo == 4) a.Etiq_Esp = QStringLiteral("0");
        if (a.Intervalo <= 1) a.Intervalo = 10;
        paso = QStringLiteral("4");
        // A mark of -3005 is already axis 5 and keeps its number; a polyline without one, given
        // free number 7, is marked -3007. Either way it becomes the current axis, which the
        // warning below names.
        if (es_eje_obra(tipo)) {
            Sesion.Eje_Actual = -tipo - 3000;
        } else {
            Sesion.Eje_Actual = Clo_Eje_Libre();
            W.Poli_Datos[poli].Vertices[0] = -(3000 + Sesion.Eje_Actual);
        }
        paso = QStringLiteral("6");
        int16_t cancelado = 0;
        Clo_CREAR(0, cancelado);
        curvas_sin_sitio(poli);
    });
}

} // namespace qlm
