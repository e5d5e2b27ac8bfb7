// The menu definition as the menu loader fills it: main menus, their items and sub-items.
// The command table is built from it; the language switch rewrites its captions and help texts
// before the table is built again.
#pragma once

#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

namespace qlm {

struct Menu_Subopcion {
    QImage Imagen;
    QString Titulo;
    QString Codigo;
    QString Tecla;
    QString Ayuda;
};

struct Menu_Opcion {
    QImage Imagen;
    QString Titulo;
    QString Codigo;
    int16_t Tipo = 0;                      // 4 opens a sub-menu, 7 gets no command-table entry
    QString Tecla;
    std::vector<Menu_Subopcion> Subopciones;
    QString Ayuda;
};

struct Menu_Principal {
    QString Titulo;
    std::vector<Menu_Opcion> Opciones;
};

struct Menu_Definicion {
    std::vector<Menu_Principal> Menus;
};

inline constexpr int16_t Menu_Tipo_Submenu = 4;
inline constexpr int16_t Menu_Tipo_Sin_Entrada = 7;

} // namespace qlm
