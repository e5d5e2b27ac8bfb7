/*
 * Turns a grade line drawn in a longitudinal drawing into one with vertical curves. The vertex
 * codes carry the Kv between steps: Ajustar_Kv first writes default curves into them when no
 * vertex after the first has one, then Acuerdo_Parabolico_Auto_Kv reads them back, lets the
 * assistant change them and rewrites them. The overlap check comes next, and the final part, when
 * asked for, makes the line the tangent polygon and has Ajustar_Kv add the curved one. Both entry
 * points work on the shared drawing state in W, with vertices numbered from 1.
 */
#include "road/acuerdos_automaticos.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "core/numeros_texto.h"
#include "model/capas_crea.h"
#include "platform/asistente_kv.h"
#include "platform/dialogos.h"
#include "platform/picture.h"
#include "road/ajustar_kv.h"
#include "kernels/eje_calculo.h"
#include "road/rasante_calculo.h"
#include "road/rasante_densa.h"
#include "road/rasante_obra.h"
#include "road/rasante_solapes.h"
#include "work/vista.h"

#include <cmath>

namespace qlm {

namespace {

// The smaller of the two limits keeps the loops inside the array when count and size differ.
int32_t polis_auto() { return std::min(W.NPol, W.Poli_Datos.Limite_Superior()); }

// The kind sits in element 0 of the vertex list; a list without elements counts as kind 0.
int32_t tipo_auto(int32_t i) {
    const Poli_Datos& p = std::as_const(W.Poli_Datos)[i];
    return p.Vertices.Limite_Superior() >= 0 ? p.Vertices[0] : 0;
}

void tipo_auto_pon(int32_t i, int32_t t) { W.Poli_Datos[i].Vertices[0] = t; }

int32_t vertice_auto(int32_t r, int32_t i) { return std::as_const(W.Poli_Datos)[r].Vertices[i]; }

} // namespace

void Acuerdo_Parabolico_Auto_Kv(int32_t r, double& paso, std::vector<double>& Kv) {
    Guarda_Procedimiento(QStringLiteral("Acuerdo Parabólico Auto"), [&] {
        const int32_t n = std::as_const(W.Poli_Datos)[r].NVertices;
        Tabla_Kv t;
        t.Dimensiona(n);
        for (int32_t i = 1; i <= n; ++i) {
            const int32_t q = vertice_auto(r, i);
            t.X[size_t(i)] = W.PtoX[q];
            t.Y[size_t(i)] = W.PtoY[q];
            // The value after "=" however it is typed ("Kv=2500", "KV= 2500"); the ends never
            // carry a curve.
            const double kv = Clo_Kv_Lee(W.PtoCod[q]);
            if (i > 1 && i < n && kv > 0) t.Kv[size_t(i)] = kv;
        }
        // These writes come before the assistant, so the new codes and station names remain even
        // after a cancel.
        for (int32_t j = 1; j <= n; ++j) {
            const int32_t q = vertice_auto(r, j);
            W.PtoCod[q] = t.Kv[size_t(j)] != 0 ? QStringLiteral("Kv= ") + Formato_Num(t.Kv[size_t(j)], 0) : QString();
            W.PtoNum[q] = PK_Texto(t.X[size_t(j)]);
        }
        // Set before the assistant, so a cancel still hands back the Kv read from the codes.
        Kv = t.Kv;
        if (paso != -1) {
            if (!Dialogos_Kv().Asistente(t)) {
                paso = 0;
                return;
            }
            Kv = t.Kv;
        }
        for (int32_t k = 1; k <= n; ++k) {
            const int32_t q = vertice_auto(r, k);
            W.PtoX[q] = t.X[size_t(k)];
            W.PtoY[q] = t.Y[size_t(k)];
            W.PtoCod[q] = t.Kv[size_t(k)] > 0 ? QStringLiteral("Kv= ") + Formato_Num(t.Kv[size_t(k)], 3) : QString();
        }
    });
}

namespace {

// Curves that run past their neighbours make a grade line that misses its own vertices: the user
// is told which, with the Kv that fits each.
void avisa_solapes(int32_t r, const std::vector<double>& Kv) {
    const int32_t n = std::as_const(W.Poli_Datos)[r].NVertices;
    // The leading 0 fills index 0, so vertex i lies at index i as it does in Kv.
    std::vector<double> X{0}, Z{0};
    for (int32_t i = 1; i <= n; ++i) {
        X.push_back(W.PtoX[vertice_auto(r, i)]);
        Z.push_back(W.PtoY[vertice_auto(r, i)]);
    }
    Rasante_Avisa_Solapes(Acuerdos_Solapados(X, Z, Kv));
}

} // namespace

void Acuerdo_Parabolico_automatico(int32_t r, double& paso, int16_t final) {
    Guarda_Procedimiento(QStringLiteral("Acuerdo_Parabolico_automatico "), [&] {
        const int32_t d = Doc.Dibujo_Actual;
        if (d < 1 || d > Doc.Dibujos.Limite_Superior() || std::as_const(Doc.Dibujos)[d].Tipo != tipos::Longitudinal) {
            MsgBox(QStringLiteral("Debes de estar en un dibujo de longitudinales"), msg::Ok | msg::Informacion,
                   QStringLiteral("Acuerdos Parabólicos:"));
            return;
        }
        // Checked before a kind is changed, so a bad number leaves the polylines as they were.
        if (r < 1 || r > polis_auto()) Lanza_Subindice();
        for (int32_t i = 1; i <= polis_auto(); ++i)
            if (tipo_auto(i) == Tipo_Rasante_Pol) tipo_auto_pon(i, 0);
        tipo_auto_pon(r, Tipo_Rasante_Pol);
        const int32_t n = std::as_const(W.Poli_Datos)[r].NVertices;
        // A line whose codes already hold Kv (in any letter case) keeps them as its start.
        bool con_kv = false;
        for (int32_t i = 2; i <= n && !con_kv; ++i)
            con_kv = W.PtoCod[vertice_auto(r, i)].contains(QLatin1String("KV="), Qt::CaseInsensitive);
        std::vector<double> Kv;
        if (!con_kv) {
            // A separate step, since Ajustar_Kv turns one not above 0 into 1 and the -1 that hides
            // the assistant would be lost.
            double uno = 1;
            Ajustar_Kv(r, &Pic_Dibujo(), 0, uno, Kv, 0);
        }
        Acuerdo_Parabolico_Auto_Kv(r, paso, Kv);
        if (paso != 0) avisa_solapes(r, Kv);
        if (final == 0) return;
        for (int32_t i = 1; i <= polis_auto(); ++i)
            if (tipo_auto(i) == Tipo_Alineacion_Rasante) tipo_auto_pon(i, 0);
        for (int32_t i = polis_auto(); i >= 1; --i)
            if (tipo_auto(i) == Tipo_Rasante_Pol) tipo_auto_pon(i, 0);
        Capas_crea(QStringLiteral("Rasante_Alineacion"), -1, RGB(0, 255, 255), 2, -1, 0, -1, 0);
        W.Poli_Datos[r].Capa = W.CapaActual;
        W.PtoCod[vertice_auto(r, 1)] = QStringLiteral("V-1");
        for (int32_t i = 1; i <= n; ++i) W.PtoCapa[vertice_auto(r, i)] = W.CapaActual;
        W.PtoCod[vertice_auto(r, n)] = QStringLiteral("V-") + QString::number(n);
        // Ajustar_Kv puts the curved line on the layer that is current when it runs, so this call
        // stands after the tangent line has taken its layer and before that one.
        Capas_crea(QStringLiteral("Rasante_Final"), -1, RGB(255, 0, 0), 0, -1, 0, -1, 0);
        const int32_t antes = W.NPol;
        Ajustar_Kv(r, &Pic_Dibujo(), -1, paso, Kv, 0);
        if (W.NPol > antes) tipo_auto_pon(W.NPol, 0);
        tipo_auto_pon(r, 0);
        W.Ver_Flags.Puntos_Ver() = 1;
        // With n = 5, vertices 2 to 4 get the Kv that Ajustar_Kv returned, without its sign, while
        // 1 and 5 keep V-1 and V-5.
        for (int32_t m = 2; m <= n - 1; ++m)
            W.PtoCod[vertice_auto(r, m)] =
                QStringLiteral("Kv= ") + Formato_Num(m < int32_t(Kv.size()) ? std::fabs(Kv[size_t(m)]) : 0.0, 0);
    });
}

} // namespace qlm
