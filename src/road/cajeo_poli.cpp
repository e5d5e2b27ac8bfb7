/*
 * Puts the typical-section polyline of a section drawing into the form the fitting expects. It
 * works on the open drawing W, where a polyline is a list of point indices from slot 1 on, with
 * its kind in slot 0. Cajeo_Define_Seccion takes a picked polyline through ordering, checks, the
 * swap to position 1 and the marking, in that order, because the checks can still reject the pick.
 * Clearing the walls is a separate call that moves the points themselves and leaves the vertex
 * list as it is.
 */
#include "road/cajeo_poli.h"
#include "work/orden_servicios.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "model/arbol_trabajo.h"
#include "platform/dialogos.h"
#include "road/cajeo_ajustes.h"
#include "road/cajeo_estado.h"
#include "road/cajeo_nucleo.h"
#include "road/rasante_obra.h"
#include "view/desplazamiento.h"

#include <algorithm>
#include <vector>

namespace qlm {

namespace {

const QString Titulo_Sec_Tipo = QStringLiteral("Cajear Sección Tipo");

// Positions run from 1 to the smaller of the count and the table's bound, so a true answer means
// that the slot can be read.
bool poli_tipo_existe(int32_t p) { return p >= 1 && p <= std::min(W.NPol, W.Poli_Datos.Limite_Superior()); }

// The vertex list 1..n of polyline p, copied.
std::vector<int32_t> vertices_poli_tipo(int32_t p) {
    const Poli_Datos& l = std::as_const(W.Poli_Datos)[p];
    std::vector<int32_t> v;
    const int32_t n = std::min(l.NVertices, l.Vertices.Limite_Superior());
    for (int32_t k = 1; k <= n; ++k) v.push_back(l.Vertices[k]);
    // The callers hand this list to routines that read the raw coordinate arrays, so a point index
    // out of range raises the subscript error here, before anything is changed.
    for (int32_t q : v)
        if (q < 0 || q > W.PtoX.Limite_Superior()) Lanza_Subindice();
    return v;
}

void ordena_poli_tipo(int32_t& indice, int16_t comprueba, const QString& cuatro) {
    if (!poli_tipo_existe(indice)) Lanza_Subindice();
    std::vector<int32_t> v = vertices_poli_tipo(indice);
    // The sort works on the copy, which is written back only when Orden_Izq_Dch returns true.
    // Writing starts at slot 1, so the kind in slot 0 survives.
    if (Orden_Izq_Dch(v, W.PtoX.Datos())) {
        Poli_Datos& l = W.Poli_Datos[indice];
        for (size_t k = 0; k < v.size(); ++k) l.Vertices[int32_t(k + 1)] = v[k];
    }
    if (comprueba != -1) return;
    // Both results are taken before `indice` can become 0, so a polyline that fails both checks
    // shows both messages.
    const Validacion_Sec_Tipo r = Valida_Sec_Tipo(v, W.PtoX.Datos());
    if (!r.Lados) {
        MsgBox(QStringLiteral("La poliínea de la Sección Tipo debe tener puntos con coordenadas en X negativas y positivas"),
               msg::Critico, Titulo_Sec_Tipo);
        indice = 0;
    }
    if (!r.Cuatro) {
        MsgBox(cuatro, msg::Critico, Titulo_Sec_Tipo);
        indice = 0;
    }
}

} // namespace

void Pol_ordena_Izq_Dch(int32_t& indice, int16_t comprueba) {
    Guarda_Procedimiento(QStringLiteral("Pol_ordena_Izq_Dch"), [&] {
        ordena_poli_tipo(indice, comprueba, QStringLiteral("La polilínea de la Sección Tipo debe tener al menos 4 puntos"));
    });
}

// The first argument is not read; errors are reported under the same procedure name as
// Pol_ordena_Izq_Dch.
void Pol_ordena_Izq_Dch2(int32_t, int32_t& indice, int16_t comprueba) {
    Guarda_Procedimiento(QStringLiteral("Pol_ordena_Izq_Dch"), [&] {
        ordena_poli_tipo(indice, comprueba, QStringLiteral("La poliínea de la Sección Tipo debe tener al menos 4 puntos"));
    });
}

void Pol_quita_paderes(int32_t& indice) {
    Guarda_Procedimiento(QStringLiteral("Pol_quita_paderes"), [&] {
        if (!poli_tipo_existe(indice)) Lanza_Subindice();
        const std::vector<int32_t> v = vertices_poli_tipo(indice);
        // The X values are changed in the drawing's own point table, so another polyline that uses
        // one of these points moves with it.
        const int32_t movidos = Quita_Paredes(v, W.PtoX.Datos_Escritura());
        if (movidos == 0) return;
        const QString texto = QStringLiteral("La poliínea de rasante de la Sección Tipo no puede tener paderes verticales.") +
                              QStringLiteral("\r\nSe han movido ") + QString::number(movidos) +
                              QStringLiteral(" puntos de la pared 3 milímetros en X");
        // With Sin_Avisar at -1 the text is added to Avisos and no box interrupts the caller.
        if (Cajeo_Estado.Sin_Avisar == -1) Cajeo_Estado.Avisos += texto + QStringLiteral("\r\n");
        else MsgBox(texto, msg::Critico, QStringLiteral("Cajear sección tipo"));
    });
}

void Pol_Pon_Primero(int32_t& pol) {
    Guarda_Procedimiento(QStringLiteral("Pol_Pon_Primero"), [&] {
        if (pol == 1) return;
        if (!poli_tipo_existe(pol) || !poli_tipo_existe(1)) Lanza_Subindice();
        // The two polylines trade places, so an index that the caller kept for either of them now
        // points to the other.
        std::swap(W.Poli_Datos[pol], W.Poli_Datos[1]);
        pol = 1;
    });
}

void Desbroce_Aux(int32_t& origen, int32_t& destino) {
    const int32_t n = std::min(W.NPol, W.Poli_Datos.Limite_Superior());
    Mueve_Posicion(W.Poli_Datos.Datos_Escritura(), n, origen, destino);
}

void Cajeo_Define_Seccion(int32_t& indice) {
    Guarda_Procedimiento(QStringLiteral("Cajeo_Define_Seccion"), [&] {
        const int32_t d = Doc.Dibujo_Actual;
        if (d < 1 || d > Doc.Dibujos.Limite_Superior() || std::as_const(Doc.Dibujos)[d].Tipo != tipos::Seccion) {
            MsgBox(QStringLiteral("Debes seleccionar la polilínea en un dibujo de secciones"), msg::Critico,
                   QStringLiteral("Seccion Tipo:"));
            return;
        }
        int16_t modo = 0, nada = 0;
        Taludes_Propiedades(modo, nada);
        if (modo == -1) {
            indice = 0;
            return;
        }
        // The old mark is removed from every polyline before the new one is set, so the drawing
        // does not end up with two typical sections. The const read avoids asking for write access
        // when there is nothing to clear.
        for (int32_t i = 1; i <= std::min(W.NPol, W.Poli_Datos.Limite_Superior()); ++i) {
            auto& v = W.Poli_Datos[i].Vertices;
            if (v.Limite_Superior() >= 0 && std::as_const(v)[0] == Tipo_Seccion_Tipo_Pol) v[0] = 0;
        }
        Pol_ordena_Izq_Dch(indice, -1);
        if (indice < 1) return;
        Pol_Pon_Primero(indice);
        // After the swap `indice` is 1, so the mark goes on the first polyline.
        W.Poli_Datos[indice].Vertices[0] = Tipo_Seccion_Tipo_Pol;
        Arbol_de_Trabajo();
    });
}

void Cajeo_Define_Seccion_Orden() {
    const int32_t d = Doc.Dibujo_Actual;
    if (d < 0 || d > Doc.Dibujos.Limite_Superior() || std::as_const(Doc.Dibujos)[d].Tipo != tipos::Seccion) {
        MsgBox(QStringLiteral("Debes seleccionar la polilínea en un dibujo de secciones"), msg::Critico,
               QStringLiteral("Seccion Tipo:"));
        return;
    }
    int16_t cancela = 0;
    Orden_Servicios().Iniciar(QStringLiteral("POL"), QStringLiteral("Cajeo_Define_Seccion"), QStringLiteral("POL"), cancela, 0,
            QStringLiteral("SCT"), QString());
    Dibuja_Simple();
}

} // namespace qlm
