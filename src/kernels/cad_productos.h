// The CAD products the link can be set to: their command codes, texts, the word their messages
// use, and what a 32-bit system does with a 64-bit product. Kernel: a fixed table and pure
// look-ups.
#pragma once

#include <QString>
#include <vector>

namespace qlm {

struct Cad_Producto {
    int Codigo = 0;
    QString Texto;
    QString Familia;                       // "AutoCad", "ZWCad", "ZWCAD"; empty for GstarCAD
    // On a 32-bit system: 0 as it is, else the code of its 32-bit twin (with a message, unless
    // Silencioso), -1 refused, -2 selectable although there is no bridge for it.
    int En_32 = 0;
    bool Silencioso = false;
};

// The 29 products in the order of the ZWCAD and AutoCAD series.
const std::vector<Cad_Producto>& Cad_Productos();
// The product of a code or of a text; nullptr when none.
const Cad_Producto* Cad_Producto_De(int codigo);
const Cad_Producto* Cad_Producto_De(const QString& texto);

// What choosing command `codigo` does on a system of `bits` ("32" or "64").
struct Cad_Eleccion {
    bool Elige = false;                    // a product is chosen
    QString Texto;                         // its text
    int Codigo = 0;                        // the command code afterwards (the twin's when changed)
    QString Mensaje, Titulo;               // shown before, when not empty
    bool Rechazada = false;                // the critical message only, nothing chosen
};
Cad_Eleccion Cad_Elige(int codigo, const QString& bits);

// The version text a message shows for a product ("ZWCAD 2021(x64)" and "AutoCad 2021(x64)" name
// the range of versions their bridge serves).
QString Cad_Version_Mostrada(const QString& texto);

} // namespace qlm
