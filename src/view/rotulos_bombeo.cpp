#include "view/rotulos_bombeo.h"

#include "core/estado.h"
#include "kernels/columnas_aparte.h"
#include "view/gdi.h"
#include "view/perfil_rasante.h"
#include "view/pinta_cotas.h"
#include "view/pinta_geometria.h"
#include "view/pintores.h"
#include "work/pintores_estado.h"

#include <QPolygonF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <limits>

namespace qlm {

namespace {

// The box text `t` prints in, as the text painter places it: its letter cell (1.6 heights, the
// vertical in the view's ratio `k`) along its base line, or the frame of a text of several lines.
QPolygonF caja_impresa(Texto_Datos t, double k) {
    if (t.Fuente.isEmpty()) t.Fuente = QStringLiteral("Courier New");
    if (t.Texto.contains(QLatin1Char('#'))) {
        const auto m = Texto_Marco(t);
        return QPolygonF({m[0], m[1], m[2], m[3]});
    }
    pinta::Geometria_Texto g;
    if (!pinta::Coloca_Estilo(t, k, false, Texto_Ancho_GDI, g)) g.Celda = pinta::Celda_Simple(t, k);
    const QPointF a = g.Celda, b = pinta::Polar(a, t.Orientacion + 100, Texto_Ancho_GDI(t.Texto, t.Altura, t.Fuente));
    const QPointF abajo = pinta::Polar(0, 0, t.Orientacion + 200, 1.6 * t.Altura / k);
    return QPolygonF({a, b, b + abajo, a + abajo});
}

bool impreso(const Texto_Datos& t, std::span<const Capa_Datos> capas) {
    return t.Capa >= 1 && size_t(t.Capa) < capas.size() && capas[size_t(t.Capa)].Activa != 0 && t.Altura > 0 &&
           !t.Texto.isEmpty();
}

} // namespace

std::vector<std::pair<int32_t, QPointF>> Pendiente_Rotulos_Aparte(std::span<const Texto_Datos> textos, int32_t n,
                                                                  std::span<const Capa_Datos> capas, double escala) {
    if (Pintores.Pdf_Activo == 0 || !(escala > 0)) return {};
    n = std::min<int32_t>(n, int32_t(textos.size()) - 1);
    // The nearest label starting left of the axis, and right of it.
    int32_t izq = 0, dch = 0;
    for (int32_t i = 1; i <= n; ++i) {
        const Texto_Datos& t = textos[size_t(i)];
        if (!impreso(t, capas) || !Es_Pendiente_Rotulo(t.Texto.trimmed())) continue;
        int32_t& lado = t.X < 0 ? izq : dch;
        if (lado == 0 || std::fabs(t.X) < std::fabs(textos[size_t(lado)].X)) lado = i;
    }
    if (izq == 0 || dch == 0) return {};
    const double k = W.Vista_Estado.K == 0 ? 1 : W.Vista_Estado.K;
    // A text as the page prints it, in section units.
    const auto en_pagina = [&](int32_t i) {
        Texto_Datos t = textos[size_t(i)];
        t.Altura *= escala;
        t.Altura = Pendiente_Rotulo_Altura(t) / escala;
        return t;
    };
    // A label: its base line's direction, where the axis crosses it (from the label's start),
    // its length and height.
    struct Rotulo {
        int32_t i = 0;
        Texto_Datos t;
        QPointF u;
        double eje = 0, ancho = 0;
    };
    const auto rotulo = [&](int32_t i) {
        Rotulo r;
        r.i = i;
        r.t = en_pagina(i);
        if (r.t.Fuente.isEmpty()) r.t.Fuente = QStringLiteral("Courier New");
        r.u = pinta::Polar(0, 0, r.t.Orientacion + 100, 1);
        r.eje = std::fabs(r.u.x()) > 1e-9 ? -r.t.X / r.u.x() : 0;
        r.ancho = Texto_Ancho_GDI(r.t.Texto, r.t.Altura, r.t.Fuente);
        return r;
    };
    const Rotulo a = rotulo(izq), b = rotulo(dch);
    const double hueco = std::max(a.t.Altura, b.t.Altura);
    // Parted about the axis, each along its own line, as far from the axis as it starts.
    const Pareja_Movida p = Pareja_Aparte(-a.eje, a.ancho, -b.eje, 0, hueco);
    // The other texts printed.
    std::vector<QPolygonF> otras;
    for (int32_t i = 1; i <= n; ++i)
        if (i != izq && i != dch && impreso(textos[size_t(i)], capas)) otras.push_back(caja_impresa(en_pagina(i), k));
    // A label moved `m` along its line goes on outwards (`lado` -1 to the left, 1 to the right)
    // while it meets another text, each time just clear of the farthest it meets.
    const auto aparta = [&](const Rotulo& r, double m, double lado) {
        for (size_t vuelta = 0; vuelta <= otras.size(); ++vuelta) {
            Texto_Datos t = r.t;
            t.X += m * r.u.x();
            t.Y += m * r.u.y();
            const QPolygonF caja = caja_impresa(t, k);
            double hasta = lado > 0 ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
            for (const QPolygonF& o : otras) {
                if (!caja.intersects(o)) continue;
                for (const QPointF& q : o) {
                    const double s = QPointF::dotProduct(q - QPointF(r.t.X, r.t.Y), r.u);
                    hasta = lado > 0 ? std::max(hasta, s) : std::min(hasta, s);
                }
            }
            if (!std::isfinite(hasta)) break;
            const double otro = lado > 0 ? hasta + hueco / 2 : hasta - hueco / 2 - r.ancho;
            if (lado > 0 ? otro <= m : otro >= m) break;
            m = otro;
        }
        return m;
    };
    std::vector<std::pair<int32_t, QPointF>> r;
    if (const double m = aparta(a, p.a, -1); m != 0) r.emplace_back(a.i, a.u * m);
    if (const double m = aparta(b, p.b, 1); m != 0) r.emplace_back(b.i, b.u * m);
    return r;
}

} // namespace qlm
