#include "road/cajeo_orden.h"
#include "work/orden_servicios.h"

#include "core/dibujo_datos1.h"
#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "work/guardas.h"
#include "model/arbol_trabajo.h"
#include "model/capas_agrupar.h"
#include "platform/dialogos.h"
#include "road/cajeo_ajustes.h"
#include "road/cajeo_avisos.h"
#include "road/cajeo_estado.h"
#include "road/cajeo_pk.h"
#include "road/cajeo_obra_lineal.h"
#include "road/cajeo_run.h"
#include "road/cajeo_modificado.h"
#include "road/obra_ventana.h"
#include "view/eje_estado.h"
#include "road/rasante_obra.h"
#include "road/secciones_tipo_biblioteca.h"
#include "road/cajeo_volumen.h"
#include "road/clo_pinta.h"
#include "view/eje_ajustes.h"
#include "road/obra_lineal_ordenes.h"
#include "road/obra_lineal_ordenes.h"
#include "view/desplazamiento.h"
#include "view/zoom.h"
#include "core/codigos_orden.h"

#include <QFileInfo>
#include <algorithm>

namespace qlm {

namespace {

// The run reads the computed axis: its stations and main points (the typical sections by
// chainage, the superelevation), its length (the listing) and the slopes loaded with it. Opening a
// work has its axis computed by the first redraw of the plan, but not an axis whose layer is off:
// such an axis is computed here, before the run, from the polyline the active plan holds.
void eje_calculado() {
    if (Eje_Estado.PK_Final != 0) return;
    const int32_t tipo = -(3000 + Cajeo_Eje());
    for (int32_t l = 1; l <= Cajeo_NPol(); ++l)
        if (Cajeo_Tipo(std::as_const(W.Poli_Datos)[l]) == tipo) {
            Clo_Pinta(l, 0);
            return;
        }
}

} // namespace

int32_t Cajeo(const QString& modo, QString& informe, double& desmonte, double& terraplen, double& diferencia,
              int16_t sin_ventana, int16_t sin_resultado) {
    Guarda_Procedimiento(QStringLiteral("Cajeo"), [&] {
        const int32_t guardado = Doc.Dibujo_Actual;
        Dibujo_DATOS1(QString());
        if (guardado < 1 || guardado > Doc.Dibujos.Limite_Superior() || std::as_const(Doc.Dibujos)[guardado].Tipo != tipos::Planta) {
            MsgBox(QStringLiteral("debes estar en un dibujo de planta"), msg::Informacion, QStringLiteral("Cajear:"));
            return;
        }
        // An imported axis is made the linear work first, unless the plan holds other polylines.
        bool otra = false;
        int32_t importados = 0, ultimo = 0;
        for (int32_t l = 1; l <= std::min(W.NPol, W.Poli_Datos.Limite_Superior()) && !otra; ++l) {
            const int32_t t = Cajeo_Tipo(std::as_const(W.Poli_Datos)[l]);
            otra = t == -603 || t == -600 || t > -3099;
        }
        if (!otra)
            for (int32_t l = 1; l <= std::min(W.NPol, W.Poli_Datos.Limite_Superior()); ++l)
                if (Cajeo_Tipo(std::as_const(W.Poli_Datos)[l]) == -3200) ++importados, ultimo = l;
        if (importados > 1) {
            MsgBox(QStringLiteral("Exiten ") + QString::number(importados) + QStringLiteral(" alineaciones, debes eligir un eje"),
                   msg::Informacion, QStringLiteral("cajear:"));
            Orden_Servicios().Ejecuta_Orden(QString(Cod::Crear_o_recalcular_obra_lineal));
            return;
        }
        if (importados == 1) Clo_Obra_Lineal_Recalcula(ultimo, 0);
        // The quiet switches are put back on every way out.
        Cajeo_Silencio silencio(Cajeo_Estado.Sin_Dibujar, Cajeo_Estado.Sin_Avisar);
        if (sin_ventana == 0) {
            // The linear-work window in its "Cubica" mode: computed only once "Cubicar" closes it.
            int16_t salir = -1;
            int32_t poli = 0;
            if (f_Obra_A_Carga(salir, poli, QStringLiteral("Cubica")).A_Cubica != -1) return;
            Cajeo_Estado.Sin_Avisar = -1;
            Cajeo_Estado.Sin_Dibujar = -1;
        }
        eje_calculado();
        int16_t detener = 0;
        Secion_Tipo_por_Pk(detener, -1, 0);
        if (Cajeo_Estado.PK_Secciones.empty()) {
            if (detener != -1) MsgBox(QStringLiteral("No hay secciones Tipo"));
            return;
        }
        int16_t hecho = 0;
        int32_t replanteo = 0;
        Cajeo_Estado.Avisos.clear();
        Sec_Tipo_Cajea(hecho, modo, replanteo);
        if (hecho != -1) return;
        int32_t documento = 0;
        double vegetal = 0;
        Volumen_Seccion_Tipo(informe, desmonte, terraplen, diferencia, 0, documento, QString(), vegetal);
        Capas_Agrupar_iguales(-1);
        Capas_eliminar_vacias(0, 0);
        const int32_t eje = Cajeo_Eje();
        for (int32_t i = 1; i <= Cajeo_NDibujos(); ++i) {
            Dibujo& d = Doc.Dibujos[i];
            if (d.Tipo != tipos::Perfil || std::max<int32_t>(1, d.Perfil_Bloque.Eje) != eje) continue;
            if (d.Capas.Capa_Datos.Limite_Superior() >= 1) d.Capas.Capa_Datos[1].Activa = -1;
            if (i == Doc.Dibujo_Actual && W.Capa_Datos.Limite_Superior() >= 1) W.Capa_Datos[1].Activa = -1;
        }
        if (replanteo >= 1 && replanteo <= Doc.NDibujos && replanteo != Doc.Dibujo_Actual) {
            Quiloma_Haz();
            Doc.Dibujo_Actual = replanteo;
            int16_t q = 0;
            Quiloma_Lee1(q);
        }
        if (Cajeo_Estado.Sin_Dibujar != -1 || sin_resultado == 0) {
            Zoom_dibuja(2, -1);
            Zoom_dibuja(2, -1);
        }
        if (sin_resultado != 0) return;
        M_Dibujo_Pon(guardado, 0);
        Arbol_de_Trabajo();
        QString texto = informe;
        if (!Cajeo_Estado.Avisos.isEmpty()) texto = Cajeo_Estado.Avisos + QStringLiteral("\r\n") + texto;
        texto += Avisos_Encaje_Tras_Resultado();
        Ext_Mensaje(texto, QStringLiteral("Volúmenes Eje ") + QString::number(eje) + QStringLiteral(":"));
        Ranura_DATOS1(16).Texto = informe + QStringLiteral("\r\n");
    });
    return 0;
}

void Clo_Cubica() {
    Guarda_Procedimiento(QStringLiteral("Clo_Cubica"), [] {
        const int32_t activo = Doc.Dibujo_Actual;
        bool hay_seccion = false;
        for (int32_t i = 1; i <= Cajeo_NDibujos() && !hay_seccion; ++i) hay_seccion = std::as_const(Doc.Dibujos)[i].Tipo == tipos::Seccion;
        if (!hay_seccion) Clo_Crea_Seccion_Tipo();
        // An axis without a grade line gets a provisional one, on the axis as computed.
        eje_calculado();
        const QString sin_rasante = Clo_Crea_Rasante();
        if (Doc.Dibujo_Actual != activo) {
            Doc.Dibujo_Actual = activo;
            int16_t q = 0;
            Quiloma_Lee1(q);
        }
        // Without it nothing can be boxed: the user is told why, and no volumes are given.
        if (!sin_rasante.isEmpty()) {
            MsgBox(QStringLiteral("No se puede crear la Rasante provisional: ") + sin_rasante + u'.', msg::Informacion,
                   QStringLiteral("Cubicar Obra Lineal"));
            return;
        }
        // "Cubicar" asks for the fitting even when neither the axis nor its grade line changed
        // since the last run: the regeneration then fits the sections it has (or cuts them again
        // first when the axis moved).
        Eje_Estado.Obra_Calculada = 0;
        Bandera_Activa pedido(Eje_Estado.Cubicar_Pedido);
        int32_t eje = 0;
        for (int32_t l = 1; l <= std::min(W.NPol, W.Poli_Datos.Limite_Superior()) && eje == 0; ++l)
            if (Cajeo_Tipo(std::as_const(W.Poli_Datos)[l]) == -(3000 + Sesion.Eje_Actual)) eje = l;
        Clo_Obra_Lineal(eje);
    });
}

void Clo_Obra_Lineal_Cubica() {
    Guarda_Procedimiento(QStringLiteral("Clo_Obra_Lineal_Cubica"), [] {
        int16_t salir = -1;
        int32_t poli = 0;
        const Obra_Ventana v = f_Obra_A_Carga(salir, poli, QStringLiteral("Cubica"));
        Terreno_Modificado_Pendiente = v.A_Modifica == 1 ? -1 : 0;
        if (v.A_Cubica != -1) return;
        // The typical section chosen in the window, or one the work holds; neither: nothing can be
        // boxed, and the user is told where to get one.
        auto& s = Secciones_Tipo_Estado;
        s.Sec_Tipo_Nombre = QFileInfo(s.Sec_Tipo_Ruta).fileName();
        if (!(!s.Sec_Tipo_Ruta.isEmpty() && QFileInfo(s.Sec_Tipo_Ruta).isFile()) && Clo_Secc_Hay() <= 0) {
            MsgBox(QStringLiteral("No hay Sección Tipo que encajar: elige una de la biblioteca en la ventana de la Obra "
                                  "Lineal o añádela con «Añadir sección tipo»."),
                   msg::Informacion, QStringLiteral("Cubicar Obra Lineal"));
            return;
        }
        Clo_Cubica();
    });
}

} // namespace qlm
