/*
 * Works out which places of the picture an edit of polylines or texts has touched, by comparing
 * the arrays handed in with those now in W, so W must already hold the edited work. Only the
 * stretch where the two sets differ is measured, on both sides. Polylines give boxes in work
 * coordinates, built from their vertices' points; texts give blocks of pixels, found by painting
 * each one on a spare picture. The result counts as complete only when 0 is returned: with 6 (too
 * many changes) or 10 (a polyline that cannot be bounded) the lists may be partly filled.
 */
#include "view/redibujo_zona_entidades.h"

#include "core/estado.h"
#include "platform/picture.h"
#include "view/pintores.h"
#include "work/en3d_estado.h"
#include "work/deshacer_paso.h"

#include <cmath>
#include <unordered_map>

namespace qlm {

namespace {

// Beyond these many changed, the areas would be many and large: the whole picture is painted.
constexpr int32_t Zona_Polilineas_Cambiadas_Max = 64;
// Lower than the polylines' limit: measuring one text fills and scans a whole picture twice, so 16
// texts already take 32 passes.
constexpr int32_t Zona_Textos_Cambiados_Max = 16;

// Where the steps had each point they moved or appended, besides where it is now.
using Donde_Estuvo = std::unordered_map<int32_t, Caja_Mundo>;

Donde_Estuvo donde_estuvo(const std::vector<std::pair<const Paso_Puntos*, bool>>& pasos) {
    Donde_Estuvo d;
    for (const auto& [p, adelante] : pasos) {
        for (size_t j = 0; j < p->Cambiados.size(); ++j) {
            // A point touched by several steps gathers all its places in one box, since the map
            // entry is created empty once and then only widened.
            auto& c = d[p->Cambiados[j]];
            if (j < p->Antes.size()) c.Pon(p->Antes[j].X, p->Antes[j].Y);
            if (j < p->Despues.size()) c.Pon(p->Despues[j].X, p->Despues[j].Y);
        }
        // Appended points are numbered after those that stay: with 100 staying, the third one
        // appended (k = 2) is point 103.
        for (size_t k = 0; k < p->Anadidos.size(); ++k)
            d[p->NPuntos_Quedan() + int32_t(k) + 1].Pon(p->Anadidos[k].X, p->Anadidos[k].Y);
    }
    return d;
}

// The box of the vertices of `pol` where they are now (and, with `estuvo`, where the steps had
// them); false when its drawing may leave that box or a vertex is no point.
bool caja_polilinea(const Poli_Datos& pol, const Donde_Estuvo* estuvo, Caja_Mundo& c) {
    // Too short to draw: the box stays empty, and the caller then adds nothing for it.
    if (pol.NVertices <= 1) return true;
    const auto v = pol.Vertices.Datos();
    // Element 0 holds the kind and the vertices start at 1, so the array needs NVertices + 1
    // elements before any is read.
    if (v.size() <= size_t(pol.NVertices) || !Zona_Polilinea_Tipo_Acotado(v[0])) return false;
    const auto X = PtoX_Vista().Datos(), Y = PtoY_Vista().Datos();
    const int32_t n = W.NPuntos;
    for (size_t j = 1; j <= size_t(pol.NVertices); ++j) {
        const int32_t i = v[j];
        bool hay = false;
        if (i >= 1 && i <= n && size_t(i) < X.size() && size_t(i) < Y.size()) {
            c.Pon(X[size_t(i)], Y[size_t(i)]);
            hay = true;
        }
        // A point number past the present count can still be placed if a step recorded it, as for
        // a point an undo took away.
        if (estuvo) {
            if (const auto e = estuvo->find(i); e != estuvo->end()) {
                c.Pon(e->second);
                hay = true;
            }
        }
        if (!hay) return false;
    }
    return true;
}

// The block of pixels text `t` covers when painted alone, painted on two grounds of different
// colours (a pixel painted in the colour of one shows on the other); empty when it paints nothing.
QRect pixeles_texto(const Texto_Datos& t, Picture& m) {
    QRect r;
    for (const QRgb fondo : {qRgb(1, 2, 3), qRgb(254, 253, 252)}) {
        m.Imagen().fill(fondo);
        m.Superpuestos_Borra();
        Dibuja_Texto_De_Pasada(m, t);
        const QImage& img = std::as_const(m).Imagen();
        const QRgb ref = QRgb(0xFF000000u) | fondo;
        const int ancho = img.width();
        for (int y = 0; y < img.height(); ++y) {
            const auto* fila = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            int a = 0;
            while (a < ancho && fila[a] == ref) ++a;
            // A row still wholly ground is skipped; otherwise a and b are its first and last
            // changed pixels. With only pixels 3 and 6 changed, the row adds columns 3 to 6, both
            // included.
            if (a == ancho) continue;
            int b = ancho - 1;
            while (b > a && fila[b] == ref) --b;
            r |= QRect(QPoint(a, y), QPoint(b, y));
        }
    }
    return r;
}

} // namespace

int Zona_Entidades_Cambiadas(const Arreglo<qlm::Poli_Datos>& pol, int32_t npol, const Arreglo<qlm::Texto_Datos>& tex,
                             int32_t ntex, bool polilineas,
                             const std::vector<std::pair<const Paso_Puntos*, bool>>& pasos, const Picture& pic,
                             Picture& muestra, Zona_Cambios_Entidades& r) {
    const Trabajo& w = W;
    r = {};
    if (polilineas && w.Ver_Flags.Polilineas_Ver == 1) {
        int32_t desde = 0, hasta = 0;
        Zona_Tramo_Distinto(pol, npol, w.Poli_Datos, w.NPol, desde, hasta);
        // The equal entries at the front (desde) and at the back (hasta) are left out. With 10
        // lines before, 11 now, desde 4 and hasta 5, one old line (5) and two present ones (5 and
        // 6) remain.
        const int32_t antes = npol - hasta - desde, ahora = w.NPol - hasta - desde;
        if (antes + ahora > Zona_Polilineas_Cambiadas_Max) return 6;
        if (antes + ahora > 0) {
            const Donde_Estuvo estuvo = donde_estuvo(pasos);
            const auto pon = [&](const Poli_Datos& p, const Donde_Estuvo* e) {
                Caja_Mundo c;
                if (!caja_polilinea(p, e, c)) return false;
                if (!c.Vacia()) r.Polilineas.push_back(c);
                return true;
            };
            const auto a = pol.Datos(), b = w.Poli_Datos.Datos();
            // Old polylines hold point numbers, not coordinates, so their former places come from
            // the steps; the present ones need only the points as they are now.
            for (int32_t q = desde + 1; q <= npol - hasta; ++q)
                if (size_t(q) >= a.size() || !pon(a[size_t(q)], &estuvo)) return 10;
            for (int32_t q = desde + 1; q <= w.NPol - hasta; ++q)
                if (size_t(q) >= b.size() || !pon(b[size_t(q)], nullptr)) return 10;
        }
    }
    if (w.Ver_Flags.Textos_Ver() == 1) {
        int32_t desde = 0, hasta = 0;
        Zona_Tramo_Distinto(tex, ntex, w.Texto_Datos, w.NTex, desde, hasta);
        const int32_t antes = ntex - hasta - desde, ahora = w.NTex - hasta - desde;
        if (antes + ahora > Zona_Textos_Cambiados_Max) return 6;
        if (antes + ahora > 0) {
            // The spare picture is kept from call to call and made anew only when its size or
            // format differs, so that a block measured on it lies at the same pixels in pic.
            if (muestra.Ancho() != pic.Ancho() || muestra.Alto() != pic.Alto() ||
                std::as_const(muestra).Imagen().format() != std::as_const(pic).Imagen().format()) {
                muestra = Picture();
                muestra.Redimensiona(pic.Ancho(), pic.Alto());
            }
            muestra.BackColor = pic.BackColor, muestra.ForeColor = pic.ForeColor;
            muestra.FillStyle = pic.FillStyle, muestra.FillColor = pic.FillColor, muestra.Font = pic.Font;
            // Plain copy drawing, whatever mode pic is in, keeps the ground's colour from mixing
            // into the painted pixels.
            muestra.DrawMode = Picture::Modo_Copia, muestra.DrawWidth = 1, muestra.DrawStyle = 0;
            const auto pon = [&](const Texto_Datos& t) {
                const QRect p = pixeles_texto(t, muestra);
                if (!p.isEmpty()) r.Textos.push_back(p);
            };
            const auto a = tex.Datos(), b = w.Texto_Datos.Datos();
            for (int32_t q = desde + 1; q <= ntex - hasta; ++q)
                if (size_t(q) < a.size()) pon(a[size_t(q)]);
            for (int32_t q = desde + 1; q <= w.NTex - hasta; ++q)
                if (size_t(q) < b.size()) pon(b[size_t(q)]);
        }
    }
    return 0;
}

} // namespace qlm
