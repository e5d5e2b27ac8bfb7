/*
 * Keeps the measuring overlay and the guide lines in step with the pointer. Dos_punen erases the
 * old figures by drawing them again with the XOR pen from the segment remembered in Medida, draws
 * the new ones and remembers their segment. Pinta_dos_rectas only sets the guide lines held in
 * Inter, and the two nearer-end functions record in Medida which end of a polyline the pointer
 * favours. World coordinates are turned into picture pixels just before they are drawn or stored.
 */
#include "model/dos_punen.h"

#include "view/interaccion.h"
#include "core/error_vb.h"
#include "core/geometria.h"
#include "core/numeros_texto.h"
#include "platform/picture.h"
#include "work/en3d_estado.h"
#include "view/figura_goma.h"
#include "view/transformaciones.h"
#include "work/vista.h"

namespace qlm {

namespace {

void guia(int i, double x1, double y1, double x2, double y2) {
    auto& l = Inter.Lineas_Guia[size_t(i)];
    l.X1 = Pantalla_X(x1);
    l.Y1 = Pantalla_Y(y1);
    l.X2 = Pantalla_X(x2);
    l.Y2 = Pantalla_Y(y2);
    l.Visible = true;
}

} // namespace

// Must draw exactly the same pixels for the same segment and view, because Dos_punen erases the
// figure by calling it a second time.
void Dibuja_Paralela_2P(double x1, double y1, double x2, double y2, QString& texto, double& xm, double& ym) {
    double a = 0, d = 0;
    Azimut_Distancia0(x1, y1, x2, y2, a, d);
    texto = Formato_Num(d, 3);
    double s = 0;
    // The sign turns with the direction: azimuth 50 gives -1 and its reverse, 250, gives 1. The
    // figure therefore stays on the same side whichever end was picked first.
    if (a >= 0 && a <= 100) s = -1;
    else if (a > 100 && a <= 300) s = 1;
    else if (a > 300 && a <= 400) s = -1;
    const auto& v = W.Vista_Estado;
    // Turns 50 pixels into world units at the present zoom, so the figure keeps its distance on
    // the screen.
    const double o = Divide(s * 50 * v.Escala, v.K);
    double q1x = 0, q1y = 0, q2x = 0, q2y = 0;
    Paralela_Puntos(x1, y1, x2, y2, q1x, q1y, q2x, q2y, o);
    Picture& img = Pic_Dibujo();
    img.DrawStyle = 2;
    img.Line(Pantalla_X(q1x), Pantalla_Y(q1y), Pantalla_X(q2x), Pantalla_Y(q2y));
    img.Line(Pantalla_X(x1), Pantalla_Y(y1), Pantalla_X(q1x), Pantalla_Y(q1y));
    img.Line(Pantalla_X(x2), Pantalla_Y(y2), Pantalla_X(q2x), Pantalla_Y(q2y));
    img.DrawStyle = 0;
    img.Circle(Pantalla_X(q1x), Pantalla_Y(q1y), 2);
    img.Circle(Pantalla_X(q2x), Pantalla_Y(q2y), 2);
    xm = (q1x + q2x) / 2;
    ym = (q1y + q2y) / 2;
}

void Dos_punen(double x1, double y1, double x2, double y2, int16_t modo) {
    auto& m = Medida;
    if (Sesion.Redibujando == -1) return;
    if (x1 == x2 && y1 == y2) return;
    // Only the second point is compared, as it is the one that follows the pointer.
    if (x2 == m.Segmento_Medido[2] && y2 == m.Segmento_Medido[3]) return;
    // A full redraw cleared the picture and its figures: nothing is left to erase.
    if (m.Redibujo_Visto != Vista.Redibujo_Contador) m.Dibujo_Limpio = -1;
    QString paso = QStringLiteral("1");
    Guarda_Procedimiento([&] { return QStringLiteral("Dos_punen ") + paso; }, [&] {
        // The figures are overlays drawn with the XOR pen: drawn again they go. In erase mode
        // the old figures are taken away and no new ones are drawn.
        Picture& img = Pic_Dibujo();
        img.DrawMode = Picture::Modo_Xor;
        img.DrawWidth = 1;
        img.ForeColor = RGB(128, 128, 128);
        const bool borra = modo == -1;
        paso = QStringLiteral("2");
        // The guide line is not part of the XOR drawing: it is updated even in erase mode.
        guia(1, x1, y1, x2, y2);
        auto& I = Inter;
        if (I.Goma_Forma == 0) {
            paso = QStringLiteral("3");
            I.Dist_Visible = true;
            const auto& s = m.Segmento_Medido;
            QString texto;
            double xm = 0, ym = 0;
            // The old figure goes first, and the call for the new one then overwrites the text and
            // the middle point, which place the box.
            if (m.Dibujo_Limpio == 0) Dibuja_Paralela_2P(s[0], s[1], s[2], s[3], texto, xm, ym);
            if (!borra) Dibuja_Paralela_2P(x1, y1, x2, y2, texto, xm, ym);
            m.Dist_Caja_X = Pantalla_X(xm);
            m.Dist_Caja_Y = Pantalla_Y(ym);
            // From 2 on the texts are left alone, so a value being typed is not replaced by the
            // measured one.
            if (I.Dist_Ang_Tecleado < 2) I.Texto_Distancia = texto;
            paso = QStringLiteral("4");
            double xa = 0, ya = 0;
            QString angulo;
            if (m.Dibujo_Limpio == 0) Figura_Goma(img, s[0], s[1], s[2], s[3], angulo, xa, ya);
            if (!borra) Figura_Goma(img, x1, y1, x2, y2, angulo, xa, ya);
            m.Ang_Caja_X = Pantalla_X(xa);
            m.Ang_Caja_Y = Pantalla_Y(ya);
            if (I.Dist_Ang_Tecleado < 2) I.Texto_Angulo = angulo;
        }
        // With Goma_Forma other than 0 no figure was drawn, so the next call must not try to erase
        // one.
        m.Dibujo_Limpio = borra || I.Goma_Forma != 0 ? -1 : 0;
        m.Redibujo_Visto = Vista.Redibujo_Contador;
        // Stored last, because the erasing above still reads the old segment through a reference.
        m.Segmento_Medido = {x1, y1, x2, y2};
    });
    // Stands outside the guarded block, so a step that fails and is caught there does not leave
    // the XOR pen on.
    Picture& img = Pic_Dibujo();
    img.DrawMode = Picture::Modo_Copia;
    img.DrawStyle = 0;
}

void Dos_puntos_Linea(double X, double Y) {
    const auto& w = std::as_const(W);
    const auto& p = w.Poli_Datos[Medida.Pol_Actual_Indice];
    const int32_t a = p.Vertices[1], b = p.Vertices[p.NVertices];
    const double d1 = Distancia_Puntos(X, Y, w.PtoX[a], w.PtoY[a]);
    const double d2 = Distancia_Puntos(X, Y, w.PtoX[b], w.PtoY[b]);
    // -1 stands for true here, and Pinta_dos_rectas tests for exactly that value.
    Medida.Extremo_Inicial_Cercano = d1 < d2 ? -1 : 0;
}

// The two fields are positions within the polyline, not point indices, and must be set before the
// call. On a tie they keep their order.
void Dos_puntos_Circulo(int32_t pol, double X, double Y) {
    const auto& w = std::as_const(W);
    auto& m = Medida;
    const auto& p = w.Poli_Datos[pol];
    const int32_t a = p.Vertices[m.Vertice_Cercano], b = p.Vertices[m.Vertice_Lejano];
    const double da = Distancia_Puntos(X, Y, w.PtoX[a], w.PtoY[a]);
    const double db = Distancia_Puntos(X, Y, w.PtoX[b], w.PtoY[b]);
    if (db < da) std::swap(m.Vertice_Cercano, m.Vertice_Lejano);
}

void Pinta_dos_rectas(int32_t& p, int32_t& q, double X, double Y) {
    QString paso = QStringLiteral("1");
    Guarda_Procedimiento([&] { return QStringLiteral("Pinta_dos_rectas en ") + paso + QLatin1Char(' '); }, [&] {
        auto& m = Medida;
        const auto& w = std::as_const(W);
        if (Inter.Pol_Unir == u"Unir") {
            const auto& pol = w.Poli_Datos[m.Pol_Actual_Indice];
            // Only a polyline of two vertices lets the pointer change the end; a longer one keeps
            // the end chosen earlier.
            if (pol.NVertices == 2) Dos_puntos_Linea(X, Y);
            paso = QStringLiteral("2");
            // Making p and q equal leaves a single guide line, since the block for p != q is
            // skipped. The caller's variables change too.
            p = q = m.Extremo_Inicial_Cercano == -1 ? pol.Vertices[1] : pol.Vertices[pol.NVertices];
        }
        paso = QStringLiteral("3");
        // From the vertices where they are drawn (turned in the 3D view) to the pointer.
        const auto& x = PtoX_Vista();
        const auto& y = PtoY_Vista();
        guia(1, x[p], y[p], X, Y);
        if (p != q) {
            paso = QStringLiteral("4 ");
            guia(0, x[q], y[q], X, Y);
            if (m.Segmento_Visible == 1) {
                paso = QStringLiteral("5 ");
                guia(2, x[q], y[q], x[p], y[p]);
            }
        }
    });
}

} // namespace qlm
