/*
 * Builds the insertion in two passes over the global working data W, which holds whichever drawing
 * M_Dibujo_Pon made active. Inserta_Dibujo first activates the inserted drawing, finds its
 * perimeter and copies the coordinates into local arrays. It then activates the initial drawing,
 * makes a polyline from those arrays and has Pol_Inser_Contac_Terr add vertices where its sides
 * cross the terrain. Only after that is the inside emptied and the other drawing merged, because
 * the crossings are worked out on the triangles still standing there. A command that stops early
 * returns to the drawing active at its start.
 */
#include "terrain/inserta_dibujo.h"
#include "work/orden_servicios.h"

#include "work/constructores.h"
#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/geometria.h"
#include "work/sumar_dibujo.h"
#include "terrain/poli_vaciar.h"
#include "model/polilineas_crea.h"
#include "model/puntos_repetidos.h"
#include "platform/dialogo_propiedades.h"
#include "platform/dialogos.h"
#include "terrain/corte_terreno.h"
#include "terrain/curvado.h"
#include "view/redibujo.h"
#include "core/codigos_orden.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace qlm {

namespace {

const QString Titulo_Insertar = QStringLiteral("Insertar dibujo:");

// The plan drawings in work order.
std::vector<int32_t> plantas() {
    std::vector<int32_t> r;
    // The smaller of the drawing count and the table's upper bound, so the loop can't index past
    // the table.
    const int32_t n = std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior());
    for (int32_t i = 1; i <= n; ++i)
        if (Doc.Dibujos[i].Tipo == tipos::Planta) r.push_back(i);
    return r;
}

// The two drawings from the dialog; false when the command ends.
bool elige(int32_t& inicial, int32_t& insertado) {
    const std::vector<int32_t> p = plantas();
    if (p.size() < 2) {
        MsgBox(QStringLiteral("Necesitas dos MDT"), msg::Critico, QStringLiteral("Volumen entre dos MDT:"));
        return false;
    }
    Dialogo_Propiedades d;
    d.Titulo(QStringLiteral("Insertar un MDT:"));
    // Adds one list field and returns its number, which d.Lee needs later. The entries are
    // numbered by their position in p, not by drawing index.
    auto lista = [&](const QString& etiqueta, int posicion) {
        const int c = d.Anade_Campo(campo::Lista, etiqueta);
        for (size_t k = 0; k < p.size(); ++k)
            d.Anade_Elemento(c, QString::number(k + 1) + QStringLiteral(" - ") + Doc.Dibujos[p[k]].Nombre);
        d.Selecciona(c, posicion);
        return c;
    };
    const int a = lista(QStringLiteral("Dibujo inicial"), 1);
    int pos = int(p.size());
    // The second list proposes the active drawing, unless that is drawing 1; otherwise the last
    // plan stands. With plans 1, 3 and 4, active drawing 3 gives position 2, while active drawing
    // 1 leaves position 3.
    for (size_t k = 0; k < p.size(); ++k)
        if (p[k] == Doc.Dibujo_Actual && p[k] != 1) pos = int(k) + 1;
    const int b = lista(QStringLiteral("Dibujo a insertar"), pos);
    d.Seccion(-1);
    d.Mostrar();
    if (!d.Aceptado()) return false;
    // The lists answer with positions from 1, and text that is no number turns into 0, which the
    // range test rejects. Positions go back through p: with plans 1, 3 and 4, position 2 is
    // drawing 3.
    const int i = d.Lee(a).toInt(), j = d.Lee(b).toInt();
    if (i < 1 || j < 1 || i > int(p.size()) || j > int(p.size())) return false;
    inicial = p[size_t(i - 1)];
    insertado = p[size_t(j - 1)];
    if (inicial == insertado) {
        MsgBox(QStringLiteral("Los dos MDT tienen que ser diferentes"), msg::Critico, Titulo_Insertar);
        return false;
    }
    return true;
}

