// The command help card (`Fratool`): a floating frame with a command's menu, caption, shortcut,
// help text, number, icon and an optional illustration. Filled from the command table for the
// icons' tips, or with given texts for the properties panel's help. Window units are twips.
#pragma once

#include "core/estado.h"

#include <QString>
#include <cstdint>

namespace qlm {

struct Tarjeta_Datos {
    bool Visible = false;
    QString Titulo;                        // labTitulo
    QString Orden;                         // LabOrden
    QString Texto;                         // labTex
    QString Numero;                        // Label2
    QString Imagen;                        // Image1: icon file (empty: none)
    QString Ilustracion;                   // ImgJPG: illustration file (empty: hidden)
    double Left = 0, Top = 0;
    double Width = 5400, Height = 1935;
    double Ancho_Texto = 5300;             // labTex width
    double Ancho_Ventana = 1e9;            // inner width of the main window (set by the window)
};

inline Tarjeta_Datos Tarjeta;
inline const Reinicio_Registrado Tarjeta_reinicio{[] { Tarjeta = Tarjeta_Datos{}; }};

// Fills the card of a command from the table and corrects its place; does not show it.
void Etiqueta_haz(int16_t numero);
// Fills, places (200 right of left) and shows the card with the given texts; 0 hides it.
void Etiqueta_pon(int16_t numero, const QString& titulo, const QString& orden, const QString& ayuda,
                  int32_t left, int32_t top);

} // namespace qlm
