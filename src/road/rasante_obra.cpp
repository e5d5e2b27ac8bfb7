/*
 * Finds the grade polyline and the typical sections among the stored drawings, and turns grade
 * vertices into the input of the computation. Both readers, for the active and for a stored
 * drawing, go through entrada_de and so share one Kv rule; Rasante_Linea then settles the mode and
 * asks for the kept computation. The availability test and the change detector build on the two
 * searches. Clo_Rasante_Busca can set the current axis and rename a drawing, whereas
 * Rasante_De_Eje does its own search without either effect.
 */
#include "road/rasante_obra.h"

#include "core/error_vb.h"
#include "road/clo_pinta.h"
#include "view/eje_estado.h"
#include "road/rasante_calculos.h"
#include "road/rasante_densa.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace qlm {

namespace {

// Element 0 of the vertex array holds the polyline's kind; the vertices start at 1. An array
// without elements reads as kind 0, which matches none of the kinds searched for.
int32_t tipo_pol_rasante(const Poli_Datos& p) {
    return p.Vertices.Limite_Superior() >= 0 ? p.Vertices.Datos()[0] : 0;
}

// The smaller of count and array bound keeps the loops inside the array when the two disagree.
int32_t dibujos_en_uso() { return std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior()); }

// The vertex points of a stored polyline, checked against the drawing's points.
int32_t punto_vertice(const Dibujo& d, const Poli_Datos& p, int32_t i) {
    const int32_t q = p.Vertices[i];
    // The code array is not tested here: callers check it themselves and treat a point beyond its
    // end as having no code.
    if (q < 0 || q > d.Puntos.PtoX.Limite_Superior() || q > d.Puntos.PtoY.Limite_Superior()) Lanza_Subindice();
    return q;
}

} // namespace

QString Rasante_Nombre(int32_t eje) { return QStringLiteral("Rasante Eje ") + QString::number(eje); }

namespace {

// The computation's input from n vertices: `vertice(i, x, z, codigo)` gives vertex i (its code
// only when it may hold a Kv, null otherwise).
template <class F>
Rasante_Entrada entrada_de(int32_t n, bool kv_de_codigos, F vertice) {
    Rasante_Entrada e;
    e.X.assign(size_t(n) + 1, 0.0);
    e.Z.assign(size_t(n) + 1, 0.0);
    e.Kv.assign(size_t(n) + 1, 0.0);
    for (int32_t i = 1; i <= n; ++i) {
        std::optional<QString> codigo;
        vertice(i, e.X[size_t(i)], e.Z[size_t(i)], codigo);
        // With n = 4 only vertices 2 and 3 can take a Kv; the ends keep the 0 assigned above,
        // whatever their codes say.
        if (kv_de_codigos && i > 1 && i < n && codigo) e.Kv[size_t(i)] = Clo_Kv_Lee(*codigo);
    }
    return e;
}

} // namespace

Rasante_Entrada Rasante_Entrada_Poli(int32_t pol, bool kv_de_codigos) {
    if (pol < 1 || pol > std::min(W.NPol, W.Poli_Datos.Limite_Superior())) Lanza_Subindice();
    const Poli_Datos& p = std::as_const(W.Poli_Datos)[pol];
    return entrada_de(p.NVertices, kv_de_codigos, [&](int32_t i, double& x, double& z, std::optional<QString>& codigo) {
        const int32_t v = p.Vertices[i];
        x = std::as_const(W.PtoX)[v];
        z = std::as_const(W.PtoY)[v];
        codigo = std::as_const(W.PtoCod)[v];
    });
}

Rasante_Entrada Rasante_Entrada_Dibujo(const Dibujo& d, int32_t pol) {
    const Poli_Datos& p = d.Polilineas.Poli_Datos[pol];
    return entrada_de(p.NVertices, true, [&](int32_t i, double& x, double& z, std::optional<QString>& codigo) {
        const int32_t v = punto_vertice(d, p, i);
        x = d.Puntos.PtoX[v];
        z = d.Puntos.PtoY[v];
        if (v <= d.Puntos.PtoCod.Limite_Superior()) codigo = d.Puntos.PtoCod[v];
    });
}

