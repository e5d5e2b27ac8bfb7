/*
 * Turns a window drawn on the picture into lists of selected polylines, points, texts and
 * triangles. Each window pass loads the present list into an array of marks indexed by entity,
 * adds what the window takes and writes the list back, so earlier picks stay and no entity is
 * listed twice. The upright window tests against its limits and has a crossing mode; the rotated
 * one tests against an integer polygon. Both keep a copy of Seleccion and put it back when a pass
 * fails.
 */
#include "commands/sel_ventana.h"

#include "view/sel_elimina.h"
#include "view/sel_entorno.h"
#include "view/sel_estado.h"
#include "model/sel_listas.h"
#include "view/interaccion.h"
#include "kernels/sel_impacto.h"
#include "work/seleccion_estado.h"
#include "commands/seleccion_ops.h"
#include "core/en_paralelo.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/geometria.h"
#include "work/limpieza.h"
#include "work/proceso.h"
#include "model/zona_vista.h"
#include "platform/picture.h"
#include "work/en3d_estado.h"
#include "view/transformaciones.h"
#include "view/pinta_marcas.h"
#include "view/pinta_puntos.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qlm {

namespace {

using Marcas = Sel_Marcas;



// Layer 0, a negative index and one beyond the count or the array are all answered as off, so
// callers may pass an index they have not checked. Only -1 in Activa means on.
bool capa_encendida(int32_t c) {
    const Trabajo& w = W;
    return c >= 1 && c <= w.NCapas && c <= w.Capa_Datos.Limite_Superior() && w.Capa_Datos[c].Activa == -1;
}

// Plan coordinates of point i (also while the 3D view shows the points elsewhere).
void plano(int32_t i, double& x, double& y) {
    const Trabajo& w = W;
    x = w.PtoX[i], y = w.PtoY[i];
}

// The zone limits are compared with plan coordinates, even where the caller tests the window with
// view coordinates. A point exactly on a limit is within the zone, and with no active zone nothing
// is outside. The index has to be a valid point.
bool fuera_de_zona(int32_t i) {
    if (Zona_Vista.Activa != -1) return false;
    double x, y;
    plano(i, x, y);
    return x < Zona_Vista.Xmin || x > Zona_Vista.Xmax || y < Zona_Vista.Ymin || y > Zona_Vista.Ymax;
}

// Half the side of a mark, in pixels, for a symbol of size tam. nearbyint takes halves to the even
// number in the default rounding mode: size 5 gives 3.5 and so 4, size 3 gives 2.5 and so 2. With
// `minimo`, results below 4 become 5, so size 3 ends at 5 while size 5 stays at 4.
int32_t media(int32_t tam, bool minimo) {
    const int32_t h = int32_t(std::nearbyint(tam / 2.0 + 1));
    return minimo && h < 4 ? 5 : h;
}

// Paints one filled square, 2h wide, centred on the point where the view shows it. Without a
// picture it does nothing, which lets a selection run with no drawing surface.
void cuadro(Picture* pic, int32_t i, int32_t h, int32_t color, bool contorno) {
    if (!pic) return;
    const double x = Pantalla_X(PtoX_Vista()[i]), y = Pantalla_Y(PtoY_Vista()[i]);
    pic->DrawMode = Picture::Modo_Copia;
    pic->DrawWidth = 1; // as the full redraw marks them, whatever pen the painter before left
    // A mark wholly off the picture would paint nothing: skip it (most of a large selection
    // lies outside the view).
    if (x + h < 0 || y + h < 0 || x - h > pic->Ancho() || y - h > pic->Alto()) return;
    pic->Caja(x - h, y - h, x + h, y + h, color, true);
    if (contorno) pic->Caja(x - h, y - h, x + h, y + h, 0xFFFFFF, false);
}

// The leading whole number of a text (0 when it has none).
int numero_inicial(const QString& s) {
    // For " 12b" the trimmed text gives n = 1, then 1 * 10 + 2 = 12, and the b ends the loop. A
    // text that starts with a letter leaves 0.
    int n = 0, k = 0;
    const QString t = s.trimmed();
    while (k < t.size() && t[k].isDigit()) n = n * 10 + t[k++].digitValue();
    return n;
}

// The rotated window as an integer region: (X - X0) and (Y - Y0) times f, floored.
struct Region {
    std::vector<int64_t> xs, ys;
    // Subtracting an origin near the window keeps the integers small even when the drawing has
    // large coordinates. f is the number of grid steps per drawing unit: 100 makes a step one
    // hundredth.
    double x0 = 0, y0 = 0, f = 100;
    bool contiene(double x, double y) const {
        // The point has to go through the same origin, factor and floor as the corners. A plain
        // cast would cut towards zero: -0.5 and 0.5 would both fall on 0, whereas floor gives -1
        // and 0.
        return Region_Contiene(xs, ys, int64_t(std::floor((x - x0) * f)), int64_t(std::floor((y - y0) * f)));
    }
};

Region region_girada(double f) {
    const auto& e = Ventanas.Esquinas_Girado;
    Region r;
    r.x0 = e[0].x, r.y0 = e[0].y, r.f = f;
    // The fifth pass takes corner 0 again (4 % 4 = 0), which closes the outline. Corner 0 is the
    // origin and so becomes (0, 0).
    for (int k = 0; k <= 4; ++k) {
        const auto& c = e[size_t(k % 4)];
        r.xs.push_back(int64_t(std::floor((c.x - r.x0) * f)));
        r.ys.push_back(int64_t(std::floor((c.y - r.y0) * f)));
    }
    return r;
}

bool triangulos_visibles() {
    const auto& t = W.Ver_Flags.Terreno;
    return t.MDT_Ver == 1 || (t.Curvas_Ver == 1 && t.MDT_Coloreado > 0);
}

} // namespace

