// The long-process bracket: a long operation locks the window, names itself, shows the hourglass
// and a progress bar, lets the user pause it with Esc and abort it after a question, and yields to
// the event loop only now and then.
//
//   Proceso_En_Curso p(QStringLiteral("Calculando..."));   // Inicia ... Termina, even on error
//   int32_t paso = Progreso_Paso(n, partes, 0);
//   for (i = 1..n) { if (i % paso == 0) { Barra_Progreso_Valor(i / paso);
//                    if (Proceso_Pausa(titulo, i, n, -1)) break; } Cede_si_Entrada(); }
#pragma once

#include "core/estado.h"

#include <QString>
#include <cstdint>
#include <memory>

class QObject;

namespace qlm {

struct Proceso_Datos {
    // "" when no bracketed process runs, "Activado" while one runs, "Pausado" after Esc.
    QString Proceso_Estado;
    // Watches for Esc while a process runs (installed by Inicia, removed by Termina).
    std::shared_ptr<QObject> Vigilante_Esc;
};
inline Proceso_Datos Proceso;
inline const Reinicio_Registrado Proceso_reinicio{[] { Proceso = Proceso_Datos{}; }};

// Opens the bracket: ends the pending command first when `fin` is -1, locks the window, shows the
// bar, sets Proceso_Ocupado, shows the caption, state "Activado", setting "Termina" = 0,
// hourglass, one yield.
void Inicia(const QString& titulo, int16_t fin = 0);
// Closes it: unlocks the window, hides the bar, clears Proceso_Ocupado, the labels and the state.
void Termina();

// RAII form of the bracket.
class Proceso_En_Curso {
public:
    explicit Proceso_En_Curso(const QString& titulo, int16_t fin = 0) { Inicia(titulo, fin); }
    ~Proceso_En_Curso() { Termina(); }
    Proceso_En_Curso(const Proceso_En_Curso&) = delete;
    Proceso_En_Curso& operator=(const Proceso_En_Curso&) = delete;
};

// Shows (-1) or hides (0) the progress bar, with value 0, and the matching pointer.
void Inicia_Barra_Progreso(int16_t ver);
// The progress bar's value.
void Barra_Progreso_Valor(int32_t valor);
// Unlocks (-1) or locks (0) the window's controls.
void Menu_Desactiva(int16_t activa);

// Items per advance of the bar for n items; sizes the bar (0..n/step + 1) and hands back the
// parts actually used. `automatico` -1 chooses the parts for fewer than 10000 items.
int32_t Progreso_Paso(int32_t n, int16_t& partes, int16_t automatico);

// Shows "i de n"; after Esc (or, outside a bracket, after a confirmed abort) asks whether to
// abort when `preguntar` is not 0. -1 to abort, 0 to go on.
int16_t Proceso_Pausa(const QString& titulo, int32_t i, int32_t n, int16_t preguntar);

// Esc pressed during a process: "Activado" becomes "Pausado".
void Proceso_Esc();

// Yields to the event loop when input may be waiting (at most every 50 ms).
void Cede_si_Entrada();

// Milliseconds of a steady clock (wraps like a 32-bit tick count).
int32_t T_Tiempo();

} // namespace qlm
