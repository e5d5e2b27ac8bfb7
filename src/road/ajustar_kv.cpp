#include "road/ajustar_kv.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "core/numeros_texto.h"
#include "platform/picture.h"
#include "road/lote_trabajo.h"
#include "road/rasante_calculos.h"
#include "road/rasante_densa.h"
#include "road/rasante_obra.h"
#include "view/papel.h"
#include "view/perfil_rasante.h"
#include "view/pinta_lienzo.h"
#include "view/transformaciones.h"

#include <cmath>

namespace qlm {

namespace {

void pon_tipo_kv(int32_t p, int32_t tipo) {
    if (p >= 1 && p <= std::min(W.NPol, W.Poli_Datos.Limite_Superior()) && W.Poli_Datos[p].Vertices.Limite_Superior() >= 0)
        W.Poli_Datos[p].Vertices[0] = tipo;
}

QString codigo_kv(double kv) { return QStringLiteral("Kv= ") + Formato_Num(std::fabs(kv), 2); }

// The dense line in red, width 4, as one polyline of picture points (of page points while a page
// is drawn, and there on the page too).
void dibuja_densa(Picture& img, const Rasante_Densa_Puntos& d) {
    const bool pagina = pinta::Pdf();
    // Which side of the picture or page (with room for the pen) a point lies beyond: bit 1 left,
    // 2 right, 4 above, 8 below; 0 on it.
    const QSizeF lienzo = Lienzo_Pixeles(img);
    const double margen = 8, ancho = lienzo.width() + margen, alto = lienzo.height() + margen;
    const auto fuera = [&](const QPointF& q) {
        return (q.x() < -margen ? 1 : 0) | (q.x() > ancho ? 2 : 0) | (q.y() < -margen ? 4 : 0) | (q.y() > alto ? 8 : 0);
    };
    const auto en = [&](int32_t k) { return QPointF(Pantalla_Xd(d.X[size_t(k)]), Pantalla_Yd(d.Z[size_t(k)])); };
    std::vector<QPointF> pts;
    for (int32_t k = 1; k <= d.N(); ++k) {
        const QPointF q = en(k);
        if (k > 1 && k < d.N()) {
            // Points on the pixel of the one before add nothing to the stroke but the painter's
            // work (a long curve seen whole puts thousands on each pixel); nor does a point beyond
            // the same side of the picture as the points either side of it (a line zoomed into).
            if (std::floor(q.x()) == std::floor(pts.back().x()) && std::floor(q.y()) == std::floor(pts.back().y())) continue;
            if ((fuera(pts.back()) & fuera(q) & fuera(en(k + 1))) != 0) continue;
        }
        pts.emplace_back(q);
    }
    img.DrawWidth = 4;
    img.ForeColor = RGB(255, 0, 0);
    if (pts.empty()) return;
    img.Polilinea(pts.data(), int(pts.size()), RGB(255, 0, 0), 4);
    if (!pagina) return;
    std::vector<QPoint> enteros;
    enteros.reserve(pts.size());
    for (const QPointF& q : pts) enteros.emplace_back(q.toPoint());
    pinta::Pdf_Polilinea(enteros.data(), int(enteros.size()), RGB(255, 0, 0), 4);
}

// The tangent points, ringed with radius 2 in the picture's current colour.
void dibuja_marcas(Picture& img, const Rasante_Densa_Puntos& d) {
    const int ancho = img.DrawWidth;
    img.DrawWidth = 1;
    for (const QPointF& m : d.Marcas) pinta::Circulo_Y_Pdf(img, Pantalla_Xd(m.x()), Pantalla_Yd(m.y()), 2, -1);
    img.DrawWidth = ancho;
}

bool con_kv(int32_t i) {
    const Poli_Datos& p = std::as_const(W.Poli_Datos)[i];
    const int32_t t = p.Vertices.Limite_Superior() >= 0 ? p.Vertices[0] : 0;
    return (t == Tipo_Rasante_Pol || t == Tipo_Acuerdos_Pol) && Clo_Kv_Hay(i) == -1;
}

} // namespace

void Ajustar_Kv(int32_t p, Picture* dibujo, int16_t crear, double& paso, std::vector<double>& Kv, int16_t leer) {
    QString etiqueta = QStringLiteral("1");
    const bool ok = Guarda_Procedimiento([&] { return QStringLiteral("Ajustar_Kv en ") + etiqueta; }, [&] {
        Rasante_Entrada e = Rasante_Entrada_Poli(p, true);
        const int32_t n = int32_t(e.X.size()) - 1;
        etiqueta = QStringLiteral("2");
        if (!(paso > 0)) paso = 1;
        if (leer == -1) Kv = e.Kv;
        Kv.resize(size_t(n) + 1, 0.0);
        e.Kv = Kv;
        e.Modo = crear == -1 || leer == -1 ? 1 : 2;
        e.Paso = paso;
        etiqueta = e.Modo == 1 ? QStringLiteral("3") : QStringLiteral("4");
        const std::shared_ptr<const Rasante_Calculo> c = Rasante_Calculada(e);
        Kv = c->Kv;
        const Poli_Datos& pol = std::as_const(W.Poli_Datos)[p];
        if (crear == 0) {
            etiqueta = QStringLiteral("5");
            for (int32_t j = 1; j <= n; ++j)
                if (Kv[size_t(j)] != 0) W.PtoCod[pol.Vertices[j]] = codigo_kv(Kv[size_t(j)]);
        } else {
            etiqueta = QStringLiteral("6");
            if (W.CapaActual == 0) W.CapaActual = 1;
            const int32_t capa = W.CapaActual;
            etiqueta = QStringLiteral("8");
            const Rasante_Densa_Puntos& d = c->Densa;
            {
                Lote_Trabajo lote;
                std::vector<int32_t> v{0};
                v.reserve(size_t(d.N()) + 1);
                for (int32_t k = 1; k <= d.N(); ++k)
                    v.push_back(lote.Punto(QString(), d.X[size_t(k)], d.Z[size_t(k)], 0, d.Etiquetas[size_t(k)], capa));
                lote.Poli(v, capa);
            }
            etiqueta = QStringLiteral("10");
            pon_tipo_kv(p, 0);
            return;
        }
        etiqueta = QStringLiteral("7");
        Rasante_Densa_Pon(c);
        etiqueta = QStringLiteral("9  ");
        if (dibujo) {
            dibuja_marcas(*dibujo, c->Densa);
            dibuja_densa(*dibujo, c->Densa);
        }
        pon_tipo_kv(p, Tipo_Acuerdos_Pol);
    });
    if (!ok) pon_tipo_kv(p, 0);
}

void Ajustar_Kv_Pinta(Picture& imagen, int32_t p, double paso) {
    Guarda_Procedimiento(QStringLiteral("Ajustar_Kv en 9  "), [&] {
        Rasante_Entrada e = Rasante_Entrada_Poli(p, true);
        e.Paso = paso > 0 ? paso : 1;
        const std::shared_ptr<const Rasante_Calculo> c = Rasante_Calculada(e);
        dibuja_marcas(imagen, c->Densa);
        dibuja_densa(imagen, c->Densa);
    });
}

void Rasante_Acuerdos_Actualiza() {
    Salta_Fallo([] {
        for (int32_t i = 1; i <= std::min(W.NPol, W.Poli_Datos.Limite_Superior()); ++i) {
            if (!con_kv(i)) continue;
            Rasante_Entrada e = Rasante_Entrada_Poli(i, true);
            e.Paso = 0.5;
            const std::shared_ptr<const Rasante_Calculo> c = Rasante_Calculada(e);
            const Poli_Datos& pol = std::as_const(W.Poli_Datos)[i];
            for (int32_t j = 1; j <= pol.NVertices; ++j) {
                const double kv = c->Kv[size_t(j)];
                if (kv == 0) continue;
                // A code that already holds this Kv stays as typed: written again with two
                // decimals it would round a finer Kv and move the grade line by being looked at.
                const int32_t q = pol.Vertices[j];
                if (Clo_Kv_Lee(std::as_const(W.PtoCod)[q]) != std::fabs(kv)) W.PtoCod[q] = codigo_kv(kv);
            }
            Rasante_Densa_Pon(c);
        }
    });
}

} // namespace qlm
