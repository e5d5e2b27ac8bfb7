// The block library and the sheet format shipped under resources/, as the program's own
// constructors build them. The shipped files are these works written by the native writer; the
// resource test checks that they still are, and rewrites them when QLM_RESCRIBE_RECURSOS is set.
#pragma once

#include "core/colores.h"
#include "core/constructores.h"
#include "core/empaquetado.h"
#include "core/estado.h"
#include "output/cajetin.h"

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

// The A3 sheet format, drawn in paper millimetres from its bottom-left corner (base point): the
// paper edge (points 1 to 4) and the frame (points 5 to 8) that the sheet mask between them needs,
// the title block along the bottom of the frame with its texts at the slots of the attributes,
// grid ticks along the frame and a north arrow.
inline Documento Formato_A3() {
    return Obra_Bloque(QStringLiteral("A3"), [] {
        const double W0 = 420, H0 = 297, l = 20, r = 410, b = 10, t = 287, c = 22;
        Capa_Anade(QStringLiteral("Formato"), -1, Color_RGB(255, 255, 255), 0);
        Linea({{0, 0}, {0, H0}, {W0, H0}, {W0, 0}}, true);
        Linea({{l, b}, {l, t}, {r, t}, {r, b}}, true);
        Capa_Anade(QStringLiteral("Cajetin"), -1, Color_RGB(255, 255, 255), 0);
        Linea({{l, c}, {r, c}});
        for (double x : {120.0, 220.0, 285.0, 320.0, 355.0, 385.0}) Linea({{x, b}, {x, c}});
        Linea({{220, 16}, {r, 16}});
        Linea({{397.5, b}, {397.5, c}});
        // The texts in slot order: label or value, place and height.
        struct T {
            const char* texto;
            double x, y, h;
        };
        const T textos[36] = {
            {"Quiloma", l, 4, 2},                 // 1
            {"INGENIERO", 221, 20.6, 1},          // 2
            {"-", 221, 17, 2},                    // 3 engineer
            {"Formato A3", 380, 4, 2},            // 4
            {"CONSULTOR", 221, 14.6, 1},          // 5
            {"-", 221, 11, 2},                    // 6 consultant
            {"SUSTITUYE", 386, 14.6, 0.8},        // 7
            {"-", 386, 11, 1.5},                  // 8 replaces
            {"SUSTITUIDO", 398.5, 14.6, 0.8},     // 9
            {"-", 398.5, 11, 1.5},                // 10 replaced by
            {"N", 398, 277, 4},                   // 11
            {"ESCALA H.", 286, 20.6, 1},          // 12
            {"1/1000", 286, 17, 2},               // 13 horizontal scale
            {"ESCALA V.", 286, 14.6, 1},          // 14
            {"-", 286, 11, 2},                    // 15 vertical scale
            {"Cotas en metros", 200, 4, 2},       // 16
            {"(420 x 297 mm)", 403, 4, 1.5},      // 17
            {"PROYECTO", 21, 20.6, 1},            // 18
            {"-", 21, 16.5, 2.5},                 // 19 title
            {"-", 21, 12, 2.5},                   // 20 title, second line
            {"REFERENCIA", 356, 20.6, 1},         // 21
            {"-", 356, 17, 2},                    // 22 reference
            {"Nº PLANO", 356, 14.6, 1},           // 23
            {"-", 356, 11, 2},                    // 24 drawing number
            {"HOJA", 386, 20.6, 1},               // 25
            {"-", 386, 17, 2},                    // 26 sheet
            {"DE", 398.5, 20.6, 1},               // 27
            {"-", 398.5, 17, 2},                  // 28 sheet count
            {"DESIGNACIÓN DEL PLANO", 121, 20.6, 1}, // 29
            {"-", 121, 17.5, 2},                  // 30 designation
            {"-", 121, 14.5, 2},                  // 31
            {"-", 121, 11.5, 2},                  // 32
            {"FECHA", 321, 20.6, 1},              // 33
            {"-", 321, 17, 2},                    // 34 date
            {"Nº PROYECTO", 321, 14.6, 1},        // 35
            {"-", 321, 11, 2},                    // 36 project number
        };
        for (const T& x : textos) Crea_Texto(QString::fromUtf8(x.texto), x.x, x.y, 0, x.h, QString(), 0, 0);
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
        Linea({{398, 274}, {402, 262}, {398, 265}, {394, 262}}, true);
        W.CapaActual = 1;
    });
}

// Every shipped file and the work it holds, by path under resources/.
inline std::vector<std::pair<QString, std::function<Documento()>>> Recursos() {
    return {
        {QStringLiteral("Bloques/En Planta/Arbol.top"), Arbol_Planta},
        {QStringLiteral("Bloques/En Planta/Farola.top"), Farola_Planta},
        {QStringLiteral("Bloques/En Planta/Pozo.top"), Pozo_Planta},
        {QStringLiteral("Bloques/En Planta/Norte.top"), Norte_Planta},
        {QStringLiteral("Bloques/En Alzado/Persona.top"), Persona_Alzado},
        {QStringLiteral("Bloques/En Alzado/Arbol alzado.top"), Arbol_Alzado},
        {QStringLiteral("Formatos DIM/A3.top"), Formato_A3},
    };
}

} // namespace qlm::recursos
