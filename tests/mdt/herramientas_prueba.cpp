// The model from polyline sides, lines of maximum slope, heights against another model, and one
// drawing's model set into another's along its contact line.
#include "mdt_prueba.h"

#include "commands/despachador.h"
#include "view/interaccion.h"
#include "work/dibujos_obra.h"
#include "work/empaquetado.h"
#include "terrain/compara_z_mdt.h"
#include "terrain/inserta_dibujo.h"
#include "terrain/maxima_pendiente.h"
#include "terrain/mdt_de_polilineas.h"
#include "terrain/mdt_triangulo.h"
#include "view/en3d_orden.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// The triad search done the long way, as a scan of all pairs and triples in index order.
std::vector<Triangulo_Lineas> busqueda_larga(const std::vector<int32_t>& a, const std::vector<int32_t>& b,
                                             const std::vector<double>& X, const std::vector<double>& Y) {
    const size_t n = a.size();
    std::vector<int32_t> usos(n, 0);
    std::set<int32_t> extremos(a.begin(), a.end());
    extremos.insert(b.begin(), b.end());
    std::vector<Triangulo_Lineas> r;
    auto cm = [](double v) { return int64_t(std::floor(v * 100)); };
    auto vacio = [&](int32_t A, int32_t B, int32_t C) {
        const double x0 = X[size_t(A)], y0 = Y[size_t(A)];
        const int64_t bx = cm(X[size_t(B)] - x0), by = cm(Y[size_t(B)] - y0), cx = cm(X[size_t(C)] - x0), cy = cm(Y[size_t(C)] - y0);
        for (int32_t p : extremos) {
            if (p == A || p == B || p == C) continue;
            const int64_t px = cm(X[size_t(p)] - x0), py = cm(Y[size_t(p)] - y0);
            const int64_t s1 = bx * py - by * px, s2 = (cx - bx) * (py - by) - (cy - by) * (px - bx), s3 = -cx * (py - cy) + cy * (px - cx);
            if ((s1 > 0 && s2 > 0 && s3 > 0) || (s1 < 0 && s2 < 0 && s3 < 0)) return false;
        }
        // No line crosses a side.
        auto o = [](int64_t px, int64_t py, int64_t qx, int64_t qy, int64_t sx, int64_t sy) {
            const int64_t v = (qx - px) * (sy - py) - (qy - py) * (sx - px);
            return (v > 0) - (v < 0);
        };
        const int32_t v[3] = {A, B, C};
        for (int k = 0; k < 3; ++k)
            for (size_t l = 0; l < a.size(); ++l) {
                const int32_t u = v[k], w = v[(k + 1) % 3];
                const int64_t ux = cm(X[size_t(u)] - x0), uy = cm(Y[size_t(u)] - y0), wx = cm(X[size_t(w)] - x0), wy = cm(Y[size_t(w)] - y0);
                const int64_t ax = cm(X[size_t(a[l])] - x0), ay = cm(Y[size_t(a[l])] - y0), bx2 = cm(X[size_t(b[l])] - x0),
                              by2 = cm(Y[size_t(b[l])] - y0);
                if (o(ux, uy, wx, wy, ax, ay) * o(ux, uy, wx, wy, bx2, by2) < 0 && o(ax, ay, bx2, by2, ux, uy) * o(ax, ay, bx2, by2, wx, wy) < 0)
                    return false;
            }
        return true;
    };
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j) {
            if (usos[j] >= 2) continue;
            int32_t s = 0;
            if (a[j] == a[i]) s = a[j];
            if (b[j] == a[i]) s = b[j];
            if (a[j] == b[i]) s = a[j];
            if (b[j] == b[i]) s = b[j];
            if (s == 0) continue;
            const int32_t f = s == a[j] ? b[j] : a[j];
            for (size_t k = j + 1; k < n; ++k) {
                if (usos[k] >= 2) continue;
                const bool cierra = (a[k] == f || b[k] == f) && (a[k] == a[i] || b[k] == a[i] || a[k] == b[i] || b[k] == b[i]) &&
                                    a[k] != b[k];
                if (!cierra) continue;
                const Triangulo_Lineas t = s == a[j] ? Triangulo_Lineas{f, b[i], a[i]} : Triangulo_Lineas{f, a[i], b[i]};
                if (!vacio(t.A, t.B, t.C)) continue;
                r.push_back(t);
                ++usos[j], ++usos[k];
                break;
            }
        }
    return r;
}

