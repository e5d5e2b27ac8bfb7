// The settings of the linear work as records: the axis settings (Eje_Ajustes) and the four slopes
// of the typical section (Obra_Taludes). Each member is named after its registry key.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace qlm {

struct Eje_Ajustes_Datos {
    double PK_Origen = 0;                  // "PK Origen": chainage of the first vertex
    double Intervalo = 20;                 // "Intervalo": station spacing on straights (> 0)
    double Ancho_Izq = 30;                 // "Ancho Izq": cross-section line to the left
    double Ancho_Drc = 30;                 // "Ancho Drc": to the right
    double Desplado_Izqu = 3;              // "Desplado_Izqu": optional offset line on the left
    double Desplado_Dcha = 3;              // "Desplado_Dcha": on the right
    QString Dibujar_Trans = QStringLiteral("1"); // "Dibujar Trans": draw the cross-section lines
    QString Etiq_Tras = QStringLiteral("1");     // "Etiq Tras": chainage labels of the stations
    QString Etiq_Vert = QStringLiteral("1");     // "Etiq Vert": vertex labels
    QString Etiq_Esp = QStringLiteral("1");      // "Etiq Esp": labels of the special points
    double Altura = 1;                     // "Altura": text height of the chainage labels
    double Altura_Esp = 1;                 // "Altura Esp": text height of the special labels
    int32_t Color_Eje = 65280;             // "Color Eje"
    int32_t Color_Espec = 65535;           // "Color Espec": cross-section lines, tangent polygon
    int32_t Colro_Texto = 65535;           // "Colro Texto": chainage labels
    int32_t Colro_Tex_ESp = 255;           // "Colro Tex ESp": special labels
    double Cr_Ancho_Izqu = 0;              // "Cr_Ancho Izqu": platform half-width of the typical section
    double Cr_Ancho_Dcha = 0;              // "Cr_Ancho Dcha"
    bool operator==(const Eje_Ajustes_Datos&) const = default;
};

// One slope of the typical section: "H/V" text, the ratio V/H (-1 when unreadable), the copy the
// typical-section side reads, and the step pair (1, ratio).
struct Talud_Obra {
    QString Texto;
    double Razon = 0;
    QString Texto_Seccion;
    double Paso_H = 1, Paso_V = 0;
    bool operator==(const Talud_Obra&) const = default;
};

// Fill left, cut left, fill right, cut right.
struct Obra_Taludes_Datos {
    std::array<Talud_Obra, 4> Talud{};
    bool operator==(const Obra_Taludes_Datos&) const = default;
};

} // namespace qlm