// The first polyline of kind -200 (the model's perimeter), 0 when there is none.
int32_t perimetro() {
    const Trabajo& w = W;
    for (int32_t n = 1; n <= w.NPol; ++n) {
        const Poli_Datos& p = std::as_const(w.Poli_Datos)[n];
        // Slot 0 of Vertices carries the kind and the vertices start at slot 1. The bound is
        // tested first because a polyline may have no slot 0.
        if (p.Vertices.Limite_Superior() >= 0 && p.Vertices[0] == -200) return n;
    }
    return 0;
}

} // namespace

void Pol_Inser_Contac_Terr(int32_t n) {
    Guarda_Procedimiento(QStringLiteral("Pol_Inser_Contac_Terr"), [&] {
        Trabajo& w = W;
        if (n < 1 || n > w.NPol) return;
        // A copy, so the sides are walked on the original vertices while points are being added to
        // W.
        const Poli_Datos pol = std::as_const(w.Poli_Datos)[n];
        const int32_t nv = pol.NVertices;
        // Closed means that the first and last slots hold the same point index; two different
        // points at equal coordinates don't count. The test on nv comes first because a single
        // vertex would always match itself.
        if (nv < 2 || pol.Vertices[1] != pol.Vertices[nv]) {
            MsgBox(QStringLiteral("La polilinea nº") + QString::number(n) + QStringLiteral(" no está cerrada"), msg::Critico,
                   QStringLiteral("Insertar Pol en el MDT"));
            return;
        }
        // Only the triangles about the polyline: its sides never leave its box.
        double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
        for (int32_t p = 1; p <= nv; ++p) {
            const int32_t v = pol.Vertices[p];
            x0 = std::min(x0, std::as_const(W).PtoX[v]), x1 = std::max(x1, std::as_const(W).PtoX[v]);
            y0 = std::min(y0, std::as_const(W).PtoY[v]), y1 = std::max(y1, std::as_const(W).PtoY[v]);
        }
        Modelo_Corte m;
        m.Carga_Zona(w.NPuntos, w.PtoX, w.PtoY, w.PtoZ, w.NTri, w.Tri1, w.Tri2, w.Tri3, 0, nullptr, nullptr, x0, y0, x1, y1);
        // The layer is whichever one is last at this moment, so a caller that wants its own layer
        // has to add it just before the call.
        const int32_t capa = w.NCapas;
        // The new vertex list. Each side appends its new points and then its end vertex, so the
        // list finishes on the starting point and the polyline stays closed.
        std::vector<int32_t> v{pol.Vertices[1]};
        // Creates a point at distance d from a along the side's azimuth. W.NPuntos is read
        // straight after the creation, when it is the index of the new point.
        auto punto = [&](double d, double az, int32_t a, double z, const QString& codigo) {
            double x, y;
            Punto_Polar(W.PtoX[a], W.PtoY[a], az, d, x, y);
            Punto_crea(QString(), x, y, z, codigo, capa);
            v.push_back(W.NPuntos);
        };
        for (int32_t p = 2; p <= nv; ++p) {
            const int32_t a = pol.Vertices[p - 1], b = pol.Vertices[p];
            double az = 0, largo = 0;
            Azimut_Distancia(W.PtoX[a], W.PtoY[a], W.PtoX[b], W.PtoY[b], az, largo);
            // With no triangles in the zone there are no crossings, and the side is kept as it
            // was.
            const std::vector<Corte_Punto> c = m.Vacio() ? std::vector<Corte_Punto>{}
                                                         : m.Corta(W.PtoX[a], W.PtoY[a], W.PtoX[b], W.PtoY[b]);
            int32_t k = 0;
            const Corte_Punto* previo = nullptr;
            for (const Corte_Punto& q : c) {
                // The polyline's own vertices stand at both ends.
                if (!(q.D > 1e-9) || std::abs(q.D - largo) <= 1e-9) continue;
                // On a side 10 long with cuts at 0, 4, 8 and 10, the two ends are skipped. The cut
                // at 4 becomes Contac1; the cut at 8 first adds Paso2 at 6, with the mean of both
                // heights, and then Contac2. The halfway point must go in first to keep v in order
                // along the side. previo is null only while k is 1, where it isn't used.
                ++k;
                if (k > 1) punto((q.D + previo->D) / 2, az, a, (q.Z + previo->Z) / 2, QStringLiteral("Paso") + QString::number(k));
                punto(q.D, az, a, q.Z, QStringLiteral("Contac") + QString::number(k));
                previo = &q;
            }
            v.push_back(b);
        }
        Poli_Datos& destino = W.Poli_Datos[n];
        // The new upper bound equals the vertex count, as slot 0 is extra. Preserving the contents
        // keeps the kind held there; the loop rewrites the slots from 1 on.
        destino.Vertices.Redim_Preserve(int32_t(v.size()));
        for (size_t k = 0; k < v.size(); ++k) destino.Vertices[int32_t(k) + 1] = v[k];
        destino.NVertices = int32_t(v.size());
        destino.Capa = capa;
    });
}

