// The block painter: block instances ("**"), sheet formats ("***") with their sheet mask and
// drawing references ("##"), each drawn from the auxiliary set loaded with its drawing, scaled
// and turned about its base point: triangles, then polylines, then texts.
#include "work/empaquetado.h"
#include "view/obra_vista_servicios.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "view/bloques_codigo.h"
#include "view/pinta_acuerdos.h"
#include "view/mover_estado.h"
#include "platform/cede.h"
#include "view/pinta_geometria.h"
#include "view/pinta_lienzo.h"
#include "view/pinta_polilineas.h"
#include "view/pinta_polilineas_pasos.h"
#include "view/pinta_triangulos.h"
#include "work/en3d_estado.h"
#include "view/en3d_sombra.h"
#include "view/perfil_rasante.h"
#include "view/pintores.h"
#include "view/rotulos_bombeo.h"
#include "work/pintores_estado.h"
#include "work/vista.h"
#include "view/marcas.h"
#include "view/hoja_ventana.h"

#include <cmath>
#include <utility>

namespace qlm {

using namespace pinta;

namespace {

// Blocks held in blocks drawn in one redraw at most: nesting multiplies them, and a small file
// can nest copies without end.
constexpr int64_t Bloques_Anidados_Max = 1'000'000;

// Grows the bounding box of what has been drawn. Four zeros mean an empty box, the state
// Dibuja_Bloques sets before it draws, so the first point replaces them instead of being compared
// with them. A first point (10, 5) gives a box of no size, and (4, 8) then widens it to X 4 to 10
// and Y 5 to 8.
void Limites_Amplia(double x, double y) {
    auto& p = Pintores;
    if (p.Bloques_XMax == 0 && p.Bloques_XMin == 0 && p.Bloques_YMax == 0 && p.Bloques_YMin == 0) {
        p.Bloques_XMax = p.Bloques_XMin = x;
        p.Bloques_YMax = p.Bloques_YMin = y;
        return;
    }
    p.Bloques_XMax = std::max(p.Bloques_XMax, x);
    p.Bloques_XMin = std::min(p.Bloques_XMin, x);
    p.Bloques_YMax = std::max(p.Bloques_YMax, y);
    p.Bloques_YMin = std::min(p.Bloques_YMin, y);
}

// The polylines of the auxiliary set as one instance.
void Dibuja_Polilinea_Bloque(Picture& Imagen, int32_t color_instancia, bool hoja) {
    auto& aux = Sesion.Dibujo_Aux;
    if (aux.Polilineas.NPol == 0) return;
    try {
        Lienzo L(Imagen);
        auto C = Conversor::Actual();
        Imagen.DrawMode = Picture::Modo_Copia;
        Imagen.ForeColor = color_instancia;
        Imagen.DrawWidth = 1;
        Imagen.CurrentX = Imagen.CurrentY = 0; // the pen starts at the corner, leaving no dot
        const auto& px = aux.Puntos.PtoX;
        const auto& py = aux.Puntos.PtoY;
        const int32_t np = aux.Puntos.NPuntos;
        std::vector<QPoint> lista;
        auto convierte = [&](int32_t k) { return C.P(px[k], py[k]); };
        // Bloq_pinta appends twelve corners to the points of a sheet, so they are the last twelve
        // and index np - 12 + q reaches them. The four pieces cover the area between the outer
        // rectangle and the window: two full-width bands beyond the window's ends, then the left
        // and right sides. Whatever was painted there earlier disappears and the window stays
        // open.
        if (hoja && np >= 12) {
            static constexpr int cuads[4][4] = {{1, 4, 10, 9}, {2, 6, 5, 9}, {11, 12, 2, 3}, {7, 3, 10, 8}};
            for (auto& q : cuads) {
                QPoint pol[5];
                for (int k = 0; k < 4; ++k) pol[k] = convierte(np - 12 + q[k]);
                pol[4] = pol[0];
                // The mask takes the view's own background on screen but white in the PDF, where
                // the page is the background.
                L.Region(pol, 5, QBrush(Color_De_RGB(Imagen.BackColor)));
                Pdf_Region(pol, 5, QBrush(Qt::white));
            }
        }
        const int32_t ncapas = aux.Capas.NCapas;
        for (int32_t i = 1; i <= aux.Polilineas.NPol; ++i) {
            auto& r = aux.Polilineas.Poli_Datos[i];
            const auto& capa = aux.Capas.Capa_Datos[r.Capa];
            // Vertices[0] holds the polyline's type and the points start at index 1, so a record
            // with one vertex has nothing to join.
            if (capa.Activa == 0 || r.NVertices <= 1) continue;
            Imagen.ForeColor = capa.Color;
            // Type -700 is rewritten in the auxiliary record itself and from here on is drawn as
            // -500, with the wide stroke.
            if (r.Vertices[0] == -700) r.Vertices[0] = -500;
            int tipo = r.Vertices[0];
            // With fills hidden, the types from 50 to 69 of either sign become 0 and fall through
            // to the last branch: a -60 then shows only its outline. Type -71 is outside that
            // range and is tested again where it is filled.
            if (Pintores.Rellenos_Ocultos == -1 && std::abs(tipo) >= 50 && std::abs(tipo) <= 69) tipo = 0;
            // The values 0 and 16777215 count as having no colour of its own. The stroke then
            // takes the instance's colour when the block has a single layer, and the layer's
            // colour otherwise; the fill goes straight to the layer's colour.
            const bool propio = r.Color != 0 && r.Color != 16777215;
            const int32_t c_trazo = propio ? r.Color : ncapas == 1 ? color_instancia : capa.Color;
            int32_t c_relleno = propio ? r.Color : capa.Color;
            // Rebuilds lista, the one buffer that the branches share, in pixels. The first vertex
            // beyond the point count cuts the record short for good: vertices 3, 4, 99 with 50
            // points leave NVertices at 2. The bounds grow only on request and include the
            // displacement, so they are in the coordinates of the host drawing.
            auto poligono = [&](bool limites) {
                lista.clear();
                for (int j = 1; j <= r.NVertices; ++j) {
                    int32_t v = r.Vertices[j];
                    if (v > np) {
                        r.NVertices = j - 1;
                        break;
                    }
                    lista.push_back(convierte(v));
                    if (limites) Limites_Amplia(px[v] + C.Dx, py[v] + C.Dy);
                }
            };
            // The plain stroke, with bounds. The size is tested again after poligono because that
            // call may have shortened the list to fewer than two points.
            auto trazo = [&]() {
                poligono(true);
                Imagen.ForeColor = c_trazo;
                Imagen.DrawStyle = capa.Tipo;
                if (lista.size() >= 2) {
                    L.Polilinea(lista.data(), int(lista.size()));
                    Pdf_Polilinea(lista.data(), int(lista.size()), Imagen.ForeColor, Imagen.DrawWidth);
                }
            };
            auto ancho = [&](int a) { Imagen.DrawWidth = a; };
            // Hatched fills. The type picks the hatch by its distance from -50, so -52 reads entry
            // 2 of the table, which is style 0. A fill colour of 0 is replaced by the instance's
            // colour.
            if (tipo <= -50 && tipo >= -55) {
                static constexpr int estilos[6] = {2, 3, 0, 1, 4, 5};
                poligono(false);
                int32_t c = c_relleno == 0 ? color_instancia : c_relleno;
                L.Region(lista.data(), int(lista.size()), Trama(estilos[-50 - tipo], c));
                L.Polilinea(lista.data(), int(lista.size()));
                Pdf_Region(lista.data(), int(lista.size()), Trama(estilos[-50 - tipo], c));
            } else if (tipo == -60 || tipo == -61 || tipo == -63 || tipo == -71) {
                Imagen.DrawMode = Picture::Modo_Copia;
                poligono(false);
                // A fill equal to the background would not be seen, so it changes to palette
                // colour 8 before both the region and the outline use it.
                if (c_relleno == Imagen.BackColor) c_relleno = Color_QB(8);
                // The hidden-fill test above does not reach -71, so it is made here: with any
                // value but 0 the face keeps just its outline.
                if (tipo != -71 || Pintores.Rellenos_Ocultos == 0) {
                    // A face of a solid is shaded by its plane.
                    double factor = 2;
                    int32_t c = c_relleno;
                    if (tipo == -71) c = En3D_colorr_Pol(i, c, factor);
                    L.Region(lista.data(), int(lista.size()), QBrush(Color_De_RGB(c)));
                    Pdf_Region(lista.data(), int(lista.size()), QBrush(Color_De_RGB(c)));
                }
                Imagen.DrawStyle = 0;
                // The outline matches the fill, except on -71, which keeps the layer colour set at
                // the top of the loop so that its edges stand out from the shaded face.
                if (tipo != -71) Imagen.ForeColor = c_relleno;
                L.Polilinea(lista.data(), int(lista.size()));
            } else if (tipo == -100) {
                ancho(3), trazo(), ancho(1);
            } else if (tipo == -200) {
                // A closed polyline, whose first and last vertex are the same point, gets width 2
                // and an open one width 1. The width goes back to 1 afterwards because the next
                // polyline does not set it unless its type asks for it.
                ancho(r.Vertices[1] == r.Vertices[r.NVertices] ? 2 : 1), trazo(), ancho(1);
            } else if (tipo == -300) {
                ancho(2), trazo(), ancho(1);
            } else if (tipo == -400 || tipo == -500) {
                ancho(3), trazo(), ancho(1);
            } else if (tipo == -600 || tipo == -603) {
                ancho(4), trazo(), ancho(1);
            } else if (tipo == -601) {
            } else if (tipo == 2 && r.NVertices == 2) {
                // With exactly two vertices the first is the centre and the second a point on the
                // rim. A type 2 with any other count goes to the plain stroke at the end, as does
                // a type 3 without exactly three.
                Imagen.ForeColor = c_trazo;
                int32_t v1 = r.Vertices[1], v2 = r.Vertices[2];
                Arco_Dibuja_Pol(Imagen, px[v1], py[v1], px[v2], py[v2], c_trazo);
            } else if (tipo == 3 && r.NVertices == 3) {
                Imagen.ForeColor = c_trazo;
                int32_t v1 = r.Vertices[1], v2 = r.Vertices[2], v3 = r.Vertices[3];
                Arco_Dibuja(Imagen, px[v1], py[v1], px[v2], py[v2], px[v3], py[v3], c_trazo);
            } else if (tipo == -1) {
                // A fillet polyline of the block is rounded on the block's own points.
                poligono(true);
                // The earlier call to poligono does two jobs: it widens the bounds by the raw
                // vertices and cuts off those out of range before the rounding reads the record.
                // Its list is then thrown away and refilled with the rounded points.
                const Linea_Acuerdo a = Pol_Acuerdo_Linea_De(r, np, px, py, aux.Puntos.PtoCod);
                Imagen.ForeColor = c_trazo;
                Imagen.DrawStyle = capa.Tipo;
                for (const auto& m : a.Marcas) Imagen.Circle(C.Xr(m.X), C.Yr(m.Y), 2);
                lista.clear();
                for (const auto& q : a.Puntos) lista.push_back(C.P(q.X, q.Y));
                if (lista.size() >= 2) {
                    L.Polilinea(lista.data(), int(lista.size()));
                    Pdf_Polilinea(lista.data(), int(lista.size()), Imagen.ForeColor, Imagen.DrawWidth);
                }
            } else {
                // -2 keeps its stroke.
                trazo();
            }
        }
        Imagen.DrawWidth = 1;
        Imagen.DrawStyle = 0;
    } catch (const ErrorVB& e) {
        // One try surrounds the whole loop, so an error ends the polylines of this instance, while
        // Bloq_pinta still goes on to its texts.
        Informe_Pintor(Error_Mensaje(QStringLiteral("Dibuja polilínea Bloque"), e.numero, e.descripcion), e.fuente);
    }
}

// Triangles of an overlaid drawing: a red fill shaded by slope, edges, and contours traced on
// the spot through each triangle, following the active drawing's terrain switches.
void Triles_Dibuja(Picture& Imagen) {
    const auto& t = Sesion.Dibujo_Aux.Triangulos;
    const auto& p = Sesion.Dibujo_Aux.Puntos;
    if (!Hay_Triangulos(t)) return;
    Pasada_Pintores pasada;
    auto& tf = W.Ver_Flags.Terreno;
    Lienzo L(Imagen);
    if (!L.Activo()) return;
    auto C = Conversor::Actual();
    const int ancho = int(CLng(Imagen.Ancho() + 50.0)), alto = int(CLng(Imagen.Alto() + 50.0));
    // Shading is on when contours are shown over a coloured terrain, or when either the faces or
    // the edges of the terrain model are asked for.
    const bool coloreado = (tf.Curvas_Ver == 1 && tf.MDT_Coloreado > 0 && W.NTri >= 0) || tf.MDT_Ver == 1 || tf.MDT_Lineas == 1;
    const bool curvas = tf.Curvas_Ver != 0 && tf.Curvas_Metodo != 0;
    if (curvas) {
        // tf refers to the active drawing's own switches, so these default colours stay stored
        // there after the redraw.
        if (tf.Color_Finas == 0) tf.Color_Finas = 48383;
        if (tf.Color_Maestras == 0) tf.Color_Maestras = 12631232;
    }
    // The triangles are numbered from 0 and NTri is the last index, not a count. Taking the
    // smallest bound keeps the loop inside all three index arrays even when one is shorter.
    const int32_t n = std::min({t.NTri, t.Tri1.Limite_Superior(), t.Tri2.Limite_Superior(), t.Tri3.Limite_Superior()});
    auto vertice = [&](int32_t k) {
        // A point beyond the end of the elevation array counts as elevation 0.
        return Vertice_Tril{p.PtoX[k], p.PtoY[k], k <= p.PtoZ.Limite_Superior() ? p.PtoZ[k] : 0.0};
    };
    auto px = [&](double x, double y) { return QPoint(C.X_Sin(x), C.Y_Sin(y)); };
    for (int32_t i = 0; i <= n; ++i) {
        try {
            Vertice_Tril v[3] = {vertice(t.Tri1[i]), vertice(t.Tri2[i]), vertice(t.Tri3[i])};
            QPoint q[4] = {px(v[0].X, v[0].Y), px(v[1].X, v[1].Y), px(v[2].X, v[2].Y), {}};
            q[3] = q[0];
            // On screen a triangle is skipped only when all three corners lie beyond the same
            // side. Corners at x -60, -80 and -55 are dropped, but -60, -80 and 10 are kept
            // because an edge may cross the view. The window's size says nothing about the page,
            // so the PDF skips this test.
            if (!Pdf()) {
                auto todos = [&](auto pred) { return pred(q[0]) && pred(q[1]) && pred(q[2]); };
                if (todos([](QPoint a) { return a.x() < -50; }) || todos([&](QPoint a) { return a.x() > ancho; }) ||
                    todos([](QPoint a) { return a.y() < -50; }) || todos([&](QPoint a) { return a.y() > alto; }))
                    continue;
            }
            if (coloreado) {
                int32_t c = Color_Normal(v[0], v[1], v[2], 0, 2, En3D_Estado.Exageracion);
                Pdf_Region(q, 4, QBrush(Color_De_RGB(c)));
                L.Region(q, 4, QBrush(Color_De_RGB(c)), false);
                if (tf.MDT_Ver == 1 && tf.MDT_Lineas == 1) {
                    L.Pluma(tf.MDT_Color);
                    L.Polilinea(q, 4);
                }
            }
            if (!curvas) continue;
            // An interval of 0 would give no usable levels, so the fine contours fall back to
            // every 1 and the master ones to every 5.
            const double e = tf.Equidistancia_Finas == 0 ? 1 : tf.Equidistancia_Finas;
            const double m = tf.Equidistancia_Maestras == 0 ? 5 : tf.Equidistancia_Maestras;
            // Without shading the triangle is still filled, with the background colour, so that
            // what was drawn beneath does not show between the contours.
            if (!coloreado) {
                Pdf_Region(q, 4, QBrush(Color_De_RGB(Imagen.BackColor)));
                L.Region(q, 4, QBrush(Color_De_RGB(Imagen.BackColor)), false);
            }
            for (const auto& s : Curvas_Triangulo(v[0], v[1], v[2], e, m)) {
                // Over a coloured terrain both kinds of contour share palette colour 15, and only
                // the width, 2 against 1, tells the master ones apart.
                int32_t color = tf.MDT_Coloreado > 0 ? Color_QB(15) : s.Maestra ? tf.Color_Maestras : tf.Color_Finas;
                int w = s.Maestra ? 2 : 1;
                L.Pluma(color, w, 0);
                QPoint a = px(s.A.x(), s.A.y()), b = px(s.B.x(), s.B.y());
                L.P().drawLine(a, b);
                Pdf_Segmento(a.x(), a.y(), b.x(), b.y(), color, w);
            }
        } catch (const ErrorVB& e) {
            // The try is inside the loop, so a triangle that raises an error is reported and the
            // following ones are still drawn.
            Informe_Pintor(Error_Mensaje(QStringLiteral("Dibuja_1_Tril"), e.numero, e.descripcion), e.fuente);
        }
    }
}

void Dibuja_Tex_Bloq(Picture& Imagen) {
    auto& aux = Sesion.Dibujo_Aux;
    if (aux.Textos.NTex == 0) return;
    try {
        // Element 0 of the active drawing's texts serves as a scratch slot for the painter below.
        // This makes sure it exists even when the drawing has no texts, without losing those it
        // has.
        if (W.NTex == 0 || W.Texto_Datos.Limite_Superior() < 0) W.Texto_Datos.Redim_Preserve(std::max(0, W.Texto_Datos.Limite_Superior()));
        for (int32_t i = 1; i <= aux.Textos.NTex; ++i) {
            auto& t = aux.Textos.Texto_Datos[i];
            // A layer number beyond the block's last layer is brought down to that last layer,
            // since the lookup below indexes by it.
            if (t.Capa > aux.Capas.NCapas) t.Capa = int16_t(aux.Capas.NCapas);
            // A text on layer 0 has no layer of the block: skip it (the rest are still drawn).
            if (t.Capa <= 0) continue;
            if (aux.Capas.Capa_Datos[t.Capa].Activa == 0) continue;
            // Dibuja_1_texto is called with index 0, so each block text is copied there first. The
            // height change below touches that copy and not the block's text.
            W.Texto_Datos[0] = t;
            // A cross section placed on a sheet printed at its scale prints its crossfall labels as
            // it does alone (a key plan of the sheets shows them as small as the rest).
            if (aux.Tipo == tipos::Perfil && Pintores.Pdf_Modo == QLatin1String("C")) W.Texto_Datos[0].Altura = Pendiente_Rotulo_Altura(t);
            Dibuja_1_texto(Imagen, 0, -1);
        }
    } catch (const ErrorVB& e) {
        Informe_Pintor(Error_Mensaje(QStringLiteral("Dibuja_Tex_Bloq"), e.numero, e.descripcion), e.fuente);
    }
}

} // namespace

// Draws the set now in Sesion.Dibujo_Aux. The caller must already have loaded it and set the
// displacement, scale and rotation; X0, Y0 is the base point in the block's own coordinates, which
// scaling and turning leave in place. Marco -1 adds the sheet mask. Scale and rotation are written
// into the loaded points and then reset, so the set must be loaded again before each further
// instance.
void Bloq_pinta(Picture& Imagen, double X0, double Y0, int32_t Color, int Marco) {
    try {
        auto& aux = Sesion.Dibujo_Aux;
        if (Marco == -1) {
            auto& px = aux.Puntos.PtoX;
            auto& py = aux.Puntos.PtoY;
            // A sheet with fewer than eight points gives 0 for the missing ones instead of reading
            // past the array.
            auto val = [](const Arreglo<double>& a, int k) { return k <= a.Limite_Superior() ? a[k] : 0.0; };
            double x1 = val(px, 1), x4 = val(px, 4), x6 = val(px, 6), x8 = val(px, 8);
            double y2 = val(py, 2), y4 = val(py, 4), y6 = val(py, 6), y8 = val(py, 8);
            const int32_t n = aux.Puntos.NPuntos;
            // The window stops at the title block's top: the drawing never prints over its cells.
            y8 = Hoja_Ventana_Pie(aux, x6, x8, y8, y6);
            px.Redim_Preserve(n + 12);
            py.Redim_Preserve(n + 12);
            // The order is shared with the table of pieces in Dibuja_Polilinea_Bloque, which
            // numbers these rows from 1. Points 1, 2 and 4 give the outer rectangle, 6 and 8 the
            // window. Changing a row here means changing the indices there.
            const double esquinas[12][2] = {{x1, y4}, {x1, y2}, {x4, y2}, {x4, y4}, {x6, y8}, {x6, y6},
                                            {x8, y6}, {x8, y8}, {x1, y8}, {x4, y8}, {x4, y6}, {x1, y6}};
            for (int k = 0; k < 12; ++k) {
                px[n + 1 + k] = esquinas[k][0];
                py[n + 1 + k] = esquinas[k][1];
            }
            // The corners are added and counted before the scaling and turning below, so the mask
            // moves together with the sheet it belongs to.
            aux.Puntos.NPuntos = n + 12;
        }
        // A cross section placed on a sheet printed at its scale parts its crossfall labels as it
        // does alone, in its own units before it is scaled and turned.
        if (aux.Tipo == tipos::Perfil && Pintores.Pdf_Modo == QLatin1String("C")) {
            auto& tx = aux.Textos;
            for (const auto& [i, m] :
                 Pendiente_Rotulos_Aparte(tx.Texto_Datos.Datos(), tx.NTex, aux.Capas.Capa_Datos.Datos(), Bloques_Estado.Bloque_Escala)) {
                tx.Texto_Datos[i].X += m.x();
                tx.Texto_Datos[i].Y += m.y();
            }
        }
        // Scaling comes before turning, both about the base point. Setting the factor back to 1
        // marks it as spent, which is why a caller that needs it later must save it first.
        if (Bloques_Estado.Bloque_Escala != 1) {
            Bloque_Escalar(X0, Y0);
            Bloques_Estado.Bloque_Escala = 1;
        }
        if (Bloques_Estado.Bloque_Giro != 0) {
            Bloque_Girar(X0, Y0);
            Bloques_Estado.Bloque_Giro = 0;
        }
        // Triangles go first because their fills would cover the lines, and texts last so that
        // they stay readable on top.
        Triles_Dibuja(Imagen);
        Dibuja_Polilinea_Bloque(Imagen, Color, Marco == -1);
        Dibuja_Tex_Bloq(Imagen);
    } catch (const ErrorVB& e) {
        Informe_Pintor(Error_Mensaje(QStringLiteral("Bloq_pinta"), e.numero, e.descripcion), e.fuente);
    }
}

// Punto 0 draws all the instances and a positive value only the one at that point. A first scan
// looks for at least one block or reference code and leaves early, before the bounds are reset and
// the arrays copied.
void Dibuja_Bloques(Picture& Imagen, int Punto) {
    if (Pintores.Pdf_Sin_Bloques == -1) return;
    Pasada_Pintores pasada;
    QString paso = QStringLiteral("1");
    try {
        const int32_t n = W.NPuntos;
        bool hay = false;
        if (Punto == 0) {
            for (int32_t i = 1; i <= n && !hay; ++i) {
                int16_t c = std::as_const(W).PtoCapa[i];
                const QString& cod = std::as_const(W).PtoCod[i];
                hay = c >= 1 && c <= W.NCapas && W.Capa_Datos[c].Activa == -1 &&
                      (cod.startsWith(QLatin1String("**")) || cod.startsWith(QLatin1String("##")));
            }
        } else {
            paso = QStringLiteral("2");
            if (Punto < 1 || Punto > n) return;
            const QString& cod = std::as_const(W).PtoCod[Punto];
            hay = cod.startsWith(QLatin1String("**")) || cod.startsWith(QLatin1String("##"));
        }
        if (!hay) return;
        Pintores.Bloques_XMax = Pintores.Bloques_XMin = Pintores.Bloques_YMax = Pintores.Bloques_YMin = 0;
        // A block is always another drawing of the document, so with a single one there is nothing
        // to place.
        if (Doc.NDibujos >= 2) {
            paso = Punto == 0 ? QStringLiteral("3") : QStringLiteral("4");
            // A snapshot: the loop yields, and what runs meanwhile must not disturb it.
            const Arreglo<double> px = PtoX_Vista(), py = PtoY_Vista();
            const Arreglo<QString> cod = W.PtoCod;
            // The layer states are copied too, by point index. When one point is asked for, only
            // its entry is filled; the rest stay 0 and instancia returns at once for them.
            std::vector<int16_t> activa(size_t(n) + 1, 0);
            for (int32_t i = 1; i <= n; ++i) {
                if (Punto != 0 && i != Punto) continue;
                int16_t c = std::as_const(W).PtoCapa[i];
                activa[size_t(i)] = c >= 1 && c <= W.NCapas ? W.Capa_Datos[c].Activa : 0;
            }
            double contador = 0;
            // These live outside instancia so that they last through the redraw: the sheet put off
            // to the end, and the count of held blocks, whose limit applies to all instances
            // together.
            int32_t aplazada = 0;
            int64_t anidados = 0;
            // One block drawing is loaded per instance; its scaled and turned copy is rebuilt
            // from the stored record each time, so scale and rotation never accumulate.
            auto instancia = [&](int32_t z, bool segunda) {
                if (activa[size_t(z)] != -1) return;
                const QString& c = cod[z];
                const int32_t color = W.Capa_Datos[std::as_const(W).PtoCapa[z]].Color;
                // A reference is drawn in its own coordinates, with no displacement, scale or
                // turn, and in the fixed colour 255 instead of the layer's. The current drawing is
                // refused, as it would be painted over itself.
                if (c.startsWith(QLatin1String("##"))) {
                    paso = QStringLiteral("5");
                    int32_t d = Dibujo_Busca_Nombre(c.mid(2));
                    contador += 1;
                    if (std::fmod(contador, 10) == 0) Cede_Ya();
                    if (d >= 1 && d <= Doc.NDibujos && d != Doc.Dibujo_Actual) {
                        Dibujo_Carga_Aux(Doc.Dibujos[d], 0, 0);
                        Pintores.Desplaza_X = Pintores.Desplaza_Y = 0;
                        Bloques_Estado.Bloque_Giro = 0;
                        Bloques_Estado.Bloque_Escala = 1;
                        Bloq_pinta(Imagen, 0, 0, 255, 0);
                    }
                    return;
                }
                paso = QStringLiteral("6 ");
                if (!c.startsWith(QLatin1String("**"))) return;
                QString nombre;
                // Besides the name, this sets the global rotation and scale that Bloq_pinta will
                // apply, so it has to run for each instance before the drawing.
                Bloque_Lee_Codigo(c, nombre, Bloques_Estado.Bloque_Giro, Bloques_Estado.Bloque_Escala);
                int32_t d = Dibujo_Busca_Nombre(nombre);
                // A drawing with neither points nor texts is treated as if it had not been found.
                if (d >= 1 && d <= Doc.NDibujos && Doc.Dibujos[d].Puntos.NPuntos == 0 && Doc.Dibujos[d].Textos.NTex == 0)
                    d = 0;
                contador += 1;
                if (std::fmod(contador, 10) == 0) Cede_Ya();
                if (d == 0 || d > Doc.NDibujos || d == Doc.Dibujo_Actual) return;
                Dibujo_Carga_Aux(Doc.Dibujos[d], 0, 0);
                const auto& ap = Sesion.Dibujo_Aux.Puntos;
                double bx = ap.PtoX.Limite_Superior() >= 0 ? ap.PtoX[0] : 0;
                double by = ap.PtoY.Limite_Superior() >= 0 ? ap.PtoY[0] : 0;
                // The displacement carries the block's base point, element 0 of its points, onto
                // the insertion point. With the base at 20 and the insertion at 500 it is 480, and
                // a block point at 25 lands on 505 at scale 1.
                Pintores.Desplaza_X = px[z] - bx;
                Pintores.Desplaza_Y = py[z] - by;
                paso = QStringLiteral("7a");
                // What the block is drawn with, for the blocks it holds.
                const double escala_p = Bloques_Estado.Bloque_Escala;
                double giro_p = Bloques_Estado.Bloque_Giro;
                if (c.startsWith(QLatin1String("***"))) {
                    if (Pintores.Pdf_Activo == -1) {
                        // The sheet being printed is put off on the first pass and drawn after all
                        // the others, so that its mask covers whatever sticks out of the window.
                        // The early return also puts off the blocks it holds. On the second pass
                        // its rotation is forced to 0, for them as well.
                        if (nombre == Pintores.Pdf_Formato_Nombre && Pintores.Pdf_Modo == QLatin1String("C") &&
                            z == Pintores.Pdf_Formato_Punto) {
                            if (!segunda) {
                                aplazada = z;
                                return;
                            }
                            paso = QStringLiteral("7b  ");
                            Bloques_Estado.Bloque_Giro = giro_p = 0;
                            Bloq_pinta(Imagen, bx, by, color, -1);
                        } else {
                            paso = QStringLiteral("7c");
                            // In mode "C" the other sheet formats are not drawn themselves, yet
                            // the code goes on to the blocks they hold.
                            if (Pintores.Pdf_Modo != QLatin1String("C")) Bloq_pinta(Imagen, bx, by, color, -1);
                        }
                    } else {
                        Bloq_pinta(Imagen, bx, by, color, -1);
                    }
                } else {
                    paso = QStringLiteral("7d");
                    Bloq_pinta(Imagen, bx, by, color, 0);
                }
                // A typical section drawn as a block shows its axis mark.
                if (std::as_const(Doc.Dibujos)[d].Tipo == tipos::Seccion) Obra_Vista_Servicios().Secc_Tipo_eje_Bloque(Imagen, d);
                paso = QStringLiteral("8");
                // The blocks it holds, and those they hold, placed through every block above them.
                Bloques_Dentro({d, px[z], py[z], escala_p, giro_p}, [&](const Bloque_Situado& s) {
                    // The increment comes before the test, so exactly Bloques_Anidados_Max held
                    // blocks can be drawn and the next one is refused.
                    if (++anidados > Bloques_Anidados_Max) return false;
                    // This replaces the auxiliary set of the outer block, so from here on ap shows
                    // the held block's points. Only values copied before, such as px[z] and
                    // escala_p, still belong to the outer one.
                    Dibujo_Carga_Aux(Doc.Dibujos[s.Dibujo], 0, 0);
                    const auto& sp = Sesion.Dibujo_Aux.Puntos;
                    const double sx = sp.PtoX.Limite_Superior() >= 0 ? sp.PtoX[0] : 0;
                    const double sy = sp.PtoY.Limite_Superior() >= 0 ? sp.PtoY[0] : 0;
                    Bloques_Estado.Bloque_Escala = s.Escala;
                    Bloques_Estado.Bloque_Giro = s.Giro;
                    Pintores.Desplaza_X = s.X - sx;
                    Pintores.Desplaza_Y = s.Y - sy;
                    // A held block is drawn with Marco 0, so it gets no mask, and in the colour of
                    // the outermost instance's layer.
                    Bloq_pinta(Imagen, sx, sy, color, 0);
                    contador += 1;
                    if (std::fmod(contador, 10) == 0) Cede_Ya();
                    return true;
                });
            };
            paso = QStringLiteral("4");
            for (int32_t z = 1; z <= n; ++z) {
                // While a copy is pending the moved point is left out; otherwise the hidden one
                // is. With Punto given, the second form draws that instance once and leaves the
                // loop.
                if (Vista.Vista_Copia_Pendiente != 0) {
                    if (z != Mover.Punto_Movido) instancia(z, false);
                } else {
                    int32_t zz = Punto > 0 ? Punto : z;
                    if (zz != Mover.Punto_Oculto) instancia(zz, false);
                    if (Punto > 0) break;
                }
            }
            if (aplazada != 0) instancia(aplazada, true);
        }
        // Clears the displacement of the last block, which would otherwise shift whatever is drawn
        // next.
        Pintores.Desplaza_X = Pintores.Desplaza_Y = 0;
    } catch (const ErrorVB& e) {
        Informe_Pintor(Error_Mensaje(QStringLiteral("Dibuja Bloques en ") + paso, e.numero, e.descripcion), e.fuente);
    }
}

} // namespace qlm
