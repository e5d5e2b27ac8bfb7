// The contour engine, the band pieces of a triangle, contour measuring and label placing, the
// terrain colours and the zone test.
#include "kernels/bandas_triangulo.h"
#include "view/caras3d.h"
#include "view/colores_mdt.h"
#include "view/colores_z.h"
#include "terrain/curvado.h"
#include "terrain/curvado_motor.h"
#include "terrain/curvas_medida.h"
#include "terrain/curvas_rotulos.h"
#include "view/tri_region.h"

#include "core/estado.h"
#include "view/pinta_triangulos.h"

#include <gtest/gtest.h>

#include <random>

#include <cmath>
#include <limits>
#include <map>

using namespace qlm;

namespace {

// A square grid of n × n points 10 m apart, two triangles per cell, heights from f.
struct Malla {
    std::vector<double> X{0}, Y{0}, Z{0};
    std::vector<int32_t> T1, T2, T3;
    template <class F>
    Malla(int n, F f) {
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                X.push_back(i * 10.0);
                Y.push_back(j * 10.0);
                Z.push_back(f(i * 10.0, j * 10.0));
            }
        auto id = [n](int i, int j) { return j * n + i + 1; };
        for (int j = 0; j + 1 < n; ++j)
            for (int i = 0; i + 1 < n; ++i) {
                T1.push_back(id(i, j)), T2.push_back(id(i + 1, j)), T3.push_back(id(i + 1, j + 1));
                T1.push_back(id(i, j)), T2.push_back(id(i + 1, j + 1)), T3.push_back(id(i, j + 1));
            }
    }
    Modelo_Curvado Modelo() const { return {X, Y, Z, T1, T2, T3, int32_t(T1.size()) - 1}; }
};

double largo(const Linea_Curvado& l) {
    double s = 0;
    for (size_t k = 1; k < l.Vertices.size(); ++k)
        s += std::hypot(l.Vertices[k].X - l.Vertices[k - 1].X, l.Vertices[k].Y - l.Vertices[k - 1].Y);
    return s;
}

double area(const Fragmento_Banda& f) {
    double a = 0;
    for (int k = 0; k + 1 < f.N; ++k) a += f.X[size_t(k)] * f.Y[size_t(k + 1)] - f.X[size_t(k + 1)] * f.Y[size_t(k)];
    return std::abs(a) / 2;
}

} // namespace

// A cone gives one closed ring per level, masters every fifth; a plane gives open lines that end
// on the border. Every vertex lies at its line's level.
TEST(MotorCurvado, AnillosYLineasAbiertas) {
    const Malla cono(21, [](double x, double y) { return 150 - std::hypot(x - 100, y - 100) / 2; });
    const auto l = Curvado_Calcula(cono.Modelo(), 5, 25);
    ASSERT_FALSE(l.empty());
    std::map<double, int> por_nivel;
    for (const auto& c : l) {
        ++por_nivel[c.Cota];
        for (const auto& v : c.Vertices) EXPECT_EQ(v.Z, c.Cota);
        EXPECT_EQ(c.Maestra, std::fmod(c.Cota, 25) == 0) << c.Cota;
        // The level c runs at radius 2 × (150 - c) from the apex: a ring inside the grid, open
        // pieces ending on its border beyond.
        const double r = 2 * (150 - c.Cota);
        EXPECT_EQ(c.Cerrada, r < 100) << c.Cota;
        if (c.Cerrada) EXPECT_EQ(c.Vertices.front(), c.Vertices.back());
        if (r > 15 && r < 90) EXPECT_NEAR(largo(c), 2 * M_PI * r, 0.05 * 2 * M_PI * r) << c.Cota;
    }
    for (const auto& [cota, n] : por_nivel) EXPECT_EQ(n, 2 * (150 - cota) < 100 ? 1 : 4) << cota;
    // Lines come by level.
    for (size_t i = 1; i < l.size(); ++i) EXPECT_LE(l[i - 1].Cota, l[i].Cota);

    const Malla plano(5, [](double x, double) { return x / 4; });   // 0..10 across 40 m
    const auto p = Curvado_Calcula(plano.Modelo(), 1, 5);
    // Levels 1..9 (0 and 10 lie on vertices, which are raised off them: 0 is crossed, 10 is not).
    ASSERT_EQ(p.size(), 10u);
    for (const auto& c : p) {
        EXPECT_FALSE(c.Cerrada);
        EXPECT_NEAR(largo(c), 40, 1e-9) << c.Cota;
        EXPECT_NEAR(c.Vertices.front().X, c.Cota * 4, 0.01);
    }
}