// A lattice of (n + 1)² points about 10 apart (point 1 + j (n + 1) + i at column i, row j) and
// lines along its rows, its columns and one diagonal of each cell; with `cruzadas`, the other
// diagonal too in every third cell.
struct Lineas_Reja {
    std::vector<double> X, Y;
    std::vector<int32_t> a, b;
};
Lineas_Reja lineas_en_reja(int n, bool cruzadas) {
    Lineas_Reja r{{0}, {0}, {}, {}};
    auto p = [&](int i, int j) { return 1 + j * (n + 1) + i; };
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) r.X.push_back(i * 10 + (j % 2) * 0.7), r.Y.push_back(j * 10 + (i % 3) * 0.4);
    auto linea = [&](int32_t u, int32_t v) { r.a.push_back(std::min(u, v)), r.b.push_back(std::max(u, v)); };
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            if (i < n) linea(p(i, j), p(i + 1, j));
            if (j < n) linea(p(i, j), p(i, j + 1));
            if (i < n && j < n) linea(p(i, j), p(i + 1, j + 1));
            if (cruzadas && i < n && j < n && (i + j) % 3 == 0) linea(p(i + 1, j), p(i, j + 1));
        }
    return r;
}

} // namespace

// The indexed search finds the same triangles, corner for corner and in the same order, as the
// scan of every pair and triple, on a grid of lines some of whose cells carry both diagonals.
TEST(Triangulos_De_Lineas, ComoLaBusquedaLarga) {
    auto [X, Y, a, b] = lineas_en_reja(6, true);
    bool parado = false;
    const auto r = Triangulos_De_Lineas(a, b, X, Y, [](int32_t) { return false; }, parado);
    const auto e = busqueda_larga(a, b, X, Y);
    ASSERT_EQ(r.size(), e.size());
    ASSERT_GT(r.size(), 40u);
    for (size_t k = 0; k < r.size(); ++k) {
        EXPECT_EQ(r[k].A, e[k].A);
        EXPECT_EQ(r[k].B, e[k].B);
        EXPECT_EQ(r[k].C, e[k].C);
    }
    // Stopped at line 5: the lines before it are searched, no further.
    int32_t visto = 0;
    Triangulos_De_Lineas(a, b, X, Y, [&](int32_t i) { visto = i; return i == 5; }, parado);
    EXPECT_TRUE(parado);
    EXPECT_EQ(visto, 5);
}

// A point far off (300 km, 10,000 km) joined to two corners of the lines changes nothing of what
// the long way finds, and the cells the emptiness test looks at near the lines stay as few.
TEST(Triangulos_De_Lineas, UnPuntoLejanoNoLlenaLasCeldas) {
    const int n = 8;
    auto p = [&](int i, int j) { return 1 + j * (n + 1) + i; };
    const auto [X, Y, a, b] = lineas_en_reja(n, false);
    const auto celdas = [&](const detalle_lineas::Extremos& e) {
        size_t c = 0;
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) c += e.celdas.Celdas_Visitadas(i * 10.0, j * 10.0, i * 10.0 + 10, j * 10.0 + 10);
        return c;
    };
    const size_t solas = celdas(detalle_lineas::Extremos(a, b, X, Y));
    for (const double lejos : {300e3, 1e7}) {
        SCOPED_TRACE(lejos);
        auto x = X, y = Y;
        auto la = a, lb = b;
        x.push_back(80 + lejos / std::sqrt(2.0)), y.push_back(80 + lejos / std::sqrt(2.0));
        const int32_t f = int32_t(x.size()) - 1;
        la.push_back(p(n, n - 1)), lb.push_back(f);
        la.push_back(p(n - 1, n)), lb.push_back(f);
        bool parado = false;
        const auto r = Triangulos_De_Lineas(la, lb, x, y, [](int32_t) { return false; }, parado);
        const auto e = busqueda_larga(la, lb, x, y);
        ASSERT_EQ(r.size(), e.size());
        for (size_t k = 0; k < r.size(); ++k) EXPECT_TRUE(r[k].A == e[k].A && r[k].B == e[k].B && r[k].C == e[k].C) << k;
        EXPECT_LE(celdas(detalle_lineas::Extremos(la, lb, x, y)), 2 * solas);
    }
}

