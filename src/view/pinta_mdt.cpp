/*
 * Draws the terrain triangles on a picture, as plain outlines or as coloured fills, and sends them
 * to the page's painter too while a page is being made. Both painters pick a list of triangles,
 * work out corner positions in borrowed buffers, then go through the list dropping what has no
 * position or cannot be seen. Fills go into the image at once, while outlines gather in a batch
 * that has to be emptied at the end of the pass. The outline painter splits a long pass among
 * threads. The fill painter can also record each triangle's colour in Caras3D for export.
 */
#include "view/pinta_mdt.h"

#include "core/colores.h"
#include "core/en_paralelo.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "view/mover_estado.h"
#include "work/ventana_fija.h"
#include "work/ventana.h"
#include "view/caras3d.h"
#include "view/colores_mdt.h"
#include "view/colores_z.h"
#include "view/mdt_extremos.h"
#include "view/terreno_vista.h"
#include "view/tri_region.h"
#include "view/colores_pon.h"
#include "work/en3d_estado.h"
#include "view/gdi.h"
#include "view/pinta_franjas.h"
#include "view/pinta_mdt_marco.h"
#include "view/redibujo_ligero.h"
#include "view/tri_color_capa.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace qlm {

namespace {

// The corners of a triangle in the picture, or false when a corner is not a point. Positions
// worked out with the points as corners are read from those, one piece of memory a corner.
bool esquinas(const mdt::Posiciones& p, int32_t t, double* x, double* y) {
    const Trabajo& w = W;
    const int32_t v[3] = {w.Tri1[t], w.Tri2[t], w.Tri3[t]};
    for (int k = 0; k < 3; ++k) {
        const size_t a = size_t(v[k]);
        // Point numbers start at 1, so a corner of 0 or one past the positions makes the triangle
        // unusable.
        if (v[k] < 1 || a >= p.X.size()) return false;
        if (a < p.E.size()) x[k] = p.Px(p.E[a], a), y[k] = p.Py(p.E[a], a);
        else x[k] = p.X[a], y[k] = p.Y[a];
        // Posiciones sets both coordinates of a point to NaN together, so testing x is enough.
        if (std::isnan(x[k])) return false;
    }
    return true;
}

// Asks for the positions of the corners of triangle t ahead of their use.
void pide_esquinas(const mdt::Posiciones& p, int32_t t) {
    const Trabajo& w = W;
    // Callers pass numbers looked up ahead that nobody has checked yet, so the range test belongs
    // here.
    if (t < 0 || t >= w.Tri1.Tamano() || t >= w.Tri2.Tamano() || t >= w.Tri3.Tamano()) return;
    for (const int32_t v : {w.Tri1.Datos()[size_t(t)], w.Tri2.Datos()[size_t(t)], w.Tri3.Datos()[size_t(t)]})
        if (v >= 0 && size_t(v) < p.E.size()) __builtin_prefetch(&p.E[size_t(v)]);
}

// The fixed window leaves out triangles wholly beyond one of its limits (heights included).
bool fuera_ventana(int32_t t) {
    const auto& f = Ventana_Fija;
    // Without an active fixed window (-1 means active) no triangle is left out.
    if (f.Activa != -1) return false;
    const Trabajo& w = W;
    // The corner numbers are used unchecked to index the points, so call this only after esquinas
    // has accepted the triangle.
    const int32_t v[3] = {w.Tri1[t], w.Tri2[t], w.Tri3[t]};
    const auto& X = w.PtoX;
    const auto& Y = w.PtoY;
    auto todos = [&](auto pred) { return pred(v[0]) && pred(v[1]) && pred(v[2]); };
    // All three corners must lie beyond the same limit. With XMax = 100, corners at 101, 105 and
    // 99 keep the triangle, and so does a corner exactly on the limit.
    return todos([&](int32_t i) { return w.PtoZ[i] < f.ZMin; }) || todos([&](int32_t i) { return w.PtoZ[i] > f.ZMax; }) ||
           todos([&](int32_t i) { return X[i] < f.XMin; }) || todos([&](int32_t i) { return X[i] > f.XMax; }) ||
           todos([&](int32_t i) { return Y[i] < f.YMin; }) || todos([&](int32_t i) { return Y[i] > f.YMax; });
}

std::vector<int32_t> lista(const Picture& pic, int modo) {
    // On a page the whole model is asked for, not just the part the picture shows.
    if (modo == 0) return mdt::Triangulos_Visibles(pic, mdt::En_Pagina());
    return Mover.Mover_Triangulos;
}

// A triangle's edges as lines between its corners, or its first corner alone when it lies within
// a pixel's width every way.
template <class Punto, class Linea>
void aristas_de(const double* x, const double* y, Punto&& punto, Linea&& linea) {
    // Measured from the first corner, strictly under 1: (10, 10), (10.5, 10.9), (10.2, 10.3)
    // becomes a point at (10, 10), but moving the second corner to x = 11 gives three lines.
    if (std::abs(x[0] - x[1]) < 1 && std::abs(x[0] - x[2]) < 1 && std::abs(y[0] - y[1]) < 1 && std::abs(y[0] - y[2]) < 1) {
        punto(x[0], y[0]);
    } else {
        linea(x[0], y[0], x[1], y[1]);
        linea(x[1], y[1], x[2], y[2]);
        linea(x[2], y[2], x[0], y[0]);
    }
}

void contorno(mdt::Lineas_Lote& lote, const double* x, const double* y, int32_t color) {
    aristas_de(
        x, y, [&](double a, double b) { lote.Punto(a, b, color); },
        [&](double a, double b, double c, double d) { lote.Anade(a, b, c, d, color, 1); });
    if (mdt::En_Pagina()) {
        // The first corner is repeated as the fourth point to close the outline.
        const QPointF q[4] = {{x[0], y[0]}, {x[1], y[1]}, {x[2], y[2]}, {x[0], y[0]}};
        Polilinea_GDI(q, 4, color, 1);
    }
}

} // namespace

