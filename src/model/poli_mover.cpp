/*
 * Changes where a polyline's points lie, which points it runs through, or the layer of those
 * points, all in the shared drawing W. A drag spans several calls: Poli_Mover_Inicia records the
 * command in Inter and the starting coordinates in Poli_Edicion, Poli_Redibuja_Una places the
 * points from those copies, and Arrastre_Esc goes through it again to undo the drag. The other
 * commands finish within one call, after a dialog, a typed text or a pass over the polylines.
 */
#include "model/poli_mover.h"
#include "view/indices_edicion.h"
#include "work/orden_servicios.h"

#include "model/dos_punen.h"
#include "view/interaccion.h"
#include "work/sel_indices.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "work/guardas.h"
#include "core/numeros_texto.h"
#include "view/poli_edicion_estado.h"
#include "model/puntos_campos.h"
#include "platform/dialogos.h"
#include "view/redibujo.h"
#include "work/vista.h"

#include <cmath>
#include <vector>

namespace qlm {

namespace {

// A number outside 1 to NCapas counts as a layer that is off, so it never indexes Capa_Datos. On
// is stored as -1.
bool mover_capa_encendida(int32_t c) {
    const Trabajo& w = W;
    return c >= 1 && c <= w.NCapas && w.Capa_Datos[c].Activa == -1;
}

} // namespace

// The running command is ended before p is checked, so a p out of range still ends it and starts
// nothing new.
void Poli_Mover_Inicia(int32_t p) {
    Salta_Fallo([] { Orden_Servicios().Orden_Termina(0); });
    if (p < 1 || p > W.NPol) return;
    auto& I = Inter;
    I.Puntero = 14;
    I.Orden_Actual = QStringLiteral("Muevela_Poli");
    I.Pol_Movida = p;
    I.Modo_Entrada_Puntos = -1;
    I.Informa_Texto = QStringLiteral("       Mover polilínea");
    I.Informa_Visible = true;
    const Trabajo& w = W;
    const auto& pol = w.Poli_Datos[p];
    auto& e = Poli_Edicion;
    // Slot 0 is a filler, which lets copy i belong to vertex i, counted from 1.
    e.Pol_Movida_X.assign(1, 0);
    e.Pol_Movida_Y.assign(1, 0);
    for (int32_t i = 1; i <= pol.NVertices; ++i) {
        e.Pol_Movida_X.push_back(w.PtoX[pol.Vertices[i]]);
        e.Pol_Movida_Y.push_back(w.PtoY[pol.Vertices[i]]);
    }
}

void Poli_Redibuja_Una(int16_t fin) {
    const int32_t p = Inter.Pol_Movida;
    if (p >= 1 && p <= W.NPol) {
        const auto& e = Poli_Edicion;
        const auto& I = Inter;
        const auto v = std::as_const(W).Poli_Datos[p].Vertices;
        // Stops at the shorter of the vertex array and the saved copies, so neither is read past
        // its end.
        const int32_t n = std::min<int32_t>(v.Limite_Superior(), int32_t(e.Pol_Movida_X.size()) - 1);
        for (int32_t i = 1; i <= n; ++i) {
            // Computed from the saved start, not from the present position, so repeated calls do
            // not add up. With a saved X of 100 and a base of 10, a pointer at 15 gives 105 and
            // then one at 12 gives 102. A closing vertex that repeats the first point simply gets
            // the same value twice.
            W.PtoX[v[i]] = I.Pto2_X + e.Pol_Movida_X[size_t(i)] - I.Pto1_X;
            W.PtoY[v[i]] = I.Pto2_Y + e.Pol_Movida_Y[size_t(i)] - I.Pto1_Y;
        }
    }
    Salta_Fallo([] { Dibuja(); });
    if (fin == -1) Orden_Servicios().Orden_Termina(0);
}

void Arrastre_Esc() {
    auto& I = Inter;
    if (I.Orden_Actual == u"Muevela_Poli" && I.Pto1_Pendiente == -1) {
        // Pointer equal to base makes the shift zero, so the saved coordinates come back. The 0
        // passed below leaves the command running.
        I.Pto2_X = I.Pto1_X;
        I.Pto2_Y = I.Pto1_Y;
        Poli_Redibuja_Una(0);
    } else if (I.Orden_Actual == u"seleccion_mover_Pto") {
        // The point goes back to where the drag took it from.
        const int32_t i = Vista.Pto_Moviendo;
        if (i >= 1 && i <= W.NPuntos) Punto_Coloca(i, I.Pto0_X, I.Pto0_Y);
    }
}

void Traslacion_Polilinea(int32_t p) {
    Guarda_Procedimiento(QStringLiteral("Traslación_puntos_propiedades"), [&] {
        if (p < 1 || p > W.NPol) return;
        const Trabajo& w = W;
        const auto& pol = w.Poli_Datos[p];
        Dialogo_Propiedades d;
        d.Titulo(QStringLiteral("Traslación de una Polilínea:"));
        d.Anade_Campo(campo::Texto, QStringLiteral("Polilínea Nº") + Numero_Con_Blanco(p),
                      QString::number(pol.NVertices) + QStringLiteral(" vértices"));
        const int lista = d.Anade_Campo(campo::Lista, QStringLiteral("Vértices"));
        for (int32_t i = 1; i <= pol.NVertices; ++i) {
            const int32_t k = pol.Vertices[i];
            d.Anade_Elemento(lista, QString::number(i) + QStringLiteral(" Nº=") + QString::number(k) + QStringLiteral(" Z=") +
                                        Formato_Num(w.PtoZ[k], 2));
        }
        d.Selecciona(lista, 1);
        d.Anade_Campo(campo::Rotulo, QStringLiteral("Incrementos:"));
        d.Anade_Campo(campo::Decimal, QStringLiteral("En X"), QStringLiteral("0"));
        d.Anade_Campo(campo::Decimal, QStringLiteral("En Y"), QStringLiteral("0"));
        d.Anade_Campo(campo::Decimal, QStringLiteral("En Z"), QStringLiteral("0"));
        d.Mostrar();
        if (!d.Aceptado()) return;
        // Fields are numbered from 1 in the order they were added, the heading included: text 1,
        // list 2, heading 3, increments 4 to 6. A field inserted above them shifts these numbers.
        const double dx = Val_Punto(d.Lee(4)), dy = Val_Punto(d.Lee(5)), dz = Val_Punto(d.Lee(6));
        // One mark per point number, with slot 0 unused. In the ring 1 2 3 1 an increment of 5
        // must move point 1 by 5, not by 10.
        std::vector<char> hecho(size_t(std::max(w.NPuntos, 0)) + 1, 0);
        const auto v = pol.Vertices;
        for (int32_t i = 1; i <= pol.NVertices; ++i) {
            const int32_t k = v[i];
            if (k < 1 || k > W.NPuntos || hecho[size_t(k)]) continue;
            hecho[size_t(k)] = 1;
            W.PtoX[k] += dx;
            W.PtoY[k] += dy;
            W.PtoZ[k] += dz;
        }
    });
}

void Editar_Polilinea(int32_t p) {
    if (p < 1 || p > W.NPol) return;
    const auto& pol = std::as_const(W).Poli_Datos[p];
    QString actual;
    for (int32_t i = 1; i <= pol.NVertices; ++i) actual += Numero_Con_Blanco(pol.Vertices[i]);
    const QString titulo = QStringLiteral("Editar Polilinea nº") + Numero_Con_Blanco(p);
    const QString r = Ext_Pide_Texto(actual, titulo);
    if (r.isEmpty()) return;
    int32_t n = 0;
    QStringList campos;
    Texto_a_Campos(r, n, campos);
    if (n < 2) return;
    std::vector<int32_t> lista;
    for (int32_t i = 1; i <= n && i < campos.size(); ++i) {
        // Halves go to the even neighbour: 2.5 reads as point 2 and 3.5 as point 4. The value
        // stays a double until it has passed the range tests, so a huge number is refused before
        // the conversion to int32_t.
        const double x = std::nearbyint(Val_Punto(campos[i]));
        QString error;
        if (x == 0) error = QStringLiteral("ERROR: Hay un punto = 0");
        else if (x < 0) error = QStringLiteral("ERROR: Hay un punto negativo");
        else if (x > W.NPuntos) error = QStringLiteral("ERROR: Hay un punto mayor que") + Numero_Con_Blanco(W.NPuntos);
        if (!error.isEmpty()) {
            MsgBox(error, msg::Critico, titulo);
            return;
        }
        const int32_t k = int32_t(x);
        // Equal neighbours are kept once: 1 2 2 3 becomes 1 2 3. A text such as 5 5 therefore
        // leaves a single vertex and is dropped below without a message.
        if (lista.empty() || lista.back() != k) lista.push_back(k);
    }
    if (lista.size() < 2) return;
    // The polyline keeps its kind: an axis or a terrain line retyped stays what it was.
    auto& q = W.Poli_Datos[p];
    const int32_t m = int32_t(lista.size());
    // The polyline is first touched here, after the whole list has passed. The preserving resize
    // matters because element 0 is not rewritten by the loop, which fills 1 to m.
    q.Vertices.Redim_Preserve(m);
    for (int32_t i = 1; i <= m; ++i) q.Vertices[i] = lista[size_t(i - 1)];
    q.NVertices = m;
    Dibuja();
}

void Puntos_a_Capas_de_Polilineas() {
    int32_t c = 0;
    for (int32_t p = 1; p <= W.NPol; ++p) {
        Salta_Fallo([&] {
            const auto& pol = std::as_const(W).Poli_Datos[p];
            if (!mover_capa_encendida(pol.Capa)) return;
            for (int32_t i = 1; i <= pol.NVertices; ++i) {
                const int32_t k = pol.Vertices[i];
                // Counts changes, not distinct points. A point shared by polylines on layers 2 and
                // 3 is changed for each in turn, counts twice when it began on layer 1, and ends
                // on the layer of the later polyline.
                if (std::as_const(W).PtoCapa[k] != pol.Capa) {
                    W.PtoCapa[k] = int16_t(pol.Capa);
                    ++c;
                }
            }
        });
    }
    MsgBox(QStringLiteral("Se han cambiado ") + Numero_Con_Blanco(c) + QStringLiteral(" puntos de capa"),
           msg::SiNoCancelar | msg::Informacion, QStringLiteral("Puntos a capas de Polilíneas"));
    Salta_Fallo([] { Dibuja(); });
}

} // namespace qlm