// The engine's segments are the traced ones: per triangle the same levels at the same places.
TEST(MotorCurvado, IgualQueElTrazado) {
    const Malla m(6, [](double x, double y) { return 100 + 0.37 * x + 0.11 * y + std::sin(x / 7) * 3; });
    const auto lineas = Curvado_Calcula(m.Modelo(), 0.5, 2.5);
    double total = 0;
    for (const auto& c : lineas) total += largo(c);
    double trazado = 0;
    for (size_t t = 0; t < m.T1.size(); ++t) {
        auto v = [&](int32_t i) { return pinta::Vertice_Tril{m.X[size_t(i)], m.Y[size_t(i)], m.Z[size_t(i)]}; };
        for (const auto& s : pinta::Curvas_Triangulo(v(m.T1[t]), v(m.T2[t]), v(m.T3[t]), 0.5, 2.5))
            trazado += std::hypot(s.B.x() - s.A.x(), s.B.y() - s.A.y());
    }
    EXPECT_NEAR(total, trazado, 1e-6 * trazado);
}

// Stored as the drawing keeps it; an interval of 0 or a cancelled run gives nothing.
TEST(MotorCurvado, DatosYCasosVacios) {
    const Malla m(4, [](double x, double y) { return x + y; });
    const auto l = Curvado_Calcula(m.Modelo(), 10, 50);
    Curvado_Datos d;
    Curvado_A_Datos(l, d);
    ASSERT_EQ(d.NCurvas, int32_t(l.size()));
    EXPECT_EQ(d.Curvas.Limite_Superior(), d.NCurvas);
    EXPECT_EQ(d.Curvas[1].NVertices, int32_t(l[0].Vertices.size()) - 1);
    EXPECT_EQ(d.Curvas[d.NCurvas].Maestra, l.back().Maestra ? -1 : 0);
    EXPECT_TRUE(Curvado_Calcula(m.Modelo(), 0, 5).empty());
    EXPECT_TRUE(Curvado_Calcula(m.Modelo(), -1, 5).empty());
    bool abortado = false;
    const Malla grande(300, [](double x, double y) { return x + y; });
    EXPECT_TRUE(Curvado_Calcula(grande.Modelo(), 1, 5, [] { return true; }, &abortado).empty());
    EXPECT_TRUE(abortado);
    // A triangle pointing outside the points is left out; a flat model has no line.
    Malla mal = m;
    mal.T1[0] = 999;
    EXPECT_NO_THROW(Curvado_Calcula(mal.Modelo(), 10, 50));
    const Malla llano(4, [](double, double) { return 7.0; });
    EXPECT_TRUE(Curvado_Calcula(llano.Modelo(), 1, 5).empty());
}

