// The text painter: every text, the selected ones, and one text in a colour mode, with its
// style's placement, its font turned to its orientation, its frames and backgrounds.
#include "core/error_vb.h"
#include "core/estado.h"
#include "view/gdi.h"
#include "view/pinta_cotas.h"
#include "view/pinta_enlaces.h"
#include "view/pinta_geometria.h"
#include "view/pinta_lienzo.h"
#include "view/pinta_polilineas_pasos.h"
#include "view/perfil_rasante.h"
#include "view/pinta_textos.h"
#include "view/rotulos_bombeo.h"
#include "kernels/columnas_aparte.h"
#include "view/papel.h"
#include "view/pintores.h"
#include "work/pintores_estado.h"
#include "view/marcas.h"
#include "platform/cede.h"
#include "work/proceso.h"
#include "work/ventana.h"
#include "work/vista.h"

#include <QPointF>
#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>
#include <vector>

namespace qlm {

using namespace pinta;

namespace {

bool Es_Longitudinal() {
    const int32_t a = Doc.Dibujo_Actual;
    return a >= 1 && a <= Doc.Dibujos.Limite_Superior() && Doc.Dibujos[a].Tipo == tipos::Longitudinal;
}

// The station labels of a longitudinal drawing (INICIO, T.E., R.E., M., ... FINAL) are the leaders
// written up the page on the layers of its Tipo_Pies_Estaciones polylines (a band table made from
// the profile keeps them, beside labels of its own), at a height the drawing's builder sets in
// metres of station. A profile fitted whole at a large exaggeration shrinks them on paper: there they print
// with capitals of Mayusculas_Legibles_mm at least. Along their row they are kept apart as the
// values of a band table are: each where its station is, or just clear of the label before it
// (singular points crowd where an arc or a clothoid is short).
struct Estaciones_Pasada {
    std::vector<int16_t> capas;
    std::unordered_map<int32_t, double> dx;   // the move of each label moved, by its index
    // On a page, the crossfall labels of a cross section moved apart, by index.
    std::unordered_map<int32_t, QPointF> bombeos;
    bool de_estacion(const Texto_Datos& t) const {
        return t.Capa >= 1 && t.Orientacion == -100 && t.Estilo == QLatin1String("1") &&
               std::find(capas.begin(), capas.end(), t.Capa) != capas.end();
    }
};

std::vector<int16_t> capas_de_estaciones() {
    std::vector<int16_t> r;
    if (!Es_Longitudinal()) return r;
    const auto p = W.Poli_Datos.Datos();
    for (int32_t i = 1; i <= W.NPol && size_t(i) < p.size(); ++i) {
        const Poli_Datos& q = p[size_t(i)];
        if (q.Vertices.Limite_Superior() >= 0 && q.Vertices.Datos()[0] == Tipo_Pies_Estaciones) r.push_back(q.Capa);
    }
    return r;
}

bool Es_Seccion() {
    const int32_t a = Doc.Dibujo_Actual;
    return a >= 1 && a <= Doc.Dibujos.Limite_Superior() && Doc.Dibujos[a].Tipo == tipos::Perfil;
}

Estaciones_Pasada estaciones_de_pasada() {
    Estaciones_Pasada e;
    if (Es_Seccion())
        for (const auto& [i, m] : Pendiente_Rotulos_Aparte(W.Texto_Datos.Datos(), W.NTex, W.Capa_Datos.Datos())) e.bombeos[i] = m;
    e.capas = capas_de_estaciones();
    if (e.capas.empty()) return e;
    const auto tx = W.Texto_Datos.Datos();
    const auto capas = W.Capa_Datos.Datos();
    std::vector<int32_t> indices;
    std::vector<double> X;
    double h = 0;
    for (int32_t i = 1; i <= W.NTex && size_t(i) < tx.size(); ++i) {
        const Texto_Datos& t = tx[size_t(i)];
        if (!e.de_estacion(t) || t.Altura <= 0 || t.Texto.isEmpty() || size_t(t.Capa) >= capas.size() ||
            capas[size_t(t.Capa)].Activa == 0)
            continue;
        indices.push_back(i);
        X.push_back(t.X);
        h = std::max(h, Altura_Legible_Pagina(t));
    }
    const std::vector<double> dx = Guitarra_Desplazamientos(X, h);
    for (size_t k = 0; k < indices.size(); ++k)
        if (dx[k] != 0) e.dx[indices[k]] = dx[k];
    return e;
}

struct Pintor_Tex {
    Picture& Img;
    Lienzo L;
    Conversor C;
    QString Paso;
    int32_t Capa = 0;
    int32_t Color_Pdf = 0;