// Codes 2618 and 7306 through their commands.
TEST(MDT_saca_de_Pol, TriangulosDeLasLineas) {
    auto obra = [] {
        Estado_Reiniciar();
        Obra_MDT();
        Punto_Z(0, 0, 1), Punto_Z(10, 0, 2), Punto_Z(0, 10, 3), Punto_Z(10, 10, 4), Punto_Z(3, 3, 5);
        Polilinea({1, 2}), Polilinea({2, 3}), Polilinea({3, 1}), Polilinea({2, 4}), Polilinea({4, 3});
    };
    obra();
    Guion().respuestas = {msg::RespOk};
    Ejecuta_Orden(QStringLiteral("2618"));
    EXPECT_EQ(Guion().mostrados.front().texto, QStringLiteral("Se buscaran Triángulos con los 5 lados de las polilineas activas"));
    EXPECT_EQ(Guion().Textos().last(), QStringLiteral("Se han creado 2 triángulos con 5 líneas"));
    ASSERT_EQ(W.NTri, 1);
    EXPECT_EQ(W.Ver_Flags.Polilineas_Ver, 0);
    EXPECT_EQ(W.Ver_Flags.Terreno.MDT_Metodo, 4);

    // A line end strictly inside the first triangle stops it; a line shorter than 3 mm, a line
    // joining the same two points and polylines of other shapes are no sides. A visible
    // polyline that is not a side goes, one on a layer that is off stays.
    obra();
    Punto_Z(3.001, 3, 0), Punto_Z(2, 3, 0);
    Polilinea({5, 7});                     // its ends lie inside 1-2-3
    Polilinea({5, 6});                     // 1 mm long
    Polilinea({1, 2});                     // the same side twice
    Polilinea({1, 4, 2});
    Capa_Anade(QStringLiteral("Apagada"), 0, 255, 0);
    Polilinea({1, 4, 3}, 0, 2);
    Guion().respuestas = {msg::RespOk};
    Ejecuta_Orden(QStringLiteral("7306"));
    EXPECT_EQ(Guion().Textos().last(), QStringLiteral("Se han creado 1 triángulos con 6 líneas"));
    ASSERT_EQ(W.NTri, 0);
    EXPECT_EQ(std::set<int32_t>({W.Tri1[0], W.Tri2[0], W.Tri3[0]}), std::set<int32_t>({2, 3, 4}));
    EXPECT_EQ(W.NPol, 9);                  // the eight sides and the polyline on the hidden layer
    EXPECT_EQ(W.Poli_Datos[W.NPol].Capa, 2);

    // Cancel, and fewer than three lines: nothing changes, not even the polylines' colours.
    obra();
    const int32_t ntri = W.NTri;
    W.Poli_Datos[1].Color = 77;
    Guion().respuestas = {msg::RespCancelar};
    Ejecuta_Orden(QStringLiteral("2618"));
    EXPECT_EQ(W.NTri, ntri);
    EXPECT_EQ(W.Poli_Datos[1].Color, 77);
    W.NPol = 2;
    const auto mostrados = Guion().mostrados.size();
    Guion().respuestas = {msg::RespOk};
    Ejecuta_Orden(QStringLiteral("2618"));
    EXPECT_EQ(W.NTri, ntri);
    EXPECT_EQ(W.NPol, 2);
    EXPECT_EQ(Guion().mostrados.size(), mostrados + 1);   // the question only
}