// After a small edit of the points the lines traced again around it are those a whole run gives,
// edit after edit: heights raised and lowered across levels (rings born, split, merged and gone),
// points moved sideways, a height on a level or no number at all, a point appended that a
// triangle pointed at before it existed, several points at once.
TEST(MotorCurvado, ActualizarEsCalcularDeNuevo) {
    Malla m(14, [](double x, double y) { return 100 + 6 * std::sin(x / 23) * std::cos(y / 19) + 0.05 * x; });
    const int32_t n = int32_t(m.X.size()) - 1;
    m.T1[5] = n + 1;                       // a corner that is no point yet
    auto trazas = [](const std::vector<Linea_Curvado>& l) {
        std::vector<Traza_Curvado> t;
        for (const auto& x : l) t.push_back({x.Nivel, x.Triangulos});
        return t;
    };
    auto igual = [](const std::vector<Linea_Curvado>& a, const std::vector<Linea_Curvado>& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i].Vertices != b[i].Vertices || a[i].Cota != b[i].Cota || a[i].Maestra != b[i].Maestra ||
                a[i].Cerrada != b[i].Cerrada || a[i].Nivel != b[i].Nivel || a[i].Triangulos != b[i].Triangulos)
                return false;
        return true;
    };
    std::mt19937 g(11);
    std::uniform_int_distribution<int32_t> cual(1, n);
    std::uniform_real_distribution<double> d(-1, 1);
    std::vector<Linea_Curvado> lineas = Curvado_Calcula(m.Modelo(), 1, 5);
    for (int paso = 0; paso < 60; ++paso) {
        std::vector<int32_t> cambiados;
        const int modo = paso % 6;
        const int veces = modo == 5 ? 5 : 1;
        for (int k = 0; k < veces; ++k) {
            const int32_t i = cual(g);
            cambiados.push_back(i);
            if (modo == 0 || modo == 5) m.Z[size_t(i)] += 8 * d(g);
            else if (modo == 1) m.X[size_t(i)] += 4 * d(g), m.Y[size_t(i)] += 4 * d(g);
            else if (modo == 2) m.Z[size_t(i)] = std::round(m.Z[size_t(i)]);
            else if (modo == 3) m.Z[size_t(i)] = paso % 4 == 3 ? std::nan("") : 100 + 4 * d(g);
            else {
                m.X.push_back(70 + d(g)), m.Y.push_back(70 + d(g)), m.Z.push_back(103 + d(g));
                cambiados.back() = int32_t(m.X.size()) - 1;
            }
        }
        Curvado_Cambio c;
        ASSERT_TRUE(Curvado_Actualiza(m.Modelo(), 1, 5, cambiados, trazas(lineas), c)) << paso;
        std::vector<Linea_Curvado> r;
        for (const int32_t o : c.Orden) r.push_back(o >= 0 ? lineas[size_t(o)] : c.Nuevas[size_t(-1 - o)]);
        lineas = std::move(r);
        ASSERT_TRUE(igual(lineas, Curvado_Calcula(m.Modelo(), 1, 5))) << "edit " << paso << ", mode " << modo;
    }
    // Lines that do not name their triangles (read from a file) are not updated.
    std::vector<Traza_Curvado> sin = trazas(lineas);
    sin[0].Triangulos.clear();
    Curvado_Cambio c;
    EXPECT_FALSE(Curvado_Actualiza(m.Modelo(), 1, 5, std::vector<int32_t>{1}, sin, c));
}

TEST(MotorCurvado, NivelesYMaestras) {
    EXPECT_EQ(Cota_Desplazada(100, 1), 100.001);
    EXPECT_EQ(Cota_Desplazada(100.5, 1), 100.5);
    EXPECT_TRUE(Es_Maestra(105, 5));
    EXPECT_FALSE(Es_Maestra(106, 5));
    EXPECT_TRUE(Es_Maestra(10, 5));
    EXPECT_FALSE(Es_Maestra(10, -5));
}

// The pieces of a triangle tile it: their areas add up to the triangle's and each lies between
// the level below its colour level and that level.
TEST(BandasTriangulo, PiezasCubrenElTriangulo) {
    const std::array<Vertice_Banda, 3> casos[] = {
        {{{0, 0, 0.5, 0, 0}, {100, 0, 7.3, 500, 0}, {30, 80, 3.2, 150, 400}}},
        {{{0, 0, 2.5, 0, 0}, {100, 0, 3.4, 500, 0}, {30, 80, 3.2, 150, 400}}},    // one level below the middle
        {{{0, 0, 2.5, 0, 0}, {100, 0, 4.4, 500, 0}, {30, 80, 3.5, 150, 400}}},    // one below, one above
        {{{0, 0, 2.0, 0, 0}, {100, 0, 9.0, 500, 0}, {30, 80, 2.0, 150, 400}}},    // on levels, two equal
    };
    for (const auto& t : casos) {
        std::vector<Fragmento_Banda> p;
        const int32_t cruces = Bandas_Triangulo(t, 1.0, 0, false, p);
        double suma = 0;
        for (const auto& f : p) {
            suma += area(f);
            for (int k = 0; k + 1 < f.N; ++k) {
                EXPECT_LE(f.Z[size_t(k)], f.Cota + 1e-9);
                EXPECT_GE(f.Z[size_t(k)], f.Cota - 1.0 - 1e-9);
            }
        }
        EXPECT_NEAR(suma, 4000, 1e-6) << t[0].Z << " " << t[1].Z;
        EXPECT_EQ(int32_t(p.size()), cruces + 1);
        // The first corners alone: the same pieces, levels and first corners, bit for bit.
        std::vector<Fragmento_Banda> q;
        EXPECT_EQ(Bandas_Primeras_Esquinas(t, 1.0, 0, false, q), cruces);
        ASSERT_EQ(q.size(), p.size());
        for (size_t k = 0; k < p.size(); ++k) {
            EXPECT_EQ(q[k].X[0], p[k].X[0]);
            EXPECT_EQ(q[k].Y[0], p[k].Y[0]);
            EXPECT_EQ(q[k].Cota, p[k].Cota);
            EXPECT_EQ(q[k].N, p[k].N);
        }
    }
    // One level below the middle vertex: bottom triangle, top quadrilateral.
    std::vector<Fragmento_Banda> p;
    Bandas_Triangulo(casos[1], 1.0, 0, false, p);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].N, 4);
    EXPECT_EQ(p[1].N, 5);
    p.clear();
    Bandas_Triangulo(casos[2], 1.0, 0, false, p);
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].N, 4);
    EXPECT_EQ(p[1].N, 6);
    EXPECT_EQ(p[2].N, 4);
}