void Dibuja_Triangulos2(Picture& pic, int modo) {
    const Trabajo& w = W;
    auto& t = W.Ver_Flags.Terreno;
    if (t.MDT_Ver == 0 || !Hay_Triangulos(w)) return;
    Salta_Fallo([&] {
        pic.DrawWidth = 1;
        // The replacement is stored in the shared flags, so it outlasts this pass.
        if (t.MDT_Color == 0) t.MDT_Color = 65280;
        pic.ForeColor = modo == 2 ? pic.BackColor : t.MDT_Color;
        pic.DrawStyle = 0;
        pic.DrawMode = Picture::Modo_Copia;
        const int32_t color = pic.ForeColor;
        if (modo == 0) mdt::Etiqueta(0, QStringLiteral("Dibujando Triángulos..."));
        mdt::Memoria_Prestada memoria;
        mdt::Posiciones& p = memoria.m.P;
        mdt::Lineas_Lote lote(pic);
        const bool pagina = mdt::En_Pagina();
        // Every edge in one colour: the picture is the same in any order, and the triangles' own
        // order reads their corners near each other instead of scattered by the depth order.
        const std::vector<int32_t> tris = modo == 0 && !pagina ? mdt::Triangulos_Visibles(pic, false, false) : lista(pic, modo);
        // Calcula_Para may fill in only the corners of the listed triangles and leave old values
        // elsewhere in the reused buffers, so read positions only for triangles in tris.
        if (modo == 0) p.Calcula(true);
        else p.Calcula_Para(tris, true);
        const size_t hilos = mdt::Hilos_Pintura();
        // Pages and edits stay out of the threaded branch: a page also draws through its QPainter,
        // which the threads must not share.
        if (modo == 0 && !pagina && hilos >= 2 && tris.size() >= mdt::Franjas_Desde) {
            // A long pass in one colour straight into the image by a few threads, each over a part.
            std::optional<mdt::Trazos_Finos> trazos(std::in_place, pic.Imagen());
            const QRgb c = mdt::Rgb_Qt(color);
            // Threads may hit the same pixel along shared edges. The stores are atomic and all of
            // one colour, so the result does not depend on which comes last.
            mdt::Recorre_Partes(
                pic, tris, hilos,
                [&](size_t j, size_t hasta) {
                    // Bounded by the end of this part, so the look-ahead never runs past the list.
                    if (j + 16 < hasta) pide_esquinas(p, tris[j + 16]);
                    const int32_t i = tris[j];
                    double x[3], y[3];
                    if (i < 0 || i > w.NTri || !esquinas(p, i, x, y)) return;
                    if (mdt::Fuera(pic, x[0], y[0], x[1], y[1], x[2], y[2]) || fuera_ventana(i)) return;
                    aristas_de(
                        x, y, [&](double a, double b) { trazos->Punto(a, b, c); },
                        [&](double a, double b, double d, double e) { trazos->Linea(a, b, d, e, c); });
                },
                [&] { trazos.emplace(pic.Imagen()); });
        } else {
            size_t j = 0;
            mdt::Recorre(pic, tris, modo == 0, lote, [&](int32_t i) {
                // The corners' positions some triangles ahead (the points lie anywhere in their arrays).
                if (++j + 16 < tris.size()) pide_esquinas(p, tris[j + 16]);
                // A number out of range gives false, while a triangle merely passed over gives
                // true.
                if (i < 0 || i > w.NTri) return false;
                double x[3], y[3];
                if (!esquinas(p, i, x, y)) return true;
                // The picture's bounds say nothing about what fits on a page, so the test is
                // skipped there.
                if (!pagina && mdt::Fuera(pic, x[0], y[0], x[1], y[1], x[2], y[2])) return true;
                if (fuera_ventana(i)) return true;
                contorno(lote, x, y, color);
                return true;
            });
        }
        // Draws the outlines still waiting in the batch. After the threaded branch it is empty and
        // this does nothing.
        lote.Vacia();
        if (modo == 0) {
            mdt::Etiqueta(0, QString());
            Ventana().Progreso_Ver(false);
        }
    });
    pic.DrawWidth = 1;
    pic.DrawStyle = 0;
    pic.DrawMode = Picture::Modo_Copia;
}