// Code 2754: two model vertices give five interpolated points and a 7-vertex polyline forced into
// the model; otherwise the polyline runs through the crossings of the polyline sides.
TEST(Crea_MaximaPte, InterpoladaOCruces) {
    Obra_MDT();
    Malla_Cuadrada(0, 0, 100, 2, [](double x, double y) { return x + 2 * y; });
    W.Ver_Flags.Puntos_Ver() = 1;
    const int32_t puntos = W.NPuntos;
    Ejecuta_Orden(QStringLiteral("2754"));
    Clic(0, 0);
    Clic(100, 50);                         // points 1 and 6: no side joins them yet
    ASSERT_EQ(W.NPuntos, puntos + 5);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(W.PtoCod[puntos + k], QStringLiteral("I"));
        EXPECT_NEAR(W.PtoX[puntos + k], 20.0 * k, 1e-6);
        EXPECT_NEAR(W.PtoY[puntos + k], 10.0 * k, 1e-6);
        EXPECT_NEAR(W.PtoZ[puntos + k], 40.0 * k, 1e-9);
    }
    const Poli_Datos& p = std::as_const(W.Poli_Datos)[W.NPol];
    ASSERT_EQ(p.NVertices, 7);
    EXPECT_EQ(p.Vertices[1], 1);
    EXPECT_EQ(p.Vertices[7], 6);
    bool lado = false;
    for (int32_t t = 0; t <= W.NTri; ++t) {
        const std::set<int32_t> s{W.Tri1[t], W.Tri2[t], W.Tri3[t]};
        lado = lado || (s.count(1) && s.count(6));
    }
    EXPECT_TRUE(lado);

    // Crossings: the sides of polyline 1-2-3 (model vertices) met by a line from (25, -10) to
    // (25, 10) and from (75, 10) back to (75, -10); a crossing at a vertex reuses it.
    Estado_Reiniciar();
    Obra_MDT();
    Malla_Cuadrada(0, 0, 100, 2, [](double x, double) { return x; });
    Polilinea({1, 5, 3});                  // (0, 0), (50, 50), (100, 0)
    const int32_t n = W.NPuntos, npol = W.NPol;
    Crea_MaximaPte_Paso(25, 40, 80, 40);
    ASSERT_EQ(W.NPuntos, n + 2);
    EXPECT_EQ(W.PtoCod[n + 1], QStringLiteral("X"));
    EXPECT_NEAR(W.PtoX[n + 1], 40, 1e-9);
    EXPECT_NEAR(W.PtoZ[n + 1], 40, 1e-9);
    EXPECT_NEAR(W.PtoX[n + 2], 60, 1e-9);
    ASSERT_EQ(W.NPol, npol + 1);
    EXPECT_EQ(W.Poli_Datos[W.NPol].NVertices, 2);
    EXPECT_EQ(W.Poli_Datos[W.NPol].Vertices[1], n + 1);   // nearest the first click first
    // Through vertex 5 itself, met by both sides: one place, so no line is made.
    Crea_MaximaPte_Paso(50, 60, 50, 40);
    EXPECT_EQ(W.NPuntos, n + 2);
    EXPECT_EQ(W.NPol, npol + 1);
}

namespace {

// Drawing 1 "Puntos" with points on two layers; drawing 2 "Terreno", a model z = x + 100 over
// (0..100)^2. Drawing 1 active.
void obra_dos() {
    Obra_MDT(QStringLiteral("Puntos"));
    Capa_Anade(QStringLiteral("Otra"), -1, 255, 0);
    W.CapaActual = 1;
    Punto_Z(10, 10, 109);                  // on the model: 110
    Punto_Z(50, 20, 150.5);                // 150
    Punto_Z(200, 20, 7);                   // off the model
    Punto_Z(30, 30, 0, 2);                 // another layer
    Quiloma_Haz1();
    M_Anade_planta(QStringLiteral("Terreno"), 0);
    Dibujo_Base();
    Malla_Cuadrada(0, 0, 100, 2, [](double x, double) { return x + 100; });
    Quiloma_Haz1();
    M_Dibujo_Pon(1, 0);
}

} // namespace

