/*
 * Clicks on the linear-work panel branch on the type of the active drawing and on the panel state
 * shared in Panel_Obra. In a plan drawing the icons change only that state; elsewhere they launch
 * an order, fold the band or cancel a selection. Cancelling works on the polylines of W, where a
 * code in the first vertex entry marks the chosen one. The paths that change something here end in
 * a redraw, and on section drawings the slopes dialog and the superelevation demonstration can
 * follow.
 */
#include "road/panel_obra_ordenes.h"

#include "core/codigos_orden.h"
#include "model/arbol_trabajo.h"
#include "model/panel_obra.h"
#include "platform/dialogos.h"
#include "road/cajeo_ajustes.h"
#include "road/peralte_dibujos.h"
#include "view/redibujo.h"
#include "work/empaquetado.h"
#include "work/orden_servicios.h"

#include <algorithm>

namespace qlm {

namespace {

// The index is held to the smaller of the drawing count and the array's upper bound, so with no
// active drawing (0) the result is an empty string, which the callers treat as neither plan nor
// section.
QString panel_tipo_activo() {
    const int32_t a = Doc.Dibujo_Actual;
    return a >= 1 && a <= std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior()) ? Doc.Dibujos[a].Tipo : QString();
}

} // namespace

void IcoN1_Tocado(int Index) {
    Panel_Obra_Datos& p = Panel_Obra;
    const QString tipo = panel_tipo_activo();
    if (tipo == tipos::Planta) {
        if (p.Panel_Obra_Activo == -1) {
            if (Index == 1) p.Panel_Obra_Reducido = p.Panel_Obra_Reducido == -1 ? 0 : -1;
            else if (Index == 2) p.Panel_Obra_Activo = 0;
        } else {
            // With the panel closed the index is not looked at: either icon opens it again, and
            // the reduced flag keeps its earlier value.
            p.Panel_Obra_Activo = -1;
        }
        Dibuja(0, 0);
        return;
    }
    if (Index == 2) {
        Seleccion_ST_Rasante();
        return;
    }
    if (Index != 1) return;
    // In modes ST and LG icon 1 starts the order that defines the section or the grade line and
    // returns, so the band's fold state stays as it was.
    if (p.Panel_Obra_Modo == u"ST") {
        Orden_Servicios().Ejecuta_Orden(QString(Cod::Definir_seccion_tipo));
        return;
    }
    if (p.Panel_Obra_Modo == u"LG") {
        Orden_Servicios().Ejecuta_Orden(QString(Cod::Definir_rasante));
        return;
    }
    if (p.Guitarra_Contraida == -1) {
        p.Guitarra_Contraida = 0;
        p.Icono1_Imagen = QString(Cod::Desplazar_2);
    } else {
        p.Guitarra_Contraida = -1;
        p.Icono1_Imagen = QString(Cod::Desplazar_8);
    }
    Dibuja(0, 0);
    // Profile drawings stop here; only a section goes on to the dialog, after the fold has been
    // drawn.
    if (tipo != tipos::Seccion) return;
    {
        int16_t cancela = 0, nada = 0;
        Taludes_Propiedades(cancela, nada);
    }
    Peralte_Demo();
}

void Seleccion_ST_Rasante() {
    const bool seccion = panel_tipo_activo() == tipos::Seccion;
    const int r = seccion ? MsgBox(QStringLiteral("¿Quienes anular la selección de esta Sección Tipo?"),
                                   msg::OkCancelar | msg::Informacion, QStringLiteral("Sección Tipo seleccionada"))
                          : MsgBox(QStringLiteral("¿Quienes anular la selección de la Rasante ?"),
                                   msg::OkCancelar | msg::Informacion,
                                   QStringLiteral("Longitudinal Rasante seleccionada"));
    if (r != msg::RespOk) return;
    // The code to clear follows the question asked: -500 for a typical section, -400 for a grade
    // line.
    const int32_t codigo = seccion ? -500 : -400;
    const int32_t n = std::min(W.NPol, W.Poli_Datos.Limite_Superior());
    for (int32_t k = 1; k <= n; ++k) {
        Poli_Datos& p = W.Poli_Datos[k];
        // Every polyline carrying the code is cleared, not just the first found. The bound is
        // tested first because a polyline may have no vertex entries; one holding -400 is left
        // alone while -500 is being cancelled.
        if (p.Vertices.Limite_Superior() >= 0 && p.Vertices[0] == codigo) p.Vertices[0] = 0;
    }
    Quiloma_Haz();
    Dibuja(0, 0);
    Arbol_de_Trabajo();
}

void labPDF_Click() {
    if (Doc.Dibujo_Actual < 1 || Doc.Dibujo_Actual > Arbol_Hasta(Doc)) return;
    if (Doc.Dibujos[Doc.Dibujo_Actual].Tipo != tipos::Seccion) return;
    int16_t cancela = 0, nada = 0;
    Taludes_Propiedades(cancela, nada);
    Dibuja(0, 0);
    // The superelevation shows on the section only while it is applied (the demonstration tests it).
    Peralte_Demo();
}

} // namespace qlm
