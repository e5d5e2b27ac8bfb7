// The keyword steps of the mouse engine: what a click does for the pending command, and the
// previews drawn while the mouse moves. Each table maps a keyword (exact, case-sensitive) to its
// step; the subsystem that owns a command adds its rows to the group the engine consults.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace qlm {

// What a step gets: the click's adjusted world position and the event's arguments.
struct Paso_Clic {
    double X = 0, Y = 0;                   // world position P
    int& Boton;
    int& Shift;
    float& PX;                             // the event's picture position (already adjusted)
    float& PY;
    bool Termina = false;                  // a preview asks the mouse-move handler to end
};

using Paso_Accion = std::function<void(Paso_Clic&)>;

class Tabla_Pasos {
public:
    void Pon(const QStringList& claves, Paso_Accion accion);
    const Paso_Accion* Busca(const QString& clave) const;

private:
    std::vector<Paso_Accion> acciones_;
    QHash<QString, int> claves_;           // keyword -> first step that lists it
};

struct Pasos_Tablas {
    Tabla_Pasos Primer_Clic;               // point-entry commands: first click of a pair
    Tabla_Pasos Par;                       // point-entry commands: the pair is complete
    Tabla_Pasos Cadena;                    // every other keyword, at the release
    Tabla_Pasos Previa_A;                  // previews of a point-entry command holding its first point
    Tabla_Pasos Previa_B;                  // previews at every move of the command path
};

// The tables of the program, built once.
Pasos_Tablas& Pasos();

// The groups, called in order by Pasos().
void Pasos_Figuras(Pasos_Tablas& p);       // lines and shapes by clicks
void Pasos_Foto(Pasos_Tablas& p);          // the photo moved, turned and scaled by points
void Pasos_Rejilla(Pasos_Tablas& p);       // the polyline whose box limits a grid import
void Pasos_Solidos(Pasos_Tablas& p);       // solids, walls and buildings on picked polylines
void Pasos_Solidos_Eliminar(Pasos_Tablas& p); // removal of a picked 3D object
void Pasos_Seleccion(Pasos_Tablas& p);     // move, copy, turn and mirror the selection
void Pasos_Polilineas(Pasos_Tablas& p);    // commands on one picked polyline
void Pasos_Puntos(Pasos_Tablas& p);        // move a point, its height, delete it by clicks
void Pasos_Previas(Pasos_Tablas& p);       // previews of the selection being moved or copied
void Pasos_Textos(Pasos_Tablas& p);        // texts, dimensions, labels and construction tables
void Pasos_Bloques(Pasos_Tablas& p);       // blocks placed, edited, moved and deleted
void Pasos_Terreno(Pasos_Tablas& p);       // hand edits of the terrain model by clicks
void Pasos_Poli_Formas(Pasos_Tablas& p);   // parallels, walls, division, polyline removal
void Pasos_Poli_Vertices(Pasos_Tablas& p); // vertices, segments, joins and kinds of picked polylines
void Pasos_Poli_Recorte(Pasos_Tablas& p);  // extend, trim, prolong and intersect picked segments
void Pasos_Poli_Mover(Pasos_Tablas& p);    // drag, shift and retype one picked polyline
void Pasos_Poli_Regiones(Pasos_Tablas& p); // points inside, emptying, crossings
void Pasos_Poli_Region(Pasos_Tablas& p);   // the closed region around a click
void Pasos_Poli_Barra(Pasos_Tablas& p);    // sequential joining from the polyline bar
void Pasos_Poli_Captura(Pasos_Tablas& p);  // the capture steps of the roto-translations
void Pasos_Curvado(Pasos_Tablas& p);       // contours: report, conversion, labels, legend centre
void Pasos_Perfiles(Pasos_Tablas& p);      // quick profiles, band tables, section places, regression
void Pasos_Secciones(Pasos_Tablas& p);     // cross sections along polylines, two terrains, crossings
void Pasos_Paneles(Pasos_Tablas& p);       // the polyline picked for its property dialog
void Pasos_Dxf(Pasos_Tablas& p);           // the polyline picked for the CAD program
void Pasos_Volumenes(Pasos_Tablas& p);     // volumes, stockpiles, formwork, parcels, two-point report
void Pasos_Eje(Pasos_Tablas& p);           // axes from polylines, their curves, fillets, vertices, removal
void Pasos_MDT_Utiles(Pasos_Tablas& p);    // terrain model tools: breaklines, triangle edits, max slope
void Pasos_Formatos(Pasos_Tablas& p);      // exchange formats: text points inside a picked polyline
void Pasos_Rasante(Pasos_Tablas& p);       // grade line: automatic vertical curves, curves at vertices
void Pasos_Plataformas(Pasos_Tablas& p);   // platforms on the picked outline
void Pasos_Cajeo(Pasos_Tablas& p);         // boxing the road: the typical section picked

} // namespace qlm
