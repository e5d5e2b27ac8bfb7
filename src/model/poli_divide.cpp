/*
 * Splits one side of a polyline by creating points along it and splicing their indices into the
 * vertex list. The mode gives both the way of dividing and the source of the heights; the first
 * two ways ask for a number, and backing out there leaves the drawing untouched. The points are
 * created first and their indices gathered, then the list is opened up once to take them, and the
 * redraw comes last. Accepted answers are kept in Division_Memoria and offered the next time.
 */
#include "model/poli_divide.h"

#include "work/constructores.h"
#include "core/error_vb.h"
#include "core/geometria.h"
#include "core/numeros_texto.h"
#include "core/z_interpola.h"
#include "view/poli_geometria.h"
#include "platform/dialogos.h"
#include "platform/picture.h"
#include "view/mdt_tocado.h"
#include "view/redibujo_ligero.h"
#include "view/transformaciones.h"
#include "work/vista.h"

#include <cmath>

namespace qlm {

namespace {

// A number asked in the input box; false when the box was cancelled or left empty.
bool pide_numero(const QString& pregunta, double defecto, double& valor) {
    // valor is written only when there is an answer, so on false it keeps what the caller had.
    bool cancelado = false;
    const QString r = InputBox(pregunta, QString(), Texto_General(defecto), &cancelado);
    if (cancelado || r.trimmed().isEmpty()) return false;
    valor = Val_Punto(r);
    return true;
}

} // namespace

void Poli_Divide_Segmento(int32_t pol, int32_t s, int16_t modo, double XC, double YC) {
    Guarda_Procedimiento(QStringLiteral("Divide segmento de Poli"), [&] {
        if (pol < 1) return;
        auto& w = W;
        const auto datos = std::as_const(w).Poli_Datos[pol];
        const int32_t a = datos.Vertices[s], b = datos.Vertices[s + 1];
        const double x1 = std::as_const(w).PtoX[a], y1 = std::as_const(w).PtoY[a], z1 = std::as_const(w).PtoZ[a];
        const double x2 = std::as_const(w).PtoX[b], y2 = std::as_const(w).PtoY[b], z2 = std::as_const(w).PtoZ[b];
        const double L = Distancia_Puntos(x1, y1, x2, y2);
        // Halving gives the way of dividing and the remainder gives the height source: modo 3 is
        // division 1, a spacing, with heights from the terrain model.
        const int division = modo / 2;
        // Stays 0 for the clicked point, where nothing is asked and XC, YC carry the position.
        double valor = 0;
        auto& m = Division_Memoria;
        if (division == 0) {
            if (m.Partes == 0) m.Partes = 2;
            if (!pide_numero(QStringLiteral("Nº de partes a insertar:"), m.Partes, valor)) return;
            // The fraction is dropped before the test, so 1.9 is refused as 1. The remembered
            // number changes only after an accepted answer.
            if (std::trunc(valor) < 2) return;
            m.Partes = std::nearbyint(valor);
        } else if (division == 1) {
            if (m.Espaciado == 0) m.Espaciado = 10.0;
            if (!pide_numero(QStringLiteral("Distancias a insertar (L=") + Formato_Num(L, 3) + QStringLiteral("m :"),
                             m.Espaciado, valor))
                return;
            // A spacing as long as the side or longer leaves no room for a point between its ends,
            // so nothing is created or remembered.
            if (valor >= L) return;
            m.Espaciado = valor;
        }
        const auto puntos = Divide_Segmento_Puntos(x1, y1, z1, x2, y2, z2, division, valor, XC, YC);
        const bool del_mdt = (modo % 2) == 1;
        const QString codigo = del_mdt ? QStringLiteral("Z_Mdt") : QStringLiteral("Z_Pol");
        Arreglo<int32_t> nuevos;
        nuevos.Redim(int32_t(puntos.size()));
        // Declared outside the loop on purpose of its value: a point with no triangle under it
        // takes the height of the point before it, or 0 if it is the first.
        double z = 0;
        Picture& img = Pic_Dibujo();
        for (size_t k = 0; k < puntos.size(); ++k) {
            const auto& p = puntos[k];
            if (!del_mdt) {
                z = p.Z;
            } else if (const int32_t t = Hay_Triangulos(w) ? MDT_tocado(p.X, p.Y, 0) : -1; t >= 0) {
                // Reached only with a triangle index of 0 or more; the -1 used when there are no
                // triangles skips the interpolation.
                const auto& c = std::as_const(w);
                const int32_t i1 = c.Tri1[t], i2 = c.Tri2[t], i3 = c.Tri3[t];
                z = Z_Interpola_Tramo(c.PtoX[i1], c.PtoY[i1], c.PtoZ[i1], c.PtoX[i2], c.PtoY[i2], c.PtoZ[i2],
                                      c.PtoX[i3], c.PtoY[i3], c.PtoZ[i3], p.X, p.Y);
            }
            Punto_crea(QString(), p.X, p.Y, z, codigo, datos.Capa);
            // NPuntos is taken as the index of the point just created, so no other point may be
            // created between these two statements. The list counts from 1, hence k + 1.
            nuevos[int32_t(k) + 1] = w.NPuntos;
            const double px = Pantalla_X(p.X), py = Pantalla_Y(p.Y);
            img.Caja(px - 4, py - 4, px + 4, py + 4, RGB(0, 0, 255));
        }
        // The new points go between the segment's ends; the later vertices follow them.
        const int32_t extra = int32_t(puntos.size());
        if (extra > 0) {
            auto& v = w.Poli_Datos[pol];
            const int32_t n = v.NVertices;
            v.Vertices.Redim_Preserve(n + extra);
            // Runs downwards so that no index is overwritten before it has moved. With n = 4, s =
            // 2 and two new points, vertex 4 goes to 6 and 3 to 5, leaving 3 and 4 for the new
            // ones.
            for (int32_t i = n; i > s; --i) v.Vertices[i + extra] = std::as_const(v.Vertices)[i];
            for (int32_t i = 1; i <= extra; ++i) v.Vertices[s + i] = nuevos[i];
            v.NVertices = n + extra;
        }
        Dibuja_1(0);
    });
}

} // namespace qlm
