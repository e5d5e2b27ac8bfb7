// The per-drawing key store: small settings of a drawing kept in the name of its layer 0, as
// blank-separated pairs "key value key value ...". Blanks inside a value are stored as "#", and
// a "#" or "%" of the value as "%23" or "%25", so a photo path holding "#" comes back whole.
// A fresh drawing's layer-0 name (one word) becomes the value of the key "Foto" on first read.
//
// Keys are matched as whole words at key positions only, so a value that happens to contain the
// characters of a key (a photo path holding "Foto" or "3D_Rx") never hides or breaks it.
#pragma once

#include <QString>

namespace qlm {

// Kernels on the stored text itself.
// The value stored under `clave` in `nombre` ("" when absent), blanks restored.
QString Claves_Lee(const QString& nombre, const QString& clave);
// `nombre` with `clave` set to `valor`: an existing key gets the new value in place; a new one is
// appended after two blanks.
QString Claves_Guarda(const QString& nombre, const QString& clave, const QString& valor);

// The work is about to be saved in the folder `hacia`, having been in `desde`: a photo that a
// drawing names without a folder, and that lies in `desde`, is named by its full path, so the work
// saved elsewhere still finds it. Every drawing of the work, the active one in W.
void Claves_Fotos_Ruta_Completa(const QString& desde, const QString& hacia);

// On the active drawing's layer 0.
QString Clave_Lee(const QString& clave);
double Clave_Lee_Numero(const QString& clave);
void Clave_Guarda(const QString& clave, const QString& valor);

} // namespace qlm
