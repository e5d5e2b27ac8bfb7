// The block library and the sheet format shipped under resources/, as the program's own
// constructors build them. The shipped files are these works written by the native writer; the
// resource test checks that they still are, and rewrites them when QLM_RESCRIBE_RECURSOS is set.
#pragma once

#include "core/colores.h"
#include "work/constructores.h"
#include "work/empaquetado.h"
#include "core/estado.h"
#include "model/cajetin.h"
#include "view/extremos.h"

#include <QString>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace qlm::recursos {

// A work of one block drawing, built in the working arrays by `dibuja`.
inline Documento Obra_Bloque(const QString& nombre, const std::function<void()>& dibuja) {
    Estado_Reiniciar();
    Puntos_Redim_Preserve(0);
    W.Texto_Datos.Redim(0);
    dibuja();
    Dibujo d = Mete();
    d.Tipo = tipos::Bloque;
    d.Nombre = nombre;
    d.Visualizacion.Ver_Flags.Puntos_Ver() = 0;
    d.Visualizacion.Ver_Flags.Polilineas_Ver = 1;
    d.Visualizacion.Ver_Flags.Textos_Ver() = 1;
    d.Dibujo_Opciones = QStringLiteral("1");
    Documento doc;
    doc.NDibujos = 1;
    doc.Dibujo_Actual = 1;
    doc.Dibujos.Redim(1);
    doc.Dibujos[1] = d;
    return doc;
}

// A polyline through new points (kind `tipo`); the first point again when `cierra`.
inline void Linea(std::initializer_list<std::pair<double, double>> xy, bool cierra = false, int32_t tipo = 0) {
    const int32_t n = int32_t(xy.size()) + (cierra ? 1 : 0);
    Crea_Pol(n);
    int32_t k = 0, primero = 0;
    for (auto [x, y] : xy) {
        Punto_crea(QString(), x, y, 0, QString(), 0);
        if (k == 0) primero = W.NPuntos;
        W.Poli_Datos[W.NPol].Vertices[++k] = W.NPuntos;
    }
    if (cierra) W.Poli_Datos[W.NPol].Vertices[n] = primero;
    W.Poli_Datos[W.NPol].Vertices[0] = tipo;
}

// A circle by its centre and radius (polyline kind 2: centre and a point of it).
inline void Circulo(double x, double y, double r) { Linea({{x, y}, {x + r, y}}, false, 2); }

inline Documento Arbol_Planta() {
    return Obra_Bloque(QStringLiteral("Arbol"), [] {
        Capa_Anade(QStringLiteral("Arbolado"), -1, Color_RGB(0, 160, 0), 0);
        Circulo(0, 0, 2.5);
        Circulo(0, 0, 0.3);
        Linea({{-0.6, 0}, {0.6, 0}});
        Linea({{0, -0.6}, {0, 0.6}});
    });
}

inline Documento Farola_Planta() {
    return Obra_Bloque(QStringLiteral("Farola"), [] {
        Capa_Anade(QStringLiteral("Alumbrado"), -1, Color_RGB(255, 255, 0), 0);
        Circulo(0, 0, 0.25);
        Linea({{0, 0}, {0, 1.5}});
        Circulo(0, 1.8, 0.3);
    });
}

inline Documento Pozo_Planta() {
    return Obra_Bloque(QStringLiteral("Pozo"), [] {
        Capa_Anade(QStringLiteral("Saneamiento"), -1, Color_RGB(0, 200, 255), 0);
        Linea({{-0.6, -0.6}, {0.6, -0.6}, {0.6, 0.6}, {-0.6, 0.6}}, true);
        Circulo(0, 0, 0.5);
    });
}

