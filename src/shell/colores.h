// The colour scheme of the windows (group "Quiloma", sub-section "Colores") and the colour count
// of the height colouring.
#pragma once

#include <QString>
#include <cstdint>

class QWidget;

namespace qlm {

// Colours as stored: Long &HBBGGRR.
struct Esquema_Colores {
    int32_t Menu = 0x7F7F7F;
    int32_t Texto = 0x800000;
    int32_t Fondo = 0xBFBFBF;
    int32_t Senalado = 0xFFFF00;
    int32_t Fijado = 0x4080FF;
    int32_t Bordes = 0xFF0000;
};

// Reads the six keys; a value that is not a number leaves 0 (black) in its place.
Esquema_Colores Esquema_Lee();

// The colour count of the height colouring for the text of its list: "x8" 100, "x16" 50,
// "x32" 25, "x64" 12, "x128" 6, "x256" 3; anything else 50.
int32_t Colores_Densidad_De(const QString& texto);

// A stored colour (&HBBGGRR) as a Qt colour.
uint32_t Color_Qt(int32_t bgr);

// Gives a secondary window the scheme's text and background colours: flag 0 also colours its
// text boxes (black text where text and background would be the same colour).
void Colores_Formulario(QWidget* ventana, int16_t bandera);

// Command "9892": the drawing area's background colour through the colour chooser; returns the
// colour now in use. Nothing changes when nothing is chosen.
int32_t Color_Fondo(int32_t actual, bool* cambiado = nullptr);

// Command "2144": the point settings dialog, then the colours and positions of the point labels
// read again.
void Atributos_Colores_Carga();

} // namespace qlm
