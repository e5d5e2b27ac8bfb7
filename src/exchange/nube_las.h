// LAS point clouds, versions 1.0 to 1.4, point formats 0 to 10: the coordinates, the
// classification and the colour of every point, read straight from the file's bytes. A file is
// checked before anything is taken: its signature, header, point format and record length, and
// that the points it declares fit in it. Compressed files (LAZ) are decompressed on the way (see
// nube_laz.h); the variants the reader does not take are named in the message.
#pragma once

#include "core/vector_sin_ceros.h"
#include "exchange/puntos_ascii.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace qlm {

struct Nube_Lectura {
    // Sized arrays are left unset until written: the readers write every point in its place.
    Vector_Sin_Ceros<double> X, Y, Z;
    Vector_Sin_Ceros<uint8_t> Clase;       // classification 0..255
    Vector_Sin_Ceros<int32_t> Color;       // R + 256 G + 65536 B (8 bits each); empty without colours
    QString Variante;                      // "LAS 1.2, formato 3"
    QString Error;                         // why the file was refused ("" when it read)
    // Points left out for a coordinate that is no finite number (infinite or not a number), and the
    // first five of them ("registro 17 del escaneo 1 (Z inf)").
    int64_t No_Finitos = 0;
    std::vector<QString> No_Finitos_Nombres;
    // A header that counts no points before the records that follow it (what a writer that stopped
    // before writing its count leaves): the whole records found, read as the points, and the bytes
    // of one left unfinished after them.
    bool Sin_Cuenta = false;
    uint64_t Sin_Cuenta_Registros = 0, Sin_Cuenta_Bytes = 0;
    size_t size() const { return X.size(); }
};

// The most points a cloud brings into one drawing; a larger one must be clipped by a polygon.
constexpr uint64_t kMax_Puntos_Nube = 100'000'000;

// Why a cloud that declares `cuenta` points, more than kMax_Puntos_Nube, is refused.
QString Nube_Demasiados_Puntos(uint64_t cuenta);

// Reads the points of a LAS file held in `datos` (n bytes); with a polygon, only those inside it.
// The points are decompressed or decoded on `hilos` threads (the processor's, at most 8, without
// it), each on its own range of points.
Nube_Lectura Las_Lee(const uchar* datos, size_t n, const Poligono_Recorte* poligono = nullptr);
Nube_Lectura Las_Lee(const uchar* datos, size_t n, const Poligono_Recorte* poligono, size_t hilos);

// What the user should know of a cloud that was read, or "": the records read past a header that
// counts none; the points left out for a coordinate that is no finite number, a few named and the
// rest counted (Mensaje_Lista).
QString Nube_Avisos(const Nube_Lectura& l);

// The layer name of a classification (the standard classes by name, the others "Clase <n>").
QString Nube_Clase_Nombre(int clase);

} // namespace qlm
