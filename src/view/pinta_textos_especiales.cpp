// Texts drawn without the text painter (bare text of a slot), and the styles drawn as figures:
// coordinate frames, graphic scales and elevation labels.
#include "core/error_vb.h"
#include "core/estado.h"
#include "view/gdi.h"
#include "core/numeros_texto.h"
#include "work/en3d_estado.h"
#include "work/giro_3d.h"
#include "view/pinta_geometria.h"
#include "view/pinta_textos.h"
#include "view/pintores.h"
#include "work/pintores_estado.h"

#include <cmath>

namespace qlm {

using namespace pinta;

namespace {
// Set by the linear work while one of its points is dragged: bare texts of a plan rest.
bool Plano_Con_Punto_Arrastrado() { return false; }

bool Es_Planta() {
    const int32_t a = Doc.Dibujo_Actual;
    return a >= 1 && a <= Doc.Dibujos.Limite_Superior() && Doc.Dibujos[a].Tipo == tipos::Planta;
}
} // namespace

// Arguments that are given overwrite the slot's fields and stay there after the call; X and Y only
// place this drawing. An ErrorVB raised inside is reported here and does not reach the caller.
void Texto_solo(Picture& Imagen, int32_t Indice, double X, double Y, int32_t Color, const QString& Texto,
                double Altura, double Angulo, int32_t Estilo) {
    try {
        if (Es_Planta() && Plano_Con_Punto_Arrastrado()) return;
        auto& tx = W.Texto_Datos;
        if (tx.Limite_Superior() < 0) tx.Redim(0);
        Texto_Datos& t = tx[Indice];
        if (!Texto.isEmpty()) t.Texto = Texto;
        if (Altura > 0) t.Altura = Altura;
        // Zero means "not given", so an orientation of 0 has to be written in the slot beforehand,
        // as Texto_Escala_Grafica does.
        if (Angulo != 0) t.Orientacion = Angulo;
        if (Estilo != 0) t.Estilo = QString::number(Estilo);
        const double escala = W.Vista_Estado.Escala;
        // A view without scale (nothing zoomed yet) has nothing to show: leave quietly.
        if (escala == 0) return;
        // Escala is world units per pixel, so P is the letter height in pixels with a factor of
        // 1.6: height 2 at scale 0.1 gives 32.
        const double P = t.Altura * 1.6 / escala;
        if (P > 5000) return;
        // The frame is measured in the font the text is drawn with.
        if (t.Fuente.trimmed().isEmpty()) t.Fuente = QStringLiteral("Arial");
        const QStringList lineas = t.Texto.split(QLatin1Char('#'));
        const int n = int(lineas.size());
        // The frame is measured in the face the lines are written in.
        if (t.Fuente.trimmed().isEmpty()) t.Fuente = QStringLiteral("Arial");
        if (n >= 2) {
            double ancho = 0;
            for (auto& l : lineas) ancho = std::max(ancho, Texto_Ancho_GDI(l, t.Altura, t.Fuente));
            // Orientations are in gons, so + 100 turns from the letters' up direction to their
            // writing direction. The far end of the base stays in the slot's X2, Y2, from which
            // the frame is drawn.
            QPointF fin = Polar(X, Y, t.Orientacion + 100, ancho + 1.5 * t.Altura);
            t.X2 = fin.x();
            t.Y2 = fin.y();
        }
        const int esc = Angulo_Texto_Ajusta(t.Orientacion);
        const int alto = int(CLng(P));
        static const QStringList exentos = {"1", "5", "6", "7", "11"};
        auto c = Conversor::Actual();
        // The listed styles leave the insertion point as it was, so the labels of a coordinate
        // frame, written as "11", do not move it. The others record the slot's own position, not X
        // and Y.
        if (!exentos.contains(t.Estilo)) {
            Pintores.Texto_Insercion_X = c.Dx + t.X;
            Pintores.Texto_Insercion_Y = c.Dy + t.Y;
        }
        Imagen.ForeColor = Color;
        Lienzo l(Imagen);
        // Letters that round to zero pixels are replaced by a stroke along the writing direction:
        // a P of 0.4 lands here. A zero or negative height draws nothing.
        if (alto <= 0) {
            if (P <= 0) return;
            QPointF a(t.X, t.Y), b = Polar(a, t.Orientacion + 100, P);
            l.Pluma(Color, Imagen.DrawWidth, 0);
            l.P().drawLine(c.P(a), c.P(b));
            return;
        }
        // A GDI face name holds at most 31 characters plus its terminator.
        const QFont f = Fuente(t.Fuente.trimmed().left(31), alto);
        if (n == 1) {
            QPoint p = c.P(X, Y);
            l.Texto(p.x(), p.y(), t.Texto, f, esc, Color);
        } else {
            // Lines climb from the base, the last one with k = 1 and the first with k = n. With
            // height 2 and two lines the offsets are 3.6 and 6.2; the frame's depth repeats the
            // formula for k = n, also 6.2, so both must change together.
            for (int i = n - 1, k = 1; i >= 0; --i, ++k) {
                double d = 1.3 * t.Altura * k + t.Altura / 2;
                QPoint p = c.P(Polar(X, Y, t.Orientacion, d));
                l.Texto(p.x(), p.y(), lineas[i], f, esc, Color);
            }
            const double d = 1.3 * t.Altura * n + 0.5 * t.Altura;
            QPointF A0(X, Y), B0(t.X2, t.Y2), A = Polar(A0, t.Orientacion, d), Cc = Polar(B0, t.Orientacion, d);
            l.Pluma(Color, Imagen.DrawWidth, 0);
            l.P().drawLine(c.P(A0), c.P(B0));
            l.P().drawLine(c.P(A0), c.P(A));
            l.P().drawLine(c.P(B0), c.P(Cc));
            l.P().drawLine(c.P(A), c.P(Cc));
            double r = t.Altura / 4 / escala;
            l.P().drawEllipse(QPointF(c.P(A0)), r, r);
        }
        QPoint p = c.P(X, Y);
        Pdf_Texto(p.x(), p.y(), t.Texto, f, esc, Color);
    } catch (const ErrorVB& e) {
        Informe_Pintor(Error_Mensaje(QStringLiteral("Texto_solo "), e.numero, e.descripcion), e.fuente);
    }
}

// Draws the crosses, then writes two labels per corner through slot 0, overwriting its text,
// height, font, style and orientation. That slot must already exist, because it is filled before
// Texto_solo can size an empty array. A zero scale throws here, while Texto_solo leaves quietly.
void Texto_Coordenadas(Picture& Imagen, double X1, double Y1, double X2, double Y2, double h, int32_t Color,
                       int32_t Capa) {
    if (Y1 > Y2) std::swap(Y1, Y2);
    if (X1 > X2) std::swap(X1, X2);
    const double escala = W.Vista_Estado.Escala;
    if (escala == 0) throw ErrorVB(errores::Division_Por_Cero, Error_Descripcion(errores::Division_Por_Cero));
    auto c = Conversor::Actual();
    const double d = 2 * h / escala;
    const QPointF esquinas[4] = {{X1, Y1}, {X1, Y2}, {X2, Y1}, {X2, Y2}};
    {
        Lienzo l(Imagen);
        l.Pluma(Color, Imagen.DrawWidth, 0);
        // The first pass lays the horizontal arms, the second the vertical ones. Activo only holds
        // back the picture: the page and the line list are fed regardless, the list in world units
        // with the view's offset added.
        for (int vez = 0; vez < 2; ++vez)
            for (auto& e : esquinas) {
                QPoint p = c.P(e);
                QPointF a = vez == 0 ? QPointF(p.x() - d, p.y()) : QPointF(p.x(), p.y() - d);
                QPointF b = vez == 0 ? QPointF(p.x() + d, p.y()) : QPointF(p.x(), p.y() + d);
                if (l.Activo()) l.P().drawLine(a, b);
                Pdf_Segmento(int(CLng(a.x())), int(CLng(a.y())), int(CLng(b.x())), int(CLng(b.y())), Color, 1);
                if (vez == 0) Linea_Lista_Anade(e.x() - 2 * h + c.Dx, e.y() + c.Dy, e.x() + 2 * h + c.Dx, e.y() + c.Dy, Capa);
                else Linea_Lista_Anade(e.x() + c.Dx, e.y() - 2 * h + c.Dy, e.x() + c.Dx, e.y() + 2 * h + c.Dy, Capa);
            }
    }
    auto& t0 = W.Texto_Datos[0];
    t0.Estilo = QStringLiteral("11");
    t0.Altura = h;
    t0.Fuente = QStringLiteral("Arial");
    auto etiqueta = [&](const QString& pre, double valor, double orientacion, double x, double y, bool con_ancho, bool en_x) {
        auto& s = W.Texto_Datos[0];
        s.Orientacion = orientacion;
        s.Texto = pre + Formato_Num(valor, 3);
        double w = Texto_Ancho_GDI(s.Texto, s.Altura, s.Fuente);
        // Moves the start back by the text's width so that the label ends at the given point: x
        // 100 and width 8 start at 92. Orientation 300 writes upwards, so "X=" labels shift in y
        // and "Y=" labels in x.
        if (con_ancho) (en_x ? x : y) -= w;
        Texto_solo(Imagen, 0, x, y, Color);
    };
    const QString px = QStringLiteral("X="), py = QStringLiteral("Y=");
    etiqueta(px, c.Dx + X1, 300, X1 - 2 * h, Y1 + 0.5 * h, false, false);
    etiqueta(px, c.Dx + X1, 300, X1 - 2 * h, Y2 - h, true, false);
    etiqueta(px, c.Dx + X2, 300, X2 + 0.5, Y2 - h, true, false);
    etiqueta(px, c.Dx + X2, 300, X2 + 0.5, Y1 + h, false, false);
    etiqueta(py, c.Dy + Y2, 0, X1 + h, Y2 + 2 * h, false, true);
    etiqueta(py, c.Dy + Y2, 0, X2 - h, Y2 + 2 * h, true, true);
    etiqueta(py, c.Dy + Y1, 0, X2 - h, Y1 - 0.5 * h, true, true);
    etiqueta(py, c.Dy + Y1, 0, X1 + 0.5 * h, Y1 - 0.5 * h, false, true);
}

void Texto_Escala_Grafica(Picture& Imagen, double X1, double Y1, double X2, double Y2, double h, int32_t Color) {
    const double escala = W.Vista_Estado.Escala;
    if (escala == 0) throw ErrorVB(errores::Division_Por_Cero, Error_Descripcion(errores::Division_Por_Cero));
    auto c = Conversor::Actual();
    const double d = 0.5 * h / escala;
    QPoint p1 = c.P(X1, Y1), p2 = c.P(X2, Y2);
    {
        Lienzo l(Imagen);
        l.Pluma(Color, Imagen.DrawWidth, 0);
        if (l.Activo()) {
            l.P().drawLine(p1, p2);
            l.P().drawLine(QPointF(p1.x(), p1.y() - d), QPointF(p1.x(), p1.y() + d));
            l.P().drawLine(QPointF(p2.x(), p2.y() - d), QPointF(p2.x(), p2.y() + d));
        }
    }
    auto& t0 = W.Texto_Datos[0];
    t0.Estilo = QStringLiteral("12");
    t0.Altura = h;
    t0.Texto = QStringLiteral("0");
    t0.Orientacion = 0;
    t0.Fuente = QStringLiteral("Arial");
    Texto_solo(Imagen, 0, X1 - 0.5 * h, Y1 + 2 * h, Color);
    auto& s = W.Texto_Datos[0];
    s.Orientacion = 0;
    // Only the horizontal span counts: ends at X 10 and 60 read 50 even when their Y differ. The
    // ends are not sorted, hence the absolute value.
    s.Texto = Formato_Num(std::abs(X1 - X2), 1);
    Texto_solo(Imagen, 0, X2 - h, Y2 + 2 * h, Color);
}

namespace pinta {

// For "11" and "12" the record's text becomes a placeholder and g is left untouched; only "21"
// computes a position.
bool Texto_Estilo_Especial(Lienzo&, Texto_Datos& t, Geometria_Texto& g) {
    if (t.Estilo == QLatin1String("11")) {
        t.Texto = QStringLiteral("*Cuadricula*");
        return true;
    }
    if (t.Estilo == QLatin1String("12")) {
        t.Texto = QStringLiteral("*Escala*");
        return true;
    }
    if (t.Estilo == QLatin1String("21")) {
        g.Celda = QPointF(t.X, t.Y + t.Altura / 1.4);
        const auto& e = En3D_Estado;
        if (e.Activa == -1) {
            // In the 3D view the cell is the turned point itself, without the lift of Altura /
            // 1.4, and X3 serves as its height. Texto_Estilo_Especial_Marcas repeats this
            // calculation; if the two differ, the cross parts from its label.
            auto v = Coordenadas_Gira(t.X - e.Xc, t.Y - e.Yc, (t.X3 - e.Zc) * e.Exageracion, e.Rx, e.Ry, e.Rz + e.Of);
            g.Celda = QPointF(v.x, v.y);
        }
        return true;
    }
    return false;
}

void Texto_Estilo_Especial_Marcas(Lienzo& L, Texto_Datos& t, int32_t capa) {
    Picture& img = L.Pic;
    if (t.Estilo == QLatin1String("11")) {
        Texto_Coordenadas(img, t.X, t.Y, t.X2, t.Y2, t.Altura, img.ForeColor, capa);
    } else if (t.Estilo == QLatin1String("12")) {
        Texto_Escala_Grafica(img, t.X, t.Y, t.X2, t.Y2, t.Altura, img.ForeColor);
    } else if (t.Estilo == QLatin1String("21")) {
        const double e = t.Altura / 1.4;
        QPointF celda(t.X, t.Y + e);
        const auto& d3 = En3D_Estado;
        if (d3.Activa == -1) {
            auto v = Coordenadas_Gira(t.X - d3.Xc, t.Y - d3.Yc, (t.X3 - d3.Zc) * d3.Exageracion, d3.Rx, d3.Ry,
                                      d3.Rz + d3.Of);
            celda = QPointF(v.x, v.y);
        }
        auto c = Conversor::Actual();
        const double cx = celda.x(), cy = celda.y();
        L.Pluma(img.ForeColor, 1, 0);
        // The strokes cross at a distance e below the cell, which outside 3D is the text's own
        // point: Altura 1.4 at (10, 20) gives e = 1, cell (10, 21) and a crossing at (10, 20).
        L.P().drawLine(c.P(cx - e, cy - e), c.P(cx + e, cy - e));
        L.P().drawLine(c.P(cx, cy - 2 * e), c.P(cx, cy));
        Linea_Lista_Anade(cx - e + c.Dx, cy - e + c.Dy, cx + e + c.Dx, cy - e + c.Dy, capa);
        Linea_Lista_Anade(cx + c.Dx, cy - 2 * e + c.Dy, cx + c.Dx, cy + c.Dy, capa);
    }
}

} // namespace pinta
} // namespace qlm
