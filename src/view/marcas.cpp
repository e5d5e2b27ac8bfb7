/*
 * Draws marks straight onto the drawing picture and keeps the hidden copy that previews are wiped
 * with. World positions are converted to picture coordinates first, while crosses, circles and
 * axes are sized in pixels. Several marks leave the picture's pen colour or width changed. A stale
 * hidden copy is retaken only when Vista_Restaura is next called.
 */
#include "view/marcas.h"
#include "work/en3d_estado.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "platform/picture.h"
#include "view/pinta_puntos.h"
#include "view/pintores.h"
#include "work/pintores_estado.h"
#include "view/transformaciones.h"
#include "work/vista.h"

#include <QPointF>

#include <utility>

namespace qlm {


int32_t Color_QB(int n) {
    static constexpr int32_t tabla[16] = {
        RGB(0, 0, 0),       RGB(0, 0, 128),     RGB(0, 128, 0),     RGB(0, 128, 128),
        RGB(128, 0, 0),     RGB(128, 0, 128),   RGB(128, 128, 0),   RGB(192, 192, 192),
        RGB(128, 128, 128), RGB(0, 0, 255),     RGB(0, 255, 0),     RGB(0, 255, 255),
        RGB(255, 0, 0),     RGB(255, 0, 255),   RGB(255, 255, 0),   RGB(255, 255, 255)};
    // The mask keeps any number inside the table: 16 wraps to 0 (black) and -1 to 15 (white).
    return tabla[n & 15];
}

static void cruz_circulo(Picture& pic, double px, double py) {
    pic.ForeColor = Color_QB(12);
    pic.Circle(px, py, 15);
    const QPointF d1[2] = {{px - 30, py - 30}, {px + 30, py + 30}};
    const QPointF d2[2] = {{px - 30, py + 30}, {px + 30, py - 30}};
    pic.Polilinea(d1, 2, pic.ForeColor, pic.DrawWidth);
    pic.Polilinea(d2, 2, pic.ForeColor, pic.DrawWidth);
}

void Dibuja_Insertar() {
    Guarda_Procedimiento(QStringLiteral("Dibuja_Insertar"), [] {
        // Slot 0 of the view coordinates holds the insertion point, real points starting at 1; the
        // offset is added in world units, before the conversion.
        const double px = Pantalla_X(PtoX_Vista()[0] + Pintores.Desplaza_X);
        const double py = Pantalla_Y(PtoY_Vista()[0] + Pintores.Desplaza_Y);
        cruz_circulo(Pic_Dibujo(), px, py);
    });
}

void Dibuja_InsertaBloq() {
    Salta_Fallo([] { cruz_circulo(Pic_Dibujo(), Pantalla_X(PtoX_Vista()[0]), Pantalla_Y(PtoY_Vista()[0])); });
}

void Ptos_Marcados_Dibuja() {
    Picture& pic = Pic_Dibujo();
    const int32_t rp = pinta::Simbolo_Pixeles(W.Ver_Flags.Rotulo_Pixeles());
    pic.DrawWidth = rp > 1 ? rp : 1;
    // Fixed before the loop narrows the pen to 2, so the arms keep the symbol's size: with rp 4,
    // arms of 12 pixels and a circle of radius 6.
    const double a = 3.0 * pic.DrawWidth;
    const Trabajo& w = W;
    for (int32_t i = 1; i <= w.NPuntos; ++i) {
        const int32_t c = w.PtoCapa[i];
        if (c < 0 || c > w.Capa_Datos.Limite_Superior() || w.Capa_Datos[c].Activa != -1) continue;
        if (!w.PtoCod[i].contains(QLatin1String("**"))) continue;
        pic.ForeColor = Color_QB(12);
        pic.DrawWidth = 2;
        const double px = Pantalla_X(PtoX_Vista()[i]), py = Pantalla_Y(PtoY_Vista()[i]);
        pic.Line(px - a, py, px + a, py);
        pic.Line(px, py - a, px, py + a);
        pic.Circle(px, py, a / 2);
    }
}

void Ejes_XY_Dibuja() { Ejes_XY_Dibuja(Pic_Dibujo()); }

void Ejes_XY_Dibuja(Picture& pic) {
    // Grey on a white background, where white would vanish; white on any other.
    const int32_t c = pic.BackColor == Color_QB(15) ? Color_QB(8) : Color_QB(15);
    const double x0 = Pantalla_X(0.0), y0 = Pantalla_Y(0.0);
    // Each stroke is guarded alone, so one that fails does not cost the rest.
    Salta_Fallo([&] { pic.Line(x0, y0, x0, y0 - 50, c); });
    Salta_Fallo([&] { pic.Line(x0, y0, x0 + 50, y0, c); });
    Salta_Fallo([&] { pic.Circle(x0, y0, 3, c); });
    pic.ForeColor = c;
    Salta_Fallo([&] {
        pic.CurrentX = x0;
        pic.CurrentY = y0 - 62;
        pic.Print(QStringLiteral("Y"));
    });
    Salta_Fallo([&] {
        pic.CurrentX = x0 + 52;
        pic.CurrentY = y0 - 10;
        pic.Print(QStringLiteral("X"));
    });
}

void Marca_Segmento(double x1, double y1, double x2, double y2, int32_t color) {
    Linea_Mundo(Pic_Dibujo(), x1, y1, x2, y2, color == 0 ? Color_QB(11) : color);
}

void Marca_Segmento2(int32_t i, int32_t j, int32_t color) {
    // Slot 0 is refused too, as it is no point. Colour 0 is passed on unchanged here, unlike in
    // Marca_Segmento.
    if (i < 1 || i > W.NPuntos || j < 1 || j > W.NPuntos) return;
    Linea_Mundo(Pic_Dibujo(), PtoX_Vista()[i], PtoY_Vista()[i], PtoX_Vista()[j], PtoY_Vista()[j], color);
}

void Vista_Copia() {
    Picture& pic = Pic_Dibujo();
    if (Vista.Texto_Elegido > 0) Dibuja_1_texto(pic, Vista.Texto_Elegido, 3, 0);
    Picture& copia = Pic_Copia();
    // The copy shares the picture's pixels until one of the two is written: keeping it costs no
    // copy of the whole picture (the copy kept for the area repaint may hold the same pixels).
    copia.Imagen() = std::as_const(pic).Imagen();
}

void Vista_Restaura() {
    if (Vista.Vista_Copia_Pendiente == -1) {
        // The copy is taken from the picture as it stands now, so this first restore wipes nothing
        // already drawn.
        Vista.Vista_Copia_Pendiente = 0;
        Vista_Copia();
    }
    // Read through a const reference, so that the pixels stay shared.
    const Picture& copia = Pic_Copia();
    Pic_Dibujo().Imagen() = copia.Imagen();
}

} // namespace qlm
