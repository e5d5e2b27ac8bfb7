#include "work/autoguardado_reloj.h"

#include "work/autoguardado.h"
#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "work/fichero_estado.h"
#include "work/proceso.h"
#include "platform/ajustes.h"
#include "platform/cede.h"
#include "work/instancia.h"
#include "work/ventana.h"

#include <QGuiApplication>
#include <algorithm>

namespace qlm {

bool Trabajo_Cambiado_Desde_Autoguardado() {
    // A work equal to its file (or a new one untouched) has nothing to protect.
    if (!Trabajo_Sin_Guardar()) return false;
    const Reloj_Autoguardado_Datos& a = Reloj_Autoguardado;
    if (Fichero_Estado.Cambios != a.Cambios_Escritos || Doc.NDibujos != a.NDibujos_Escritos) return true;
    if (Doc.Dibujo_Actual < 1 || Doc.Dibujo_Actual > Doc.Dibujos.Limite_Superior()) return false;
    return Trabajo_Difiere_De(Doc.Dibujos.Datos()[size_t(Doc.Dibujo_Actual)]);
}

void timerAutoG_Timer() {
    Reloj_Autoguardado_Datos& a = Reloj_Autoguardado;
    if (!a.Activo) return;
    if (a.Pendiente != -1) {
        if (!Trabajo_Cambiado_Desde_Autoguardado()) {
            a.Minutos = 0;
            return;
        }
        if (a.Minutos < 32767) ++a.Minutos;
        if (a.Minutos < Autoguardado_Estado.Intervalo) return;
        a.Minutos = 0;
        a.Pendiente = -1;
    }
    // Idle (a command waiting for clicks is idle too): the copy is written now, so a user who
    // stops working does not leave the last minutes unprotected.
    if (Sesion.Orden_Ocupado != -1 && QGuiApplication::mouseButtons() == Qt::NoButton) Guardadolo();
}

bool Guardadolo() {
    Reloj_Autoguardado_Datos& a = Reloj_Autoguardado;
    if (a.Pendiente != -1) return false;
    // While the arrays may be incomplete (a long process, a rebuild of the drawings, a redraw),
    // the autosave waits for a later command; while the last copy is still being written too.
    if (Sesion.Proceso_Ocupado == -1 || Sesion.Documento_Ocupado == -1 || Sesion.Redibujando == -1) return false;
    if (Autoguardado_En_Curso()) return false;
    a.Pendiente = 0;
    if (!Instancia_Principal()) {
        // Another running copy owns "Bak.top": writing it would replace that copy's work.
        Ventana().Estado_Texto_Pon(QStringLiteral("Autoguardado desactivado: hay otra copia de Quiloma abierta"));
        return false;
    }
    // The copy is written on a worker thread, the progress bar shown until it is.
    bool empezado = false;
    Guarda_Procedimiento(QStringLiteral("Guardado "), [&] {
        IVentana& v = Ventana();
        v.Progreso_Rango(0, 100);
        v.Progreso_Valor(50);
        v.Progreso_Ver(true);
        empezado = Autoguardado_Aparte();
        if (!empezado) v.Progreso_Ver(false);
    });
    return empezado;
}

void Autoguardado_Pon() {
    try {
        const QString g = QStringLiteral("Quiloma"), s = QStringLiteral("Autoguardado");
        // The dialog proposes the period in force when no valid period is stored.
        bool ok = false;
        int32_t minutos = Ajuste_Lee(g, s, QStringLiteral("Tiempo"), Autoguardado_Estado.Intervalo).trimmed().toInt(&ok);
        if (!ok || minutos < 1) minutos = std::max<int32_t>(1, Autoguardado_Estado.Intervalo);
        const int32_t antes = minutos;
        Autoguardado_Intervalo(minutos);
        if (minutos == antes) return; // cancelled, or the same period again
        if (minutos == 0) {
            // Accepted without a choice: no autosave for the rest of this run; the stored period
            // stays for the next one.
            Reloj_Autoguardado.Activo = false;
            return;
        }
        Autoguardado_Estado.Intervalo = std::max<int32_t>(1, minutos);
        Ajuste_Guarda(g, s, QStringLiteral("Tiempo"), minutos);
    } catch (...) {
    }
}

} // namespace qlm
