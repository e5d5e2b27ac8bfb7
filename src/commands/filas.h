// The row groups of the command chain. Each subsystem adds the rows of its codes in its own
// group; Filas_Construye calls the groups in chain order (earlier groups win a shared code, and a
// range only takes the codes that no earlier row took).
#pragma once

#include "commands/despachador.h"

#include <QString>
#include <functional>

namespace qlm {

void Filas_Construye(Tabla_Filas& t);

// A code or caption written in the source (UTF-8).
inline QString L(const char* s) { return QString::fromUtf8(s); }
// The action of a row that only ends the dispatch.
inline const std::function<void(const QString&)> sin_accion{};

// The groups, in chain order (the window's own groups come through Ventana_Ordenes_Servicios).
void Filas_Dibujos(Tabla_Filas& t);        // work files, drawings of a work, merge, counts, UTM
void Filas_Ayudas(Tabla_Filas& t);         // drawing aids, typed distance and angle
void Filas_Polilineas(Tabla_Filas& t);     // polylines, shapes and polyline transforms
void Filas_Poli_Edicion(Tabla_Filas& t);   // polyline editing: kinds, regions, moves, listings
void Filas_Seleccion(Tabla_Filas& t);      // move, copy, turn, mirror and delete the selection
void Filas_Puntos(Tabla_Filas& t);         // move a point, its height, delete it by clicks
void Filas_Terreno(Tabla_Filas& t);        // hand edits of the terrain model by clicks
void Filas_Terreno_Modelo(Tabla_Filas& t);  // the terrain model: compute, perimeter, subdivide, vertices
void Filas_Curvado(Tabla_Filas& t);        // contours, their labels, the colour legend, terrain switches
void Filas_Capas(Tabla_Filas& t);          // layers
void Filas_Textos(Tabla_Filas& t);         // texts, dimensions, labels and construction tables
void Filas_Bloques(Tabla_Filas& t);        // blocks, the block library and sheet formats
void Filas_Planos(Tabla_Filas& t);         // sheets, printing and PDF, the coordinate grid
void Filas_Dxf(Tabla_Filas& t);             // DXF export and import
void Filas_Vista3D(Tabla_Filas& t);        // the 3D view
void Filas_Finales(Tabla_Filas& t);        // photos, 3D, CAD, help, side panel, delete and undo
void Filas_Foto(Tabla_Filas& t);           // the photo under the drawing: insert, show, edit, bar
void Filas_Imagen(Tabla_Filas& t);         // the drawing area written as a BMP image
void Filas_Rejilla(Tabla_Filas& t);        // ESRI ASCII elevation grids into points and triangles
void Filas_Solidos(Tabla_Filas& t);        // solids, walls and buildings raised from polylines
void Filas_Solidos_Eliminar(Tabla_Filas& t); // removal of 3D objects
void Filas_Perfiles(Tabla_Filas& t);       // longitudinal profiles: quick profiles, band tables, grade line
void Filas_Secciones(Tabla_Filas& t);      // cross sections: along polylines, two terrains, files, volumes
void Filas_Paneles(Tabla_Filas& t);        // property panels and settings dialogs
void Filas_Volumenes(Tabla_Filas& t);      // volumes, stockpiles, formwork, parcels, two-point report
void Filas_Eje(Tabla_Filas& t);            // the road axis: axes from polylines, curves, fillets, dialogs
void Filas_MDT_Utiles(Tabla_Filas& t);     // terrain model tools: grid mesh, breaklines, triangle edits, colours
void Filas_Rasante(Tabla_Filas& t);        // grade line: automatic vertical curves
void Filas_Cajeo(Tabla_Filas& t);          // boxing the road: typical section, slopes, volumes
void Filas_Formatos(Tabla_Filas& t);       // exchange formats: text points in and out
void Filas_Listados(Tabla_Filas& t);
void Filas_Plataformas(Tabla_Filas& t);    // platforms: built with their slopes, balanced       // the road listings, the .LON export, all listings to PDF
void Filas_Barrido(Tabla_Filas& t);        // codes no group took: pan steps, fixed window, points by clicks

// A row that starts an interactive command: Iniciar with its arguments and, when the start was
// not cancelled, `despues` (the entry state of the mouse engine). With `antes`, the command starts
// only when it answers true (a guard that has said why not).
void Fila_Iniciar(Tabla_Filas& t, const QStringList& codigos, const QString& necesita, const QString& clave,
                  const QString& recoge, const QString& paso1, const QString& paso2,
                  std::function<void()> despues = {}, std::function<bool()> antes = {});

} // namespace qlm
