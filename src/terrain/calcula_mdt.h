// The terrain model command and its two drivers: the fast incremental method for large point
// sets and the classic constrained method through the engine.
#pragma once

#include <QString>
#include <cstdint>
#include <span>
#include <vector>

namespace qlm {

// Computes the terrain model of the active drawing: the fast method above 100000 active points
// with at most one active polyline, when they lie within its widest extent; the classic one
// otherwise. `dialogo` -1 shows the options
// and the report; `avisos` -1 refreshes the drawing on the way.
void MDT_Calcular(int16_t dialogo, int16_t avisos);

// The fast driver.
void Calcula_MDT(int16_t dialogo, int16_t avisos);

// The classic driver. `factor` multiplies the longest side given to the engine (0 counts as 1);
// `conserva_ceros` -1 keeps the count of zero-elevation points as the zero-elevation option
// whatever the dialog answers.
void Calcula_MDT2(int16_t dialogo, int16_t avisos, double factor, int16_t conserva_ceros);

// How the classic triangulation takes the points repeated in the drawing: of the points within
// `precision` of each other (in plan, or in space with `en3d`) one takes part for all
// (Puntos_En_Su_Lugar). With a precision of 0 every point goes to the engine, which takes one
// point of each tenth of a millimetre (MDT_Unidades).
struct MDT_Repetidos {
    double precision = 0;
    bool en3d = false;
};

// The classic triangulation of the qualifying points with the polyline sides forced; `resultado`
// -1 when fewer than 3 points qualify. The drawing's points stay as they are: those left out for
// another at their place go to MDT_Estado.Puntos_Fuera, and `lugar`, when given, receives for
// each point the point that stands for it in the model (0: none).
void MDT(int32_t excluir_cota_cero, double lado_maximo, int16_t& resultado, MDT_Repetidos repetidos = {},
         std::vector<int32_t>* lugar = nullptr);

// Drops the triangles with a corner 0 and compacts the list.
void MDT_Limpia_Lista();

// Takes the triangles at `quita` (ascending, no repeats, within the list: 0 to the least of NTri
// and the arrays' upper bounds) out of the active drawing's model; the others close up in order,
// and the arrays end at the last one (NTri -1 and one blank place when none is left).
void MDT_Quita_Triangulos(std::span<const int32_t> quita);

// Applies the closed perimeter (kind -200, the first only) and islands (kind -100) polylines on
// switched-on layers to the model. With `lugar` (the points that stand for each point in the
// model) a polyline whose first and last vertices stand for one point is closed.
void MDT_Islas_Y_Perimetro(const std::vector<int32_t>* lugar = nullptr);

// Ends a driver's run: no computation in progress, the long-process bracket closed.
void MDT_Cierra();
// Clears the drawing area and lets the window show it.
void MDT_Limpia_Dibujo();
// The end of a driver that has a model: closes the computation, puts the triangles in painting
// order, shows the model in shaded colour bands (clearing and redrawing the drawing area when
// `pinta`), and compacts the triangle list. With `encima` (the model the user asked for with its
// dialog) the points and texts stay shown over the bands; otherwise the bands show alone.
void MDT_Termina_Y_Pinta(bool pinta, bool encima);
// Why a run left no model.
enum class Sin_Modelo { Pocos_Puntos, Lado_Maximo, Sin_Triangulos, Perimetro_Islas };
// The text that tells a run made no model and why: `puntos` the points it handed the
// triangulation (or kept, for too few), `lado_maximo` the longest side allowed. Where the longest side left every triangle out it
// ends with the hint to raise it.
QString MDT_Sin_Modelo_Texto(Sin_Modelo motivo, int32_t puntos, double lado_maximo);
// Why the last triangulation gave no triangle: the longest side when it left triangles out.
Sin_Modelo MDT_Motivo_Sin_Triangulos();

// A time of day (days) as "HH:mm:ss".
QString Hora_Texto(double dia);

// Command 2611: the model with its dialog and report; the maxima and minima listing when the
// classic driver refused the drawing.
void Orden_MDT_Calcular();

} // namespace qlm