int32_t Clo_Rasante_Busca(int32_t& p, double& largo, int16_t& hay_kv) {
    if (Sesion.Eje_Actual == 0) Sesion.Eje_Actual = 1;
    int32_t d = 0;
    // The type is tested first, so Clo_Rasante_Nombre, which may rename the drawing, is called
    // only on longitudinal ones, and no further once one has matched.
    for (int32_t i = 1; i <= dibujos_en_uso() && d == 0; ++i)
        if (Doc.Dibujos.Datos()[size_t(i)].Tipo == tipos::Longitudinal && Clo_Rasante_Nombre(i) == -1) d = i;
    if (d == 0) return 0;
    const Dibujo& dib = Doc.Dibujos.Datos()[size_t(d)];
    const auto& polis = dib.Polilineas;
    for (int32_t i = 1; i <= std::min(polis.NPol, polis.Poli_Datos.Limite_Superior()); ++i) {
        const Poli_Datos& pol = polis.Poli_Datos.Datos()[size_t(i)];
        if (tipo_pol_rasante(pol) != Tipo_Rasante_Pol || pol.NVertices <= 1) continue;
        // The first polyline that qualifies ends the search. A caller that passes p as 0 can
        // therefore tell a drawing without a usable grade line from one that has it.
        p = i;
        const int32_t a = punto_vertice(dib, pol, 1), b = punto_vertice(dib, pol, pol.NVertices);
        largo = std::fabs(dib.Puntos.PtoX[b] - dib.Puntos.PtoX[a]);
        // Codes typed in capitals count as well: the Kv readers take any letter case.
        for (int32_t k = 1; k <= pol.NVertices; ++k) {
            const int32_t v = punto_vertice(dib, pol, k);
            if (v <= dib.Puntos.PtoCod.Limite_Superior() &&
                dib.Puntos.PtoCod[v].contains(QLatin1String("KV"), Qt::CaseInsensitive)) {
                hay_kv = -1;
                break;
            }
        }
        break;
    }
    return d;
}

int32_t Clo_Rasante_Busca() {
    int32_t p = 0;
    double largo = 0;
    int16_t hay = 0;
    return Clo_Rasante_Busca(p, largo, hay);
}

int32_t Clo_Secc_Hay() {
    int32_t n = 0;
    Guarda_Procedimiento(QStringLiteral("Clo_Secc_Hay"), [&] {
        n = 0;
        for (int32_t i = 1; i <= dibujos_en_uso(); ++i) {
            const Dibujo& d = Doc.Dibujos.Datos()[size_t(i)];
            if (d.Tipo != tipos::Seccion) continue;
            const auto& polis = d.Polilineas;
            for (int32_t k = 1; k <= std::min(polis.NPol, polis.Poli_Datos.Limite_Superior()); ++k) {
                const Poli_Datos& p = polis.Poli_Datos.Datos()[size_t(k)];
                if (p.NVertices <= 3) continue;
                if (p.Vertices.Limite_Superior() == p.NVertices) {
                    if (tipo_pol_rasante(p) == Tipo_Seccion_Tipo_Pol) ++n;
                } else {
                    // A mismatched polyline is not counted, whatever its kind; it sets the first
                    // flag instead. The padding makes sure that position exists and keeps the
                    // other flags: "01" becomes "01000000" and then "11000000".
                    QString& m = Sesion.Limpieza_Pendiente;
                    if (m.size() < 8) m = m.leftJustified(8, u'0');
                    m[0] = u'1';
                }
            }
        }
    });
    return n;
}

int16_t Clo_Rasante_Hay() {
    if (Clo_Dib_Es_Replanteo(Doc.Dibujo_Actual) == -1) return 0;
    bool replanteo = false;
    for (int32_t i = 1; i <= dibujos_en_uso() && !replanteo; ++i)
        replanteo = Doc.Dibujos.Datos()[size_t(i)].Tipo == tipos::Planta && Clo_Dib_Es_Replanteo(i) == -1;
    if (!replanteo) return 0;
    // The sections are counted only once a grade-line drawing has been found.
    return Clo_Rasante_Busca() != 0 && Clo_Secc_Hay() != 0 ? -1 : 0;
}

