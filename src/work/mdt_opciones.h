// What both terrain-model drivers share: the options of the computation, the elevation range of
// the active points and the abort prompt.
#pragma once

#include <QString>
#include <cstdint>

namespace qlm {

// The options of one computation. In: the caller's values; out: what the drivers use.
struct MDT_Opciones_Datos {
    double Distancia_Max = 0;      // out: longest triangle side, metres
    double Distancia_Filtro = 0;   // out: plan distance of repeated points, metres
    double Cota_Max = 0, Cota_Min = 0, Cota_Min2 = 0;
    int16_t Dialogo = 0;           // -1: the dialog is shown
    int16_t Cancelado = 0;         // out: not 0 when the user cancelled
    int16_t Avisos = 0;
    int32_t N_Activos = 0;
    int32_t Excluir_Cota_Cero = 0; // in: zero-elevation count; out: 1 or more leaves Z = 0 out
    QString Metodo;                // "Rápido" or "Clasico"
};

// The options dialog. Not shown (Dialogo 0): the stored maximum side ("Distacia Maxima", which
// silent callers preset) and filter distance come back and the zero-elevation value stays.
// May change the triangle colour (Ver_Flags' terrain colour).
void MDT_Opciones(MDT_Opciones_Datos& o);

// Highest and lowest Z of the active points (lowest twice), their count, and the zero-elevation
// option: the count of points at Z = 0, or 0 when some active point lies below 0.
void Calcula_cotas_activas(double& cota_min, double& cota_max, double& cota_min2, int32_t& n_activos,
                           int32_t& excluir_cota_cero);

// Esc or Cancel while a terrain computation runs: asks, and on Yes writes "Si" to the abort
// setting (the triangulation in its first phase also loses its triangles).
void Triangulacion_Abortar();

// The abort setting ("Quiloma", "Control", "Abortar").
void MDT_Abortar_Pon(const QString& valor);
bool MDT_Abortar_Pedido();

} // namespace qlm