    explicit Pintor_Tex(Picture& img) : Img(img), L(img), C(Conversor::Actual()) {}

    QPoint Px(QPointF p) const { return C.P(p); }

    // A line of the frames: on the screen, on paper and in the DXF lists.
    void Linea(QPointF a, QPointF b, bool pantalla = true, bool papel = true, bool dxf = true) {
        QPoint pa = Px(a), pb = Px(b);
        if (pantalla) {
            L.Pluma(Img.ForeColor, 1, 0);
            L.P().drawLine(pa, pb);
        }
        if (papel) Pdf_Segmento(pa.x(), pa.y(), pb.x(), pb.y(), Img.ForeColor, 1);
        if (dxf) Linea_Lista_Anade(a.x() + C.Dx, a.y() + C.Dy, b.x() + C.Dx, b.y() + C.Dy, Capa);
    }

    // A filled arrowhead on the screen (turned about its tip when asked), unturned on paper.
    // `punta_ultima`: the DXF triangle lists the rear corners first (dimensions).
    void Flecha(QPointF tip, QPointF f1, QPointF f2, bool invierte, bool punta_ultima = false) {
        QPoint p1 = Px(f1), p2 = Px(f2), p3 = Px(tip);
        QPoint q[3] = {p1, p2, p3};
        Triangulo_Relleno_GDI(L, q, Img.ForeColor, invierte);
        if (Pdf() && W.Vista_Estado.K <= 1) {
            QPoint r[3] = {p1, p2, p3};
            Pdf_Region(r, 3, QBrush(Color_De_RGB(Img.ForeColor == 16777215 ? 0 : Img.ForeColor)));
        }
        QPointF t[3] = {tip, f1, f2};
        if (punta_ultima) t[0] = f1, t[1] = f2, t[2] = tip;
        Triangulo_Lista_Anade(t[0].x() + C.Dx, t[0].y() + C.Dy, t[1].x() + C.Dx, t[1].y() + C.Dy, t[2].x() + C.Dx,
                              t[2].y() + C.Dy, Capa);
    }

    // The opaque band under a text ("77"): returns the cell corner standing on the base line.
    QPointF Banda(const Texto_Datos& t) {
        Paso = QStringLiteral("77");
        const double h = t.Altura, o = t.Orientacion;
        double w = Texto_Ancho_GDI(t.Texto, h, t.Fuente) + 0.1 * h;
        QPointF A(t.X, t.Y), B = Polar(A, o + 100, w);
        Flecha_Dibuja(A + QPointF(C.Dx, C.Dy), B + QPointF(C.Dx, C.Dy), 1.6 * h);
        return Polar(A, o, 1.6 * h);
    }

    // The band of Flecha_Dibuja along A-B of size S, in the picture's background colour.
    void Flecha_Dibuja(QPointF a, QPointF b, double s) {
        double az = Azimut_Puntos(a.x(), a.y(), b.x(), b.y());
        QPointF q1 = Polar(Polar(a, az - 100, 1.05 * s), az - 200, 0.1205 * s);
        QPointF q2 = Polar(b, az - 100, 1.05 * s);
        QPointF r1 = Polar(Polar(Polar(a, az - 100, 0.2 * s), az - 200, 0.1205 * s), az + 100, 0.241 * s);
        QPointF r2 = Polar(Polar(b, az - 100, 0.2 * s), az + 100, 0.241 * s);
        auto sin = [&](QPointF p) { return QPoint(C.X_Sin(p.x()), C.Y_Sin(p.y())); };
        QPoint pol[5] = {sin(r1), sin(r2), sin(q2), sin(q1), sin(a)};
        L.Region(pol, 5, QBrush(Color_De_RGB(Img.BackColor)));
        Pdf_Region(pol, 5, QBrush(Color_De_RGB(Img.BackColor)));
    }