// Finds the factor for the integer region: the largest of 1000, 100, 10 and so on for which
// neither extent exceeds 3000000 steps. With dx = 50000 and dy = 10, 1000 gives 50000000 and 100
// gives 5000000, both too many; 10 gives 500000 and is returned.
double Precisa(double x1, double y1, double x2, double y2) {
    double f = 0;
    Guarda_Procedimiento(QStringLiteral("Precisa"), [&] {
        const double dx = std::abs(x1 - x2), dy = std::abs(y1 - y2);
        // An infinite extent would keep the loop dividing until r itself vanished, and NaN would
        // pass as if it fitted. The error leaves before f is set.
        if (!std::isfinite(dx) || !std::isfinite(dy)) throw ErrorVB(errores::Desbordamiento, Error_Descripcion(6));
        double r = 1000;
        bool dividio = true;
        while (dividio) {
            dividio = false;
            // Both tests use the r of the moment, so one pass may divide twice; the loop ends with
            // a pass in which neither test divides.
            if (dx * r > 3000000) r /= 10, dividio = true;
            if (dy * r > 3000000) r /= 10, dividio = true;
        }
        f = r;
    });
    return f;
}

// Adds to the selection the visible points inside an upright rectangle, whose corners may come in
// any order. Points on the border count here, unlike in the polyline, text and triangle tests of
// Sel_Ventana.
void Selecciona_Puntos_Ventana(double x1, double y1, double x2, double y2) {
    // Holds the step under way. The naming function passed to the guard captures it by reference,
    // so a report names the step reached and not the first one.
    QString paso = QStringLiteral("0");
    Guarda_Procedimiento([&] { return QStringLiteral("Selecciona_Puntos_Ventana en ") + paso; }, [&] {
        const Trabajo& w = W;
        if (w.Ver_Flags.Puntos_Ver() == 0) return;
        // The loop below reads capa[i] for each point up to NPuntos. When the layer array is
        // shorter, the pass asks for a clean-up and selects nothing.
        if (w.PtoCapa.Limite_Superior() < w.NPuntos) {
            Limpieza_Marca(limpieza::Puntos);
            return;
        }
        paso = QStringLiteral("1");
        const int32_t h = media(pinta::Simbolo_Pixeles(w.Ver_Flags.Rotulo_Pixeles()), true);
        paso = QStringLiteral("2 ");
        auto& s = Seleccion;
        // One element more than there are points, because points count from 1 and the point's
        // index is used directly.
        Marcas m(size_t(w.NPuntos) + 1, 0);
        Sel_Marca_Lista(s.SelPto, s.NSelPto, m, 1);
        if (x1 > x2) std::swap(x1, x2);
        if (y1 > y2) std::swap(y1, y2);
        Picture* pic = Sel_Picture();
        const auto X = PtoX_Vista().Datos(), Y = PtoY_Vista().Datos();
        const auto capa = w.PtoCapa.Datos();
        paso = QStringLiteral("3");
        // The marks of the points taken, painted at once after the pass (one off the picture
        // paints nothing).
        std::vector<QRectF> marcas;
        bool marcado = false;
        const double ancho = pic ? pic->Ancho() : 0, alto = pic ? pic->Alto() : 0;
        for (int32_t i = 1; i <= w.NPuntos; ++i) {
            // A point with an impossible layer is left out and a clean-up of the points is asked
            // for; the rest of the pass goes on.
            if (capa[i] < 1 || capa[i] > w.NCapas) {
                Limpieza_Marca(limpieza::Puntos);
                continue;
            }
            if (!capa_encendida(capa[i]) || fuera_de_zona(i)) continue;
            if (X[i] < x1 || X[i] > x2 || Y[i] < y1 || Y[i] > y2) continue;
            m[size_t(i)] = 1;
            marcado = true;
            const double x = Pantalla_X(X[i]), y = Pantalla_Y(Y[i]);
            // The point is already marked as selected by now; being off the picture only saves its
            // painting. The margin of 2 pixels keeps marks that just touch the edge.
            if (x + h < -2 || y + h < -2 || x - h > ancho + 2 || y - h > alto + 2) continue;
            marcas.emplace_back(QPointF(x - h, y - h), QPointF(x + h, y + h));
        }
        if (pic && marcado) {
            pic->DrawMode = Picture::Modo_Copia;
            pic->DrawWidth = 1; // as the full redraw marks them, whatever pen the painter before left
            Pinta_Cajas_Marcadas(*pic, marcas, 0xFFBC00, 0xFFFFFF);
        }
        paso = QStringLiteral("4");
        Sel_Lista_De_Marcas(m, s.NSelPto, s.SelPto, 1);
        paso = QStringLiteral("5");
    });
}

