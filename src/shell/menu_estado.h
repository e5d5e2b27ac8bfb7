// State of the main menu: the menu definition as the menu control handed it over (translated in
// place by the language files), the drop-down's flags and the tab whose commands fill the top
// strip. Widgets show it; the menu procedures read and write it here.
#pragma once

#include "core/estado.h"
#include "commands/menu_datos.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

namespace qlm {

// One entry of the user icon layout (entries 1..701; the icon bars fill it).
struct Icono_Usuario_Entrada {
    int16_t Codigo = 0;
    int16_t Tipo = 0;
};

struct Menu_Estado {
    qlm::Menu_Datos Menu_Datos;
    // The definition as the menu file gave it: each language is applied over it, so that every
    // caption, the tabs' too, follows the language chosen whatever was shown before.
    qlm::Menu_Datos Menu_Original;
    QString Menu_Abierto = QStringLiteral("0"); // main menu whose items are in the drop-down ("0" none)
    int16_t Menu_Desplegado = 0;           // -1 while the drop-down is shown
    int16_t Menu_Cerrado = 0;              // -1 after QuitaMenu; 0 once the tabs or a drop-down were used
    int16_t Menu_Marcado = 0;              // handed to Pulsa_Pestana; never assigned
    int16_t Opcion_Senalada = 0;           // item button last highlighted (0 none)
    QString Clave_Senalada;                // its key
    int16_t Menu_Cargado = 0;              // the main menu whose commands fill the top strip
    int16_t Menu_Fijo = 0;                 // the tab the user selected (Preferencias/"Fija iconos", read at start)
    int16_t Barra_H1_Fija = 0;             // 1 while the user's own bar fills the top strip
    int16_t Raton_Sobre_Menu = 0;          // -1 after the pointer moved over the tabs or the top strip
    QString Idioma = QStringLiteral("ES"); // language applied last
    // The side panel's caption and tip by code, from the language file applied last (a code
    // missing here shows its Spanish text).
    QHash<QString, std::pair<QString, QString>> Textos_Lateral;
    std::vector<Icono_Usuario_Entrada> Icono_Usuario; // 0..701 (entry 0 unused)
};

inline Menu_Estado Menus;
inline const Reinicio_Registrado Menus_reinicio{[] { Menus = Menu_Estado{}; }};

// The main menu m (1..NMenu) or nullptr.
inline Menu_Titulo* Menu_De(int m) {
    auto& v = Menus.Menu_Datos.Menu;
    return m >= 1 && m <= int(v.size()) ? &v[size_t(m - 1)] : nullptr;
}

} // namespace qlm
