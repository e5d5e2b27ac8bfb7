/*
 * Finds where a polyline picked in a plan crosses the section lines of the current axis and marks
 * the crossings inside the section drawings. The command copies the vertices out of W, checks the
 * sections, then opens each crossed one, marks it, and at the end goes back to the plan. The
 * geometry sits in a kernel that uses neither Doc nor W. The marking helpers write to whichever
 * drawing W holds, so the changes of active drawing must keep their order.
 */
#include "road/interseccion_transversales.h"

#include "work/constructores.h"
#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/geometria.h"
#include "core/intersecciones.h"
#include "core/numeros_texto.h"
#include "model/arbol_trabajo.h"
#include "model/capas_crea.h"
#include "model/capas_nombres.h"
#include "model/polilineas_crea.h"
#include "platform/dialogos.h"
#include "platform/picture.h"
#include "road/secciones_obra.h"

#include <algorithm>

namespace qlm {

namespace {

const QString Titulo = QStringLiteral("Proyectar Pol en Transversales");

// All zeros, or no values at all, count as a section with no plan position; one nonzero coordinate
// is enough to count as placed.
bool sin_posicion(const Perfil_Bloque& b) {
    return std::all_of(b.Datos.begin(), b.Datos.end(), [](double v) { return v == 0; });
}

// Marks one crossing in the active (section) drawing, at label height h.
void marca(const Cruce_Seccion& c, double h) {
    // Named as the layer checks leave it, so that the next run finds it.
    Capas_crea(nombreValido(QStringLiteral("Intersección"), 0), -1, RGB(255, 0, 0), 0, -1, 3, -1, 0);
    int32_t capa = W.CapaActual;
    // The second point stands h/2 above the crossing, so with h = 2 and elevation 105 it lies at
    // 106. The line joins the last two points of W, so nothing may add a point between these
    // calls.
    Ptos_crea_uno_NXYZC(QString(), c.Desvio, c.Cota, 0, QStringLiteral("INTERS."), capa);
    Ptos_crea_uno_NXYZC(QString(), c.Desvio, c.Cota + h / 2, 0, QString(), capa);
    Poli_crea_LINEA(W.NPuntos - 1, W.NPuntos, capa, 2);
    Crea_Texto(QStringLiteral("X=") + Formato_Num(c.Desvio, 3) + QStringLiteral(" Y=") + Formato_Num(c.Cota, 3),
               c.Desvio + 2 * h, c.Cota + 2 * h, -100, h, QString(), 0, 0);
    Texto_Datos& t = W.Texto_Datos[W.NTex];
    t.X3 = c.Desvio;
    t.Y3 = c.Cota;
    t.Estilo = QStringLiteral("1");
}

} // namespace

// Each segment is tried against the right half and then the left one, so the result follows the
// polyline's order and not the offsets. With the axis at (0, 0), the right end at (10, 0) and a
// segment from (4, -2, 10) to (4, 2, 20), the crossing is at offset 4 and, in 3D, elevation 15.
// Fewer than two vertices give an empty list.
std::vector<Cruce_Seccion> Cruces_Con_Seccion(const Perfil_Bloque& b, const std::vector<double>& X,
                                              const std::vector<double>& Y, const std::vector<double>& Z, bool en_3d) {
    std::vector<Cruce_Seccion> r;
    const double xi = b.Datos[0], yi = b.Datos[1], xe = b.Datos[2], ye = b.Datos[3], xd = b.Datos[4], yd = b.Datos[5];
    const size_t n = std::min({X.size(), Y.size(), Z.size()});
    for (size_t k = 1; k < n; ++k) {
        const double x1 = X[k - 1], y1 = Y[k - 1], x2 = X[k], y2 = Y[k];
        auto cota = [&](double x, double y) {
            return en_3d ? Cota_en_Segmento(x1, y1, Z[k - 1], x2, y2, Z[k], x, y) : b.Valores[1];
        };
        double x = 0, y = 0, xr = 0, yr = 0;
        bool derecha = false;
        // Right half, from the right end to the axis point: positive offsets.
        if (Interseccion_Rectas(x1, y1, x2, y2, xd, yd, xe, ye, xr, yr) == -1) {
            derecha = true;
            r.push_back({Distancia_Puntos(xe, ye, xr, yr), cota(xr, yr)});
        }
        // Left half, to the left end: negative offsets. A crossing at the axis point, which both
        // halves share, was marked already.
        if (Interseccion_Rectas(x1, y1, x2, y2, xi, yi, xe, ye, x, y) == -1 &&
            !(derecha && Distancia_Puntos(x, y, xr, yr) < 0.001))
            r.push_back({-Distancia_Puntos(xe, ye, x, y), cota(x, y)});
    }
    return r;
}

void Pol_Interseccion_Transversales(int32_t& pol) {
    Guarda_Procedimiento(QStringLiteral("Pol_Interseccion_Transversales"), [&] {
        const int32_t plano = Doc.Dibujo_Actual;
        if (plano < 1 || plano > Arbol_Hasta(Doc) || Doc.Dibujos[plano].Tipo != tipos::Planta) {
            MsgBox(QStringLiteral("La polilínea no pertenece a una planta"), msg::Exclamacion,
                   QStringLiteral("Intersección con Transversales"));
            return;
        }
        if (pol < 1 || pol > W.NPol) return;
        std::vector<double> X, Y, Z;
        const Poli_Datos& p = std::as_const(W.Poli_Datos)[pol];
        bool en_3d = false;
        // The vertices are copied because W holds another drawing once a section is opened; p must
        // not be used after that.
        for (int32_t k = 1; k <= std::min(p.NVertices, p.Vertices.Limite_Superior()); ++k) {
            const int32_t i = p.Vertices[k];
            X.push_back(std::as_const(W.PtoX)[i]);
            Y.push_back(std::as_const(W.PtoY)[i]);
            Z.push_back(std::as_const(W.PtoZ)[i]);
            // One nonzero elevation makes the whole polyline 3D, and its zeros then count as real:
            // halfway between 0 and 12 gives 6.
            en_3d = en_3d || Z.back() != 0;
        }
        Quiloma_Haz();
        const int32_t eje = Eje_Secciones();
        std::vector<int32_t> secciones;
        for (int32_t i = 1; i <= Arbol_Hasta(Doc); ++i) {
            if (Es_Seccion_Del_Eje(Doc.Dibujos[i], eje)) secciones.push_back(i);
        }
        if (secciones.empty()) {
            MsgBox(QStringLiteral("No hay Perfiles Transversales"), msg::Informacion, Titulo);
            pol = -1;
            return;
        }
        // Every section is checked before any is marked: one without its plan position leaves all
        // of them as they were.
        for (int32_t i : secciones)
            if (sin_posicion(Doc.Dibujos[i].Perfil_Bloque)) {
                MsgBox(QStringLiteral("Para poder usar esta función debes de volver a sacar los Perfiles Transversales"));
                pol = -1;
                return;
            }
        int32_t marcados = 0;
        {
            // Held for this block only, so the flag is released before the closing message, and
            // also when an error leaves the loop.
            Bandera_Activa lote(Sesion.Lote_Dibujos);
            for (int32_t i : secciones) {
                const std::vector<Cruce_Seccion> c = Cruces_Con_Seccion(Doc.Dibujos[i].Perfil_Bloque, X, Y, Z, en_3d);
                if (c.empty()) continue;
                Doc.Dibujo_Actual = i;
                int16_t q = -1;
                Quiloma_Lee1(q);
                // Read before the first mark adds its own text, so all marks of a section share
                // the height of its first text, or 2 when it has none.
                const double h = W.NTex >= 1 ? std::as_const(W.Texto_Datos)[1].Altura : 2;
                for (const Cruce_Seccion& x : c) marca(x, h);
                marcados += int32_t(c.size());
                Quiloma_Haz();
            }
            Doc.Dibujo_Actual = plano;
            int16_t q = -1;
            Quiloma_Lee1(q);
        }
        QString texto = QStringLiteral("Se han dibujado ") + QString::number(marcados) + QStringLiteral(" intersecciones ");
        if (!en_3d && marcados > 0) texto += QStringLiteral("\r\nLa Poliíinea está en 2D y se ha puesto la cota del eje");
        MsgBox(texto, msg::Informacion, Titulo);
    });
}

} // namespace qlm