// Selects by the rotated window: `dentro` -1 takes the points inside, another value those outside.
// `forzar` -1 ignores both the point visibility flag and the layer switches and paints the marks
// in the colour of the layer. Points outside the view zone are left out in either case.
void Selecciona_Puntos_VentanaG(int16_t dentro, int16_t forzar) {
    int paso = 1;
    Guarda_Procedimiento([&] { return QStringLiteral("Selecciona_Puntos_VentanaG en ") + QString::number(paso); }, [&] {
        const Trabajo& w = W;
        const int32_t h = media(pinta::Simbolo_Pixeles(w.Ver_Flags.Rotulo_Pixeles()), false);
        if (forzar != -1 && w.Ver_Flags.Puntos_Ver() == 0) return;
        auto& s = Seleccion;
        Marcas m(size_t(std::max(w.NPuntos, 0)) + 1, 0);
        Sel_Marca_Lista(s.SelPto, s.NSelPto, m, 1);
        paso = 3;
        const auto& e = Ventanas.Esquinas_Girado;
        // The factor comes from corners 0 and 1, so a large window is tested on a coarser grid
        // than a small one.
        const Region r = region_girada(Precisa(e[0].x, e[0].y, e[1].x, e[1].y));
        Picture* pic = Sel_Picture();
        paso = 51;
        for (int32_t i = 1; i <= w.NPuntos; ++i) {
            paso = 521;
            // A layer index beyond the table counts as the last layer; the record is not changed.
            int32_t c = w.PtoCapa[i];
            if (c < 1 || c > w.NCapas) {
                c = w.NCapas;
                Limpieza_Marca(limpieza::Puntos);
            }
            paso = 522;
            if (forzar != -1 && !capa_encendida(c)) continue;
            paso = 6;
            if (fuera_de_zona(i)) continue;
            paso = 8;
            const bool d = r.contiene(PtoX_Vista()[i], PtoY_Vista()[i]);
            paso = 10;
            // Keeps the point when its side is the one asked for. With `dentro` 0, a point inside
            // gives true against false and is skipped; one outside gives false against false and
            // goes on.
            if (d != (dentro == -1)) continue;
            m[size_t(i)] = 1;
            int32_t color = 0xFF0000;
            if (forzar == -1 && c >= 1 && c <= w.Capa_Datos.Limite_Superior()) color = w.Capa_Datos[c].Color;
            cuadro(pic, i, h, color, false);
        }
        paso = 12;
        Sel_Lista_De_Marcas(m, s.NSelPto, s.SelPto, 1);
    });
}