inline Documento Norte_Planta() {
    return Obra_Bloque(QStringLiteral("Norte"), [] {
        Capa_Anade(QStringLiteral("Norte"), -1, Color_RGB(255, 255, 255), 0);
        Linea({{0, 6}, {2, -2}, {0, 0}, {-2, -2}}, true);
        Linea({{0, 6}, {0, 0}, {2, -2}}, true, -60);
        Crea_Texto(QStringLiteral("N"), -0.7, 7.2, 0, 2, QString(), 0, 0);
    });
}

inline Documento Persona_Alzado() {
    return Obra_Bloque(QStringLiteral("Persona"), [] {
        Capa_Anade(QStringLiteral("Figuras"), -1, Color_RGB(255, 255, 255), 0);
        Circulo(0, 1.62, 0.12);
        Linea({{0, 1.5}, {0, 0.9}});
        Linea({{-0.25, 0}, {0, 0.9}, {0.25, 0}});
        Linea({{-0.3, 1.0}, {0, 1.35}, {0.3, 1.0}});
    });
}

inline Documento Arbol_Alzado() {
    return Obra_Bloque(QStringLiteral("Arbol alzado"), [] {
        Capa_Anade(QStringLiteral("Arbolado"), -1, Color_RGB(0, 160, 0), 0);
        Linea({{-0.15, 0}, {-0.15, 2.5}, {0.15, 2.5}, {0.15, 0}});
        Circulo(0, 4.5, 2.2);
    });
}

// The sheet formats, drawn in paper millimetres from the paper's bottom-left corner (base point):
// the paper edge (points 1 to 4) and the frame (points 5 to 8) that the sheet mask between them
// needs, the title block in the strip below the frame's drawing area with its texts at the slots
// of the attributes, grid ticks along the frame and a north arrow. The frame leaves for drawings
// the usable area of the paper table. The title block is made of the eight columns of the A3
// pattern (390 × 12 mm): on the larger papers stretched to their strip, with letters as much
// larger; on A4, whose strip is narrow and twice as high, in two bands of the A3 pattern's height
// (the project and the designation over the six small columns), with the A3 letters. The
// project's column of the A3 pattern is as wide as A4's, so that a long title never gets smaller
// letters on a larger paper; the captions of the cells are set with capitals of 1.3 mm at least
// (a font of 1.9 mm).
struct Papel_Formato {
    const char* nombre;
    double ancho, alto;                    // the paper
    double util_x, util_y, izq, inf;       // usable area and its left and bottom margins
};
inline constexpr Papel_Formato Papeles_Formato[5] = {{"A4", 297, 210, 267, 166, 20, 34},
                                                     {"A3", 420, 297, 390, 265, 20, 22},
                                                     {"A2", 594, 420, 564, 382, 20, 27},
                                                     {"A1", 841, 594, 811, 549, 20, 35},
                                                     {"A0", 1189, 841, 1159, 785, 20, 45}};

