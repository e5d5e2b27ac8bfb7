// The native work file (.top): bytes to a fresh Documento and back.
//
// Little-endian, no padding. A String is a 16-bit byte count and Windows-1252 bytes; a growable
// array is a 16-bit dimension count (0 = never sized, nothing follows; 1 = a Long element count,
// a Long lower bound 0, then the elements). The file is the 15-byte header, NDibujos,
// Dibujo_Actual and the drawings array 0..NDibujos (record 0 empty). The old single-drawing
// layout "1.2.120" is read for conversion; only "1.2.600" is written.
//
// The reader trusts nothing: every count and length is checked against the bytes that remain
// before anything is allocated, so a damaged or hostile file gives one message and no object.
#pragma once

#include "core/registros.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace qlm {

inline constexpr char Top_Cabecera_600[] = "Quiloma 1.2.600";
inline constexpr char Top_Cabecera_120[] = "Quiloma 1.2.120";
inline constexpr char Top_Cabecera_700[] = "Quiloma 1.2.700";
inline constexpr int Top_Cabecera_Largo = 15;

enum class Top_Version { Vacio, No_Valido, V600, V120, V700 };

// The header test on the first bytes of a file (exact, case included).
Top_Version Top_Cabecera(const char* datos, qsizetype n);

// How many first bytes of a file that is not a work are looked at to tell text from other data.
inline constexpr int Top_Muestra_Texto = 512;

// What the message of a file that is not a work quotes of its first bytes: the text up to the
// first comma or line end, at most 15 characters, when the first `Top_Muestra_Texto` bytes read
// as text; "" when they do not (a picture, a compressed, a damaged or a random file), so that no
// stray bytes are shown.
QString Top_Cabecera_Extracto(const char* datos, qsizetype n);

// The single drawing of an old "1.2.120" file.
struct Dibujo_Antiguo {
    QString Texto;                         // not used by the conversion
    Conjunto_Puntos Puntos;
    Conjunto_Triangulos Triangulos;
    Conjunto_Polilineas Polilineas;
    Conjunto_Capas Capas;
    qlm::Curvado_Datos Curvado_Datos;
    std::array<double, 6> Vista{};         // X0, Y0, Escala, Factor_Zoom, ZMax, ZMin
    std::array<int16_t, 8> Ajustes{};      // settings code; switches #14, #15, #17, #16;
                                           // Polilineas_Ver, MDT_Ver, Curvas_Ver
    bool operator==(const Dibujo_Antiguo&) const = default;
};

// What a read gives: the version found and, when ok, the document (1.2.600) or the old record
// (1.2.120). When not ok, `error` says what is wrong and where.
struct Top_Lectura {
    bool ok = false;
    Top_Version version = Top_Version::No_Valido;
    Documento documento;
    Dibujo_Antiguo antiguo;
    QString error;
};

// Reads a whole file held in memory. A 1.2.700 file is recognised and refused.
Top_Lectura Top_Lee(const char* datos, qsizetype n);
// Reads one drawing record without header (the selection file).
bool Top_Lee_Dibujo(const char* datos, qsizetype n, Dibujo& d, QString& error);

// Writes the header and the document: exactly NDibujos+1 records, record 0 as held (a loaded
// work keeps it empty). `perdidos` counts the characters that Windows-1252 cannot hold (written
// as '?'). A text too long for its 16-bit count is written cut (Top_Texto_Que_Cabe);
// `cortados` names each one cut ("drawing" (member, length)).
bool Top_Escribe(const Documento& doc, QByteArray& salida, QString& error, int* perdidos = nullptr,
                 QStringList* cortados = nullptr);
// Top_Escribe straight into a file, atomically and without holding the whole file in memory:
// nothing replaces the previous file unless the whole work was written, and the folder is synced
// after the rename so that a power cut right after a save cannot lose it. `antes_de_sustituir`,
// when given, is asked once the new file is whole on disk, right before it replaces the old one:
// false leaves the old file as it was, and the save returns false with `error` empty.
bool Top_Fichero_Guarda(const QString& ruta, const Documento& doc, QString& error, int* perdidos = nullptr,
                        QStringList* cortados = nullptr, const std::function<bool()>& antes_de_sustituir = {});
// Writes one drawing record without header.
bool Top_Escribe_Dibujo(const Dibujo& d, QByteArray& salida, QString& error, int* perdidos = nullptr,
                        QStringList* cortados = nullptr);

// A text longer than a String's 16-bit count as it is written: its whole lines from the start
// that fit, a line "[...]" and its last whole lines within 2048 characters (a listing keeps its
// totals); without line ends, its first 65535 characters. A text that fits comes back whole.
QString Top_Texto_Que_Cabe(const QString& s);

// Reads a file from disk with Top_Lee; a file that cannot be opened or read gives an error like
// a damaged one, and so does one that another program shortens while it is read.
Top_Lectura Top_Fichero_Lee(const QString& ruta);
// The first bytes of a file, for the header test (empty when it cannot be read).
QByteArray Top_Fichero_Cabecera(const QString& ruta);
// Writes bytes atomically: a temporary file renamed over the target once complete (and the
// folder synced), so a failure or a crash leaves the previous file whole.
bool Top_Fichero_Escribe(const QString& ruta, const QByteArray& bytes, QString& error);

} // namespace qlm
