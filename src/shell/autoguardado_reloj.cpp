#include "shell/autoguardado_reloj.h"

#include "core/error_vb.h"
#include "core/fichero_estado.h"
#include "platform/ajustes.h"
#include "platform/dialogos.h"
#include "shell/shell_estado.h"
#include "view/en3d_estado.h"

#include <QStringList>

namespace qlm {

namespace {
const int16_t Valores[] = {1, 2, 3, 4, 5, 10, 20, 30, 60, 600};
const char* const Opciones[] = {"  1 minuto",  "  2 minutos", "  3 minutos", "  4 minutos", "  5 minutos",
                                " 10 minutos", " 20 minutos", " 30 minutos", " 60 minutos", " Desactivar"};
} // namespace

int64_t Trabajo_Generacion() { return Shell.Redibujos_Contador + Fichero_Estado.Cambios; }

void timerAutoG_Timer() {
    Reloj_Autoguardado_Datos& a = Reloj_Autoguardado;
    if (!a.Activo) return;
    const int64_t g = Trabajo_Generacion();
    if (g == a.Generacion_Vista || a.Pendiente == -1) return;
    a.Generacion_Vista = g;
    if (a.Minutos < 32767) ++a.Minutos;
    if (a.Minutos >= a.Periodo) {
        a.Minutos = 0;
        a.Pendiente = -1;
    }
}

bool Guardadolo() {
    Reloj_Autoguardado_Datos& a = Reloj_Autoguardado;
    if (a.Pendiente != -1) return false;
    if (Sesion.Proceso_Ocupado == -1 || Sesion.Documento_Ocupado == -1 || Sesion.Redibujando == -1 ||
        En3D_Estado.Activa == -1)
        return false;
    a.Pendiente = 0;
    return true;
}

int16_t Autoguardado_Valor_De_Opcion(int opcion) {
    return opcion >= 0 && opcion < 10 ? Valores[opcion] : 0;
}

void Autoguardado_Pon() {
    try {
        const QString g = QStringLiteral("Quiloma"), s = QStringLiteral("Autoguardado");
        bool ok = false;
        int actual = Ajuste_Lee(g, s, QStringLiteral("Tiempo"), 5).trimmed().toInt(&ok);
        if (!ok) actual = 5;
        QStringList opciones;
        int elegida = 4;
        for (int i = 0; i < 10; ++i) {
            opciones << QString::fromLatin1(Opciones[i]);
            if (Valores[i] == actual) elegida = i;
        }
        bool cancelado = false;
        const int r = Dialogos().Elige(QStringLiteral("Autoguadado de Seguridad:"), QStringLiteral("Autoguardado"),
                                       opciones, elegida, &cancelado);
        if (cancelado) return;
        const int16_t v = Autoguardado_Valor_De_Opcion(r);
        if (v == 0) {
            Reloj_Autoguardado.Activo = false;
            return;
        }
        Reloj_Autoguardado.Periodo = v < 1 ? int16_t(1) : v;
        Ajuste_Guarda(g, s, QStringLiteral("Tiempo"), v);
    } catch (...) {
    }
}

} // namespace qlm