inline Documento Formato_Papel(const Papel_Formato& p) {
    return Obra_Bloque(QStringLiteral("*") + QString::fromLatin1(p.nombre), [&p] {
        const double l = p.izq, r = p.izq + p.util_x, b = 10, t = p.inf + p.util_y, c = p.inf;
        // The columns of the A3 pattern by their borders, and where each stands on this paper:
        // its left and right, and the band (bottom and height) it fills.
        constexpr double borde[9] = {20, 155, 220, 285, 320, 355, 385, 397.5, 410};
        struct Columna {
            double x0, x1, y0, alto;
        };
        Columna col[8];
        const bool dos_bandas = c - b >= 2 * 12 && (r - l) < 390;
        double sh = 1;
        if (dos_bandas) {
            const double medio = b + (c - b) / 2, mitad = l + (r - l) / 2, sx = (r - l) / (410 - 220);
            col[0] = {l, mitad, medio, c - medio};
            col[1] = {mitad, r, medio, c - medio};
            for (int k = 2; k < 8; ++k) col[k] = {l + (borde[k] - 220) * sx, l + (borde[k + 1] - 220) * sx, b, medio - b};
        } else {
            const double sx = (r - l) / 390, sy = (c - b) / 12;
            sh = std::sqrt(sx * sy);
            for (int k = 0; k < 8; ++k) col[k] = {l + (borde[k] - 20) * sx, l + (borde[k + 1] - 20) * sx, b, c - b};
        }
        Capa_Anade(QStringLiteral("Formato"), -1, Color_RGB(255, 255, 255), 0);
        Linea({{0, 0}, {0, p.alto}, {p.ancho, p.alto}, {p.ancho, 0}}, true);
        Linea({{l, b}, {l, t}, {r, t}, {r, b}}, true);
        Capa_Anade(QStringLiteral("Cajetin"), -1, Color_RGB(255, 255, 255), 0);
        Linea({{l, c}, {r, c}});
        // Each column's left border (the frame's for the first of a band), and the line across
        // the middle of the six small ones.
        for (int k = 0; k < 8; ++k)
            if (col[k].x0 > l + 1e-9) Linea({{col[k].x0, col[k].y0}, {col[k].x0, col[k].y0 + col[k].alto}});
        if (dos_bandas) Linea({{l, col[2].y0 + col[2].alto}, {r, col[2].y0 + col[2].alto}});
        Linea({{col[2].x0, col[2].y0 + col[2].alto / 2}, {r, col[2].y0 + col[2].alto / 2}});
        // The texts in slot order: label or value, column (-1 for the paper's margin under the
        // frame), place and height on the A3 pattern.
        struct T {
            const char* texto;
            int columna;
            double y, h;
        };
        const QString formato = QStringLiteral("Formato ") + QString::fromLatin1(p.nombre);
        const QString medidas = QStringLiteral("(%1 x %2 mm)").arg(p.ancho).arg(p.alto);
        const T textos[36] = {
            {"Quiloma", -1, 4, 2},                // 1
            {"INGENIERO", 2, 20.2, 1.33},           // 2
            {"-", 2, 17, 2},                      // 3 engineer
            {"", -1, 4, 2},                       // 4 the paper
            {"CONSULTOR", 2, 14.2, 1.33},           // 5
            {"-", 2, 11, 2},                      // 6 consultant
            {"SUSTITUYE", 6, 14.2, 1.33},           // 7
            {"-", 6, 11, 1.5},                    // 8 replaces
            {"SUSTITUIDO", 7, 14.2, 1.33},          // 9
            {"-", 7, 11, 1.5},                    // 10 replaced by
            {"N", -1, 0, 4},                      // 11 the north's letter
            {"ESCALA H.", 3, 20.2, 1.33},           // 12
            {"1/1000", 3, 17, 2},                 // 13 horizontal scale
            {"ESCALA V.", 3, 14.2, 1.33},           // 14
            {"-", 3, 11, 2},                      // 15 vertical scale
            {"Cotas en metros", -1, 4, 2},        // 16
            {"", -1, 4, 1.5},                     // 17 the paper's size
            {"PROYECTO", 0, 20.2, 1.33},            // 18
            {"-", 0, 16.5, 2.5},                  // 19 title
            {"-", 0, 12, 2.5},                    // 20 title, second line
            {"REFERENCIA", 5, 20.2, 1.33},          // 21
            {"-", 5, 17, 2},                      // 22 reference
            {"Nº PLANO", 5, 14.2, 1.33},            // 23
            {"-", 5, 11, 2},                      // 24 drawing number
            {"HOJA", 6, 20.2, 1.33},                // 25
            {"-", 6, 17, 2},                      // 26 sheet
            {"DE", 7, 20.2, 1.33},                  // 27
            {"-", 7, 17, 2},                      // 28 sheet count
            {"DESIGNACIÓN DEL PLANO", 1, 20.2, 1.33}, // 29
            {"-", 1, 17.2, 2},                    // 30 designation
            {"-", 1, 14.3, 2},                    // 31
            {"-", 1, 11.4, 2},                    // 32
            {"FECHA", 4, 20.2, 1.33},               // 33
            {"-", 4, 17, 2},                      // 34 date
            {"Nº PROYECTO", 4, 14.2, 1.33},         // 35
            {"-", 4, 11, 2},                      // 36 project number
        };
        // The north arrow in the top right corner of the frame.
        const double nx = r - 12 * sh, ny = t - 13 * sh;
        for (int k = 0; k < 36; ++k) {
            const T& x = textos[k];
            QString texto = QString::fromUtf8(x.texto);
            if (k == 3) texto = formato;
            if (k == 16) texto = medidas;
            double px = 0, py = 4;
            if (x.columna >= 0) {
                // A column stands for the A3 pattern's 12 mm: its texts keep their places in it,
                // a millimetre in from its left border as much larger as the letters.
                const Columna& q = col[x.columna];
                px = q.x0 + sh;
                py = q.y0 + (x.y - 10) * q.alto / 12;
            } else {
                // The texts under the frame's bottom line stand in the paper's margin; the paper's
                // name and size end at the frame's right edge.
                px = k == 0 ? l : k == 3 ? r - 60 * sh : k == 16 ? r - 25 * sh : l + (r - l) * 180 / 390;
            }
            if (k == 10)
                Crea_Texto(texto, nx - 1 * sh, ny + 2.5 * sh, 0, x.h * sh, QString(), 0, 0);
            else
                Crea_Texto(texto, px, py, 0, x.h * sh, QString(), 0, 0);
        }
        W.Texto_Datos[11].Capa = 4;                // the north's letter goes with the north arrow
        Capa_Anade(QStringLiteral("Cuadricula"), -1, Color_RGB(128, 128, 128), 0);
        for (double x = 50; x < r; x += 50) {
            Linea({{x, t}, {x, t - 5}});
            Linea({{x, c}, {x, c + 5}});
        }
        for (double y = 50; y < t; y += 50) {
            Linea({{l, y}, {l + 5, y}});
            Linea({{r, y}, {r - 5, y}});
        }
        Capa_Anade(QStringLiteral("NORTE"), -1, Color_RGB(255, 255, 255), 0);
        Linea({{nx, ny - 1 * sh}, {nx + 4 * sh, ny - 13 * sh}, {nx, ny - 10 * sh}, {nx - 4 * sh, ny - 13 * sh}}, true);
        W.CapaActual = 1;
        // The extents it keeps give the sheet's width when it is printed.
        MaximosyMinimos(-1);
    });
}

