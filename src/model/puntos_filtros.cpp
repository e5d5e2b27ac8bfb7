/*
 * Moves or deletes points picked by their code, and moves the points within a polyline to the
 * current layer. Both code commands share the opening dialog fields, their reading and the
 * matching rule, and consider only points on layers that are on. The polyline command tests
 * positions on an integer grid relative to the first vertex and does not look at the points'
 * layers. Each command ends by telling how many points it found.
 */
#include "model/puntos_filtros.h"

#include "view/sel_elimina.h"
#include "work/seleccion_estado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "model/capas_crea.h"
#include "model/puntos_busca.h"
#include "platform/dialogo_propiedades.h"
#include "platform/dialogos.h"
#include "platform/picture.h"
#include "view/redibujo_ligero.h"

#include <QPolygon>
#include <cmath>
#include <vector>

namespace qlm {

namespace {

const QString Titulo_Filtro = QStringLiteral("Filtrar por Código");

// The origin is subtracted before scaling, which keeps the integers small for drawings with large
// coordinates: x = 1002.347 with x0 = 1000 gives 234.
QPoint cm(double x, double y, double x0, double y0) {
    return {int(std::floor((x - x0) * 100)), int(std::floor((y - y0) * 100))};
}

// The two fields both code dialogs open with.
void campos_codigo(Dialogo_Propiedades& d, const QString& titulo) {
    // These take positions 1 and 2, the ones lee_codigo reads, so a dialog must add its own fields
    // afterwards; the target layer is therefore field 3.
    d.Titulo(titulo);
    d.Anade_Campo(campo::Texto, QStringLiteral("Codigos igual a"), QString());
    d.Anade_Campo(campo::Casilla, QStringLiteral("Coincidencia exacta"), QStringLiteral("0"));
}

// Their answer; false when cancelled.
bool lee_codigo(const Dialogo_Propiedades& d, QString& codigo, bool& exacto) {
    if (d.Cancelado()) return false;
    codigo = d.Lee(1);
    exacto = d.Lee(2).toInt() != 0;
    return true;
}

} // namespace

// Without exact match, "ARBOL" finds "ARBOL1", and an empty search text finds every point that has
// a code. With exact match, an empty search text finds the points without one. Upper and lower
// case differ in both.
bool Codigo_Coincide(const QString& codigo, const QString& dado, bool exacto) {
    if (exacto) return codigo == dado;
    return !codigo.isEmpty() && codigo.contains(dado);
}

std::vector<int32_t> Puntos_En_Contorno_Cm(const Trabajo& t, const std::vector<int32_t>& contorno) {
    std::vector<int32_t> r;
    if (contorno.empty()) return r;
    // The first vertex is the origin for both the contour and the points tested, so both are
    // rounded on the same grid.
    const double x0 = t.PtoX[contorno[0]], y0 = t.PtoY[contorno[0]];
    QPolygon p;
    for (int32_t v : contorno) p << cm(t.PtoX[v], t.PtoY[v], x0, y0);
    const QRect caja = p.boundingRect();
    for (int32_t i = 1; i <= t.NPuntos; ++i) {
        const QPoint q = cm(t.PtoX[i], t.PtoY[i], x0, y0);
        // The box test is cheap and spares most distant points the polygon test. With the winding
        // rule, parts that the contour goes round twice in the same direction count as inside.
        if (caja.contains(q) && p.containsPoint(q, Qt::WindingFill)) r.push_back(i);
    }
    return r;
}

void Propiedades_Filtrado2D() {
    Guarda_Procedimiento(QStringLiteral("Propiedades_Filtrado2D"), [] {
        Dialogo_Propiedades d;
        campos_codigo(d, QStringLiteral("Filtrado por Código:"));
        d.Anade_Campo(campo::Texto, QStringLiteral("Pasar a la capa"), QStringLiteral("Filtrado por Codigo"));
        d.Mostrar();
        QString codigo;
        bool exacto = false;
        if (!lee_codigo(d, codigo, exacto)) return;
        QString capa = d.Lee(3);
        // An emptied field falls back to the proposed name, so the layer is never created without
        // one.
        if (capa.isEmpty()) capa = QStringLiteral("Filtrado por Codigo");
        int32_t n = 0;
        for (int32_t j = 1; j <= W.NPuntos; ++j) {
            if (!Pto_En_Capa_Activa(j) || !Codigo_Coincide(W.PtoCod[j], codigo, exacto)) continue;
            // The layer is made at the first match, so a search that finds nothing adds no empty
            // layer.
            if (n == 0) Capas_crea(capa, 0, RGB(255, 255, 255), 0, 0, 0, 0, 0);
            ++n;
            W.PtoCapa[j] = int16_t(W.NCapas);
        }
        MsgBox(QStringLiteral("Se han cambiado de capa ") + QString::number(n) + QStringLiteral(" puntos encontrados"),
               msg::Ok | msg::Informacion, Titulo_Filtro);
    });
}

void Propiedades_Eliminar_Por_Codigo() {
    Guarda_Procedimiento(QStringLiteral("Propiedades_Eliminar_Por_Codigo"), [] {
        Dialogo_Propiedades d;
        campos_codigo(d, QStringLiteral("Eliminar por Código:"));
        d.Mostrar();
        QString codigo;
        bool exacto = false;
        if (!lee_codigo(d, codigo, exacto)) return;
        auto& s = Seleccion;
        // Replaces any earlier selection, with room for every point; NSelPto tells how many
        // entries count.
        s.SelPto.Redim(W.NPuntos);
        s.NSelPto = 0;
        for (int32_t i = 1; i <= W.NPuntos; ++i)
            if (Pto_En_Capa_Activa(i) && Codigo_Coincide(W.PtoCod[i], codigo, exacto)) s.SelPto[++s.NSelPto] = i;
        // Copied before the deletion, so the message does not depend on what the selection holds
        // afterwards.
        const int32_t n = s.NSelPto;
        if (n > 0) {
            int32_t tri = 0;
            int16_t redibuja = -1;
            Sel_elimina(1, 0, 0, tri, redibuja);
        }
        MsgBox(QStringLiteral("Se han eliminado  ") + QString::number(n) + QStringLiteral(" puntos encontrados"),
               msg::Ok | msg::Informacion, Titulo_Filtro);
    });
}

void Ptos_int_Pol(int32_t pol) {
    if (pol < 1 || pol > W.NPol) return;
    Guarda_Procedimiento(QStringLiteral("Ptos_int_Pol"), [pol] {
        const auto& p = W.Poli_Datos[pol];
        // A polyline with a layer number out of range is refused here, before any point has
        // changed layer.
        if (p.Capa < 0 || p.Capa > W.NCapas) throw ErrorVB{9, QStringLiteral("Subíndice fuera del intervalo")};
        const int32_t n = p.NVertices;
        if (n < 1) return;
        std::vector<int32_t> contorno;
        for (int32_t k = 1; k <= n; ++k) contorno.push_back(p.Vertices[k]);
        const std::vector<int32_t> dentro = Puntos_En_Contorno_Cm(W, contorno);
        // The contour's own vertices move whether or not the inside test returned them; the count
        // in the message covers only the points it returned.
        for (int32_t v : contorno) W.PtoCapa[v] = W.CapaActual;
        for (int32_t i : dentro) W.PtoCapa[i] = W.CapaActual;
        const auto cuenta = dentro.size();
        // Set before the redraw so that it already applies to it.
        W.Ver_Flags.Puntos_Ver() = 1;
        Dibuja_1(0);
        // The current layer number is checked against the table before its name is read; outside
        // it the message ends without a name.
        const QString capa = W.CapaActual >= 0 && W.CapaActual <= W.Capa_Datos.Limite_Superior()
                                 ? W.Capa_Datos[W.CapaActual].Nombre
                                 : QString();
        MsgBox(QStringLiteral("Se han pasado ") + QString::number(cuenta) + QStringLiteral(" puntos a la capa ") + capa,
               msg::Ok | msg::Informacion, QStringLiteral("Puntos interior polilínea:"));
    });
}

} // namespace qlm
