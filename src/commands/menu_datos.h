// The menu definition as the menu control hands it over: main menus, their items and sub-items.
// The command table is built from it; the language switch rewrites its captions and help texts
// before the table is built again. Menus, items and sub-items are numbered from 1 where the
// procedures name them (tab 1 is Menu[0]).
#pragma once

#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

namespace qlm {

// Item kinds.
inline constexpr int16_t Menu_Tipo_Orden = 3;       // a command
inline constexpr int16_t Menu_Tipo_Submenu = 4;     // opens its sub-items, runs no command
inline constexpr int16_t Menu_Tipo_Sin_Entrada = 7; // left out of translation, the command table and help

struct Menu_Subopcion {
    QImage Icono;
    QString Texto;                         // caption
    QString Codigo;                        // four-digit command code
    QString Tecla;                         // shortcut text
    QString Ayuda;                         // help text
};

struct Menu_Opcion {
    QImage Icono;
    QString Texto;
    QString Codigo;
    int16_t Tipo = Menu_Tipo_Orden;
    int16_t Arriba = 0;                    // top of its button in the drop-down, twips
    QString Tecla;
    std::vector<Menu_Subopcion> Sub;
    QString Ayuda;
    // Left out of the drop-down and the strip: a slot of the recent works that holds none.
    bool Oculta = false;
    int16_t NSub() const { return int16_t(Sub.size()); }
};

struct Menu_Titulo {
    QString Texto;                         // the tab caption
    int32_t Ancho_Opcion = 0;              // width of each item button, twips
    int32_t Ancho_Menu = 0;                // drop-down width, twips
    int32_t Alto_Menu = 0;                 // drop-down height, twips (negative: 6000)
    std::vector<Menu_Opcion> Opcion;
    int32_t NOpcion() const { return int32_t(Opcion.size()); }
};

struct Menu_Datos {
    std::vector<Menu_Titulo> Menu;
    int32_t NMenu() const { return int32_t(Menu.size()); }
};

} // namespace qlm