inline Documento Formato_A3() { return Formato_Papel(Papeles_Formato[1]); }

// Every shipped file and the work it holds, by path under resources/.
inline std::vector<std::pair<QString, std::function<Documento()>>> Recursos() {
    return {
        {QStringLiteral("Bloques/En Planta/Arbol.top"), Arbol_Planta},
        {QStringLiteral("Bloques/En Planta/Farola.top"), Farola_Planta},
        {QStringLiteral("Bloques/En Planta/Pozo.top"), Pozo_Planta},
        {QStringLiteral("Bloques/En Planta/Norte.top"), Norte_Planta},
        {QStringLiteral("Bloques/En Alzado/Persona.top"), Persona_Alzado},
        {QStringLiteral("Bloques/En Alzado/Arbol alzado.top"), Arbol_Alzado},
        {QStringLiteral("Formatos DIM/A4.top"), [] { return Formato_Papel(Papeles_Formato[0]); }},
        {QStringLiteral("Formatos DIM/A3.top"), [] { return Formato_Papel(Papeles_Formato[1]); }},
        {QStringLiteral("Formatos DIM/A2.top"), [] { return Formato_Papel(Papeles_Formato[2]); }},
        {QStringLiteral("Formatos DIM/A1.top"), [] { return Formato_Papel(Papeles_Formato[3]); }},
        {QStringLiteral("Formatos DIM/A0.top"), [] { return Formato_Papel(Papeles_Formato[4]); }},
    };
}

} // namespace qlm::recursos
