// Compressed LAS clouds (LAZ): the compression record among the variable-length records, the
// table of chunks and the points of each chunk, decompressed back into plain LAS point records.
// Point formats 0 to 5 compressed point by point (items of version 2, and the waveform item of
// version 1) and formats 6 to 10 compressed in layers (items of versions 3 and 4) are read; the
// other variants (the core items of version 1) are refused with a message that names them. The file is never trusted: a damaged chunk
// table, a truncated chunk or a count the file cannot hold stops the reading with its reason.
#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace qlm {

// What the LAS header says of the layout.
struct Laz_Cabecera {
    size_t Cabecera = 0;                   // header size: the variable-length records follow
    uint32_t Registros = 0;                // number of variable-length records
    size_t Inicio = 0;                     // offset to the point data
    int Formato = 0;                       // point format 0..10 (the compression bits cleared)
    uint16_t Largo = 0;                    // bytes of an uncompressed point record
    uint64_t Cuenta = 0;                   // points declared
};

// Receives `m` uncompressed records of `Largo` bytes each from chunk `trozo`, the first of them
// point `primero` of the file (counted from its first point). Called from several threads at once
// for different chunks; the blocks of one chunk come in order, from one thread.
using Laz_Bloque = std::function<void(size_t trozo, uint64_t primero, const uint8_t* registros, size_t m)>;

// Decompresses the points: `prepara` is told how many chunks the file has, then every point is
// handed to `bloque` once, on `hilos` threads (0: the processor's, at most 8), the chunks
// decoded apart from each other. Returns "" when every declared point was handed out, or why the
// file cannot be read (the points handed out until then are to be dropped).
QString Laz_Recorre(const uint8_t* datos, size_t n, const Laz_Cabecera& c, const std::function<void(size_t trozos)>& prepara,
                    const Laz_Bloque& bloque, size_t hilos = 0);

// The points of a file whose header counts none, from the chunk table where each chunk says how
// many it holds (0 when the file holds no point). Returns why they cannot be counted where the
// chunks share a fixed count (the last one's is unknown) or the points have no chunk table.
QString Laz_Cuenta_Sin_Cabecera(const uint8_t* datos, size_t n, const Laz_Cabecera& c, uint64_t& cuenta);

} // namespace qlm