TEST(BandasTriangulo, UnaPieza) {
    const std::array<Vertice_Banda, 3> t{{{0, 0, 0.5, 0, 0}, {100, 0, 7.3, 5, 0}, {30, 80, 3.2, 1, 4}}};
    std::vector<Fragmento_Banda> p;
    // Smaller than 10 pixels: one piece at the mean working height.
    Bandas_Triangulo(t, 1.0, 0, false, p);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_NEAR(p[0].Cota, (0.5 + 7.3 + 3.2) / 3, 1e-9);
    // Erasing: one piece; at the reference height: one flat piece.
    p.clear();
    Bandas_Triangulo(t, 1.0, 0, true, p);
    EXPECT_EQ(p.size(), 1u);
    p.clear();
    const std::array<Vertice_Banda, 3> plano{{{0, 0, 50, 0, 0}, {100, 0, 50.005, 500, 0}, {30, 80, 49.995, 1, 400}}};
    Bandas_Triangulo(plano, 1.0, 50, false, p);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_TRUE(p[0].Plano);
    // Within one band: the level above.
    p.clear();
    const std::array<Vertice_Banda, 3> banda{{{0, 0, 3.2, 0, 0}, {100, 0, 3.7, 500, 0}, {30, 80, 3.4, 1, 400}}};
    Bandas_Triangulo(banda, 1.0, 0, false, p);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].Cota, 4.0);
    // More than 1000 bands below the middle vertex: nothing.
    p.clear();
    const std::array<Vertice_Banda, 3> alto{{{0, 0, 0.5, 0, 0}, {100, 0, 2000.5, 500, 0}, {30, 80, 2000.5, 1, 400}}};
    Bandas_Triangulo(alto, 1.0, 0, false, p);
    EXPECT_TRUE(p.empty());
    EXPECT_EQ(Paso_Bandas(10, 10, 13), 1.0);
    EXPECT_EQ(Paso_Bandas(10.1, 10, 13), 0.03);
    EXPECT_DOUBLE_EQ(Paso_Bandas(113, 100, 13), 1.0);
}