// Selects the points inside the polyline p (`dentro` -1) or outside it. The marks start empty and
// the present list is not loaded, so the result replaces the point selection instead of adding to
// it. An index that is no polyline changes nothing.
void Selecciona_Puntos_Region(int32_t p, int16_t dentro) {
    const Trabajo& w = W;
    if (p < 1 || p > w.NPol) return;
    auto& s = Seleccion;
    const auto& pol = w.Poli_Datos[p];
    Region r;
    std::vector<int32_t> vert;
    for (int32_t k = 1; k <= pol.NVertices && k <= pol.Vertices.Limite_Superior(); ++k) {
        const int32_t v = pol.Vertices[k];
        if (v < 1 || v > w.NPuntos) continue;
        vert.push_back(v);
        // The first valid vertex becomes the origin. This must come before the two conversions
        // that follow, since they subtract it.
        if (r.xs.empty()) r.x0 = PtoX_Vista()[v], r.y0 = PtoY_Vista()[v];
        r.xs.push_back(int64_t(std::floor((PtoX_Vista()[v] - r.x0) * 100)));
        r.ys.push_back(int64_t(std::floor((PtoY_Vista()[v] - r.y0) * 100)));
    }
    Marcas m(size_t(std::max(w.NPuntos, 0)) + 1, 0);
    for (int32_t i = 1; i <= w.NPuntos; ++i) {
        if (!capa_encendida(w.PtoCapa[i])) continue;
        if (r.contiene(PtoX_Vista()[i], PtoY_Vista()[i]) == (dentro == -1)) m[size_t(i)] = 1;
    }
    // The vertices that form the outline are taken out whatever the test said of them, as they lie
    // on the border, where the answer depends on the side.
    for (int32_t v : vert) m[size_t(v)] = 0;
    Sel_Lista_De_Marcas(m, s.NSelPto, s.SelPto, 1);
    Sel_elimina(1, 0, 0, 0);
}

