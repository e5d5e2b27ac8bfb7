/*
 * Gathers what a terrain triangulation needs before it starts and carries the user's wish to stop
 * it. The active points are scanned for their elevation range and zero count, which the caller can
 * hand to the options step for display and as the initial state of its checkbox. Distances come
 * from stored settings and, when a dialog is accepted, go back there as the next run's starting
 * values. An abort request also travels through a stored setting, written by the prompt and read
 * back as a yes or no.
 */
#include "work/mdt_opciones.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "work/limpieza.h"
#include "core/numeros_texto.h"
#include "platform/ajustes.h"
#include "platform/cede.h"
#include "platform/dialogo_propiedades.h"
#include "platform/dialogos.h"
#include "work/mdt_estado.h"

namespace qlm {

namespace {

const QString MDT = QStringLiteral("MDT");
const QString Triangulacion = QStringLiteral("Triangulación");
const QString Clave_Maxima = QStringLiteral("Distacia Maxima"); // the stored key is spelt so
const QString Clave_Filtro = QStringLiteral("Distancia Filtro");
const QString Clave_Cero = QStringLiteral("Excluir cota cero");

QString numero(double v, int decimales) { return Formato_Num(v, decimales); }

} // namespace

void MDT_Abortar_Pon(const QString& valor) {
    Ajuste_Guarda(QStringLiteral("Quiloma"), QStringLiteral("Control"), QStringLiteral("Abortar"), valor);
}

// Only the exact text "Si" counts as a request; a setting never written reads as "No".
bool MDT_Abortar_Pedido() {
    return Ajuste_Lee(QStringLiteral("Quiloma"), QStringLiteral("Control"), QStringLiteral("Abortar"), QStringLiteral("No")) ==
           QStringLiteral("Si");
}

void MDT_Opciones(MDT_Opciones_Datos& o) {
    double maximo = Val_Punto(Ajuste_Lee(MDT, Triangulacion, Clave_Maxima, 100));
    // A stored side of zero or less falls back to 100 m, so both the silent path and the dialog
    // start from a positive length.
    if (maximo <= 0) maximo = 100;
    double filtro = Val_Punto(Ajuste_Lee(MDT, Triangulacion, Clave_Filtro, 0.001));
    o.Cancelado = 0;
    // Silent callers leave here with the stored distances; Excluir_Cota_Cero keeps the value they
    // passed in.
    if (o.Dialogo != -1) {
        o.Distancia_Max = maximo;
        o.Distancia_Filtro = filtro;
        return;
    }
    Dialogo_Propiedades d;
    d.Titulo(QStringLiteral("MDT - Triangulación: método ") + o.Metodo);
    d.Anade_Campo(campo::Valor, QStringLiteral("Puntos activos"), QString::number(o.N_Activos));
    d.Anade_Campo(campo::Valor, QStringLiteral("Cota máxima"), numero(o.Cota_Max, 3));
    d.Anade_Campo(campo::Valor, QStringLiteral("Cota mínima"), numero(o.Cota_Min, 3));
    const int c_max = d.Anade_Campo(campo::Texto, QStringLiteral("Distancia máxima de los lados (m)"), numero(maximo, 2));
    const int c_filtro = d.Anade_Campo(campo::Texto, QStringLiteral("Distancia de filtrado de puntos (m)"), numero(filtro, 3));
    const int c_cero = d.Anade_Campo(campo::Casilla, QStringLiteral("Excluir los puntos de cota cero"),
                                     o.Excluir_Cota_Cero >= 1 ? QStringLiteral("1") : QStringLiteral("0"));
    const int c_color = d.Anade_Campo(campo::Texto, QStringLiteral("Color de los triángulos (RGB)"),
                                      QString::number(W.Ver_Flags.Terreno.MDT_Color));
    d.Mostrar();
    if (!d.Aceptado()) {
        // On cancel the distances in o stay as the caller had them and nothing is stored, so
        // Cancelado must be checked before they are used.
        o.Cancelado = -1;
        return;
    }
    const double m = Val_Punto(d.Lee(c_max));
    // Zero or a negative entry keeps the side the dialog opened with.
    o.Distancia_Max = m > 0 ? m : maximo;
    o.Distancia_Filtro = std::max(0.0, Val_Punto(d.Lee(c_filtro)));
    // Ticked keeps an incoming count but guarantees at least 1: 7 stays 7, 0 becomes 1. Unticked
    // gives 0, which keeps the points at Z = 0.
    if (d.Lee(c_cero) == QStringLiteral("1")) o.Excluir_Cota_Cero = std::max(o.Excluir_Cota_Cero, 1);
    else o.Excluir_Cota_Cero = 0;
    const QString color = d.Lee(c_color).trimmed();
    if (!color.isEmpty()) W.Ver_Flags.Terreno.MDT_Color = int32_t(Val_Punto(color));
    Ajuste_Guarda(MDT, Triangulacion, Clave_Maxima, o.Distancia_Max);
    Ajuste_Guarda(MDT, Triangulacion, Clave_Filtro, o.Distancia_Filtro);
    Ajuste_Guarda(MDT, Triangulacion, QStringLiteral("Color"), W.Ver_Flags.Terreno.MDT_Color);
}

void Calcula_cotas_activas(double& cota_min, double& cota_max, double& cota_min2, int32_t& n_activos,
                           int32_t& excluir_cota_cero) {
    int32_t ceros = 0, activos = 0;
    Guarda_Procedimiento(QStringLiteral("Calcula cotas activas"), [&] {
        const Trabajo& w = W;
        for (int32_t i = 1; i <= w.NPuntos; ++i) {
            int32_t capa = w.PtoCapa[i];
            // A point whose layer number is out of range is counted as if on layer 1; its stored
            // layer is not changed here.
            if (capa > w.NCapas || capa < 1) capa = 1;
            if (capa > w.Capa_Datos.Limite_Superior() || w.Capa_Datos[capa].Activa == 0) continue;
            const double z = w.PtoZ[i];
            if (z == 0) ++ceros;
            ++activos;
            // The first active point seeds all three limits. With no active point they are never
            // written, so the caller's values remain.
            if (activos == 1) cota_min = cota_max = cota_min2 = z;
            if (z < cota_min2) cota_min2 = z;
            if (z < cota_min) cota_min = z;
            if (z > cota_max) cota_max = z;
        }
    });
    n_activos = activos;
    // Heights 0, 0 and 5 give 2; heights -3, 0 and 5 give 0, since zero is then an ordinary
    // elevation within the range. The activos test keeps an unseeded cota_min from deciding.
    excluir_cota_cero = activos > 0 && cota_min < 0 ? 0 : ceros;
}

void Triangulacion_Abortar() {
    int32_t& estado = MDT_Estado.Proceso_Calculo;
    if (estado == calculo::Triangulando) {
        const int r = MsgBox(QStringLiteral("Proceso de triángulación en curso... \r\n\r\n¿Quieres abortar?"),
                             msg::SiNoCancelar | msg::Critico, QStringLiteral("Abortar triangulacion"));
        // No or Cancel leaves the abort setting untouched here, whereas the later prompt writes
        // "No" for both.
        if (r != msg::RespSi) return;
        Borra_MDT();
        // Leaving the Triangulando state sends a further call to the second prompt, which does not
        // clear triangles.
        estado = calculo::Abortado_O_Roturas;
        Cede_Ya();
        MDT_Abortar_Pon(QStringLiteral("Si"));
        return;
    }
    const int r = MsgBox(QStringLiteral("Proceso de triángulación en curso..... \n  ¿Quieres abortar?"),
                         msg::SiNoCancelar | msg::Critico, QStringLiteral("Quiloma:"));
    if (r == msg::RespSi) {
        Cede_Ya();
        MDT_Abortar_Pon(QStringLiteral("Si"));
    } else {
        MDT_Abortar_Pon(QStringLiteral("No"));
    }
}

} // namespace qlm