// Code 3056.
TEST(Ptos_compara_Z_2MDT_por_capa, ListadoMediaYTraslado) {
    obra_dos();
    ASSERT_EQ(Doc.Dibujo_Actual, 1);
    Guion().entradas = {QStringLiteral("0,25")};
    Ejecuta_Orden(QStringLiteral("3056"));
    ASSERT_FALSE(Guion().formularios.empty());
    const auto& f = Guion().formularios.back();
    EXPECT_EQ(f.titulo, QStringLiteral("Calcula Z por capa actual en otro MDT:"));
    EXPECT_EQ(f.campos[1].elementos, QStringList({QStringLiteral("1-Terreno")}));
    EXPECT_EQ(Doc.Dibujo_Actual, 1);
    EXPECT_NEAR(W.PtoZ[1], 109.25, 1e-9);
    EXPECT_NEAR(W.PtoZ[3], 7.25, 1e-9);    // shifted though off the model
    EXPECT_EQ(W.PtoZ[4], 0);
    const auto& e = Guion().mostrados.back();
    EXPECT_EQ(e.tipo, QStringLiteral("entrada"));
    EXPECT_EQ(e.texto, QStringLiteral("Diferencia media de Z =0.250\r\nIncremento en Z "));
    // The listing in a new document drawing.
    ASSERT_EQ(Doc.NDibujos, 3);
    EXPECT_EQ(Doc.Dibujos[3].Nombre, QStringLiteral("Documento 1"));
    const QString l = Doc.Dibujos[3].Dibujo_Opciones;
    EXPECT_EQ(l.toStdString(), std::string("  Nº\t  Punto\tZ1\t\tZ2\t\tDiferenc.\r\n"
                                "      1\t      1\t       110.000\t       109.000\t         1.000\r\n"
                                "      2\t      2\t       150.000\t       150.500\t        -0.500\r\n"
                                "\r\nDiferencia media de Z =0.250"));

    // Cancelled: nothing changes; no other plan drawing: a message, no switch.
    Guion().propiedades.push_back({true, {}});
    Ejecuta_Orden(QStringLiteral("3056"));
    EXPECT_EQ(Doc.NDibujos, 3);
    EXPECT_NEAR(W.PtoZ[1], 109.25, 1e-9);
    Estado_Reiniciar();
    Obra_MDT();
    Ejecuta_Orden(QStringLiteral("3056"));
    EXPECT_EQ(Guion().Textos().last(), QStringLiteral("No hay otro dibujo de planta en el trabajo"));
}

