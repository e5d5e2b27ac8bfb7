#include "shell/autoguardado_reloj.h"

#include "core/autoguardado.h"
#include "core/error_vb.h"
#include "core/fichero_estado.h"
#include "core/proceso.h"
#include "platform/ajustes.h"
#include "platform/cede.h"
#include "shell/instancia.h"
#include "shell/ventana.h"
#include "view/en3d_estado.h"
#include "view/vista.h"

#include <algorithm>

namespace qlm {

int64_t Trabajo_Generacion() { return int64_t(Vista.Redibujo_Contador) + Fichero_Estado.Cambios; }

void timerAutoG_Timer() {
    Reloj_Autoguardado_Datos& a = Reloj_Autoguardado;
    if (!a.Activo) return;
    const int64_t g = Trabajo_Generacion();
    if (g == a.Generacion_Vista || a.Pendiente == -1) return;
    a.Generacion_Vista = g;
    if (a.Minutos < 32767) ++a.Minutos;
    if (a.Minutos >= Autoguardado_Estado.Intervalo) {
        a.Minutos = 0;
        a.Pendiente = -1;
    }
}

bool Guardadolo() {
    Reloj_Autoguardado_Datos& a = Reloj_Autoguardado;
    if (a.Pendiente != -1) return false;
    // While the arrays may be incomplete (a long process, a rebuild of the drawings, a redraw) or
    // hold projected coordinates (the 3D view), the autosave waits for a later command.
    if (Sesion.Proceso_Ocupado == -1 || Sesion.Documento_Ocupado == -1 || Sesion.Redibujando == -1 ||
        En3D_Estado.Activa == -1)
        return false;
    a.Pendiente = 0;
    if (!Instancia_Principal()) {
        // Another running copy owns "Bak.top": writing it would replace that copy's work.
        Ventana().Estado_Texto_Pon(QStringLiteral("Autoguardado desactivado: hay otra copia de Quiloma abierta"));
        return false;
    }
    bool escrito = false;
    Guarda_Procedimiento(QStringLiteral("Guardado "), [&] {
        Proceso_En_Curso proceso{QString()};
        IVentana& v = Ventana();
        v.Progreso_Rango(0, 100);
        v.Progreso_Valor(50);
        v.Progreso_Ver(true);
        Menu_Desactiva(-1);
        Autoguardado();
        v.Progreso_Valor(100);
        v.Progreso_Ver(false);
        escrito = Autoguardado_Estado.Ultimo_Error.isEmpty();
    });
    Cede_Ya();
    return escrito;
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
