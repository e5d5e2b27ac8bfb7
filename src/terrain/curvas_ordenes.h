// Commands on the stored contour lines: the line under a click, turning a line into a polyline
// (2742, and all lines of one height), its report (2741), and the elevation labels: the settings
// dialog, automatic labels (2752), labels along a drawn line (2751) and their removal (2753).
#pragma once

#include <QString>
#include <cstdint>

namespace qlm {

// The first contour line, in order, passing within 3 pixels of (x, y); `indice` is left as given
// while the contours are hidden or there are none.
void Curva_Cercana(double x, double y, int32_t& indice);
void Curva_a_Pol(double x, double y);
void Curva_a_Polilinea(int32_t indice);
void Curva_Pol_Copia(int32_t indice);
void combierte_curv_a_Pol_por_cota(double z);
void Curva_Datos(double x, double y);

// The labelling settings (kept for the run and in the settings file).
struct Etiquetado_Ajustes_Datos {
    QString Capa = QStringLiteral("Etiquetas");
    int32_t Color = 11578544;
    double Altura = 0.2;
    int16_t Solo_Maestras = 1;
    int16_t Decimales = 2;
    double Equidistancia = 0;
};
Etiquetado_Ajustes_Datos& Etiquetado_Ajustes();

// The label text of a height: the number with `decimales` decimals (0..5; any other count 2) and
// the regional decimal separator.
QString Etiqueta_Texto(double z, int decimales);

// -1 on entry: the automatic-labelling dialog; 0: the along-a-line one. Comes back 0 when
// accepted, -1 when cancelled or refused.
void Etiquetado_Propiedades(int16_t& bandera);
void Rotula_curvado();
void Rotula_curvado_elimina();
// The labels where the line (x1, y1)-(x2, y2) crosses the stored contours.
void Rotula_curvado_Alineacion(double x1, double y1, double x2, double y2);

} // namespace qlm