int32_t Dibuja_Triangulos(Picture& pic, int modo) {
    const Trabajo& w = W;
    auto& t = W.Ver_Flags.Terreno;
    int32_t regiones = -1;
    const int32_t fondo = pic.BackColor;
    const bool por_pol = W.MDT_Color_Por_Pol == -1;
    // Colour zones are painted even when the terrain itself is switched off.
    if (t.MDT_Ver == 0 && !por_pol) return regiones;
    pic.DrawMode = Picture::Modo_Copia;
    if (!Hay_Triangulos(w)) return regiones;
    Guarda_Procedimiento(QStringLiteral("Dibuja Triangulos "), [&] {
        if (En3D_Estado.Activa == 0) MaxMin_MDT();
        // Tested again because MaxMin_MDT may have run since the first test.
        if (!Hay_Triangulos(w)) {
            W.NTri = 0;
            return;
        }
        const int metodo = t.MDT_Metodo;
        // Methods 3 and 4 get their tables ready here, before color_de asks for the first colour.
        if (metodo == 3) Colores_Pon();
        else if (metodo == 4) Colores_Z_Tabla();
        pic.DrawWidth = 1;
        if (t.MDT_Color == 0 && !por_pol) t.MDT_Color = 65280;
        pic.ForeColor = modo == 2 ? fondo : t.MDT_Color;
        pic.DrawStyle = 0;
        const bool lineas = t.MDT_Coloreado_Opcion == 1;
        const bool pagina = mdt::En_Pagina();
        const bool recoger = Caras3D.Recoger_Caras3D == -1;
        mdt::Memoria_Prestada memoria;
        mdt::Posiciones& p = memoria.m.P;
        const std::vector<int32_t> tris = lista(pic, modo);
        if (modo == 0) p.Calcula();
        else p.Calcula_Para(tris);
        QImage& img = pic.Imagen();
        mdt::Lineas_Lote lote(pic);
        // Methods other than 2, 3 and 4 give 0. This changes shared state while it shades, so it
        // must not be called from several threads.
        auto color_de = [&](int32_t i) {
            int32_t c = 0;
            if (metodo == 2) c = Color_Verde(i);
            else if (metodo == 3) c = Tri_Color_Altura(i);
            else if (metodo == 4) c = Tri_Cota_Color(i);
            if (W.Ver_Flags.Terreno.MDT_Metodo >= 2 && Terreno_Vista.Sombreado_MDT == -1) {
                const double ex = En3D_Estado.Exageracion;
                // An exaggeration below 2 is raised to 5 for the shading alone and then put back:
                // 1 becomes 5 and returns to 1, while 3 is used as it is.
                if (ex < 2) En3D_Estado.Exageracion = 5;
                c = Tri_Color_Sombra(i, c, 0);
                En3D_Estado.Exageracion = ex;
            }
            return c;
        };
        // The method passes.
        if (metodo > 1) {
            if (modo == 0) mdt::Etiqueta(0, QStringLiteral("Dibujando Triángulos..."));
            mdt::Recorre(pic, tris, modo == 0, lote, [&](int32_t i) {
                if (i < 0 || i > w.NTri) return false;
                double x[3], y[3];
                if (!esquinas(p, i, x, y)) return true;
                // While colours are being collected, triangles off the picture go on too, since
                // the export needs their colour.
                if (!pagina && !recoger && mdt::Fuera(pic, x[0], y[0], x[1], y[1], x[2], y[2])) return true;
                int32_t c = 0;
                // When filling is off, c stays 0 and that is the colour collected below.
                if (t.MDT_Coloreado == 0 && metodo <= 4) {
                    c = color_de(i);
                    mdt::Rellena_Convexo(img, x, y, 3, modo == 2 ? fondo : c);
                    if (pagina) mdt::Pagina_Poligono(x, y, 3, c);
                }
                if (lineas) contorno(lote, x, y, modo == 2 ? fondo : pic.ForeColor);
                // This pass does not size the export array, so triangles without an entry are
                // skipped.
                if (recoger && modo == 0 && size_t(i) < Caras3D.Tri_Color_Exportar.size())
                    Caras3D.Tri_Color_Exportar[size_t(i)] = Vcadd(c);
                return true;
            });
            lote.Vacia();
            if (modo == 0) {
                mdt::Etiqueta(0, QString());
                Ventana().Progreso_Ver(false);
            }
        }
        // The colour zones of closed polylines.
        if (por_pol) {
            auto& capas = Tri_Color.Tri_Color_Capa;
            // The zone table must reach exactly to NTri: going from 100 to 101 triangles forces a
            // rebuild even if nobody asked for one.
            if (Tri_Color.Recalcular == -1 || capas.Limite_Superior() != w.NTri) {
                regiones = Tri_Capa_Reconstruye();
                Tri_Color.Recalcular = 0;
            }
            // One entry for each number from 0 to NTri. This discards what the method pass
            // collected, and triangles in no zone keep 0.
            if (recoger && modo == 0) Caras3D.Tri_Color_Exportar.assign(size_t(w.NTri) + 1, 0);
            for (int32_t i : tris) {
                // The first number out of range ends the whole pass, not just its own turn.
                if (i < 0 || i > w.NTri) break;
                const int32_t capa = i <= capas.Limite_Superior() ? capas[i] : 0;
                // A triangle in no zone is not painted (layer 0 is not a drawing layer).
                if (capa <= 0 || capa > w.Capa_Datos.Limite_Superior()) continue;
                int32_t c = w.Capa_Datos[capa].Color;
                // Only the full pass shades; triangles repainted during an edit take the layer's
                // plain colour.
                if (modo == 0) c = Tri_Color_Sombra(i, c, 2);
                // Recorded before the position and visibility tests, so triangles that are not
                // painted still export their colour.
                if (recoger && modo == 0) Caras3D.Tri_Color_Exportar[size_t(i)] = c;
                double x[3], y[3];
                if (!esquinas(p, i, x, y)) continue;
                if (pagina) mdt::Pagina_Poligono(x, y, 3, c);
                if (!pagina && mdt::Fuera(pic, x[0], y[0], x[1], y[1], x[2], y[2])) continue;
                if (modo == 0 && fuera_ventana(i)) continue;
                mdt::Rellena_Convexo(img, x, y, 3, modo == 2 ? fondo : c);
            }
        }
        pic.DrawWidth = 1;
        pic.DrawStyle = 0;
        pic.DrawMode = Picture::Modo_Copia;
    });
    return regiones;
}

} // namespace qlm