TEST(BandasTriangulo, UnaPiezaSinHacerla) {
    // What Banda_Unica finds is what Bandas_Triangulo makes of the triangle: one piece, starting at
    // the corner given, with the height given bit for bit.
    auto mira = [](const std::array<Vertice_Banda, 3>& t, double h, double cr) {
        const double z[3] = {t[0].Z, t[1].Z, t[2].Z}, px[3] = {t[0].Px, t[1].Px, t[2].Px},
                     py[3] = {t[0].Py, t[1].Py, t[2].Py};
        int primera = -1;
        double cota = 0;
        const bool una = Banda_Unica(z, px, py, h, cr, primera, cota);
        std::vector<Fragmento_Banda> p;
        const int32_t cruces = Bandas_Triangulo(t, h, cr, false, p);
        if (!una) return true;
        return p.size() == 1 && cruces == 0 && !p[0].Plano && p[0].N == 4 && primera >= 0 && primera < 3 &&
               p[0].X[0] == t[size_t(primera)].X && p[0].Y[0] == t[size_t(primera)].Y && p[0].Cota == cota;
    };
    struct Caso {
        const char* nombre;
        std::array<Vertice_Banda, 3> t;
        bool una;
    } casos[] = {
        {"small", {{{0, 0, 0.5, 0, 0}, {100, 0, 7.3, 5, 0}, {30, 80, 3.2, 1, 4}}}, true},
        {"heights on levels", {{{0, 0, 2.0, 0, 0}, {100, 0, 3.0, 5, 0}, {30, 80, 2.0, 1, 4}}}, true},
        {"all equal", {{{0, 0, 2.5, 0, 0}, {100, 0, 2.5, 5, 0}, {30, 80, 2.5, 1, 4}}}, true},
        {"a side of 10 pixels", {{{0, 0, 0.5, 0, 0}, {100, 0, 7.3, 10, 0}, {30, 80, 3.2, 1, 4}}}, false},
        {"on the reference height", {{{0, 0, 50, 0, 0}, {100, 0, 50.005, 5, 0}, {30, 80, 49.995, 1, 4}}}, false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        const double z[3] = {k.t[0].Z, k.t[1].Z, k.t[2].Z}, px[3] = {k.t[0].Px, k.t[1].Px, k.t[2].Px},
                     py[3] = {k.t[0].Py, k.t[1].Py, k.t[2].Py};
        int primera = 0;
        double cota = 0;
        EXPECT_EQ(Banda_Unica(z, px, py, 1.0, 50, primera, cota), k.una);
        EXPECT_TRUE(mira(k.t, 1.0, 50));
    }
    // Heights near and on the levels of odd intervals, sides up to 12 pixels.
    std::mt19937 rng(3);
    std::uniform_int_distribution<int> nivel(0, 40), lado(0, 12);
    std::uniform_real_distribution<double> cerca(-0.002, 0.002), u(0, 100);
    for (int i = 0; i < 2000; ++i) {
        const double h = 0.03 + (i % 7) * 0.37;
        std::array<Vertice_Banda, 3> t;
        for (auto& v : t) v = {u(rng), u(rng), nivel(rng) * h + (i % 3 ? cerca(rng) : 0.0), double(lado(rng)), double(lado(rng))};
        ASSERT_TRUE(mira(t, h, 7.0)) << i;
    }
}

TEST(BandasTriangulo, CarasDelPentagono) {
    Estado_Reiniciar();
    Caras3D_Vacia();
    const double x[] = {0, 10, 10, 5, 0, 0}, y[] = {0, 0, 10, 15, 10, 0}, z[] = {1, 1, 2, 2, 2, 1};
    Guarda_TRI(x, y, z, 4, 255);
    EXPECT_EQ(Caras3D.NCaras3D, 1);
    EXPECT_EQ(Caras3D.Caras[1].X4, Caras3D.Caras[1].X1);
    EXPECT_EQ(Caras3D.Caras[1].Color_CAD, 10);
    Guarda_TRI(x, y, z, 6, 255);
    EXPECT_EQ(Caras3D.NCaras3D, 3);
    // Corners 0, 3 and 4 in one line: the quadrilateral only; Y(0) = Y(4) too.
    const double x2[] = {0, 10, 10, 5, 10, 0}, y2[] = {0, 0, 10, 5, 10, 0};
    Guarda_TRI(x2, y2, z, 6, 255);
    EXPECT_EQ(Caras3D.NCaras3D, 4);
    const double y3[] = {0, 0, 10, 15, 0, 0};
    Guarda_TRI(x, y3, z, 6, 255);
    EXPECT_EQ(Caras3D.NCaras3D, 5);
}

TEST(CurvaMedida, AreaLongitudYCierre) {
    auto cuadrado = [](double hueco_x, double hueco_y) {
        return std::vector<Vertice_3D>{{0, 0, 5}, {10, 0, 5}, {10, 10, 5}, {0, 10, 5}, {hueco_x, hueco_y, 5}};
    };
    const struct {
        double hx, hy, area;
    } casos[] = {{0, 0, 100}, {0.05, 0, 0}, {0.02, 0.02, 100}, {0.04, 0, 0}, {0, 0.04, 0}};
    for (const auto& c : casos) {
        const auto v = cuadrado(c.hx, c.hy);
        const Medida_Curva m = Curva_Mide(v, 4, false);
        EXPECT_NEAR(m.Superficie, c.area, 0.5) << c.hx << " " << c.hy;
        EXPECT_NEAR(m.Longitud, 40, 0.1);
    }
    const auto v = cuadrado(0, 0);
    const QString l = Curva_Mide(v, 4, true).Listado;
    const QStringList filas = l.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(filas.size(), 7);
    EXPECT_FALSE(filas[2].endsWith(QLatin1Char('\t')));
    EXPECT_TRUE(filas[3].endsWith(QLatin1Char('\t')));
    const QStringList campos = filas[3].split(QLatin1Char('\t'));
    ASSERT_EQ(campos.size(), 4);
    EXPECT_EQ(campos[0].trimmed(), QStringLiteral("2"));
    EXPECT_EQ(campos[1].trimmed(), QStringLiteral("10.000"));
    EXPECT_EQ(campos[2].trimmed(), QStringLiteral("0.000"));
}

TEST(CurvaRotulos, LongitudPosicionYAlineacion) {
    const std::vector<Vertice_3D> recta{{0, 0, 5}, {10, 0, 5}, {20, 0, 5}, {30, 0, 5}, {100, 0, 5}};
    // The first segment is left out of the length.
    EXPECT_DOUBLE_EQ(Rotula_curvado_Longitud(recta, 4), 90);
    double x = 0, y = 0, a = -1;
    ASSERT_TRUE(Rotula_curvado_Posicion(recta, 4, 90, 25, 2, x, y, a));
    EXPECT_NEAR(x, 25, 1e-9);
    EXPECT_NEAR(a, 100, 1e-6);
    // Within 2w of the (shortened) end: no place.
    EXPECT_FALSE(Rotula_curvado_Posicion(recta, 4, 90, 88, 2, x, y, a));
    // Westward: the reading azimuth is turned and the label starts w further on.
    const std::vector<Vertice_3D> oeste{{100, 0, 5}, {90, 0, 5}, {0, 0, 5}};
    a = -1;
    ASSERT_TRUE(Rotula_curvado_Posicion(oeste, 2, 90, 5, 2, x, y, a));
    EXPECT_NEAR(x, 93, 1e-9);
    EXPECT_NEAR(a, 500, 1e-6);
    // The search counts the first segment that the length leaves out, so it stops 10 m early.
    EXPECT_FALSE(Rotula_curvado_Posicion(oeste, 2, 90, 50, 2, x, y, a));
    // A straight crossing gives F and G half a width either side; F→G runs west, so the label
    // starts at G reading east.
    const auto r = Rotulos_Alineacion(recta, 4, 50, -5, 50, 5, 1.5);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_NEAR(r[0].X, 48.5, 1e-9);
    EXPECT_NEAR(r[0].Azimut, 500, 1e-6);
    EXPECT_TRUE(Rotulos_Alineacion(recta, 4, 50, 5, 60, 5, 1.5).empty());
    // A zigzag crossed three times: three labels.
    const std::vector<Vertice_3D> zig{{-1, -1, 5}, {0, 0, 5}, {10, 20, 5}, {20, 0, 5}, {30, 20, 5}};
    EXPECT_EQ(Rotulos_Alineacion(zig, 4, 0, 10, 30, 10, 1).size(), 3u);
    // A crossing on the first segment takes G from the forward walk, on the same side as F: on a
    // long segment they are too far apart for a label.
    EXPECT_EQ(Rotulos_Alineacion(std::span(zig).subspan(1), 3, 0, 10, 30, 10, 1).size(), 2u);
}

TEST(CurvaRotulos, Automaticos) {
    // A closed ring gets no end labels; along it one every 30 m.
    std::vector<Vertice_3D> anillo;
    for (int k = 0; k <= 40; ++k)
        anillo.push_back({50 * std::cos(k * M_PI / 20), 50 * std::sin(k * M_PI / 20), 5});
    anillo.back() = anillo.front();
    const auto r = Rotulos_Automaticos(anillo, 40, 2, 0.5, 30);
    // 40 sides of 7.85 m: the length leaves the first one out (306 m), the running sum does not, so
    // the place at 300 m falls within 2w of the end: 9 labels.
    ASSERT_EQ(r.size(), 9u);
    for (const auto& x : r) EXPECT_NEAR(std::hypot(x.X, x.Y), 50, 0.5);
    // A short open line (5w < L <= 14 altura): the two end labels and one level label.
    const std::vector<Vertice_3D> corta{{0, 0, 5}, {3, 1, 5}, {6, 2, 5}, {9, 3.5, 5}};
    const auto c = Rotulos_Automaticos(corta, 3, 1, 0.7, 30);
    ASSERT_EQ(c.size(), 3u);
    EXPECT_TRUE(c[2].Horizontal);
}

// Spacings and lines a damaged survey or a stray setting can give: labelling always ends, and no
// line gets more than the most labels (before, a contour past a stray point 1e15 m away, or a
// spacing of 1e-300, went on for ever).
TEST(CurvaRotulos, AutomaticosTerminanConDistanciasFueraDeLoSensato) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    const std::vector<Vertice_3D> extraviada{{0, 0, 5}, {1, 0, 5}, {1e15, 0, 5}, {1e15, 100, 5}, {1e15, 200, 5}};
    const std::vector<Vertice_3D> lejana{{1e17, 1e17, 5}, {1e17 + 64, 1e17, 5}, {1e17 + 128, 1e17 + 64, 5}, {1e17 + 256, 1e17 + 64, 5}};
    const std::vector<Vertice_3D> sin_numero{{0, 0, 5}, {10, 0, 5}, {nan, 5, 5}, {40, 20, 5}};
    const std::vector<Vertice_3D> infinita{{0, 0, 5}, {1, 0, 5}, {1e308, 1e308, 5}, {-1e308, 1e308, 5}};
    struct Caso {
        const char* que;
        const std::vector<Vertice_3D>& linea;
        double equidistancia;
        size_t minimo, maximo;
    } casos[] = {
        {"stray point", extraviada, 50, Rotulos_Por_Curva_Max, Rotulos_Por_Curva_Max},
        {"spacing of 1e-300", extraviada, 1e-300, Rotulos_Por_Curva_Max, Rotulos_Por_Curva_Max},
        {"no spacing", extraviada, 0, 2, 2},
        {"negative spacing", extraviada, -50, 2, 2},
        {"spacing not a number", extraviada, nan, 2, 2},
        {"infinite spacing", extraviada, inf, 2, 2},
        {"far out", lejana, 8, 1, 40},
        {"vertex not a number", sin_numero, 5, 0, 2},
        {"infinite length", infinita, 50, 0, 2},
    };
    for (const auto& c : casos) {
        const auto r = Rotulos_Automaticos(c.linea, int32_t(c.linea.size()) - 1, 2, 0.5, c.equidistancia);
        EXPECT_GE(r.size(), c.minimo) << c.que;
        EXPECT_LE(r.size(), c.maximo) << c.que;
    }
}