// The contact line: each side gains "Contac" vertices where it crosses a model edge (not at its
// own ends) and "Paso" vertices halfway between them, at the terrain's heights.
TEST(Pol_Inser_Contac_Terr, VerticesDeContacto) {
    Obra_MDT();
    Malla_Cuadrada(0, 0, 100, 4, [](double x, double) { return x / 10; });
    const int32_t a = Punto_Z(30, 30, 9), b = Punto_Z(70, 30, 9);
    const int32_t n = W.NPuntos;
    const int32_t pol = Polilinea({a, b, a});
    Pol_Inser_Contac_Terr(pol);
    const Poli_Datos& p = std::as_const(W.Poli_Datos)[pol];
    // Side a-b crosses x = 50 (an edge) and the diagonal of the next cell at x = 55; the diagonal
    // through (30, 30) meets it at its own end.
    ASSERT_EQ(p.NVertices, 9);             // and the same three on the way back
    const std::vector<std::pair<QString, double>> esperado = {
        {"Contac1", 50}, {"Paso2", 52.5}, {"Contac2", 55}};
    for (size_t k = 0; k < esperado.size(); ++k) {
        const int32_t v = p.Vertices[int32_t(k) + 2];
        EXPECT_EQ(v, n + 1 + int32_t(k));
        EXPECT_EQ(W.PtoCod[v], esperado[k].first);
        EXPECT_NEAR(W.PtoX[v], esperado[k].second, 1e-6);
        EXPECT_NEAR(W.PtoY[v], 30, 1e-6);
        EXPECT_NEAR(W.PtoZ[v], esperado[k].second / 10, 1e-6);
    }
    EXPECT_EQ(p.Vertices[1], a);
    EXPECT_EQ(p.Vertices[5], b);
    EXPECT_EQ(W.PtoZ[b], 9);               // the polyline's own vertices keep their heights
    EXPECT_EQ(p.Capa, W.NCapas);
    // An open polyline only gets the message.
    const int32_t abierta = Polilinea({a, b});
    Pol_Inser_Contac_Terr(abierta);
    EXPECT_EQ(Guion().Textos().last(), QStringLiteral("La polilinea nº%1 no está cerrada").arg(abierta));
    EXPECT_EQ(W.Poli_Datos[abierta].NVertices, 2);
}

namespace {

// Drawing 1 "Terreno": a level model at 0 over (0..100)^2; drawing 2 "Obra": a model at 5 over
// (30..70)^2 with its perimeter (kind -200) when asked. Drawing 1 active.
void obra_insertar(bool perimetro) {
    Obra_MDT(QStringLiteral("Terreno"));
    Malla_Cuadrada(0, 0, 100, 4, [](double, double) { return 0.0; });
    Quiloma_Haz1();
    M_Anade_planta(QStringLiteral("Obra"), 0);
    Dibujo_Base();
    const int32_t p = Malla_Cuadrada(30, 30, 40, 2, [](double, double) { return 5.0; });
    if (perimetro) Polilinea({p, p + 2, p + 8, p + 6, p}, -200);
    Quiloma_Haz1();
    M_Dibujo_Pon(1, 0);
}

} // namespace

// Code 1522.
TEST(Inserta_Dibujo, ModeloInsertadoPorSuContacto) {
    obra_insertar(true);
    const int32_t tri_obra = Doc.Dibujos[2].Triangulos.NTri + 1;
    Ejecuta_Orden(QStringLiteral("1522"));
    ASSERT_FALSE(Guion().formularios.empty());
    const auto& f = Guion().formularios.back();
    EXPECT_EQ(f.titulo, QStringLiteral("Insertar un MDT:"));
    EXPECT_EQ(f.campos[1].seleccion, 2);
    EXPECT_EQ(Doc.Dibujo_Actual, 1);
    int32_t contacto = 0;
    for (int32_t c = 1; c <= W.NCapas; ++c)
        if (W.Capa_Datos[c].Nombre == QStringLiteral("Contacto")) contacto = c;
    ASSERT_GT(contacto, 0);
    // No triangle of the level model is left inside the contact line; the inserted ones are there.
    int32_t obra = 0;
    for (int32_t t = 0; t <= W.NTri; ++t) {
        const double cx = (W.PtoX[W.Tri1[t]] + W.PtoX[W.Tri2[t]] + W.PtoX[W.Tri3[t]]) / 3;
        const double cy = (W.PtoY[W.Tri1[t]] + W.PtoY[W.Tri2[t]] + W.PtoY[W.Tri3[t]]) / 3;
        const double cz = (W.PtoZ[W.Tri1[t]] + W.PtoZ[W.Tri2[t]] + W.PtoZ[W.Tri3[t]]) / 3;
        const bool dentro = cx > 30 && cx < 70 && cy > 30 && cy < 70;
        if (dentro) EXPECT_EQ(cz, 5) << t;
        obra += cz == 5;
    }
    EXPECT_EQ(obra, tri_obra);
    EXPECT_NEAR(Area_Modelo(), 100 * 100, 1e-6);

    // The same drawing twice; one plan drawing only.
    obra_insertar(true);
    Guion().propiedades.push_back({false, {{2, QStringLiteral("1")}}});
    Ejecuta_Orden(QStringLiteral("1522"));
    EXPECT_EQ(Guion().Textos().last(), QStringLiteral("Los dos MDT tienen que ser diferentes"));
    Estado_Reiniciar();
    Obra_MDT();
    Ejecuta_Orden(QStringLiteral("1522"));
    EXPECT_EQ(Guion().Textos().last(), QStringLiteral("Necesitas dos MDT"));

    // No perimeter: No leaves both drawings as they were and the initial one active.
    Estado_Reiniciar();
    obra_insertar(false);
    const int32_t antes = W.NTri;
    Guion().respuestas = {msg::RespNo};
    Ejecuta_Orden(QStringLiteral("1522"));
    EXPECT_EQ(Guion().Textos().last(), QStringLiteral("No hay un perimetro definido en el MDT, quieres que lo calculemos?"));
    EXPECT_EQ(Doc.Dibujo_Actual, 1);
    EXPECT_EQ(W.NTri, antes);
}