void Sel_Ventana(const QString& modo) {
    const auto& v = Inter;
    const double X1 = v.Ventana_Sel_X1, Y1 = v.Ventana_Sel_Y1, X2 = v.Ventana_Sel_X2, Y2 = v.Ventana_Sel_Y2;
    if (X1 == X2 && Y1 == Y2) return;
    // The direction of the drag chooses the mode: left to right takes what is wholly inside, right
    // to left also what is partly inside. With equal X the window counts as crossing.
    const bool cruce = !(X1 < X2);
    const double xmin = std::min(X1, X2), xmax = std::max(X1, X2), ymin = std::min(Y1, Y2), ymax = std::max(Y1, Y2);
    // The comparisons are strict, so a vertex exactly on the border is not inside.
    const auto dentro = [&](double x, double y) { return xmin < x && x < xmax && ymin < y && y < ymax; };
    const Seleccion_Datos previa = Seleccion;
    int32_t paso = 0;
    const bool ok = Guarda_Procedimiento(
        [&] { return QStringLiteral("Sel_Ventana ") + modo + QStringLiteral(" en ") + QLatin1Char(' ') + QString::number(paso); },
        [&] {
            const Trabajo& w = W;
            auto& s = Seleccion;
            const auto X = PtoX_Vista().Datos(), Y = PtoY_Vista().Datos();
            // Vertex lists may hold indices that are no longer points. The second limit guards the
            // view arrays, which are read without a check of their own.
            const auto punto_valido = [&](int32_t p) { return p >= 1 && p <= w.NPuntos && size_t(p) < X.size(); };

            if (w.Ver_Flags.Polilineas_Ver != 0 && w.NPol > 0) {
                paso = 101;
                Marcas mp(size_t(w.NPol) + 1, 0);
                Sel_Marca_Lista(s.SelPol, s.NSelPol, mp, 1);
                paso = 104;
                Marcas mv(size_t(std::max(w.NPuntos, 0)) + 1, 0);
                bool pol_nueva = false, vertice = false;
                paso = 111;
                for (int32_t i = 1; i <= w.NPol; ++i) {
                    paso = 1501;
                    // A polyline already selected is not looked at again, so this pass does not
                    // gather its vertices as points either.
                    if (mp[size_t(i)]) continue;
                    const auto& pol = w.Poli_Datos[i];
                    paso = 1502;
                    if (pol.Capa < 1 || pol.Capa > w.NCapas) {
                        Limpieza_Marca(limpieza::Polilineas);
                        continue;
                    }
                    if (!capa_encendida(pol.Capa)) continue;
                    const auto vs = pol.Vertices.Datos();
                    if (cruce) {
                        paso = 120000 + i;
                        // Crossing goes by vertices: the first one found inside takes the polyline
                        // and ends its loop.
                        for (int32_t j = 1; j <= pol.NVertices && size_t(j) < vs.size(); ++j) {
                            const int32_t p = vs[j];
                            if (!punto_valido(p) || fuera_de_zona(p)) continue;
                            if (dentro(X[p], Y[p])) {
                                mp[size_t(i)] = 1, pol_nueva = true;
                                break;
                            }
                        }
                    } else {
                        paso = 130000 + i;
                        int32_t n = 0;
                        for (int32_t j = 1; j <= pol.NVertices && size_t(j) < vs.size(); ++j) {
                            const int32_t p = vs[j];
                            if (!punto_valido(p) || fuera_de_zona(p)) continue;
                            // Vertices inside are kept as points even when their polyline is not
                            // taken. With four of five vertices inside, the polyline stays out and
                            // the four points are selected.
                            if (dentro(X[p], Y[p])) ++n, mv[size_t(p)] = 1, vertice = true;
                        }
                        // Invalid vertices and those outside the zone were skipped without being
                        // counted, so one of them is enough to keep the polyline from being
                        // complete.
                        if (n == pol.NVertices) mp[size_t(i)] = 1, pol_nueva = true;
                    }
                    paso = 15;
                }
                paso = 11;
                if (pol_nueva) Sel_Lista_De_Marcas(mp, s.NSelPol, s.SelPol, 1);
                if (!cruce && vertice) {
                    // The points selected so far are added to the vertex marks first; writing the
                    // vertex marks alone would drop them from the list.
                    Sel_Marca_Lista(s.SelPto, s.NSelPto, mv, 1);
                    Sel_Lista_De_Marcas(mv, s.NSelPto, s.SelPto, 1);
                }
                if (s.NSelPol > 0) Sel_Pol_senala();
                if (s.NSelPto > 0) Sel_punt_senala();
            }

            // Runs after the vertices were stored and loads the list again, so its points join
            // them.
            Selecciona_Puntos_Ventana(xmin, ymin, xmax, ymax);

            if (w.Ver_Flags.Textos_Ver() != 0 && w.NTex > 0) {
                Marcas mt(size_t(w.NTex) + 1, 0);
                Sel_Marca_Lista(s.SelTex, s.NSelTex, mt, 1);
                bool nuevo = false;
                const bool curvas_ocultas = w.Ver_Flags.Terreno.Curvas_Ver == 0;
                for (int32_t i = 1; i <= w.NTex; ++i) {
                    const auto& t = w.Texto_Datos[i];
                    if (t.Capa > w.NCapas) {
                        Limpieza_Marca(limpieza::Textos);
                        continue;
                    }
                    // Leaves out empty texts and those of a layer that is off, and also the texts
                    // with Curvado 1 while the contour lines are hidden.
                    if (t.Texto.isEmpty() || !capa_encendida(t.Capa) || (curvas_ocultas && t.Curvado == 1)) continue;
                    const int k = numero_inicial(t.Estilo);
                    double x2 = t.X2, y2 = t.Y2;
                    // Height 2 and ten characters give a base line of 0.7 * 2 * 10 = 14. From
                    // style 5 up, the end stored in the record is used.
                    if (k < 5) {
                        // The end of the text's base line, computed here: the record keeps its own.
                        Punto_Polar(t.X, t.Y, t.Orientacion + 100, 0.7 * t.Altura * t.Texto.size(), x2, y2);
                    }
                    // r1 and r2 are the ends of the line that crossing mode tests besides the base
                    // line. They start as the base line; style 5 shifts it by the distance of the
                    // third point, 6 lays it level at Y3 and 7 upright at X3.
                    double r1x = t.X, r1y = t.Y, r2x = x2, r2y = y2;
                    if (k == 5) {
                        const double d = Dist_Punto_Recta(t.X3, t.Y3, t.X, t.Y, x2, y2);
                        Paralela_Puntos(t.X, t.Y, x2, y2, r1x, r1y, r2x, r2y, d);
                    } else if (k == 6) {
                        r1x = t.X, r1y = t.Y3, r2x = x2, r2y = t.Y3;
                    } else if (k == 7) {
                        r1x = t.X3, r1y = t.Y, r2x = t.X3, r2y = y2;
                    }
                    bool toma;
                    if (!cruce) {
                        toma = dentro(t.X, t.Y) && dentro(x2, y2);
                    } else {
                        toma = dentro(t.X, t.Y) || dentro(x2, y2) ||
                               (r1x > xmin && r2x < xmax && r1y > ymin && r2y < ymax) ||
                               (xmin < r1x && r1x < xmax && r1y > ymin && r2y < ymax);
                    }
                    // Has to look at the mark before the next line sets it, so that only a text
                    // not yet selected causes the list to be rewritten.
                    if (toma && !mt[size_t(i)]) nuevo = true;
                    if (toma) mt[size_t(i)] = 1;
                }
                if (nuevo) Sel_Lista_De_Marcas(mt, s.NSelTex, s.SelTex, 1);
                if (s.NSelTex > 0) Sel_Tex_senala();
            }

            if (Hay_Triangulos(w) && triangulos_visibles()) {
                // The smallest of the count and the three array limits, so that one index is valid
                // in all three corner arrays.
                const int32_t n = std::min({w.NTri, w.Tri1.Limite_Superior(), w.Tri2.Limite_Superior(),
                                            w.Tri3.Limite_Superior()});
                Marcas mt(size_t(std::max(n, 0)) + 1, 0);
                // Triangles are numbered from 0, unlike the other kinds, hence the 0 as last
                // argument here and when the list is written.
                Sel_Marca_Lista(s.SelTri, s.NSelTri, mt, 0);
                // Each triangle is looked at alone: a large model is shared among threads.
                const auto t1 = w.Tri1.Datos(), t2 = w.Tri2.Datos(), t3 = w.Tri3.Datos();
                // Looks at the triangles from `desde` up to but not including `hasta`. It writes
                // only the marks of its own range and otherwise just reads, which is what allows
                // several threads to run it at once.
                const auto mira = [&](int32_t desde, int32_t hasta) {
                    bool hallado = false;
                    for (int32_t t = desde; t < hasta; ++t) {
                        if (mt[size_t(t)]) continue;
                        const int32_t a = t1[size_t(t)], b = t2[size_t(t)], c = t3[size_t(t)];
                        if (!punto_valido(a) || !punto_valido(b) || !punto_valido(c)) continue;
                        if (Zona_Vista.Activa == -1) {
                            double xa, ya, xb, yb, xc, yc;
                            plano(a, xa, ya), plano(b, xb, yb), plano(c, xc, yc);
                            const auto& z = Zona_Vista;
                            // A triangle is dropped only when all three corners lie beyond the
                            // same limit. With Xmin = 0, corners at X -5, -3 and 2 keep it,
                            // because part of it may show.
                            if ((xa < z.Xmin && xb < z.Xmin && xc < z.Xmin) || (xa > z.Xmax && xb > z.Xmax && xc > z.Xmax) ||
                                (ya < z.Ymin && yb < z.Ymin && yc < z.Ymin) || (ya > z.Ymax && yb > z.Ymax && yc > z.Ymax))
                                continue;
                        }
                        const bool da = dentro(X[a], Y[a]), db = dentro(X[b], Y[b]), dc = dentro(X[c], Y[c]);
                        if (cruce ? (da || db || dc) : (da && db && dc)) mt[size_t(t)] = 1, hallado = true;
                    }
                    return hallado;
                };
                const size_t hilos = n < 65536 ? 1 : Hilos_Disponibles(8);
                // One char for each share of the work. A vector of bool packs its values into
                // bits, and threads writing neighbouring ones would disturb each other.
                std::vector<char> hallados(hilos, 0);
                En_Paralelo(hilos, [&](size_t h) {
                    const int64_t total = int64_t(n) + 1;
                    // Each share ends where the next begins: 100000 triangles in 8 shares give 0
                    // to 12500, 12500 to 25000 and so on up to 100000. The products are 64-bit
                    // because total times h may not fit in 32.
                    hallados[h] = mira(int32_t(total * int64_t(h) / int64_t(hilos)), int32_t(total * int64_t(h + 1) / int64_t(hilos)));
                });
                const bool nuevo = std::find(hallados.begin(), hallados.end(), 1) != hallados.end();
                if (nuevo) Sel_Lista_De_Marcas(mt, s.NSelTri, s.SelTri, 0);
                if (s.NSelTri > 0) Sel_Tri_senala();
            }
            Saca_S_pun_de_S_pol();
            MOSTRAR_PROPIEDADES();
        });
    if (!ok) Seleccion = previa;           // an error keeps the selection the user had
}