TEST(ColoresMdt, Funciones) {
    EXPECT_EQ(Tri_Cota_Media(3, 1, 2), 2);
    EXPECT_EQ(Tri_Cota_Media(5, 5, 1), 3);
    QString t;
    int32_t c = 0;
    Rango_Texto(2.5, 5, t, c);
    EXPECT_EQ(t, QStringLiteral("de  2.50000  a  5.00000"));
    EXPECT_EQ(c, 25600);
    EXPECT_EQ(Color_Pendiente_Verde(70), 250 << 8);
    EXPECT_EQ(Color_Pendiente_Verde(-1), 50 << 8);
    EXPECT_EQ(Color_Pendiente_Verde(0.4), 60 << 8);
    Estado_Reiniciar();
    Colores_Z_Tabla();
    EXPECT_EQ(Colores_Z.Tabla.size(), 15u);
    EXPECT_EQ(Colores_Z.Colores_Z_Pasos, 13);
    EXPECT_EQ(Colores_Z.Tabla[0], 254 * 65536 + 255);
    EXPECT_EQ(Colores_Z.Tabla[14], 255 * 65536 + 4 * 256);
    // Shading: a flat triangle keeps its colour, a steep one darkens, no area gives black.
    EXPECT_EQ(Sombra_Color(0, 0, 0, 1, 0, 0, 0, 1, 0, 65280, 1, 1), 65280);
    EXPECT_LT((Sombra_Color(0, 0, 0, 1, 0, 1, 0, 1, 0, 65280, 1, 1) >> 8) & 255, 255);
    EXPECT_EQ(Sombra_Color(0, 0, 0, 1, 0, 0, 2, 0, 0, 65280, 1, 1), 0);
    EXPECT_EQ(Curva_Rojo(1, 5, 5, 5), 255);
    EXPECT_EQ(Curva_Rojo(1, 0, 10, 0), 50);
    EXPECT_THROW(Curva_Rojo(0, 0, 10, 0), ErrorVB);
    EXPECT_EQ(Color_Banda(3, 7.5, false, 0, 10, 0, 5), 130 + 50 * 65536);
    EXPECT_EQ(Color_Banda(1, 7.5, true, 0, 10, 0, 5), 33088);
}