void Inserta_Dibujo(int32_t inicial, int32_t insertado) {
    // An initial drawing of 0 asks for both through the dialog. Cancelling leaves here, before any
    // drawing is switched.
    if (inicial == 0 && !elige(inicial, insertado)) return;
    const int32_t activo = Doc.Dibujo_Actual;
    bool hecho = false;
    Guarda_Procedimiento(QStringLiteral("Inserta_Dibujo"), [&] {
        Quiloma_Haz1();
        M_Dibujo_Pon(insertado, 0);
        int32_t borde = perimetro();
        if (borde == 0) {
            const int r = MsgBox(QStringLiteral("No hay un perimetro definido en el MDT, quieres que lo calculemos?"),
                                 msg::SiNoCancelar | msg::Critico, Titulo_Insertar);
            if (r != msg::RespSi) return;
            // The order works on the active drawing, which is the inserted one at this point. It
            // may end without a perimeter, so the search is repeated and a second 0 gives up.
            Orden_Servicios().Ejecuta_Orden(QString(Cod::Perimetro));
            borde = perimetro();
            if (borde == 0) return;
        }
        const Poli_Datos pol = std::as_const(W.Poli_Datos)[borde];
        const int32_t nv = pol.NVertices;
        // Coordinates are copied rather than point indices, because the indices mean nothing once
        // the initial drawing is active.
        Arreglo<double> X, Y, Z;
        X.Redim(nv), Y.Redim(nv), Z.Redim(nv);
        for (int32_t k = 1; k <= nv; ++k) {
            const int32_t p = pol.Vertices[k];
            X[k] = W.PtoX[p], Y[k] = W.PtoY[p], Z[k] = W.PtoZ[p];
        }
        M_Dibujo_Pon(inicial, 0);
        // This has to come before Pol_Inser_Contac_Terr, which puts the polyline and its new
        // points on the last layer.
        Capa_Anade(QStringLiteral("Contacto"), -1, 255, 0);
        Poli_crea_con_XYZ(nv, X, Y, Z);
        const int32_t contacto = W.NPol;
        Pol_Inser_Contac_Terr(contacto);
        // Must follow the crossings: once the triangles inside are gone, the sides would have
        // nothing to cut there.
        Poli_Vacia(contacto, 0);
        int32_t fuente = insertado;
        int16_t con_mdt = -1;
        Sumar_Dibujo(fuente, con_mdt, 0, 0, 0);
        Limpiar_3D(-1, -1, 0);
        Calcula_Curvado(0);
        // Set after the last step, so a return or an error anywhere above leaves it false.
        hecho = true;
    });
    // Whatever stopped it, the drawing the command ended on is the initial one.
    if (!hecho) {
        if (Doc.Dibujo_Actual != activo && activo >= 1) M_Dibujo_Pon(activo, 0);
        return;
    }
    Dibuja(0, 0);
}

} // namespace qlm