// A point inserted on a side splits both triangles of that side: no needle, no corner left in the
// middle of a neighbour's side, the area kept.
TEST(MDT_pto_inserta, EnUnLado) {
    Obra_MDT();
    Malla_Cuadrada(0, 0, 10, 1, [](double x, double y) { return x + y; });
    int32_t p = -1;
    MDT_pto_inserta(p, 5, 5);                // on the diagonal shared by both triangles
    ASSERT_EQ(W.NTri, 3);
    EXPECT_EQ(W.PtoZ[p], 10);
    for (int32_t t = 0; t <= 3; ++t) {
        EXPECT_NEAR(Area_Plana(t), 25, 1e-9) << t;
        EXPECT_TRUE(W.Tri1[t] == p || W.Tri2[t] == p || W.Tri3[t] == p);
    }
    p = -1;
    MDT_pto_inserta(p, 5, 0);                // on the border: one triangle, split in two
    EXPECT_EQ(W.NTri, 4);
    EXPECT_NEAR(Area_Modelo(), 100, 1e-9);
}

// Codes 2657, 2658 and 2659: the triangles painted by mean X, mean Y and height, while the model
// keeps its own order (so whatever is kept per triangle still names the same triangle).
TEST(MDT_Ordena_X, PorCodigo) {
    Obra_MDT();
    Malla_Cuadrada(0, 0, 100, 3, [](double x, double y) { return 200 - x - 3 * y; });
    const Arreglo<int32_t> t1 = W.Tri1, t2 = W.Tri2, t3 = W.Tri3;
    const struct {
        const char* codigo;
        std::function<double(int32_t)> clave;
    } casos[] = {
        {"2657", [](int32_t v) { return W.PtoX[v]; }},
        {"2658", [](int32_t v) { return W.PtoY[v]; }},
        {"2659", [](int32_t v) { return W.PtoZ[v]; }},
    };
    for (const auto& c : casos) {
        Ejecuta_Orden(QString::fromLatin1(c.codigo));
        ASSERT_EQ(W.NTri, 17);
        EXPECT_TRUE(W.Tri1 == t1 && W.Tri2 == t2 && W.Tri3 == t3) << c.codigo;
        const std::vector<int32_t>* orden = Triangulos_En_Orden();
        ASSERT_TRUE(orden) << c.codigo;
        auto media = [&](int32_t k) { return c.clave(W.Tri1[k]) + c.clave(W.Tri2[k]) + c.clave(W.Tri3[k]); };
        for (size_t k = 1; k < orden->size(); ++k)
            EXPECT_LE(media((*orden)[k - 1]), media((*orden)[k]) + 1e-9) << c.codigo << " " << k;
    }
}
