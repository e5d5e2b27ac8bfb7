// The drawings of the 3D view's commands, each on a 20-unit square: a cube to open and close the
// view, the cube turned by the mouse or as each preset view shows it, the box, the base faces, the
// axes, the zero-height filter, the refit, and the exaggerations as a hill raised by its factor.
#include "shell/iconos_panel.h"

#include "work/giro_3d.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>

namespace qlm {

namespace {

const QColor Tinta_3D(40, 40, 40), Azul_3D(30, 110, 210), Rojo_3D(210, 40, 30), Verde_3D(40, 160, 60),
    Gris_3D(128, 128, 128);

QPen trazo_3d(const QColor& c, double w = 1.2) { return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// A unit cube seen under the angles a, b, c of the 3D view, centred on `centro` with half side
// `r`: its six faces from the farthest, each shaded by how squarely it faces the eye.
void cubo_girado(QPainter& p, double a, double b, double c, QPointF centro, double r) {
    const Giro_3D g = Giro_Prepara(0, 0, 0, 1, a, b, c);
    const double f0[3] = {g.m00, g.m01, g.m02}, f1[3] = {g.m10, g.m11, g.m12};
    const double hacia[3] = {f0[1] * f1[2] - f0[2] * f1[1], f0[2] * f1[0] - f0[0] * f1[2], f0[0] * f1[1] - f0[1] * f1[0]};
    auto vista = [&](double x, double y, double z) {
        const Punto_Vista v = g.Proyecta(x, y, z);
        return centro + QPointF(v.x, -v.y) * r;
    };
    struct Cara {
        std::array<std::array<double, 3>, 4> esquinas;
        std::array<double, 3> normal;
    };
    std::array<Cara, 6> caras{};
    int n = 0;
    for (int eje = 0; eje < 3; ++eje)
        for (double s : {-1.0, 1.0}) {
            Cara& k = caras[size_t(n++)];
            const int u = (eje + 1) % 3, w = (eje + 2) % 3;
            const double cu[4] = {-1, 1, 1, -1}, cw[4] = {-1, -1, 1, 1};
            for (int q = 0; q < 4; ++q) {
                k.esquinas[size_t(q)][size_t(eje)] = s;
                k.esquinas[size_t(q)][size_t(u)] = cu[q];
                k.esquinas[size_t(q)][size_t(w)] = cw[q];
            }
            k.normal = {0, 0, 0};
            k.normal[size_t(eje)] = s;
        }
    auto frente = [&](const Cara& k) { return k.normal[0] * hacia[0] + k.normal[1] * hacia[1] + k.normal[2] * hacia[2]; };
    std::sort(caras.begin(), caras.end(), [&](const Cara& x, const Cara& y) { return frente(x) < frente(y); });
    p.setPen(trazo_3d(Tinta_3D, 0.9));
    for (const Cara& k : caras) {
        const double luz = std::abs(k.normal[2]) > 0 ? 1.0 : std::abs(k.normal[0]) > 0 ? 0.75 : 0.55;
        p.setBrush(QColor(int(90 * luz + 60), int(140 * luz + 60), int(200 * luz + 50)));
        QPolygonF pol;
        for (const auto& e : k.esquinas) pol << vista(e[0] * 0.5, e[1] * 0.5, e[2] * 0.5);
        p.drawPolygon(pol);
    }
}

// The cube of the open/close icons: its front face from (x, y) with side l, its depth d.
void cubo_plano(QPainter& p, double x, double y, double l, double d) {
    p.setPen(trazo_3d(Tinta_3D, 1));
    p.setBrush(QColor(120, 170, 230));
    p.drawPolygon(QPolygonF({QPointF(x, y), QPointF(x + l, y), QPointF(x + l, y + l), QPointF(x, y + l)}));
    p.setBrush(QColor(180, 210, 245));
    p.drawPolygon(QPolygonF({QPointF(x, y), QPointF(x + d, y - d), QPointF(x + l + d, y - d), QPointF(x + l, y)}));
    p.setBrush(QColor(70, 120, 190));
    p.drawPolygon(QPolygonF({QPointF(x + l, y), QPointF(x + l + d, y - d), QPointF(x + l + d, y + l - d), QPointF(x + l, y + l)}));
}

// A turn about the cube: an arc with its head.
void giro_arco(QPainter& p, const QColor& c) {
    p.setPen(trazo_3d(c, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(1.5, 1.5, 17, 17), 200 * 16, -220 * 16);
    const double a = (200 - 220) * M_PI / 180;
    const QPointF fin(10 + 8.5 * std::cos(a), 10 - 8.5 * std::sin(a));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(QPolygonF({fin + QPointF(-3, -2.5), fin + QPointF(2.5, -1), fin + QPointF(-0.5, 3)}));
}

// The extents box: the near edges solid, the hidden ones dashed.
void caja(QPainter& p) {
    const QPointF a(3, 8), b(13, 8), c(13, 17), d(3, 17), e(7, 3), f(17, 3), g(17, 12), h(7, 12);
    p.setBrush(Qt::NoBrush);
    p.setPen(trazo_3d(Tinta_3D, 1.1));
    for (auto [u, v] : {std::pair{a, b}, {b, c}, {c, d}, {d, a}, {a, e}, {e, f}, {f, b}, {f, g}, {g, c}})
        p.drawLine(u, v);
    QPen rayas = trazo_3d(Gris_3D, 1);
    rayas.setStyle(Qt::DashLine);
    rayas.setDashPattern({1.5, 1.5});
    p.setPen(rayas);
    for (auto [u, v] : {std::pair{h, e}, {h, g}, {h, d}}) p.drawLine(u, v);
}

// A hill whose height is `alto` of the square, with the factor written over it.
void exageracion(QPainter& p, double alto, const QString& factor) {
    const double base = 19, cima = base - 10 * alto;
    QPainterPath c;
    c.moveTo(1, base);
    c.cubicTo(6, base, 7, cima, 10, cima);
    c.cubicTo(13, cima, 14, base, 19, base);
    c.closeSubpath();
    p.setPen(trazo_3d(QColor(60, 110, 50), 1));
    p.setBrush(QColor(110, 180, 90));
    p.drawPath(c);
    // The factor as large as the square holds over the hill, so that 15 and 20 read apart.
    Icono_Rotulo(p, QRectF(0, 0, 20, 10), factor, Tinta_3D, factor.size() > 2 ? 9 : 10);
}

} // namespace

bool Icono_3D_Pinta(const QString& codigo, QPainter& p) {
    bool ok = false;
    const int id = codigo.toInt(&ok);
    if (!ok) return false;
    switch (id) {
    case 8801: cubo_plano(p, 3, 7, 10, 5); return true;
    case 8803:
        cubo_plano(p, 2, 8, 9, 4);
        p.setPen(trazo_3d(Verde_3D, 2));
        p.drawLine(QPointF(15, 12), QPointF(15, 19));
        p.drawLine(QPointF(11.5, 15.5), QPointF(18.5, 15.5));
        return true;
    case 8861:
        cubo_plano(p, 2, 8, 9, 4);
        p.setPen(trazo_3d(Rojo_3D, 2));
        p.drawLine(QPointF(12, 12), QPointF(18, 18));
        p.drawLine(QPointF(18, 12), QPointF(12, 18));
        return true;
    case 8862:
    case 8869: {
        cubo_girado(p, -1.2, 0, 1.0, QPointF(10, 10.5), 8.5);
        giro_arco(p, id == 8862 ? Rojo_3D : Azul_3D);
        if (id == 8862) {
            // The mouse that drags it.
            p.setPen(trazo_3d(Tinta_3D, 0.9));
            p.setBrush(Qt::white);
            p.drawRoundedRect(QRectF(13, 11, 6, 8), 2.5, 2.5);
            p.drawLine(QPointF(16, 11), QPointF(16, 14));
        }
        return true;
    }
    case 8863: caja(p); return true;
    case 8864:
        p.setPen(trazo_3d(Tinta_3D, 0.9));
        p.setBrush(Gris_3D.lighter(130));
        p.drawPolygon(QPolygonF({QPointF(1, 17), QPointF(13, 17), QPointF(19, 11), QPointF(7, 11)}));
        p.setBrush(Gris_3D);
        p.drawPolygon(QPolygonF({QPointF(7, 11), QPointF(19, 11), QPointF(19, 2), QPointF(7, 2)}));
        return true;
    case 8865:
        // The heights of the points at zero left out.
        p.setPen(trazo_3d(Azul_3D, 1.4));
        p.drawLine(QPointF(4, 18), QPointF(4, 3));
        p.drawLine(QPointF(4, 3), QPointF(2, 6));
        p.drawLine(QPointF(4, 3), QPointF(6, 6));
        Icono_Rotulo(p, QRectF(6, 5, 13, 13), QStringLiteral("0"), Tinta_3D, 12);
        p.setPen(trazo_3d(Rojo_3D, 1.6));
        p.drawLine(QPointF(8, 17), QPointF(18, 6));
        return true;
    case 8866: {
        const QPointF o(6, 14);
        const std::pair<QPointF, QColor> ejes[] = {
            {QPointF(17, 17), Rojo_3D}, {QPointF(15, 9), Verde_3D}, {QPointF(6, 2), Azul_3D}};
        for (const auto& [fin, color] : ejes) {
            p.setPen(trazo_3d(color, 1.8));
            p.drawLine(o, fin);
        }
        Icono_Rotulo(p, QRectF(14, 12, 6, 8), QStringLiteral("X"), Rojo_3D, 7);
        Icono_Rotulo(p, QRectF(14, 3, 6, 8), QStringLiteral("Y"), Verde_3D, 7);
        Icono_Rotulo(p, QRectF(7, 0, 6, 8), QStringLiteral("Z"), Azul_3D, 7);
        return true;
    }
    case 8867: {
        cubo_girado(p, -1.2, 0, 1.0, QPointF(10, 10), 9.5);
        // The corners of the refitted frame.
        p.setPen(trazo_3d(Rojo_3D, 1.4));
        for (QPointF e : {QPointF(1.5, 1.5), QPointF(18.5, 1.5), QPointF(18.5, 18.5), QPointF(1.5, 18.5)}) {
            const double sx = e.x() < 10 ? 1 : -1, sy = e.y() < 10 ? 1 : -1;
            p.drawLine(e, e + QPointF(4 * sx, 0));
            p.drawLine(e, e + QPointF(0, 4 * sy));
        }
        return true;
    }
    case 8871: case 8872: case 8873: case 8874: {
        // The cube as each preset shows it (the offset of 1 added to the third angle).
        struct Angulos {
            double a, b, c;
            const char* rotulo;
        };
        static const Angulos presets[] = {{-1.56999999172986, 4.72000000998378, -2.44000000506639 + 1.0, "1"},
                                          {-1.56999999172986, 6.02000002935529, -2.34000000357627 + 1.0, "2"},
                                          {-0.0999999836087226, 0, -2.64000000804662 + 1.0, "3"},
                                          {-1.2, 0, 1.0, "i"}};
        const Angulos& v = presets[id - 8871];
        cubo_girado(p, v.a, v.b, v.c, QPointF(8.5, 11.5), 10);
        Icono_Rotulo(p, QRectF(13, 0, 7, 9), QString::fromLatin1(v.rotulo), Rojo_3D, 9);
        return true;
    }
    default: break;
    }
    static const std::pair<int, double> factores[] = {{8851, 1},  {8852, 2},  {8853, 3},  {8854, 4}, {8855, 5},
                                                      {8856, 10}, {8857, 15}, {8858, 20}, {8859, 30}};
    for (auto [c, f] : factores)
        if (c == id) {
            exageracion(p, 0.12 + 0.88 * std::log(f) / std::log(30.0), QStringLiteral("x") + QString::number(f));
            return true;
        }
    return false;
}

} // namespace qlm
