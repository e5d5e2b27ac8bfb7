// The linear-work window: the axis and its curve type, the grade line, the typical section and
// its slopes, the cross-section geometry and the options, set up for creating, recalculating or
// cubing the linear work of an axis, checked and committed to the work, its DATOS1 records and
// the settings store when confirmed.
#pragma once

#include "platform/ventana_obra.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace qlm {

inline const QString Acuerdo_Clotoides = QStringLiteral("1 - Acuerdos máximos con Clotoides");
inline const QString Acuerdo_Circulares = QStringLiteral("2 - Acuerdos máximos Circulares");
inline const QString Acuerdo_Ninguno = QStringLiteral("3 - Alineaciones sin acuerdos");

// The window's own state beside its fields.
struct Obra_Ventana {
    Formulario_Obra F;
    int16_t A_Cubica = 0;                  // -1: closed by "Cubicar"
    int16_t A_Haz = 0;                     // -1: closed by "Crear" or "Recalcular"
    int16_t A_Modifica = 0;                // "Generar MDT Modificado" when "Cubicar" closed it
    int16_t Obra_Salir = 0;                // -1: left through a cancel, or the station ranges stopped
    int32_t Obra_Poli = 0;                 // the axis polyline
    QStringList Obra_Secciones;            // the typical sections listed: drawing names or library paths
    QString Modo;
    QString Rotulos;                       // the label switches "Rotular Eje" set ("1" or "0"), the
                                           // work's once confirmed; empty when untouched
    std::array<double, 4> Geo_Cortada{};   // interval, start chainage and widths as the window
                                           // opened: those the stations were cut with
};

// Opens the window for `obra` ("Crear", "Recalcular" or "Cubica") on axis polyline `poli` and
// returns when it closes; `salir` takes Obra_Salir. The window's results are handed back.
Obra_Ventana f_Obra_A_Carga(int16_t& salir, int32_t& poli, const QString& obra);

// The window's steps, each on the window's state (the tests drive them through the events).
void Obra_Carga(Obra_Ventana& v);
void Obra_Eje(Obra_Ventana& v, int32_t& pol);
void Obra_Rellena(Obra_Ventana& v);
void Obra_Cubica_Haz(Obra_Ventana& v);
void Obra_MiraEje(Obra_Ventana& v);
void Obra_Mira_Rasante(Obra_Ventana& v);
bool Obra_Atiende(Obra_Ventana& v, const Evento_Obra& e);

// Kernels of the field checks: the superelevation field left (its magnitude, at most "20.00"),
// the topsoil depth typed (0 to 2 m, else 0), the grade-line entry of an existing grade line.
QString Peralte_Campo(const QString& texto);
double Desbroce_Campo(const QString& texto, bool& fuera);
QString Rasante_Lista_Texto(int32_t eje, bool con_kv, double largo);

// 0 neither, 1 the axis's grade-line drawing only, 2 a typical section only, 3 both.
int32_t Obra_Mira_Perfiles();

} // namespace qlm
