// The polyline highlight in its modes, and the vertex list without repeats.
#include "view/sel_senala.h"
#include "view/interaccion.h"
#include "view/sel_entorno.h"
#include "view/sel_estado.h"
#include "work/vista.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "work/limpieza.h"
#include "view/transformaciones.h"
#include "platform/picture.h"
#include "work/ventana.h"
#include "work/en3d_estado.h"
#include "view/redibujo_zona.h"

#include <QPointF>
#include <cmath>
#include <vector>

namespace qlm {

namespace {

// Colours keep red in the low byte, so 0xFF0000 is blue.
constexpr int32_t Senal_Blanco = 0xFFFFFF, Senal_Azul = 0xFF0000, Senal_Gris = 0x808080, Senal_Asa = 0xFFBC00;

bool es_circulo_senalado(int32_t t) { return t >= 2 && t <= 5; }
bool es_rasante(int32_t t) { return t == -400 || t == -500 || t == -600; }

using Poligono_Senal = std::vector<QPointF>;

// Draws with whatever DrawMode, DrawStyle and DrawWidth the caller has left on the picture, so the
// same call can toggle pixels under XOR or overwrite them under copy.
void traza_senal(Picture& pic, const Poligono_Senal& poli, int32_t color) {
    pic.Polilinea(poli.data(), int(poli.size()), color, pic.DrawWidth);
}

// Each vertex gets an outlined box reaching 5 pixels from its centre and a filled one reaching 4
// inside it. The handles follow the current DrawMode: opaque in mode 3, reversible in mode 4. The
// pen width is put back on exit.
void asas_senal(Picture& pic, const Poligono_Senal& poli) {
    const int ancho = pic.DrawWidth;
    pic.DrawWidth = 1;
    for (const QPointF& q : poli) {
        pic.Caja(q.x() - 5, q.y() - 5, q.x() + 5, q.y() + 5, Senal_Blanco, false);
        pic.Caja(q.x() - 4, q.y() - 4, q.x() + 4, q.y() + 4, Senal_Asa, true);
    }
    pic.DrawWidth = ancho;
}

// Length and slope of the side under the cursor; false when the highlight must stop at once.
bool lado_senalado(bool con_cota) {
    auto& c = Captura;
    c.Seg_Longitud = 0;
    if (Inter.Modo_Entrada_Puntos == -1) return false;
    const Trabajo& w = W;
    const int32_t a = c.Seg_Punto_1, b = c.Seg_Punto_2;
    // The segment ends may be unset (0) or beyond the current points. The highlight then goes on
    // with length 0, and the dimension text and its visibility stay as they were.
    if (a < 1 || a > w.NPuntos || b < 1 || b > w.NPuntos) return true;
    if (En3D_Estado.Activa == -1) {
        c.Seg_Longitud = std::hypot(w.PtoX[a] - w.PtoX[b], w.PtoY[a] - w.PtoY[b]);
    } else {
        const double x1 = w.PtoX[a], y1 = w.PtoY[a], x2 = w.PtoX[b], y2 = w.PtoY[b];
        c.Seg_Longitud = std::hypot(x1 - x2, y1 - y2);
        // A vertical side has no finite slope and is stored as 0. From (0,0) to (3,4) the length
        // is 5, the slope 4/3 and the label "5.000".
        c.Seg_Pendiente = x1 == x2 ? 0 : (y1 - y2) / (x1 - x2);
    }
    if (con_cota) {
        c.Cota_Texto = QString::number(c.Seg_Longitud, 'f', 3);
        c.Cota_Visible = true;
        Sel_Marcas_Refresca();
    }
    return true;
}

} // namespace

void Polilinea_Senala(int32_t indice, int16_t modo, int16_t sin_cota) {
    Guarda_Procedimiento(QStringLiteral("Polilinea_Señala "), [&] {
        const Trabajo& w = W;
        if (indice < 1 || indice > w.NPol) return;
        const auto& pol = w.Poli_Datos[indice];
        const int32_t capa = pol.Capa;
        if (capa == 0 || capa > w.NCapas) return;
        const auto& cd = w.Capa_Datos[capa];
        int32_t c = pol.Color > 0 ? pol.Color : cd.Color;
        // Element 0 of the vertex array holds the type code; the point indices start at 1.
        const int32_t tipo = pol.Vertices.Limite_Superior() >= 0 ? pol.Vertices[0] : 0;

        int ancho = std::max(1, int(std::nearbyint(cd.Grosor)));
        if (tipo == -200) ancho = std::max(ancho, 3);

        // Asked for only after the index and layer checks, because Sel_Picture also records that
        // selection marks are on the picture.
        Picture* pic = Sel_Picture();
        Poligono_Senal poli;
        if (pic) {
            // The highlight draws over the picture itself: the redraw's picture is kept first, so
            // that the next edit may still be repainted by its areas over that one.
            Redibujo_Zona_Guarda();
            for (int32_t k = 1; k <= pol.NVertices; ++k) {
                const int32_t p = pol.Vertices[k];
                // An index beyond the point count is skipped, so its neighbours are joined
                // directly.
                if (p < 0 || p > w.NPuntos) continue;
                poli.emplace_back(Pantalla_X(w.PtoX[p]), Pantalla_Y(w.PtoY[p]));
            }
            // All modes start in XOR; those that need an opaque stroke switch to copy after their
            // halo.
            pic->DrawMode = Picture::Modo_Xor;
            if (es_circulo_senalado(tipo)) pic->DrawStyle = 2;
        }
        switch (modo) {
        case 0: {
            if (pic) {
                // The white halo is XORed 3 pixels wider than the line, then the colour is copied
                // over its middle. A second identical call cancels the halo at the sides and
                // leaves the coloured line. Circle types skip this and draw one XOR stroke, which
                // a repeat removes.
                if (!es_circulo_senalado(tipo)) {
                    pic->DrawWidth = es_rasante(tipo) ? 6 : ancho + 3;
                    traza_senal(*pic, poli, Senal_Blanco);
                    pic->DrawMode = Picture::Modo_Copia;
                    pic->DrawWidth = ancho;
                }
                if (c < 1) c = Senal_Blanco;
                traza_senal(*pic, poli, c);
            }
            // The dimension is left out while a point is being moved.
            const bool cota = Captura.Acotar_Lado_Activo == -1 && sin_cota == 0 && Vista.Pto_Moviendo == 0;
            if (!lado_senalado(cota)) break;
            if (pic) {
                pic->DrawWidth = 1;
                pic->DrawStyle = 0;
            }
            break;
        }
        // With a layer width of 1, a 4-pixel blue XOR halo lies under a 2-pixel opaque stroke. The
        // stroke takes the layer's colour, not the polyline's own.
        case 3:
            if (pic) {
                pic->DrawWidth = ancho + 3;
                traza_senal(*pic, poli, Senal_Azul);
                pic->DrawMode = Picture::Modo_Copia;
                pic->DrawWidth = es_rasante(tipo) ? 6 : ancho + 1;
                traza_senal(*pic, poli, cd.Color);
                pic->DrawWidth = 1;
                asas_senal(*pic, poli);
            }
            break;
        // Nothing here leaves XOR, so repeating the call with the same view and data restores the
        // picture. The type codes override the width taken from the layer: a thickness of 4 gives
        // 6, but type -200 always gives 5.
        case 4:
            if (pic) {
                int a = 3;
                if (cd.Grosor > 3) a = int(std::nearbyint(cd.Grosor + 2));
                if (es_rasante(tipo)) a = 6;
                if (tipo == -200) a = 5;
                pic->DrawWidth = a;
                traza_senal(*pic, poli, cd.Color);
                pic->DrawWidth = 1;
                asas_senal(*pic, poli);
            }
            break;
        case 7:
            if (pic) {
                pic->DrawWidth = ancho + 3;
                traza_senal(*pic, poli, Senal_Gris);
                pic->DrawMode = Picture::Modo_Copia;
                pic->DrawWidth = ancho + 1;
                traza_senal(*pic, poli, cd.Color);
            }
            break;
        default:
            break;
        }
        if (pic) Ventana().Dibujo_Refresca();
    });
}

// The index and the polyline's point references must be valid on entry, as they are not checked
// here.
void Pol_XY_sin_Repetir(int32_t& indice, int32_t& cuenta, std::vector<double>& X, std::vector<double>& Y) {
    const Trabajo& w = W;
    cuenta = 0;
    const auto& pol = w.Poli_Datos[indice];
    const int32_t n = pol.NVertices;
    X.assign(size_t(std::max(n, 1)) + 1, 0.0);
    Y.assign(X.size(), 0.0);
    if (n >= 1) {
        cuenta = 1;
        X[1] = w.PtoX[pol.Vertices[1]];
        Y[1] = w.PtoY[pol.Vertices[1]];
        for (int32_t i = 2; i <= n; ++i) {
            const double x = w.PtoX[pol.Vertices[i]], y = w.PtoY[pol.Vertices[i]];
            // The comparison is exact and only with the last vertex kept. (0,0), (0,0), (5,0),
            // (0,0) gives 3 vertices, so a closing point equal to the first stays.
            if (x == X[size_t(cuenta)] && y == Y[size_t(cuenta)]) continue;
            ++cuenta;
            X[size_t(cuenta)] = x;
            Y[size_t(cuenta)] = y;
        }
    }
    X.resize(size_t(cuenta) + 1);
    Y.resize(size_t(cuenta) + 1);
    // Callers must go by `cuenta`, not the array size: with a single distinct vertex the arrays
    // still hold two elements although the count returns 0.
    if (cuenta < 2) {
        cuenta = 0;
        indice = 0;
    }
}

} // namespace qlm
