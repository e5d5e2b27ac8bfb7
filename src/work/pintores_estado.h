// Process-wide state of the painters: the drawing offsets, the switches the side panel toggles,
// the outputs beside the screen (PDF page, DXF lists) and what the last pass leaves for others.
#pragma once

#include "core/estado.h"

#include <QFont>
#include <QHash>
#include <QPointF>
#include <QString>
#include <cstdint>
#include <vector>

class QPainter;

namespace qlm {

// One segment or filled triangle collected for the DXF export, in world units.
struct Lista_Linea {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    int32_t Capa = 0;
};
struct Lista_Triangulo {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, X3 = 0, Y3 = 0;
    int32_t Capa = 0;
};

struct Pintores_Estado_Datos {
    // World offset added before every conversion (also Desplaza_Temp): a dragged copy, a block
    // instance point minus the block's base point.
    double Desplaza_X = 0, Desplaza_Y = 0;

    int16_t Rellenos_Ocultos = 0;          // -1: hatches and fills drawn as plain strokes
    int16_t Ver_Vertices_Pol = 0;          // -1: start marks of the polylines
    int16_t Ver_Sentido_Pol = 0;           // -1: end marks (direction) of the polylines
    int16_t Rotulo_X = 0, Rotulo_Y = 0;    // 1: the number label of points carries X, Y

    // Left by the last passes.
    int32_t Vertices_Total = 0;            // vertices converted by the last polyline pass
    int32_t Ptos_Visibles = 0;             // points on layers that are on (main point pass)
    // Extents of the block geometry drawn by the last block pass (0 = not set).
    double Bloques_XMax = 0, Bloques_XMin = 0, Bloques_YMax = 0, Bloques_YMin = 0;
    // Insertion point of the last text drawn (read by the DXF export after each text).
    double Texto_Insercion_X = 0, Texto_Insercion_Y = 0;

    // The PDF copy: while Pdf_Activo is -1 the painters repeat their drawing on DC_Dibujo.
    int16_t Pdf_Activo = 0;
    QPainter* DC_Dibujo = nullptr;
    int32_t Pdf_Ancho_Pixeles = 0;         // page width in printer pixels
    int32_t Pdf_Alto_Pixeles = 0;          // page height in printer pixels
    int16_t Pdf_Sin_Bloques = 0;           // -1: the page redraw leaves the blocks out
    QString Pdf_Modo;                      // "C" sheet formats one per page, "P" profiles
    QString Pdf_Formato_Nombre;            // the sheet format being printed
    int32_t Pdf_Formato_Punto = 0;         // and the point that carries it

    // The DXF lists: filled while Lista_Lineas_Activa is -1.
    int16_t Lista_Lineas_Activa = 0;
    std::vector<Lista_Linea> Lista_Lineas;
    std::vector<Lista_Triangulo> Lista_Triangulos;

    // Error reports of the pass running: a pass over many entities reports its first failure
    // only, so a damaged drawing never brings a window per entity.
    int16_t Pasada_Activa = 0;
    int32_t Pasada_Informes = 0;

    // Fonts made by the painters, per face and cell height, and each face's cell-to-size ratio.
    QHash<QString, QFont> Fuentes;
    QHash<QString, double> Fuentes_Razon;
};

inline Pintores_Estado_Datos Pintores;
inline const Reinicio_Registrado Pintores_reinicio{[] { Pintores = Pintores_Estado_Datos{}; }};

// RAII: a pass over many entities; nested passes join the outer one.
class Pasada_Pintores {
public:
    Pasada_Pintores() : externa_(Pintores.Pasada_Activa != 0) {
        if (!externa_) {
            Pintores.Pasada_Activa = -1;
            Pintores.Pasada_Informes = 0;
        }
    }
    ~Pasada_Pintores() {
        if (!externa_) Pintores.Pasada_Activa = 0;
    }
    Pasada_Pintores(const Pasada_Pintores&) = delete;
    Pasada_Pintores& operator=(const Pasada_Pintores&) = delete;

private:
    bool externa_;
};

// Reports a painter's failure through Error_Informe, once per pass.
void Informe_Pintor(const QString& mensaje, const QString& fuente);

} // namespace qlm