// Figure eight: both loops inside; a point on the outline is inside.
TEST(TriRegion, PoligonoEntero) {
    const Poligono_Entero ocho({0, 100, 100, 200, 200, 100, 100, 0}, {0, 0, 100, 100, 200, 200, 100, 100});
    EXPECT_TRUE(ocho.Contiene(50, 50));
    EXPECT_TRUE(ocho.Contiene(150, 150));
    EXPECT_FALSE(ocho.Contiene(150, 50));
    EXPECT_TRUE(ocho.Contiene(0, 50));
    EXPECT_FALSE(ocho.Contiene(-1, 50));
    // A bow tie: each lobe inside, the gap between them outside.
    const Poligono_Entero lazo({0, 100, 100, 0}, {0, 100, 0, 100});
    EXPECT_TRUE(lazo.Contiene(80, 50));
    EXPECT_FALSE(lazo.Contiene(50, 20));
    EXPECT_EQ(Centimetros(10.125, 10), 12);
    EXPECT_EQ(Centimetros(10.375, 10), 38);
}

// The count of segments worked out without the lines is the count the lines are made of.
TEST(MotorCurvado, SegmentosSinConstruirLasLineas) {
    const Malla m(12, [](double x, double y) { return 100 + 0.37 * x + 0.11 * y + std::sin(x / 7) * 3; });
    for (const double e : {0.05, 0.5, 2.0}) {
        int64_t n = 0;
        for (const auto& l : Curvado_Calcula(m.Modelo(), e, 5 * e)) n += int64_t(l.Vertices.size()) - 1;
        EXPECT_EQ(Curvado_Segmentos(m.Modelo(), e), n) << e;
    }
    EXPECT_EQ(Curvado_Segmentos(m.Modelo(), 0), 0);
    EXPECT_EQ(Curvado_Segmentos(m.Modelo(), std::numeric_limits<double>::quiet_NaN()), 0);
}

