// The picture of the terrain layer (bands, contours, triangles) of the last full redraw, kept so
// that a step of the view does not paint a large model again: the same view takes it as it is, a
// pan by whole pixels takes it shifted and paints only the strips it uncovers. It is kept while
// the model's points and triangles, the terrain switches, colours and the view's scale and size
// are those it was painted with, and only for a redraw that follows a move of the view (zoom,
// pan): any other redraw paints the terrain afresh and keeps that picture instead.
#pragma once

#include "core/arreglo.h"
#include "core/estado.h"
#include "core/registros.h"
#include "platform/picture.h"

#include <QImage>
#include <QRect>
#include <cstdint>
#include <functional>
#include <vector>

namespace qlm {

// What the terrain's picture is painted from, besides the model's arrays and the view's origin.
struct Capa_Terreno_Clave {
    Bloque_Terreno Terreno;
    int16_t Sombreado = 0, Ventana_Activa = 0, Color_Por_Pol = 0;
    double Ventana[6]{};
    double Exageracion = 0, Corte = 0;
    std::vector<int32_t> Colores;
    int32_t Pasos = 0, Paso_A = 0, Paso_B = 0, Fondo = 0, Dibujo = 0;
    double Escala = 0, K = 0, Alto_Pantalla = 0, ZMax = 0, ZMin = 0, Desplaza_X = 0, Desplaza_Y = 0;
    int Ancho = 0, Alto = 0;
    const void* Orden = nullptr;
    int32_t NPuntos = 0, NTri = 0;
    bool operator==(const Capa_Terreno_Clave&) const = default;
};

struct Capa_Terreno_Datos {
    bool Valida = false;
    // The next full redraw follows a move of the view alone, or a change of nothing the terrain is
    // painted from (set by zoom, pan, "Ver todo" and a layer of points switched off; taken by it).
    bool Solo_Vista = false;
    Capa_Terreno_Clave Clave;
    Arreglo<double> X, Y, Z;               // the model it was painted from (shared storage)
    Arreglo<int32_t> T1, T2, T3;
    double X0 = 0, Y0 = 0;
    int32_t Vertices = 0;                  // the terrain's count of vertices shown then (-1 not known)
    bool Cuenta_De_Vista = false;          // and whether it counted what lay in the view
    QImage Imagen;
    // How the last redraw got its terrain: 0 painted whole, 1 taken as it was, 2 shifted, 3 the
    // bands taken as they were for new contour lines over them (Capa_Terreno_Toma_Bandas).
    int Ultima = 0;
    // The picture held for the model before the edits in place since, which a repaint of the
    // areas they touched brings up to date (Capa_Terreno_Zona).
    bool Por_Zonas = false;
};

inline Capa_Terreno_Datos Capa_Terreno;
inline const Reinicio_Registrado Capa_Terreno_reinicio{[] { Capa_Terreno = Capa_Terreno_Datos{}; }};

// The terrain layer of a full redraw onto `pic`, just cleared: `pinta` paints it whole, and is
// called on a picture the size of a strip (with the view's origin moved to it) when only strips
// are missing. The kept picture is taken only when `solo_vista` (the redraw follows a move of the
// view); `permitida` false paints the terrain whole and forgets it.
void Capa_Terreno_Pinta(Picture& pic, bool permitida, bool solo_vista, const std::function<void()>& pinta);
// Forgets the kept picture (a redraw that paints over the terrain without it).
inline void Capa_Terreno_Olvida() { Capa_Terreno.Valida = Capa_Terreno.Por_Zonas = false; }
// For a whole repaint of `pic`, just cleared, in the plan: when the kept picture holds the bands
// alone (no contour or triangle lines over them) and was painted for this view and model, with
// colours and settings that differ at most in the contours' (method, intervals, colours), its
// pixels go onto `pic` in place of painting the bands, and true is returned. A contour set just
// computed is drawn over the bands the model already showed.
bool Capa_Terreno_Toma_Bandas(Picture& pic);
// Before an edit in place of the points or triangles: the kept picture lets go of its copies of
// the arrays (so that the edit writes where they are), and when it held for them it waits for the
// repaint of the areas the edit touches.
void Capa_Terreno_Suelta();
// The repaint of the areas `rs` of the picture, with the terrain just painted on `pic` in them over
// the background (its other pixels anything): when the kept picture waits for it and the terrain
// is painted as it was, those areas go into it, and it holds for the model as it is now.
void Capa_Terreno_Zona(const Picture& pic, const std::vector<QRect>& rs);
// For the repaint of the areas `rs` after edits that changed nothing the terrain is painted from
// in them: when the kept picture waits for that repaint and was painted as the terrain would be
// now, its pixels of those areas go onto `pic` (in place of painting the terrain there) and true
// is returned; otherwise false and nothing is written.
bool Capa_Terreno_Toma_Zona(Picture& pic, const std::vector<QRect>& rs);
// The terrain's count of what the picture shows is not known (a picture with parts painted for
// another view or model): the entities panel shows none until a whole pass counts again.
void Terreno_Cuenta_Olvida();

} // namespace qlm
