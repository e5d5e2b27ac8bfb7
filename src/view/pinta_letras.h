// Text of a fixed-width font drawn without smoothing (the point labels), written straight into the
// pixels of a picture a character at a time from stamps made once per pass. Laying a text out is
// most of what a painter's drawText costs, and a dense survey asks for a million labels; the
// stamps leave the same pixels at a small part of that cost, and threads may write them at once.
#pragma once

#include "core/estado.h"

#include <QFont>
#include <QImage>
#include <QStringView>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace qlm::pinta {

class Letras_Sellos {
public:
    // The stamps of the printable ASCII characters in font `f`, each drawn with its baseline
    // `ascenso` below the text's corner, as a painter's drawText(corner + (0, ascenso)) draws it.
    // They hold (Validas) when every glyph covers whole pixels in the pen's own colour, every
    // advance is a whole number of 64ths of a pixel and a text drawn whole leaves what its
    // characters side by side leave (each at the whole pixel left of its place); otherwise the
    // caller draws its text through a painter.
    Letras_Sellos(const QFont& f, double ascenso);

    bool Validas() const { return validas_; }
    // Whether every character of t has a stamp.
    bool Tiene(QStringView t) const;
    // Rows the glyphs reach, from a text's corner: dy in [Arriba(), Abajo()].
    int Arriba() const { return arriba_; }
    int Abajo() const { return abajo_; }
    // Writes t (every character with a stamp) with its corner at (x, y) into the pixels of a 32-bit
    // image (`bits`, `fila` bytes a row, `ancho` wide), only in rows y0..y1-1; `valor` is the
    // pixel the pen's colour leaves.
    void Escribe(uchar* bits, qsizetype fila, int ancho, QStringView t, int x, int y, QRgb valor, int y0, int y1) const;

private:
    static constexpr char16_t Primera = 0x20, Ultima = 0x7E;
    // A run of covered pixels of one row, from the text's corner.
    struct Tramo {
        int dy, dx, largo;
    };
    struct Sello {
        std::vector<Tramo> tramos;
        int avance = 0;                // in 64ths of a pixel
    };
    std::array<Sello, Ultima - Primera + 1> sellos_;
    bool validas_ = false;
    int arriba_ = 0, abajo_ = 0;
    int izquierda_ = 0;                // the leftmost column a glyph reaches from its place
};

// The stamps of the last font and baseline asked for, kept for the next pass: every redraw asks
// for the same ones, and making them takes a few milliseconds.
struct Letras_Guardadas {
    QString Clave;
    std::shared_ptr<const Letras_Sellos> Sellos;
};
inline Letras_Guardadas Letras_Ultimas;
inline const Reinicio_Registrado Letras_Ultimas_reinicio{[] { Letras_Ultimas = Letras_Guardadas{}; }};
// The stamps of font `f` with baseline `ascenso`: those kept when they are of the same ones.
std::shared_ptr<const Letras_Sellos> Letras_De(const QFont& f, double ascenso);

// A copy of font `f` that shares nothing with it, for a thread of its own to draw with: a font
// resolves its glyphs in the thread that draws with it, and copies share what they resolved.
QFont Fuente_Propia(const QFont& f);

} // namespace qlm::pinta
