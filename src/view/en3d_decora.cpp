/*
 * Draws what surrounds the model in the 3D view: its bounding box, the shaded base planes, the
 * three axes and the frame with handles for turning it. Box and planes are projected and drawn
 * straight into the picture, followed by a drawing refresh. Axes, letters, centre mark and handles
 * are instead records in En3D_Controles: one group of functions sets their position and visibility
 * and asks for an interaction refresh, and the painter function reads those records without
 * changing them.
 */
#include "view/en3d_decora.h"

#include "view/interaccion.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "platform/picture.h"
#include "work/ventana.h"
#include "work/en3d_estado.h"
#include "view/en3d_sombra.h"
#include "work/giro_3d.h"
#include "view/proyeccion_3d.h"
#include "view/transformaciones.h"
#include "work/vista.h"

#include <QPainter>
#include <QPointF>

namespace qlm {

namespace {

// Red sits in the low byte and blue in the high one, so 0x00FFFF is yellow.
constexpr int32_t Blanco_3D = 0xFFFFFF, Amarillo_3D = 0x00FFFF, Gris_3D = 0x808080;

// Each step on its own: one that fails is passed over and the next still runs.
template <class F>
void paso_decora(F&& f) {
    try {
        f();
    } catch (...) {
    }
}

} // namespace

// Returns the 12 edges of the box, or 24 segments when `ventana` is given as four numbers x1, y1,
// x2, y2: the selection window then adds a prism of the same height. Five box edges take style 1,
// the upper ones other than that at ymin and the two uprights at ymax; the rest take style 0.
std::vector<Segmento_3D> Caja_Segmentos(double xmin, double ymin, double zmin, double xmax, double ymax, double zmax,
                                        const double* ventana) {
    std::vector<Segmento_3D> r;
    auto lado = [&](double ax, double ay, double az, double bx, double by, double bz, int32_t c, int16_t e) {
        r.push_back({ax, ay, az, bx, by, bz, c, e});
    };
    const int32_t b = Blanco_3D;
    lado(xmin, ymin, zmin, xmin, ymax, zmin, b, 0);
    lado(xmin, ymax, zmin, xmax, ymax, zmin, b, 0);
    lado(xmax, ymax, zmin, xmax, ymin, zmin, b, 0);
    lado(xmax, ymin, zmin, xmin, ymin, zmin, b, 0);
    lado(xmin, ymin, zmax, xmin, ymax, zmax, b, 1);
    lado(xmin, ymax, zmax, xmax, ymax, zmax, b, 1);
    lado(xmax, ymax, zmax, xmax, ymin, zmax, b, 1);
    lado(xmax, ymin, zmax, xmin, ymin, zmax, b, 0);
    lado(xmin, ymin, zmin, xmin, ymin, zmax, b, 0);
    lado(xmin, ymax, zmin, xmin, ymax, zmax, b, 1);
    lado(xmax, ymax, zmin, xmax, ymax, zmax, b, 1);
    lado(xmax, ymin, zmin, xmax, ymin, zmax, b, 0);
    if (ventana) {
        const double xa = ventana[0], ya = ventana[1], xb = ventana[2], yb = ventana[3];
        const double x[4] = {xa, xb, xb, xa}, y[4] = {ya, ya, yb, yb};
        // The index (k + 1) % 4 closes the ring: side 3 runs from corner 3 back to corner 0.
        for (int k = 0; k < 4; ++k) lado(x[k], y[k], zmin, x[(k + 1) % 4], y[(k + 1) % 4], zmin, b, 0);
        for (int k = 0; k < 4; ++k) lado(x[k], y[k], zmax, x[(k + 1) % 4], y[(k + 1) % 4], zmax, Amarillo_3D, 0);
        for (int k = 0; k < 4; ++k) lado(x[k], y[k], zmin, x[k], y[k], zmax, b, 0);
    }
    return r;
}

void Vista3D_Caja_Dibuja(int16_t mostrar) {
    if (mostrar != -1) return;
    const auto& e = En3D_Estado;
    const auto& I = Inter;
    const double ventana[4] = {I.Ventana_Sel_X1, I.Ventana_Sel_Y1, I.Ventana_Sel_X2, I.Ventana_Sel_Y2};
    // The window prism is drawn only while a selection is pending and the 3D view is active;
    // otherwise the null pointer leaves the plain box.
    const bool con_ventana = I.Ventana_Sel_Pendiente == -1 && e.Activa == -1;
    for (const Segmento_3D& s : Caja_Segmentos(e.Xmin, e.Ymin, e.Zmin, e.Xmax, e.Ymax, e.Zmax, con_ventana ? ventana : nullptr)) {
        paso_decora([&] {
            double a = 0, b = 0, c = 0, d = 0;
            En3D_Proyecta_Segmento(s.x1, s.y1, s.z1, s.x2, s.y2, s.z2, s.color, 1, s.estilo, a, b, c, d);
        });
    }
    Ventana().Dibujo_Refresca();
}

// Takes exactly four corners, in order around the outline. The shade comes from the first three
// alone, so the four should lie in one plane.
void Poligono_Relleno_Dibuja(const double* x, const double* y, const double* z, int32_t color) {
    const auto& e = En3D_Estado;
    const Giro_3D g = En3D_Giro();
    double vx[4], vy[4], vz[4];
    QPointF q[4];
    for (int k = 0; k < 4; ++k) {
        const Punto_Vista p = g.Proyecta(x[k], y[k], z[k]);
        // The depth used for shading is measured from the centre and exaggerated: with Zc 100 and
        // Exageracion 2, a height of 110 gives 20. Proyecta receives the plain height.
        vx[k] = p.x, vy[k] = p.y, vz[k] = (z[k] - e.Zc) * e.Exageracion;
        q[k] = QPointF(Pantalla_X(p.x), Pantalla_Y(p.y));
    }
    const int32_t c = Color_Sombra_Normal(vx[0], vy[0], vz[0], vx[1], vy[1], vz[1], vx[2], vy[2], vz[2], color);
    Picture& pic = Pic_Dibujo();
    pic.DrawMode = Picture::Modo_Copia;
    pic.Poligono_Relleno(q, 4, c, 1);
    // The pen settings of the shared picture are put back to copy mode, width 1 and style 0, so
    // that later drawing does not inherit those of the fill.
    pic.DrawMode = Picture::Modo_Copia;
    pic.DrawWidth = 1;
    pic.DrawStyle = 0;
}

void Vista3D_Base_Dibuja() {
    const auto& e = En3D_Estado;
    if (e.Base != -1) return;
    // The floor lies at Zmin and the wall stands at Ymax from Zmin to Zmax. The wall is painted
    // second and covers the floor where they overlap on screen.
    const double suelo_x[4] = {e.Xmin, e.Xmin, e.Xmax, e.Xmax}, suelo_y[4] = {e.Ymin, e.Ymax, e.Ymax, e.Ymin},
                 suelo_z[4] = {e.Zmin, e.Zmin, e.Zmin, e.Zmin};
    const double fondo_x[4] = {e.Xmin, e.Xmin, e.Xmax, e.Xmax}, fondo_y[4] = {e.Ymax, e.Ymax, e.Ymax, e.Ymax},
                 fondo_z[4] = {e.Zmin, e.Zmax, e.Zmax, e.Zmin};
    paso_decora([&] { Poligono_Relleno_Dibuja(suelo_x, suelo_y, suelo_z, Gris_3D); });
    paso_decora([&] { Poligono_Relleno_Dibuja(fondo_x, fondo_y, fondo_z, Gris_3D); });
    Ventana().Dibujo_Refresca();
}

// Places the axes whether or not they are visible, so Ver_Ejes can show them without projecting
// anything. The length is added to the Z origin after exaggeration, so the Z axis is not
// stretched: with Escala 0.5 all three measure 50 units.
void Ejes_3D() {
    auto& c = En3D_Controles;
    const auto& e = En3D_Estado;
    // 100 picture units before projection; the Z axis in exaggerated units.
    const double l = 100 * W.Vista_Estado.Escala, ze = e.Zmin * e.Exageracion;
    // These zeros are the origin the lines get if its projection fails.
    double ox = 0, oy = 0;
    paso_decora([&] { En3D_Proyecta_Punto(e.Xmin, e.Ymin, ze, ox, oy, -1); });
    for (En3D_Linea* a : {&c.LinY, &c.LinX, &c.LinZ}) a->X1 = ox, a->Y1 = oy;
    // The projection goes to locals first, so a failed one leaves the line end and its letter
    // where they were.
    auto extremo = [&](double x, double y, double z, En3D_Linea& lin, En3D_Forma& letra) {
        paso_decora([&] {
            double px = 0, py = 0;
            En3D_Proyecta_Punto(x, y, z, px, py, -1);
            lin.X2 = float(px), lin.Y2 = float(py);
            letra.Left = float(px), letra.Top = float(py);
        });
    };
    extremo(e.Xmin, e.Ymin + l, ze, c.LinY, c.LabYY);
    extremo(e.Xmin + l, e.Ymin, ze, c.LinX, c.LabXX);
    extremo(e.Xmin, e.Ymin, ze + l, c.LinZ, c.LabZZ);
    paso_decora([&] {
        double px = 0, py = 0;
        En3D_Proyecta_Punto(e.Xc, e.Yc, e.Zc * e.Exageracion, px, py, -1);
        c.SapeLupa.Top = float(py - 8), c.SapeLupa.Left = float(px - 8);
    });
    // The centre is marked while the model is being turned.
    c.SapeLupa.Visible = e.Activa == -1 && e.Arrastrando == -1;
    Ventana().Interaccion_Refresca();
}

// Any value other than 0 is stored as -1, the form in which the other flags here are tested.
void Ver_Ejes(int16_t d) {
    auto& c = En3D_Controles;
    En3D_Estado.Ejes = d != 0 ? -1 : 0;
    const bool ver = d != 0;
    for (En3D_Linea* a : {&c.LinX, &c.LinY, &c.LinZ}) a->Visible = ver;
    for (En3D_Forma* a : {&c.LabXX, &c.LabYY, &c.LabZZ}) a->Visible = ver;
    Ventana().Interaccion_Refresca();
}

void En3D_Coloca_Controles() {
    auto& c = En3D_Controles;
    const auto& e = En3D_Estado;
    // Outside the 3D view, or with mouse turning off, the centre mark is hidden too; only Ejes_3D
    // shows it again.
    if (e.Activa != -1 || e.Rotar_Raton == 0) {
        for (int k : {0, 2, 3, 4}) c.Shape4[size_t(k)].Visible = false;
        c.Shape3.Visible = false;
        c.SapeLupa.Visible = false;
        Ventana().Interaccion_Refresca();
        return;
    }
    auto& s = c.Shape3;
    s.Width = 80, s.Height = 80, s.Top = 15;
    // The size must be set before this line and the handles, which derive from it. In a picture
    // 800 wide the frame starts at 705, and the handles centre on (745, 15), (745, 95), (705, 55)
    // and (785, 55).
    s.Left = Pic_Dibujo().Ancho() - s.Width - 15;
    auto centra = [](En3D_Forma& h, double cx, double cy) { h.Left = cx - h.Width / 2, h.Top = cy - h.Height / 2; };
    centra(c.Shape4[0], s.Width / 2 + s.Left, s.Top);
    centra(c.Shape4[4], s.Width / 2 + s.Left, s.Top + s.Height);
    centra(c.Shape4[2], s.Left, s.Height / 2 + s.Top);
    centra(c.Shape4[3], s.Left + s.Width, s.Height / 2 + s.Top);
    for (int k : {0, 2, 3, 4}) c.Shape4[size_t(k)].Visible = true;
    s.Visible = true;
    Ventana().Interaccion_Refresca();
}

// The caller's painter is saved and restored, so pen, brush and antialiasing changes do not leak
// out.
void En3D_Controles_Pinta(QPainter& p) {
    const auto& c = En3D_Controles;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    auto linea = [&](const En3D_Linea& l, const QColor& color) {
        if (!l.Visible) return;
        p.setPen(QPen(color, 2));
        p.drawLine(QPointF(l.X1, l.Y1), QPointF(l.X2, l.Y2));
    };
    linea(c.LinX, QColor(255, 80, 80));
    linea(c.LinY, QColor(80, 220, 80));
    linea(c.LinZ, QColor(80, 140, 255));
    p.setPen(Qt::white);
    const struct {
        const En3D_Forma& f;
        const char* t;
    } letras[] = {{c.LabXX, "X"}, {c.LabYY, "Y"}, {c.LabZZ, "Z"}};
    // drawText takes the baseline, not the top, hence the 12 added to Top.
    for (const auto& l : letras)
        if (l.f.Visible) p.drawText(QPointF(l.f.Left, l.f.Top + 12), QString::fromLatin1(l.t));
    if (c.SapeLupa.Visible) {
        p.setPen(QPen(Qt::yellow, 1));
        p.drawEllipse(QRectF(c.SapeLupa.Left, c.SapeLupa.Top, c.SapeLupa.Width, c.SapeLupa.Height));
    }
    if (c.Shape3.Visible) {
        p.setPen(QPen(Qt::white, 1, Qt::DashLine));
        p.drawRect(QRectF(c.Shape3.Left, c.Shape3.Top, c.Shape3.Width, c.Shape3.Height));
        p.setPen(QPen(Qt::white, 1));
        // The brush is set after the frame is drawn, so this fill reaches only the handles. They
        // are painted only while the frame itself is visible.
        p.setBrush(QColor(90, 160, 255));
        for (const En3D_Forma& h : c.Shape4)
            if (h.Visible) p.drawRect(QRectF(h.Left, h.Top, h.Width, h.Height));
    }
    p.restore();
}

} // namespace qlm
