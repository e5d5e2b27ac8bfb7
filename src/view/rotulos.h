// Label size and the view sliders of the main window's bar: the label height in metres (combo),
// the label and symbol size in pixels (Slider1), the vertical exaggeration of profiles (Slider2)
// and the photo slider.
#pragma once

#include "core/estado.h"

#include <QString>
#include <cstdint>

namespace qlm {

struct Barra_Vista_Datos {
    QString cmbEscala = QStringLiteral("0.2");   // text of the label-height combo
    int32_t Slider1 = 4;                         // label and symbol size in pixels
    int32_t Slider1_Min = 1, Slider1_Max = 20;
    double Slider2 = 1;                          // vertical exaggeration
};

inline Barra_Vista_Datos Barra_Vista;
inline const Reinicio_Registrado Barra_Vista_reinicio{[] { Barra_Vista = Barra_Vista_Datos{}; }};

// The label-height presets, in list order.
inline constexpr double Rotulos_Alturas[] = {0.1, 0.2, 0.4, 0.5, 1, 1.5, 2, 2.5, 3, 4, 5, 10, 20, 25, 30, 40, 50, 100};

// The next larger ("+") or smaller ("-") preset of a value; a value that is not a preset stays.
double Rotulo_Altura_Paso(double valor, bool mas);

void cmbEscala_Click(const QString& texto);
void cmbEscala_Change(const QString& texto);
// Commands 9123 ("+") and 9124 ("-").
void Escala_Paso(const QString& codigo);
void Slider1_MouseUp(int32_t valor);
void Slider2_Change(double valor);
void SliderFoto_Change();

} // namespace qlm
