/*
 * Answers the point and polyline locator windows: it opens them, moves the view to the chosen
 * entry, marks it and writes back confirmed edits. Enfoca_Muestra_Punto does the panning and ends
 * in Enfoca_Marca, which paints on the picture; marks therefore follow the redraw in each path.
 * Captura.Enfoca_Modo, set when the polyline locator opens, decides later whether its events may
 * change the drawing.
 */
#include "commands/sel_enfoca.h"
#include "work/en3d_estado.h"

#include "commands/busca_polilinea.h"
#include "view/sel_entorno.h"
#include "view/sel_estado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "work/limpieza.h"
#include "platform/dialogos.h"
#include "platform/picture.h"
#include "work/ventana.h"
#include "view/transformaciones.h"

#include <cmath>

namespace qlm {

void Punto_Enfoca() {
    Guarda_Procedimiento(QStringLiteral("Punto Enfoca"), [] {
        if (W.NPuntos < 1) {
            MsgBox(QStringLiteral("No hay Puntos"), msg::Informacion, QStringLiteral("Enfocar puntos:"));
            return;
        }
        Sel_Redibuja();
        Ventana().Localizador_Puntos_Abre();
    });
}

void Enfocar_Polilinea(int32_t indice, int16_t modo) {
    Guarda_Procedimiento(QStringLiteral("Enfocar Polilinea"), [&] {
        // Stored before the window opens, because the handlers of its events read the mode from
        // here.
        Captura.Enfoca_Modo = modo;
        if (W.NPol < 1) {
            MsgBox(QStringLiteral("No hay polilineas"), msg::Informacion, QStringLiteral("Enfocar Polilinea:"));
            return;
        }
        Sel_Redibuja();
        Polilinea_Senala(indice, 0, 0);
        Ventana().Localizador_Polilineas_Abre(indice, modo);
    });
}

void Enfoca_Muestra_Punto(int32_t indice) {
    const Trabajo& w = W;
    if (w.NPuntos < 1) return;
    if (indice < 1) indice = 1;
    if (indice > w.NPuntos) indice = w.NPuntos;
    auto& v = W.Vista_Estado;
    if (v.Escala == 0) v.Escala = 1.0;
    const double s = v.Escala, ancho = v.Ancho_Pantalla * s, alto = v.Alto_Pantalla * s;
    const double x = PtoX_Vista()[indice], y = PtoY_Vista()[indice];
    // The view stays put when the point is already strictly inside it; otherwise the point goes to
    // the centre. With Escala 0.5 and a width of 800 the view spans 400 units, so x = 1000 gives
    // X0 = 800.
    if (!(v.X0 < x && x < v.X0 + ancho && v.Y0 < y && y < v.Y0 + alto)) {
        v.X0 = x - ancho / 2;
        v.Y0 = y - alto / 2;
    }
    Sel_Redibuja();
    Enfoca_Marca(indice);
}

void Enfoca_Marca(int32_t indice) {
    const Trabajo& w = W;
    Picture* pic = Sel_Picture();
    if (!pic || indice < 1 || indice > w.NPuntos) return;
    const int32_t c = w.PtoCapa[indice];
    // A layer index outside the table counts as switched off, and the cross-hair then takes the
    // other line style.
    const bool encendida = c >= 0 && c <= w.Capa_Datos.Limite_Superior() && w.Capa_Datos[c].Activa == -1;
    pic->DrawMode = Picture::Modo_Copia;
    pic->DrawStyle = encendida ? 2 : 4;
    const double sx = Pantalla_X(PtoX_Vista()[indice]), sy = Pantalla_Y(PtoY_Vista()[indice]);
    pic->Line(0, sy, 2000, sy, 0xC0C0C0);
    pic->Line(sx, 0, sx, 2000, 0xC0C0C0);
    pic->DrawStyle = 0;
    Ventana().Dibujo_Refresca();
}

bool EnfocaPto_EnfocaPunto(int32_t indice, const Enfoca_Punto& p) {
    bool escrito = false;
    Guarda_Procedimiento(QStringLiteral("EnfocaPto_EnfocaPunto"), [&] {
        Trabajo& w = W;
        QString fallo;
        // Everything is checked before the first field is written, so a rejected edit never leaves
        // a half-changed point. The 32767 limit protects the narrowing to int16_t below.
        if (indice < 1 || indice > w.NPuntos || indice > w.PtoX.Limite_Superior())
            fallo = QStringLiteral("No existe el punto %1").arg(indice);
        else if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
            fallo = QStringLiteral("Coordenada no válida en el punto %1").arg(indice);
        else if (p.capa < 1 || p.capa > w.NCapas || p.capa > w.Capa_Datos.Limite_Superior() || p.capa > 32767)
            fallo = QStringLiteral("No existe la capa %1 (punto %2)").arg(p.capa).arg(indice);
        if (!fallo.isEmpty()) {
            MsgBox(fallo + QStringLiteral(".\nNo se ha cambiado nada."), msg::Exclamacion,
                   QStringLiteral("Enfocar puntos:"));
            return;
        }
        w.PtoX[indice] = p.x;
        w.PtoY[indice] = p.y;
        w.PtoZ[indice] = p.z;
        w.PtoNum[indice] = p.numero;
        w.PtoCod[indice] = p.codigo;
        w.PtoCapa[indice] = int16_t(p.capa);
        // Set before the view moves: the answer is about the writing, not the display.
        escrito = true;
        Enfoca_Muestra_Punto(indice);
    });
    return escrito;
}

void EnfocaPto_EnfocaPuntito(int32_t indice) { Enfoca_Muestra_Punto(indice); }

void EnfocaPto_Zoom(int16_t acercar, int32_t indice) {
    auto& v = W.Vista_Estado;
    // One zoom step about the picture's centre: the scale divided or multiplied by 1.5.
    const double cx = v.X0 + v.Ancho_Pantalla * v.Escala / 2, cy = v.Y0 + v.Alto_Pantalla * v.Escala / 2;
    // The centre must be computed with the old scale, before this line. From X0 = 100, width 600
    // and scale 1 the centre is 400; zooming in spans 400 units and X0 becomes 200.
    v.Escala = acercar == -1 ? v.Escala / 1.5 : v.Escala * 1.5;
    v.X0 = cx - v.Ancho_Pantalla * v.Escala / 2;
    v.Y0 = cy - v.Alto_Pantalla * v.Escala / 2;
    Sel_Redibuja();
    Enfoca_Marca(indice);
}

void EnfocaPto_CancelarEnfoca() { Sel_Redibuja(); }

void EnfocaPol_newPolCambiala(int32_t indice) { Polilinea_Senala(indice, 4, 0); }

void EnfocaPol_EnfocaPol(int32_t punto, int32_t pol, const std::vector<int32_t>& vertices) {
    Guarda_Procedimiento(QStringLiteral("EnfocaPol_EnfocaPol"), [&] {
        // Slot 0 of the list is not a vertex, so a list of size 4 holds three vertices, at 1..3.
        const int32_t n = vertices.empty() ? 0 : int32_t(vertices.size()) - 1;
        if (n <= 1) {
            Limpieza_Marca(limpieza::Puntos);
            return;
        }
        Trabajo& w = W;
        if (Captura.Enfoca_Modo == 1 && pol >= 1 && pol <= w.NPol) {
            // All the indices are checked before the polyline is touched; one bad index raises
            // error 9 and the old vertices remain.
            for (int32_t k = 1; k <= n; ++k)
                if (vertices[size_t(k)] < 1 || vertices[size_t(k)] > w.NPuntos) throw ErrorVB(9, Error_Descripcion(9));
            auto& p = w.Poli_Datos[pol];
            // Redim does not preserve contents, so the value in slot 0 is saved here and put back
            // after resizing.
            const int32_t tipo = p.Vertices.Limite_Superior() >= 0 ? p.Vertices[0] : 0;
            p.NVertices = n;
            p.Vertices.Redim(n);
            p.Vertices[0] = tipo;
            for (int32_t k = 1; k <= n; ++k) p.Vertices[k] = vertices[size_t(k)];
            Sel_Redibuja();
        }
        if (punto != 0) Enfoca_Muestra_Punto(punto);
        Polilinea_Senala(pol, 4, 0);
    });
}

void EnfocaPol_Zoom(int16_t acercar, int32_t punto, int32_t pol) {
    // The zoom redraws, so the polyline has to be marked after it.
    EnfocaPto_Zoom(acercar, punto);
    Polilinea_Senala(pol, 4, 0);
}

bool EnfocaPol_Punto_Edita(int32_t pol, int32_t punto, const Enfoca_Punto& p) {
    if (Captura.Enfoca_Modo != 1) return false;
    const bool escrito = EnfocaPto_EnfocaPunto(punto, p);
    if (escrito) Polilinea_Senala(pol, 4, 0);
    return escrito;
}

} // namespace qlm
