// The command table: every command the menus offer, with its number, captions, help text,
// shortcut and icon, built from the menu definition and looked up by number or by key.
#pragma once

#include "core/estado.h"
#include "commands/menu_datos.h"

#include <QImage>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace qlm {

struct Comando_Ficha {
    QImage Imagen;
    int32_t Id = 0;                        // the code as a number; a main menu: its number × 1000
    QString Grupo;                         // caption of the main menu that holds it
    QString Titulo;                        // caption ("item - sub-item" for a sub-item)
    QString Ayuda;
    int16_t En_Barra_H = 0;                // on the horizontal user icon bar (set by the bars)
    int16_t En_Barra_V = 0;                // on the vertical user icon bar
    QString Tecla;                         // shortcut text as the menu gives it
};

struct Comandos_Datos {
    std::vector<Comando_Ficha> Comandos;   // entry 0 holds only the default picture
    int32_t NComandos = 0;
};

inline Comandos_Datos Tabla_Comandos;
inline const Reinicio_Registrado Tabla_Comandos_reinicio{[] { Tabla_Comandos = Comandos_Datos{}; }};

// The number of a code text: its leading decimal number rounded to a whole number (halves to
// even); 0 when the text does not begin with one. Raises the overflow error when it does not fit.
int32_t Codigo_Numero(const QString& codigo);

// Builds the table from the menu definition. Every build replaces the whole table, so a shorter
// definition leaves no stale entries and there is no size limit; the icon-bar flags of an entry
// that keeps its place and number survive. `sin_imagenes` skips copying the pictures.
void Menu_Etiquetas(const Menu_Datos& menu, int16_t sin_imagenes = 0,
                    const QImage& imagen_defecto = QImage());

// First entry (1..NComandos) with that number, or nullptr.
const Comando_Ficha* Comando_Busca(int32_t id);

// "Grupo - Titulo" of a code, " <>" when the table does not hold it.
QString Etiqueta_Nombre(const QString& codigo);

} // namespace qlm

namespace qlm {

// A key pressed without modifiers: the first entry whose shortcut text is exactly the key's
// character runs, and the key code becomes 0. No match leaves it as it was.
void Teclas_rapidas(int& tecla);

// The code (as text) of the first entry whose shortcut, in capitals, is the key's name ("F5",
// "Ctrl+A", "Mayus+F2", ...): the key's character in capitals (keypad 1, code 97, is "A") or F1
// to F12, after at most one of Shift, Ctrl or Alt. "0" for the modifier keys themselves, codes
// 100 to 111 and from 124 up, two modifiers together, and keys no entry takes.
QString Teclas_Nombres(int tecla, int mascara);

} // namespace qlm