// Opening a work recomputes its contours with the stored interval, unless that interval would cut
// the model into far more pieces than a screen shows: then the lines stay as they were read.
TEST(MotorCurvado, AlAbrirUnIntervaloAbsurdoDejaLasLineasLeidas) {
    struct Caso {
        double finas;
        bool recalcula;
    };
    for (const Caso c : {Caso{0.5, true}, Caso{0.0005, false}}) {
        Estado_Reiniciar();
        // 41 × 41 points, each triangle about 0.45 m high: at 0.5 mm some 900 levels a triangle.
        const Malla m(41, [](double x, double y) { return 100 + 0.045 * x + 0.03 * std::sin(y); });
        auto& w = W;
        w.NPuntos = int32_t(m.X.size()) - 1;
        w.PtoX.Redim(w.NPuntos), w.PtoY.Redim(w.NPuntos), w.PtoZ.Redim(w.NPuntos);
        for (int32_t i = 1; i <= w.NPuntos; ++i) w.PtoX[i] = m.X[size_t(i)], w.PtoY[i] = m.Y[size_t(i)], w.PtoZ[i] = m.Z[size_t(i)];
        w.NTri = int32_t(m.T1.size()) - 1;
        w.Tri1.Redim(w.NTri), w.Tri2.Redim(w.NTri), w.Tri3.Redim(w.NTri);
        for (int32_t k = 0; k <= w.NTri; ++k)
            w.Tri1[k] = m.T1[size_t(k)], w.Tri2[k] = m.T2[size_t(k)], w.Tri3[k] = m.T3[size_t(k)];
        // One stored line, as read from the work.
        w.Curvado_Datos.NCurvas = 1;
        w.Curvado_Datos.Curvas.Redim(1);
        w.Curvado_Datos.Curvas[1].NVertices = 1;
        w.Curvado_Datos.Curvas[1].Vertices.Redim(1);
        w.Curvado_Datos.Curvas[1].Vertices[1] = {5, 5, 100};
        w.Ver_Flags.Terreno.Equidistancia_Finas = c.finas;
        w.Ver_Flags.Terreno.Equidistancia_Maestras = 5 * c.finas;
        Curvado_Al_Cargar(1);
        if (c.recalcula) {
            EXPECT_GT(w.Curvado_Datos.NCurvas, 1);
        } else {
            EXPECT_EQ(w.Curvado_Datos.NCurvas, 1) << "the lines read are kept";
        }
    }
    Estado_Reiniciar();
}
