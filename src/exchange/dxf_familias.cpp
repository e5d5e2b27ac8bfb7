/*
 * Writes the working drawing to a DXF writer one kind of object at a time, reading the global W
 * and limiting the loops by the array bounds as well as by the stored counts. Points, polylines,
 * contours and model triangles go straight from the arrays to the writer. Texts also pass through
 * the screen painter, whose strokes gather in the shared Pintores lists and are written after the
 * last text. The 3D faces borrow W to triangulate large polygons and put its model back before
 * going on.
 */
#include "exchange/dxf_familias.h"

#include "core/colores.h"
#include "core/estado.h"
#include "core/geometria.h"
#include "work/proceso.h"
#include "exchange/arco_dxf.h"
#include "kernels/escritor_dxf.h"
#include "view/flechas_pendiente.h"
#include "view/pintores.h"
#include "work/pintores_estado.h"
#include "work/vista.h"

#include <algorithm>
#include <cmath>

namespace qlm {

namespace {

// An index outside the table gives layer "0", which a DXF drawing always has; Dxf_Puntos passes -1
// to obtain that name.
QString nombre_capa(int32_t c) {
    const Trabajo& w = W;
    if (c < 0 || c > w.NCapas || c > w.Capa_Datos.Limite_Superior()) return QStringLiteral("0");
    return w.Capa_Datos[c].Nombre;
}

int32_t color_capa(int32_t c) {
    const Trabajo& w = W;
    // 256 is the DXF colour "by layer", so an object with a bad layer index takes the colour of
    // the layer it lands on.
    if (c < 0 || c > w.NCapas || c > w.Capa_Datos.Limite_Superior()) return 256;
    return Color_DXF(w.Capa_Datos[c].Color);
}

bool punto_valido(int32_t p) {
    const Trabajo& w = W;
    // Checks the array bounds only: index 0 passes, and a caller that counts points from 1 has to
    // refuse it itself, as Dxf_Flechas does.
    return p >= 0 && p <= w.PtoX.Limite_Superior() && p <= w.PtoY.Limite_Superior() && p <= w.PtoZ.Limite_Superior();
}

// The text painter's strokes of the texts and the heads it fills, each on its own layer.
void trazos(Escritor_DXF& e, const QString& capa_fija, int32_t color_fijo) {
    for (const Lista_Linea& l : Pintores.Lista_Lineas) {
        const double x[2] = {l.X1, l.X2}, y[2] = {l.Y1, l.Y2}, z[2] = {0, 0};
        // An empty capa_fija gives each stroke the layer and colour of its own entry, and
        // color_fijo is then ignored.
        e.Polilinea(x, y, z, 2, capa_fija.isEmpty() ? nombre_capa(l.Capa) : capa_fija,
                    capa_fija.isEmpty() ? color_capa(l.Capa) : color_fijo, false);
    }
    for (const Lista_Triangulo& t : Pintores.Lista_Triangulos) {
        // The first corner is repeated as the fourth point to close the outline.
        const double x[4] = {t.X1, t.X2, t.X3, t.X1}, y[4] = {t.Y1, t.Y2, t.Y3, t.Y1}, z[4] = {0, 0, 0, 0};
        e.Polilinea(x, y, z, 4, capa_fija.isEmpty() ? nombre_capa(t.Capa) : capa_fija,
                    capa_fija.isEmpty() ? color_capa(t.Capa) : color_fijo, false);
    }
}

// The progress bar of one family: advanced, with a yield to the window, every step of items.
class Avance {
public:
    explicit Avance(int32_t n) {
        int16_t partes = 100;
        // An empty family is counted as one item when the step is worked out.
        paso_ = Progreso_Paso(std::max(n, 1), partes, 0);
    }
    void operator()(int64_t i) {
        if (i % paso_ == 0) Hasta(i);
    }
    // Work done in runs: the bar where item i puts it.
    void Hasta(int64_t i) {
        // No test for a multiple of the step here: the end of a run seldom falls on one, and the
        // bar would stand still.
        Barra_Progreso_Valor(int32_t(i / paso_));
        Cede_si_Entrada();
    }

private:
    int32_t paso_ = 1;
};

void listas_vacias() {
    Pintores.Lista_Lineas.clear();
    Pintores.Lista_Triangulos.clear();
}

// Collects what the painters draw for the length of one family, whatever way it ends.
class Captura {
public:
    Captura() {
        listas_vacias();
        Pintores.Lista_Lineas_Activa = -1;
    }
    // Only the collecting stops; the lists keep their content, so they can be written once the
    // capture has ended.
    ~Captura() { Pintores.Lista_Lineas_Activa = 0; }
    // A copy would switch the collecting off at its own end while the first capture was still
    // running.
    Captura(const Captura&) = delete;
    Captura& operator=(const Captura&) = delete;
};

} // namespace

void Dxf_Puntos(Escritor_DXF& e, const Dxf_Opciones& o) {
    if (o.En_Bloque) return;
    const Trabajo& w = W;
    const int32_t n = std::min({w.NPuntos, w.PtoX.Limite_Superior(), w.PtoY.Limite_Superior(), w.PtoZ.Limite_Superior(),
                                w.PtoCapa.Limite_Superior()});
    if (n < 1) return;
    // Without a positive label height the labels are written 1 high.
    const double h = o.Altura_Rotulos > 0 ? o.Altura_Rotulos : 1;
    // The layers' names looked up once: the points are written on several threads, which then
    // share these strings without copying them.
    std::vector<QString> capas(size_t(std::max(w.NCapas, 0)) + 1);
    for (size_t c = 0; c < capas.size(); ++c) capas[c] = nombre_capa(int32_t(c));
    const QString cero = nombre_capa(-1);
    const auto px = w.PtoX.Datos(), py = w.PtoY.Datos(), pz = w.PtoZ.Datos();
    const auto pc = w.PtoCapa.Datos();
    // The numbers and codes have bounds of their own, as their arrays may be shorter than the
    // coordinates; a point past one of them goes out without that label.
    const int32_t un = o.Rotulos ? w.PtoNum.Limite_Superior() : -1, uc = o.Rotulos ? w.PtoCod.Limite_Superior() : -1;
    Avance avance(n);
    // The first function may run on several threads at once, so it writes only to the `parte` it
    // is given and just reads everything else.
    e.En_Tramos(
        n,
        [&](int64_t desde, int64_t hasta, Escritor_DXF& parte) {
            for (int64_t k = desde; k < hasta; ++k) {
                // Runs count from 0 and points from 1: item 0 is point 1.
                const size_t i = size_t(k) + 1;
                const int32_t c = pc[i];
                const QString& capa = c >= 0 && size_t(c) < capas.size() ? capas[size_t(c)] : cero;
                parte.Punto(px[i], py[i], o.Tres_D ? pz[i] : 0.0, capa);
                if (!o.Rotulos) continue;
                // The number goes above the point and the code below it, both half a height to the
                // right. With h 2 and a point at (10, 20), the number is at (11, 21) and the code
                // at (11, 17).
                if (int32_t(i) <= un && !w.PtoNum[int32_t(i)].isEmpty())
                    parte.Texto(w.PtoNum[int32_t(i)], px[i] + h / 2, py[i] + h / 2, 100, capa, 256, h, QString());
                if (int32_t(i) <= uc && !w.PtoCod[int32_t(i)].isEmpty())
                    parte.Texto(w.PtoCod[int32_t(i)], px[i] + h / 2, py[i] - 1.5 * h, 100, capa, 256, h, QString());
            }
        },
        [&](int64_t hechos) { avance.Hasta(hechos); });
}

void Dxf_Polilineas(Escritor_DXF& e, const Dxf_Opciones& o) {
    const Trabajo& w = W;
    std::vector<double> x, y, z;
    Avance avance(w.NPol);
    for (int32_t k = 1; k <= w.NPol && k <= w.Poli_Datos.Limite_Superior(); ++k) {
        avance(k);
        const Poli_Datos& p = w.Poli_Datos[k];
        const int32_t n = std::min(p.NVertices, p.Vertices.Limite_Superior());
        if (n < 1) continue;
        const QString capa = nombre_capa(p.Capa);
        const int32_t color = color_capa(p.Capa);
        x.assign(size_t(n), 0), y.assign(size_t(n), 0), z.assign(size_t(n), 0);
        bool bien = true;
        for (int32_t v = 1; v <= n; ++v) {
            const int32_t q = p.Vertices[v];
            if (!punto_valido(q)) {
                // One bad vertex drops the whole polyline, since leaving out just that vertex
                // would change its shape.
                bien = false;
                break;
            }
            x[size_t(v - 1)] = w.PtoX[q], y[size_t(v - 1)] = w.PtoY[q], z[size_t(v - 1)] = o.Tres_D ? w.PtoZ[q] : 0.0;
        }
        if (!bien) continue;
        // Slot 0 of Vertices holds the kind and the vertices start at 1. Kind 2 is a circle from
        // its centre and a point on it, 4 a circle from the ends of a diameter, 3 an arc through
        // three points and 5 a circle through three points; other values go out as a plain
        // polyline. Circles and arcs are written at height 0 even when Tres_D is set.
        const int32_t tipo = p.Vertices[0];
        if (tipo == 2 || tipo == 4) {
            if (n != 2) continue;
            if (tipo == 2) {
                e.Circulo(x[0], y[0], 0, std::hypot(x[1] - x[0], y[1] - y[0]), capa, color);
            } else {
                // Ends at (0, 0) and (6, 8) give the centre (3, 4) and the radius 5.
                const double cx = (x[0] + x[1]) / 2, cy = (y[0] + y[1]) / 2;
                e.Circulo(cx, cy, 0, std::hypot(x[0] - cx, y[0] - cy), capa, color);
            }
        } else if (tipo == 3 || tipo == 5) {
            if (n != 3) continue;
            const auto a = Arco_DXF_Tres_Puntos(x[0], y[0], x[1], y[1], x[2], y[2]);
            // Three points on one line have no circle: they go out as the polyline they are.
            if (a.R == 100000 && a.CX == 0 && a.CY == 0) e.Polilinea(x.data(), y.data(), z.data(), n, capa, color, o.Tres_D);
            else if (tipo == 5) e.Circulo(a.CX, a.CY, 0, a.R, capa, color);
            else e.Arco(a.CX, a.CY, 0, a.R, a.A1, a.A3, capa, color);
        } else {
            e.Polilinea(x.data(), y.data(), z.data(), n, capa, color, o.Tres_D);
        }
    }
}

void Dxf_Curvas(Escritor_DXF& e, const Dxf_Opciones& o) {
    const Curvado_Datos& cd = W.Curvado_Datos;
    std::vector<double> x, y, z;
    for (int32_t c = 1; c <= cd.NCurvas && c <= cd.Curvas.Limite_Superior(); ++c) {
        const Curva_Nivel& cn = cd.Curvas[c];
        const auto v = cn.Vertices.Datos();
        // NVertices is the last index, not the count: 4 means five vertices, 0 to 4. The max keeps
        // a negative value from turning into a huge unsigned size.
        const size_t n = std::min(size_t(std::max(cn.NVertices + 1, 0)), v.size());
        x.resize(n), y.resize(n), z.resize(n);
        for (size_t j = 0; j < n; ++j) x[j] = v[j].X, y[j] = v[j].Y, z[j] = o.Tres_D ? v[j].Z : 0.0;
        e.Polilinea(x.data(), y.data(), z.data(), int32_t(n), cn.Maestra != 0 ? QStringLiteral("Cvd") : QStringLiteral("Cv"),
                    256, o.Tres_D);
    }
}

void Dxf_Triangulos(Escritor_DXF& e, const Dxf_Opciones& o) {
    Trabajo& w = W;
    // The default is stored in W, not just used here, so the view setting stays changed after the
    // export.
    if (w.Ver_Flags.Terreno.MDT_Color <= 0) w.Ver_Flags.Terreno.MDT_Color = 65280;   // green
    const int32_t color = Color_DXF(w.Ver_Flags.Terreno.MDT_Color);
    const QString capa = QStringLiteral("TRI");
    // NTri is the last index of triangles counted from slot 0, so nt + 1 of them are written. An
    // empty array has a negative upper bound, which ends the function just below.
    const int32_t nt = std::min({w.NTri, w.Tri1.Limite_Superior(), w.Tri2.Limite_Superior(), w.Tri3.Limite_Superior()});
    if (nt < 0) return;
    const auto px = w.PtoX.Datos(), py = w.PtoY.Datos(), pz = w.PtoZ.Datos();
    // The three coordinate views are cut to one length, so an index that fits one fits them all.
    const size_t np = std::min({px.size(), py.size(), pz.size()});
    const size_t n = size_t(nt) + 1;
    Avance avance(nt);
    e.Caras3D_Triangulos(w.Tri1.Datos().first(n), w.Tri2.Datos().first(n), w.Tri3.Datos().first(n), px.first(np),
                         py.first(np), pz.first(np), o.Tres_D, capa, color, [&](int64_t t) { avance.Hasta(t); });
}

void Dxf_Textos(Escritor_DXF& e, const Dxf_Opciones&) {
    Trabajo& w = W;
    {
        // The capture lasts for this inner block only; the strokes are written after it, when the
        // painter no longer adds to the lists.
        Captura captura;
        Picture& pic = Pic_Dibujo();
        Avance avance(w.NTex);
        for (int32_t i = 1; i <= w.NTex && i <= w.Texto_Datos.Limite_Superior(); ++i) {
            avance(i);
            Texto_Datos& t = w.Texto_Datos[i];
            // A layer index past the table is moved to the last layer, and the change stays in the
            // stored text.
            if (t.Capa > w.NCapas) t.Capa = int16_t(w.NCapas);
            const QString capa = nombre_capa(t.Capa);
            const int32_t color = t.Color < 1 ? 0 : Color_DXF(t.Color);
            if (t.Texto.isEmpty()) continue;
            if (t.Capa >= 0 && t.Capa <= w.Capa_Datos.Limite_Superior() && w.Capa_Datos[t.Capa].Activa == 0) continue;
            const double giro = t.Orientacion + 100;
            // The stored point is set as the insertion before painting and read back afterwards,
            // so a shift made by the painter reaches the DXF text. The same call also adds strokes
            // to the lists, so it is needed even for texts split at "#", which do not use the
            // insertion.
            Pintores.Texto_Insercion_X = t.X, Pintores.Texto_Insercion_Y = t.Y;
            Dibuja_1_texto(pic, i, 1, 0);
            if (!t.Texto.contains(u'#')) {
                e.Texto(t.Texto, Pintores.Texto_Insercion_X, Pintores.Texto_Insercion_Y, giro, capa, color, t.Altura, t.Fuente,
                        !Texto_Insercion_Propia(t.Estilo));
                continue;
            }
            // Lines of a text split at "#": the last half a height from the stored point along the
            // text's orientation, each earlier one 1.3 heights further.
            const QStringList lineas = t.Texto.split(u'#');
            // m counts from the bottom line up, so the list is read backwards. Three lines of
            // height 2 stand 1, 3.6 and 6.2 from the stored point, the last line nearest.
            for (qsizetype m = 0; m < lineas.size(); ++m) {
                double x = 0, y = 0;
                Punto_Polar(t.X, t.Y, t.Orientacion, t.Altura * 1.3 * double(m) + t.Altura / 2, x, y);
                e.Texto(lineas[lineas.size() - 1 - m], x, y, giro, capa, color, t.Altura, t.Fuente);
            }
        }
    }
    trazos(e, QString(), 0);
    // Emptied again so that the strokes of these texts are not left behind in the shared lists.
    listas_vacias();
}

void Dxf_Flechas(Escritor_DXF& e, const Dxf_Opciones&) {
    const Trabajo& w = W;
    const double escala = w.Vista_Estado.Escala > 0 ? w.Vista_Estado.Escala : 1;
    const int32_t nt = std::min({w.NTri, w.Tri1.Limite_Superior(), w.Tri2.Limite_Superior(), w.Tri3.Limite_Superior()});
    const QString capa = QStringLiteral("FLECHAS_PTE");
    Avance avance(nt);
    // Triangles start at slot 0, so a model with NTri 0 can still hold one; an unused slot is
    // passed over by the test for vertices below 1.
    for (int32_t t = 0; t <= nt; ++t) {
        avance(t);
        const int32_t v[3] = {w.Tri1[t], w.Tri2[t], w.Tri3[t]};
        if (v[0] < 1 || v[1] < 1 || v[2] < 1 || !punto_valido(v[0]) || !punto_valido(v[1]) || !punto_valido(v[2])) continue;
        Flecha_Pendiente f;
        if (!Flecha_Pendiente_Calcula(w.PtoX[v[0]], w.PtoY[v[0]], w.PtoZ[v[0]], w.PtoX[v[1]], w.PtoY[v[1]], w.PtoZ[v[1]],
                                      w.PtoX[v[2]], w.PtoY[v[2]], w.PtoZ[v[2]], escala, f))
            continue;
        const double x[2] = {f.Ax, f.Bx}, y[2] = {f.Ay, f.By}, z[2] = {0, 0};
        e.Polilinea(x, y, z, 2, capa, 7, false);
        // The shaft is written for every arrow calculated, the head only when the calculation
        // gives one.
        if (!f.Cabeza) continue;
        const double hx[4] = {f.Kx, f.S1x, f.S2x, f.Kx}, hy[4] = {f.Ky, f.S1y, f.S2y, f.Ky}, hz[4] = {0, 0, 0, 0};
        e.Polilinea(hx, hy, hz, 4, capa, 7, false);
    }
}

// Appends a face for each four-cornered polygon and one per triangle for larger ones. The result
// is the number the model's NTri had on entry, not the number of faces, which the caller takes
// from `caras`.
int32_t Crea_Cara3D(std::vector<Cara3D>& caras, const std::function<void(int32_t)>& triangula) {
    Trabajo& w = W;
    const int32_t cuenta = w.NTri;
    const int32_t nt0 = w.NTri;
    const Arreglo<int32_t> t1 = w.Tri1, t2 = w.Tri2, t3 = w.Tri3;   // shared, untouched
    auto esquina = [&](Cara3D& f, int k, int32_t p) {
        // A corner whose point index is out of bounds falls to (0, 0, 0), and the face is still
        // made.
        const double x = punto_valido(p) ? w.PtoX[p] : 0, y = punto_valido(p) ? w.PtoY[p] : 0,
                     z = punto_valido(p) ? w.PtoZ[p] : 0;
        if (k == 1) f.X1 = x, f.Y1 = y, f.Z1 = z;
        else if (k == 2) f.X2 = x, f.Y2 = y, f.Z2 = z;
        else if (k == 3) f.X3 = x, f.Y3 = y, f.Z3 = z;
        else f.X4 = x, f.Y4 = y, f.Z4 = z;
    };
    for (int32_t k = 1; k <= w.NPol && k <= w.Poli_Datos.Limite_Superior(); ++k) {
        const Poli_Datos p = w.Poli_Datos[k];
        // Slot 0 must exist before it is read; only polylines with -71 there become faces, and
        // only on a layer that is on.
        if (p.Vertices.Limite_Superior() < 0 || p.Vertices[0] != -71) continue;
        if (p.Capa < 0 || p.Capa > w.Capa_Datos.Limite_Superior() || w.Capa_Datos[p.Capa].Activa != -1) continue;
        const int32_t n = std::min(p.NVertices, p.Vertices.Limite_Superior());
        Cara3D base;
        base.Color = w.Capa_Datos[p.Capa].Color;
        base.Color_CAD = Vcadd(base.Color);
        base.Texto = w.Capa_Datos[p.Capa].Nombre;
        // With five vertices the first four are the corners and the fifth is not read. Fewer than
        // five give no face.
        if (n == 5) {
            Cara3D f = base;
            for (int c = 1; c <= 4; ++c) esquina(f, c, p.Vertices[c]);
            caras.push_back(f);
        } else if (n > 5) {
            // Its own triangulation goes after the model and is taken off again at once.
            const int32_t antes = w.NTri;
            try {
                triangula(k);
                const int32_t hasta = std::min({w.NTri, w.Tri1.Limite_Superior(), w.Tri2.Limite_Superior(), w.Tri3.Limite_Superior()});
                // NTri 0 can mean no triangles or a single one in slot 0, so the first vertex
                // saved from that slot decides. Without a model the new triangles start at 0; with
                // one they start after the old last index, so an NTri of 9 makes the loop begin at
                // 10.
                const bool sin_modelo = antes < 0 || (antes == 0 && (t1.Limite_Superior() < 0 || t1[0] < 1));
                for (int32_t t = sin_modelo ? 0 : antes + 1; t <= hasta; ++t) {
                    Cara3D f = base;
                    // A face has four corners, so a triangle repeats its first one.
                    esquina(f, 1, w.Tri1[t]), esquina(f, 2, w.Tri2[t]), esquina(f, 3, w.Tri3[t]), esquina(f, 4, w.Tri1[t]);
                    caras.push_back(f);
                }
            } catch (...) {
                // The model is put back on failure as well, or the polygon's triangles would stay
                // in the terrain. After a success the same restore lets the next polygon start
                // from the unchanged model.
                w.NTri = nt0, w.Tri1 = t1, w.Tri2 = t2, w.Tri3 = t3;
                throw;
            }
            w.NTri = nt0, w.Tri1 = t1, w.Tri2 = t2, w.Tri3 = t3;
        }
    }
    return cuenta;
}

int32_t Dxf_Caras3D(Escritor_DXF& e, const std::function<void(int32_t)>& triangula) {
    std::vector<Cara3D> caras;
    Crea_Cara3D(caras, triangula);
    for (const Cara3D& f : caras) {
        const double x[4] = {f.X1, f.X2, f.X3, f.X4}, y[4] = {f.Y1, f.Y2, f.Y3, f.Y4}, z[4] = {f.Z1, f.Z2, f.Z3, f.Z4};
        // Each face takes the name and colour of its polygon's layer and keeps its heights, as no
        // Tres_D option applies here.
        e.Cara3D(x, y, z, f.Texto, Color_DXF(f.Color));
    }
    return int32_t(caras.size());
}

} // namespace qlm