    // The box of style "15": returns the cell corner.
    QPointF Caja(const Texto_Datos& t) {
        Paso = QStringLiteral("66 ");
        const double h = t.Altura;
        double w = Texto_Ancho_GDI(t.Texto, h, t.Fuente) + 0.1 * h;
        double Lx = t.X - w / 2, R = t.X + w / 2, Y = t.Y;
        Linea({Lx - h, Y - h}, {R + h / 3, Y - h}, true, false, false);
        Linea({Lx - h, Y + h}, {R + h / 3, Y + h}, true, false, false);
        Linea({Lx - h, Y - h}, {Lx - h, Y + h}, true, false, false);
        Linea({R + h / 3, Y - h}, {R + h / 3, Y + h}, true, false, false);
        if (Pdf()) {
            QPoint a = Px({Lx - h, Y - h}), b = Px({R + h, Y + h});
            Pdf_Rectangulo(a.x(), a.y(), b.x(), b.y(), Img.ForeColor, 1);
        }
        return {Lx, Y + 0.7 * h};
    }
};

} // namespace

namespace pinta {
void Triangulo_Relleno_GDI(Lienzo& L, QPoint p[3], int32_t color, bool invierte) {
    if (W.Vista_Estado.K > 1) return;
    if (p[0] == p[1]) return;
    if (invierte) Triangulo_Invierte(p[0], p[1], p[2]);
    if (!L.Activo()) return;
    QPainter& q = L.P();
    q.save();
    q.setPen(Qt::NoPen);
    q.setBrush(Color_De_RGB(color));
    q.setCompositionMode(QPainter::CompositionMode_SourceOver);
    q.drawPolygon(p, 3, Qt::OddEvenFill);
    q.restore();
}
} // namespace pinta

bool Texto_Insercion_Propia(const QString& estilo) {
    static const QStringList propia = {"1", "3", "5", "6", "7", "11"};
    return propia.contains(estilo);
}

double Texto_Marco_Margen(const Texto_Datos& t) {
    const double k = W.Vista_Estado.K == 0 ? 1 : W.Vista_Estado.K;
    const double kl = Es_Longitudinal() ? k : 1;
    return 1.5 * t.Altura / kl;
}

double Texto_Marco_Ancho(const Texto_Datos& t) {
    double w = 0;
    for (const QString& l : t.Texto.split(QLatin1Char('#'))) w = std::max(w, Texto_Ancho_GDI(l, t.Altura, t.Fuente));
    return w + Texto_Marco_Margen(t);
}

std::array<QPointF, 4> Texto_Marco(const Texto_Datos& t) {
    const double k = W.Vista_Estado.K == 0 ? 1 : W.Vista_Estado.K;
    const double kl = Es_Longitudinal() ? k : 1;
    const int n = int(t.Texto.count(QLatin1Char('#'))) + 1;
    const QPointF A(t.X, t.Y), B = Polar(A, t.Orientacion + 100, Texto_Marco_Ancho(t));
    const double d = (1.3 * t.Altura * n + t.Altura / 2) / kl;
    return {A, B, Polar(B, t.Orientacion, d), Polar(A, t.Orientacion, d)};
}

void Texto_Marco_Opaco(Picture& Imagen, const Texto_Datos& t, int32_t color) {
    const Conversor c = Conversor::Actual();
    if (!c.Valido() || t.Altura <= 0) return;
    QPointF q[4];
    const std::array<QPointF, 4> m = Texto_Marco(t);
    for (size_t i = 0; i < 4; ++i) q[i] = c.P(m[i]);
    Imagen.Poligono_Relleno(q, 4, color, 2);
    if (Pdf()) Relleno_GDI(q, 4, color, 2);
}

namespace {

// The painter of one text record; `suelto` for the scratch text, which belongs to no layer.
void pinta_texto(Picture& Imagen, Texto_Datos& t, bool suelto, int Modo) {
    Pintor_Tex pt(Imagen);
    try {
        const auto& vf = W.Ver_Flags;
        if (!(vf.Terreno.Curvas_Metodo != 0 && vf.Terreno.Curvas_Ver != 0) && t.Curvado == 1) return;
        Imagen.DrawWidth = 1;
        int32_t capa = t.Capa == 0 ? W.CapaActual : t.Capa;
        const auto& aux = Sesion.Dibujo_Aux.Capas;
        if (Modo == -1 ? capa > aux.NCapas : capa > W.NCapas) capa = W.CapaActual;
        pt.Capa = capa;
        if (t.Altura <= 0) return;
        pt.Paso = QStringLiteral("1-") + QString::number(Modo);
        auto color_capa = [&]() -> int32_t {
            if (Modo == -1) return capa >= 0 && capa <= aux.Capa_Datos.Limite_Superior() ? aux.Capa_Datos[capa].Color : 0;
            return W.Capa_Datos[capa].Color;
        };
        int32_t pluma = 0, papel = 0;
        switch (Modo) {
        case 1: pluma = t.Color > 1 ? t.Color : color_capa(); break;
        case 3: pluma = Imagen.BackColor; break;
        case 0:
            pluma = t.Color == 0 || t.Color == 1 ? Color_QB(8) : t.Color == Color_QB(1) ? Color_QB(9) : t.Color;
            papel = t.Color;
            break;
        case 11: pluma = Color_QB(1); break;
        case 15: pluma = papel = t.Color; break;
        case 16:
            // The scratch text of a one-off label (the numbers of the scale bars) belongs to no
            // layer: it keeps the colour it was given, whichever layer is current.
            if (capa == 0 || suelto) {
                pt.Paso = QStringLiteral("1a-") + QString::number(t.Color);
                pluma = t.Color;
            } else {
                pluma = color_capa();
                pt.Paso = QStringLiteral("1b-") + QString::number(pluma);
            }
            papel = pluma;
            break;
        case -1:
        case -8: pluma = papel = color_capa(); break;
        default: pluma = Imagen.ForeColor; break;
        }
        Imagen.ForeColor = pluma;
        if (Modo != 3) Imagen.ForeColor = Color_Contrario(Imagen.BackColor, Imagen.ForeColor);
        pt.Color_Pdf = papel;

        // Placement, measured in the font the text is written in: a text without one takes its
        // font before it is placed, or its first picture would differ from every later one.
        if (t.Fuente.isEmpty()) t.Fuente = QStringLiteral("Courier New");
        pt.Paso = QStringLiteral("2P-") + t.Estilo;
        const double k = W.Vista_Estado.K == 0 ? 1 : W.Vista_Estado.K;
        Geometria_Texto g;
        const bool dxf = Pintores.Lista_Lineas_Activa == -1;
        const QString& e = t.Estilo;
        bool con_estilo = Coloca_Estilo(t, k, dxf, Texto_Ancho_GDI, g);
        if (!con_estilo) {
            if (e == QLatin1String("9")) g.Celda = pt.Banda(t);
            else if (e == QLatin1String("15")) g.Celda = pt.Caja(t);
            else if (!Texto_Estilo_Especial(pt.L, t, g)) {
                g.Celda = Celda_Simple(t, k);
                if (t.Color == 1) g.Celda = pt.Banda(t);
            }
        }
        if (g.Con_Insercion) {
            Pintores.Texto_Insercion_X = g.Insercion.x() + pt.C.Dx;
            Pintores.Texto_Insercion_Y = g.Insercion.y() + pt.C.Dy;
        }

        // Font and output.
        pt.Paso = QStringLiteral("3H-") + QString::number(t.Altura);
        const double escala = W.Vista_Estado.Escala;
        if (escala == 0) return;
        const double f = 1.6 * t.Altura / escala;
        if (f >= 5000) return;
        const int esc = Angulo_Texto_Ajusta(t.Orientacion);
        const int alto = int(CLng(f));
        if (!Texto_Insercion_Propia(e)) {
            Pintores.Texto_Insercion_X = g.Celda.x() + pt.C.Dx;
            Pintores.Texto_Insercion_Y = g.Celda.y() + pt.C.Dy;
        }
        if (alto <= 0) {
            if (f > 0) {
                QPointF a(t.X, t.Y), b = Polar(a, t.Orientacion + 100, f);
                pt.Linea(a, b, true, false, false);
            }
        } else if (e != QLatin1String("11") && e != QLatin1String("12")) {
            pt.Paso = QStringLiteral("5-") + e + QStringLiteral(" - ") + QString::number(Modo);
            const QFont fuente = Fuente(t.Fuente.trimmed().left(31), alto);
            const QStringList lineas = t.Texto.split(QLatin1Char('#'));
            if (lineas.size() == 1) {
                QPoint c = pt.Px(g.Celda);
                pt.L.Texto(c.x(), c.y(), t.Texto, fuente, esc, Imagen.ForeColor);
                Pdf_Texto(double(CLng(c.x() + 0.1)), double(CLng(c.y() + 0.1)), t.Texto, fuente, esc, pt.Color_Pdf);
            } else {
                const double kl = Es_Longitudinal() ? k : 1;
                const int n = int(lineas.size());
                const QPointF A(t.X, t.Y);
                for (int i = n - 1; i >= 0; --i) {
                    double d = (1.3 * t.Altura * (n - i) + t.Altura / 2) / kl;
                    QPoint c = pt.Px(Polar(A, t.Orientacion, d));
                    pt.L.Texto(c.x(), c.y(), lineas[i], fuente, esc, Imagen.ForeColor);
                    Pdf_Texto(double(CLng(c.x() + 0.1)), double(CLng(c.y() + 0.1)), lineas[i], fuente, esc, pt.Color_Pdf);
                }
                const auto [A1, B, B2, A2] = Texto_Marco(t);
                pt.Linea(A, B);
                pt.Linea(A, A2);
                pt.Linea(B, B2);
                pt.Linea(A2, B2);
                // A leader's base runs under the frame, not the width of all its lines end to end.
                if (con_estilo && e == QLatin1String("1")) {
                    g.P2 = B;
                    t.X2 = B.x();
                    t.Y2 = B.y();
                }
            }
        }

        // Line work of the style.
        pt.Paso = QStringLiteral("6T-") + e;
        if (e == QLatin1String("1") || e == QLatin1String("3")) {
            const bool plano = k > 1 && g.P1.x() == g.P2.x();
            QPointF P1 = g.P1, P2 = g.P2, F1 = g.F1, F2 = g.F2;
            auto dist = [](QPointF a, QPointF b) { return std::hypot(b.x() - a.x(), b.y() - a.y()); };
            if (dist(g.P0, P2) < dist(g.P0, P1)) {
                std::swap(P1, P2);
                double b = Azimut_Puntos(g.P0.x(), g.P0.y(), P1.x(), P1.y());
                F1 = Polar(g.P0, b - 10, t.Altura);
                F2 = Polar(g.P0, b + 10, t.Altura);
            }
            pt.Linea(g.P0, P1, true, true, false);
            if (!plano) pt.Linea(P1, P2, true, true, false);
            Linea_Lista_Anade((F1.x() + F2.x()) / 2 + pt.C.Dx, (F1.y() + F2.y()) / 2 + pt.C.Dy, P1.x() + pt.C.Dx,
                              P1.y() + pt.C.Dy, pt.Capa);
            if (!plano) Linea_Lista_Anade(P1.x() + pt.C.Dx, P1.y() + pt.C.Dy, P2.x() + pt.C.Dx, P2.y() + pt.C.Dy, pt.Capa);
            pt.Flecha(g.P0, F1, F2, false);
        } else if (e == QLatin1String("5") || e == QLatin1String("6") || e == QLatin1String("7")) {
            pt.Flecha(g.D1, g.K1a, g.K1b, g.No_Cabe, true);
            pt.Flecha(g.D2, g.K2a, g.K2b, g.No_Cabe, true);
            if (g.No_Cabe) {
                double a = Azimut_Puntos(g.D1.x(), g.D1.y(), g.D2.x(), g.D2.y());
                pt.Linea(Polar(g.D1, a - 200, 1.5 * t.Altura), Polar(g.D2, a, 1.5 * t.Altura));
            } else {
                pt.Linea(g.B1, g.B2);
            }
            pt.Linea(g.S1, g.E1);
            pt.Linea(g.S2, g.E2);
        } else if (e == QLatin1String("8") && g.Arco) {
            Arco_Dibuja(Imagen, g.P2.x(), g.P2.y(), g.P3.x(), g.P3.y(), g.P1.x(), g.P1.y(), Imagen.ForeColor);
            pt.Flecha(g.P1, g.F1, g.F2, false);
            pt.Flecha(g.P2, g.G1, g.G2, false);
            pt.Linea(g.A1, g.A1b);
            pt.Linea(g.A2, g.A2b);
        } else {
            Texto_Estilo_Especial_Marcas(pt.L, t, pt.Capa);
        }
    } catch (const ErrorVB& e) {
        Informe_Pintor(Error_Mensaje(QStringLiteral("Dibuja_1_texto ") + pt.Paso, e.numero, e.descripcion), e.fuente);
    } catch (const std::exception& e) {
        Informe_Pintor(Error_Mensaje(QStringLiteral("Dibuja_1_texto ") + pt.Paso, 0, QString::fromUtf8(e.what())),
                      QStringLiteral("Quiloma"));
    }
}

} // namespace

namespace {

// What the painter leaves in the record it draws (the font a text without one takes, the points
// its style works out, the layer brought into the table) is painted from a copy and written into
// the stored record only where it differs: a pass over texts that need none of it reads the work
// without writing it, and the array stays shared with the copies of it (the undo ring's).
void escribe(int32_t i, Texto_Datos&& t) {
    const auto tx = std::as_const(W).Texto_Datos.Datos();
    if (i >= 0 && size_t(i) < tx.size() && !(tx[size_t(i)] == t)) W.Texto_Datos[i] = std::move(t);
}

} // namespace

void Dibuja_1_texto(Picture& Imagen, int32_t Indice, int Modo, int) {
    const Trabajo& w = W;
    if (w.Texto_Datos.Limite_Superior() < 0) W.Texto_Datos.Redim(0);
    if (Indice < 0 || Indice > w.NTex || Indice > w.Texto_Datos.Limite_Superior()) return;
    Texto_Datos t = w.Texto_Datos.Datos()[size_t(Indice)];
    pinta_texto(Imagen, t, Indice == 0, Modo);
    escribe(Indice, std::move(t));
}

void Dibuja_Texto_Suelto(Picture& Imagen, Texto_Datos t, int Modo) { pinta_texto(Imagen, t, true, Modo); }

namespace {

// One text of the main pass: what its painting leaves in `t` is for the caller to keep or not. A
// station label of a longitudinal is painted `dx` to the right of its place, and on a page a
// section's crossfall label `bombeo` from its place, the record keeping its own.
void pinta_de_pasada(Picture& Imagen, Texto_Datos& t, const Estaciones_Pasada& estaciones, double dx = 0,
                     QPointF bombeo = {}) {
    const Trabajo& w = W;
    if (t.Capa > w.NCapas) t.Capa = int16_t(w.NCapas);
    const auto capas = w.Capa_Datos.Datos();
    if (t.Capa < 0 || size_t(t.Capa) >= capas.size() || capas[size_t(t.Capa)].Activa == 0) return;
    try {
        if (Pintores.Pdf_Activo == 0) {
            if (dx == 0) {
                pinta_texto(Imagen, t, false, 1);
            } else {
                t.X += dx;
                t.X2 += dx;
                pinta_texto(Imagen, t, false, 1);
                t.X -= dx;
                t.X2 -= dx;
            }
        } else {
            // Printed as a loose copy, as the scratch text was: only the layer is kept.
            Texto_Datos copia = t;
            if (estaciones.de_estacion(t)) copia.Altura = Altura_Legible_Pagina(t);
            else if (Es_Seccion())
                copia.Altura = Pendiente_Rotulo_Altura(t);
            copia.X += dx;
            copia.X2 += dx;
            copia.X += bombeo.x();
            copia.Y += bombeo.y();
            pinta_texto(Imagen, copia, true, -8);
        }
    } catch (const std::exception&) {
        // a failing statement only skips this text
    }
}

} // namespace

void Dibuja_Textos(Picture& Imagen) {
    const Trabajo& w = W;
    if (w.NTex == 0) return;
    Pasada_Pintores pasada;
    Lienzo l(Imagen);   // one painter for the whole pass
    // The pass yields at most every 100 ms with the progress bar shown (unless a process shows its
    // own), as the points' pass does: the painter is given back first, the texts are read again
    // after. On the screen a redraw asked for meanwhile stops this one (it paints the work as it is
    // by then); a page is always finished.
    struct Barra {
        bool vista = false;
        ~Barra() {
            if (vista) Ventana().Progreso_Ver(false);
        }
    } barra;
    const bool pagina = Pintores.Pdf_Activo == -1 && Pintores.DC_Dibujo;
    const Estaciones_Pasada estaciones = estaciones_de_pasada();
    const int32_t redibujo = Vista.Redibujo_Contador;
    int64_t t0 = Reloj_Ms();
    for (int32_t i = 1; i <= w.NTex; ++i) {
        if (Reloj_Ms() - t0 >= 100) {
            l.Suelta();
            if (Proceso.Proceso_Estado.isEmpty()) {
                if (!barra.vista) {
                    Ventana().Progreso_Rango(0, 100);
                    Ventana().Progreso_Ver(true);
                    barra.vista = true;
                }
                Ventana().Progreso_Valor(int(int64_t(i) * 100 / std::max(w.NTex, 1)));
            }
            Cede_Ya();
            t0 = Reloj_Ms();
            if (!pagina && (Sesion.Redibujo_Cancelar == -1 || Vista.Redibujo_Contador != redibujo)) break;
        }
        // Read through const access: a writable one would part the array from the copies sharing
        // it (the undo ring's) at every redraw. A text beyond the array is skipped.
        const auto tx = w.Texto_Datos.Datos();
        if (size_t(i) >= tx.size()) continue;
        Texto_Datos t = tx[size_t(i)];
        if (t.Altura == 0 || t.Texto.isEmpty() || t.Capa < 1 || t.Capa > w.NCapas)
            Sesion.Limpieza_Pendiente[2] = QLatin1Char('1');
        const auto movida = estaciones.dx.find(i);
        const auto bombeo = estaciones.bombeos.find(i);
        pinta_de_pasada(Imagen, t, estaciones, movida == estaciones.dx.end() ? 0 : movida->second,
                        bombeo == estaciones.bombeos.end() ? QPointF() : bombeo->second);
        escribe(i, std::move(t));
    }
}

void Dibuja_Texto_De_Pasada(Picture& Imagen, Texto_Datos t) {
    Pasada_Pintores pasada;
    Lienzo l(Imagen);
    Estaciones_Pasada estaciones;
    estaciones.capas = capas_de_estaciones();
    pinta_de_pasada(Imagen, t, estaciones);
}

void Dibuja_Textos_Sel(Picture& Imagen, double Angulo, int Mantener) {
    if (W.NTex == 0 || Sesion.Redibujo_Cancelar == -1) return;
    Pasada_Pintores pasada;
    for (int32_t i : Sel_Textos()) {
        try {
            auto& t = W.Texto_Datos[i];
            if (t.Capa > W.NCapas) t.Capa = int16_t(W.NCapas);
            if (W.Capa_Datos[t.Capa].Activa == 0) continue;
            if (Sesion.Redibujo_Cancelar == -1) return;
            t.Orientacion -= Angulo;
            Dibuja_1_texto(Imagen, i, 1);
            if (Mantener == 0) W.Texto_Datos[i].Orientacion += Angulo;
        } catch (const std::exception&) {
        }
    }
}

} // namespace qlm