void Clo_Rasante_Comprueba(int16_t& sin_cambio) {
    Guarda_Procedimiento(QStringLiteral("Clo_Rasante_Comprueba"), [&] {
        if (Eje_Estado.PK_Final == 0) return;
        // This exit and the next leave Rasante_Cache as it was, so a later call still compares
        // with the last grade line seen.
        if (Clo_Secc_Hay() == 0) {
            sin_cambio = 0;
            return;
        }
        int32_t p = 0;
        double largo = 0;
        int16_t hay = 0;
        const int32_t d = Clo_Rasante_Busca(p, largo, hay);
        if (d == 0 || p == 0) {
            sin_cambio = 0;
            return;
        }
        const Dibujo& dib = Doc.Dibujos.Datos()[size_t(d)];
        const Poli_Datos& pol = dib.Polilineas.Poli_Datos[p];
        const int32_t n = pol.NVertices;
        auto& c = Rasante_Cache;
        bool cambio = n != c.N;
        if (cambio) {
            // Resized before the loop, which reads c.X[i] and c.Y[i] up to the new n.
            c.X.Redim_Preserve(n);
            c.Y.Redim_Preserve(n);
            c.Codigos.Redim_Preserve(n);
        }
        for (int32_t i = 1; i <= n; ++i) {
            const int32_t v = punto_vertice(dib, pol, i);
            const double x = dib.Puntos.PtoX[v], y = dib.Puntos.PtoY[v];
            // The comparison is exact, and each difference is stored at once, so a change is
            // reported a single time: an elevation edited from 102.5 to 103 gives 0 on this call
            // and -1 on the next if nothing else moves.
            if (c.X[i] != x) {
                cambio = true;
                c.X[i] = x;
            }
            if (c.Y[i] != y) {
                cambio = true;
                c.Y[i] = y;
            }
            c.Codigos[i] = v <= dib.Puntos.PtoCod.Limite_Superior() ? dib.Puntos.PtoCod[v] : QString();
        }
        c.N = n;
        sin_cambio = cambio ? 0 : -1;
    });
}

std::shared_ptr<const Rasante_Calculo> Rasante_Linea(Rasante_Entrada e) {
    // A line without any Kv has no curves: it is read on its own vertices.
    const bool curvas = std::any_of(e.Kv.begin(), e.Kv.end(), [](double k) { return k > 0; });
    // Set before the lookup because the mode is part of the input that kept computations are
    // matched by.
    if (!curvas) e.Modo = 0;
    return Rasante_Calculada(e);
}

std::shared_ptr<const Rasante_Calculo> Rasante_De_Eje(int32_t eje) {
    std::shared_ptr<const Rasante_Calculo> r;
    Salta_Fallo([&] {
        const QString nombre = Rasante_Nombre(eje);
        for (int32_t i = 1; i <= dibujos_en_uso(); ++i) {
            const Dibujo& d = Doc.Dibujos.Datos()[size_t(i)];
            if (d.Tipo != tipos::Longitudinal || d.Nombre != nombre) continue;
            const auto& polis = d.Polilineas;
            for (int32_t k = 1; k <= std::min(polis.NPol, polis.Poli_Datos.Limite_Superior()); ++k) {
                const Poli_Datos& p = polis.Poli_Datos.Datos()[size_t(k)];
                if (tipo_pol_rasante(p) != Tipo_Rasante_Pol) continue;
                // The first polyline of this kind decides: if it is too short, the search still
                // ends and the result stays null. A drawing without one lets the outer loop go on
                // to the next of the same name.
                if (p.NVertices >= 2 && p.Vertices.Limite_Superior() >= p.NVertices) r = Rasante_Linea(Rasante_Entrada_Dibujo(d, k));
                return;
            }
        }
    });
    return r;
}

} // namespace qlm