// The rotated window has no crossing mode: a polyline needs each of its vertices inside. Nothing
// happens when corners 0 and 1 coincide.
void Sel_Ventana_Girada(const QString& modo) {
    const auto& e = Ventanas.Esquinas_Girado;
    if (e[0].x == e[1].x && e[0].y == e[1].y) return;
    int32_t paso = 10;
    const Seleccion_Datos previa = Seleccion;
    const bool ok = Guarda_Procedimiento(
        [&] { return QStringLiteral("Ventana captura girada en ") + QString::number(paso); }, [&] {
            // A local object, so the process ends with the body, also when an error leaves it
            // early.
            const Proceso_En_Curso proceso(QStringLiteral("Captura Ventana Girada"));
            const Trabajo& w = W;
            auto& s = Seleccion;
            // Polylines, texts and triangles are tested on a fixed grid of hundredths; the point
            // pass builds its own region with the factor from Precisa.
            const Region r = region_girada(100);
            const auto X = PtoX_Vista().Datos(), Y = PtoY_Vista().Datos();
            const auto valido = [&](int32_t p) { return p >= 1 && p <= w.NPuntos && size_t(p) < X.size(); };
            if (w.Ver_Flags.Polilineas_Ver != 0 && w.NPol != 0) {
                paso = 11;
                Marcas mp(size_t(w.NPol) + 1, 0);
                Sel_Marca_Lista(s.SelPol, s.NSelPol, mp, 1);
                bool hallado = false;
                for (int32_t i = 1; i <= w.NPol; ++i) {
                    const auto& pol = w.Poli_Datos[i];
                    if (mp[size_t(i)] || !capa_encendida(pol.Capa)) continue;
                    paso = 130000 + i;
                    int32_t n = 0;
                    for (int32_t j = 1; j <= pol.NVertices; ++j) {
                        const int32_t p = pol.Vertices[j];
                        if (valido(p) && r.contiene(X[p], Y[p])) ++n;
                    }
                    if (n == pol.NVertices) mp[size_t(i)] = 1, hallado = true;
                    paso = 15;
                }
                if (hallado) Sel_Lista_De_Marcas(mp, s.NSelPol, s.SelPol, 1);
                if (s.NSelPol > 0) Sel_Pol_senala();
            }
            paso = 20;
            // Inside the window, and respecting the visibility flag and the layer switches.
            Selecciona_Puntos_VentanaG(-1, 0);
            if (w.Ver_Flags.Textos_Ver() != 0 && w.NTex != 0) {
                paso = 31;
                Marcas mt(size_t(w.NTex) + 1, 0);
                Sel_Marca_Lista(s.SelTex, s.NSelTex, mt, 1);
                bool hallado = false;
                for (int32_t i = 1; i <= w.NTex; ++i) {
                    const auto& t = w.Texto_Datos[i];
                    if (t.Capa > w.NCapas) {
                        Limpieza_Marca(limpieza::Textos);
                        continue;
                    }
                    if (!capa_encendida(t.Capa)) continue;
                    paso = 32;
                    // A text is judged by its first point alone; its length and its other points
                    // play no part.
                    if (r.contiene(t.X, t.Y)) mt[size_t(i)] = 1, hallado = true;
                }
                if (hallado) Sel_Lista_De_Marcas(mt, s.NSelTex, s.SelTex, 1);
                if (s.NSelTex > 0) Sel_Tex_senala();
            }
            // Wider than triangulos_visibles: contour lines on view are enough here, coloured or
            // not.
            if (Hay_Triangulos(w) && (w.Ver_Flags.Terreno.MDT_Ver == 1 || w.Ver_Flags.Terreno.Curvas_Ver == 1)) {
                paso = 40;
                const int32_t n = std::min({w.NTri, w.Tri1.Limite_Superior(), w.Tri2.Limite_Superior(),
                                            w.Tri3.Limite_Superior()});
                Marcas mt(size_t(std::max(n, 0)) + 1, 0);
                Sel_Marca_Lista(s.SelTri, s.NSelTri, mt, 0);
                bool hallado = false;
                for (int32_t t = 0; t <= n; ++t) {
                    if (mt[size_t(t)]) continue;
                    paso = 41;
                    const int32_t a = w.Tri1[t], b = w.Tri2[t], c = w.Tri3[t];
                    if (!valido(a) || !valido(b) || !valido(c)) continue;
                    // A triangle is judged by one inner point, halfway between corner a and the
                    // middle of the side b-c. Corners (0, 0), (4, 0) and (0, 4) give ((4 + 0) / 2
                    // + 0) / 2 = 1 in X and likewise 1 in Y.
                    const double x = ((X[b] + X[c]) / 2 + X[a]) / 2, y = ((Y[b] + Y[c]) / 2 + Y[a]) / 2;
                    if (r.contiene(x, y)) mt[size_t(t)] = 1, hallado = true;
                }
                paso = 43;
                if (hallado) Sel_Lista_De_Marcas(mt, s.NSelTri, s.SelTri, 0);
                if (s.NSelTri > 0) Sel_Tri_senala();
            }
        });
    if (!ok) Seleccion = previa;
}

// Selects nothing itself: it sets the pointer, the prompt and the selection flag, and refreshes
// the marks last, when that state is complete.
void Sel_Modo_Entidades() {
    Inter.Puntero = 99;
    Inter.Puntero_Imagen = 27;
    Inter.Informa_Texto = QStringLiteral("Selecciona Entidades y pulsa ratón derecho para terminar.");
    Cruz_Muestra(false);
    Ventanas.Modo_Seleccion = -1;
    Sel_Marcas_Refresca();
}

} // namespace qlm
