// The busy state of the main window while a loader works, and the number prompt of the
// coordinate strip.
#pragma once

#include <QString>
#include <cstdint>

namespace qlm {

// -1 switches the busy state on (progress bar, panels, bars and menu locked, hourglass); any
// other value switches it off. Calls are not counted: the first "off" ends it.
void Espera_Estado(int16_t bandera);

// RAII for loaders: busy from construction to destruction, so a failure never leaves the window
// locked.
class Espera_Guarda {
public:
    Espera_Guarda() { Espera_Estado(-1); }
    ~Espera_Guarda() { Espera_Estado(0); }
    Espera_Guarda(const Espera_Guarda&) = delete;
    Espera_Guarda& operator=(const Espera_Guarda&) = delete;
};

// Asks for a number in the coordinate strip: `pregunta` and `numero` shown there for the user to
// edit; Enter gives the number typed, Esc sets `cancelado` and gives 0.
double A_Imput_Numero_R1(double numero, const QString& pregunta, bool* cancelado = nullptr);

} // namespace qlm
