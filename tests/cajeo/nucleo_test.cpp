// Boxing kernels: typical-section order and walls, equal vertex counts, slopes against the
// terrain, topsoil stripping, volumes by average end areas and their listing.
#include "core/numeros_texto.h"
#include "road/cajeo_nucleo.h"
#include "secciones/desbroce_prueba.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <random>
#include <string>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// Point X indexed by point number (element 0 unused) and the vertex list 1..n in order.
struct Poli_Prueba {
    std::vector<double> X{0}, Y{0};
    std::vector<int32_t> V;
    explicit Poli_Prueba(std::initializer_list<std::pair<double, double>> p) {
        for (const auto& [x, y] : p) {
            X.push_back(x);
            Y.push_back(y);
            V.push_back(int32_t(X.size()) - 1);
        }
    }
    std::vector<double> xs() const {
        std::vector<double> r;
        for (int32_t p : V) r.push_back(X[size_t(p)]);
        return r;
    }
};

const Taludes_Seccion Taludes_3_2 = {{1, 2.0 / 3}, {1, 2.0 / 3}, {1, 2.0 / 3}, {1, 2.0 / 3}};

} // namespace

TEST(Cajeo_Nucleo, OrdenYComprobacion) {
    Poli_Prueba dch_izq{{5, 0}, {2, 0}, {-2, 0}, {-5, 0}};
    EXPECT_TRUE(Orden_Izq_Dch(dch_izq.V, dch_izq.X));
    EXPECT_EQ(dch_izq.xs(), (std::vector<double>{-5, -2, 2, 5}));
    Poli_Prueba iguales{{1, 0}, {-3, 0}, {1, 1}};
    EXPECT_FALSE(Orden_Izq_Dch(iguales.V, iguales.X));
    EXPECT_EQ(iguales.V, (std::vector<int32_t>{1, 2, 3}));

    struct Caso {
        Poli_Prueba p;
        bool lados, cuatro;
    } casos[] = {
        {Poli_Prueba{{-5, 0}, {-2, 0}, {2, 0}, {5, 0}}, true, true},
        {Poli_Prueba{{0, 0}, {-2, 0}, {2, 0}, {5, 0}}, false, true},  // an end on the axis
        {Poli_Prueba{{-5, 0}, {0, 0}, {5, 0}}, true, false},           // both sides, 3 vertices
        {Poli_Prueba{{1, 0}, {2, 0}, {5, 0}}, false, false},           // one side, 3 vertices
    };
    for (const auto& c : casos) {
        const Validacion_Sec_Tipo v = Valida_Sec_Tipo(c.p.V, c.p.X);
        EXPECT_EQ(v.Lados, c.lados);
        EXPECT_EQ(v.Cuatro, c.cuatro);
    }
}

TEST(Cajeo_Nucleo, ParedesMovidasTresMilimetrosPorPaso) {
    // The vertex before the wall and a run of four more at its X.
    Poli_Prueba p{{-6, 0}, {-4, 0}, {-4, 1}, {-4, 2}, {-4, 3}, {-4, 4}, {6, 0}};
    EXPECT_EQ(Quita_Paredes(p.V, p.X), 4);
    const std::vector<double> x = p.xs();
    for (int k = 2; k <= 5; ++k) EXPECT_NEAR(x[size_t(k)], -4 + 0.003 * (k - 1), 1e-12) << k;
    // Nothing to move: no message, nothing changed.
    Poli_Prueba sin{{-6, 0}, {-4, 0}, {4, 0}, {6, 0}};
    EXPECT_EQ(Quita_Paredes(sin.V, sin.X), 0);
    // One point twice in a row cannot be parted: the run ends, the other walls are still cleared.
    Poli_Prueba doble{{-6, 0}, {-4, 0}, {-4, 1}, {6, 0}};
    doble.V = {1, 2, 2, 3, 4};
    EXPECT_EQ(Quita_Paredes(doble.V, doble.X), 1);
    EXPECT_NEAR(doble.X[3], -3.997, 1e-12);
}

TEST(Cajeo_Nucleo, IgualaVertices) {
    // 3 left and 4 right against 5 left and 4 right: two dummies right of vertex 2.
    Poli_Prueba a{{-8, -3}, {-5, 0}, {-2, 0.1}, {2, 0.1}, {3, 0}, {5, 0}, {8, -3}};
    const Lados_Cuenta c = Cuenta_Lados(a.V, a.X);
    EXPECT_EQ(c.Izq, 3);
    EXPECT_EQ(c.Dch, 4);
    std::vector<Vertice_Igualado> r = Iguala_Vertices(a.V, a.X, a.Y, 5, 4);
    ASSERT_EQ(r.size(), 9u);
    EXPECT_EQ(r[2].Punto, 0);
    EXPECT_NEAR(r[2].X, -4.999, 1e-12);
    EXPECT_NEAR(r[3].X, -4.998, 1e-12);
    EXPECT_EQ(r[3].Codigo, QStringLiteral("Ins-2"));
    EXPECT_EQ(r[3].Y, 0);
    EXPECT_EQ(r[4].Punto, 3);
    EXPECT_EQ(r[8].Punto, 7);
    EXPECT_TRUE(Iguala_Vertices(a.V, a.X, a.Y, 3, 4).empty());
    // Right dummies left of vertex n-1, X growing along the list.
    r = Iguala_Vertices(a.V, a.X, a.Y, 3, 6);
    ASSERT_EQ(r.size(), 9u);
    EXPECT_NEAR(r[5].X, 4.998, 1e-12);
    EXPECT_EQ(r[5].Codigo, QStringLiteral("Ins-2"));
    EXPECT_NEAR(r[6].X, 4.999, 1e-12);
    EXPECT_EQ(r[7].Punto, 6);
}

TEST(Cajeo_Nucleo, PosicionDeUnaPolilinea) {
    auto mueve = [](int32_t o, int32_t d) {
        std::vector<int> a{0, 1, 2, 3, 4, 5};
        Mueve_Posicion(std::span<int>(a), 5, o, d);
        return std::vector<int>(a.begin() + 1, a.end());
    };
    EXPECT_EQ(mueve(5, 2), (std::vector<int>{1, 5, 2, 3, 4}));
    EXPECT_EQ(mueve(2, 4), (std::vector<int>{1, 3, 4, 2, 5}));
    EXPECT_EQ(mueve(2, 6), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(Cajeo_Nucleo, TaludesContraElTerreno) {
    // Platform edges at +-5, elevation 100; slopes 3/2 both ways.
    const Pto_Sec izq{-5, 100}, dch{5, 100};
    struct Caso {
        const char* nombre;
        Linea_Sec terreno;
        char letra_i, letra_d;
        double xi, xd;
        bool marca_i, marca_d;
    } casos[] = {
        // Flat 3 m below: fill both sides, 4.5 m out.
        {"bajo", {{-30, 97}, {30, 97}}, 'T', 'T', -9.5, 9.5, false, false},
        // Flat 2 m above: cut, 3 m out.
        {"alto", {{-30, 102}, {30, 102}}, 'D', 'D', -8, 8, false, false},
        // Falling to the right across the platform: fill on the left... terrain rising to the left.
        {"ladera", {{-30, 106}, {0, 100}, {30, 94}}, 'D', 'T', 0, 0, false, false},
        // Short terrain: the slopes meet the vertical through its end vertices.
        {"corto", {{-6, 97}, {6, 97}}, 'T', 'T', -6, 6, true, true},
    };
    for (const Caso& c : casos) {
        const Extremo_Talud i = Talud_Izquierdo(c.terreno, izq, Taludes_3_2);
        const Extremo_Talud d = Talud_Derecho(c.terreno, dch, Taludes_3_2);
        ASSERT_TRUE(i.Hallado && d.Hallado) << c.nombre;
        EXPECT_EQ(i.Letra, c.letra_i) << c.nombre;
        EXPECT_EQ(d.Letra, c.letra_d) << c.nombre;
        EXPECT_EQ(i.Marca, c.marca_i) << c.nombre;
        EXPECT_EQ(d.Marca, c.marca_d) << c.nombre;
        if (c.xi != 0) { EXPECT_NEAR(i.P.X, c.xi, 1e-6) << c.nombre; }
        if (c.xd != 0) { EXPECT_NEAR(d.P.X, c.xd, 1e-6) << c.nombre; }
        if (c.marca_i) { EXPECT_EQ(i.Z_Desbroce, c.terreno.front().Z) << c.nombre; }
    }
    // The hillside: the left cut slope meets the rising ground (z = 100 - x/5) at x = -6.923.
    const Extremo_Talud i = Talud_Izquierdo({{-30, 106}, {0, 100}, {30, 94}}, izq, Taludes_3_2);
    EXPECT_NEAR(i.P.X, -5 - 15.0 / 7, 1e-6);
    // A slope of 0 counts as 1.
    Taludes_Seccion cero = Taludes_3_2;
    cero.Terraplen_Izq = {0, 0};
    EXPECT_NEAR(Talud_Izquierdo({{-30, 97}, {30, 97}}, izq, cero).P.X, -8, 1e-6);
}

TEST(Cajeo_Nucleo, UnVerticeEnLaRectaDelSueloNoMueveLosFinesDeTalud) {
    // A V gully (sides 1:1) under a platform of ±3 m at 100, fill 3/2 and cut 2/1: the right cut
    // slope meets the ground 1 cm out from the edge (x = 3.01) and the left fill slope 3 mm out
    // (x = -3.003), the ground 5 mm under the edges; then the ground through the edges themselves.
    // A vertex on the ground's own line, at a platform edge, at a shoulder or at a slope end,
    // moves neither slope end nor changes its kind.
    const Linea_Sec tipo{{-4, -1}, {-3, 0}, {3, 0}, {4, -1}};
    const Taludes_Seccion t = {{1, 0.5}, {1, 2.0 / 3}, {1, 0.5}, {1, 2.0 / 3}};
    struct Caso {
        const char* nombre;
        double fondo;                         // the ground's height at the axis
        double xi, xd;                        // the slope ends
    } casos[] = {{"5 mm under the edges", 96.995, -3.003, 3.01}, {"through the edges", 97, -3, 3}};
    for (const Caso& c : casos) {
        const auto z = [&](double x) { return c.fondo + std::fabs(x); };
        const Linea_Sec g{{-40, z(-40)}, {0, z(0)}, {40, z(40)}};
        const Encaje_Seccion llano = Encaja_Seccion(g, tipo, 100, t, 0.3, 0.5, 0.5);
        ASSERT_TRUE(llano.Izq.Hallado && llano.Dch.Hallado) << c.nombre;
        EXPECT_NEAR(llano.Izq.P.X, c.xi, 1e-9) << c.nombre;
        EXPECT_NEAR(llano.Dch.P.X, c.xd, 1e-9) << c.nombre;
        for (const double x : {-3.0, 3.0, -4.0, 4.0, llano.Izq.P.X, llano.Dch.P.X}) {
            Linea_Sec v = g;
            v.insert(x < 0 ? v.begin() + 1 : v.begin() + 2, Pto_Sec{x, z(x)});
            const Encaje_Seccion en = Encaja_Seccion(v, tipo, 100, t, 0.3, 0.5, 0.5);
            ASSERT_TRUE(en.Izq.Hallado && en.Dch.Hallado) << c.nombre << ", vertex at " << x;
            EXPECT_NEAR(en.Izq.P.X, llano.Izq.P.X, 1e-12) << c.nombre << ", vertex at " << x;
            EXPECT_NEAR(en.Izq.P.Z, llano.Izq.P.Z, 1e-12) << c.nombre << ", vertex at " << x;
            EXPECT_NEAR(en.Dch.P.X, llano.Dch.P.X, 1e-12) << c.nombre << ", vertex at " << x;
            EXPECT_NEAR(en.Dch.P.Z, llano.Dch.P.Z, 1e-12) << c.nombre << ", vertex at " << x;
            EXPECT_EQ(en.Izq.Letra, llano.Izq.Letra) << c.nombre << ", vertex at " << x;
            EXPECT_EQ(en.Dch.Letra, llano.Dch.Letra) << c.nombre << ", vertex at " << x;
        }
    }
}

TEST(Cajeo_Nucleo, TerrenoAlargadoHastaLaSeccion) {
    // Platform edges at -5 and 5, outer vertices at -9 and 9; terrain from -4 to 4.
    const Linea_Sec tipo{{-9, 97}, {-5, 100}, {5, 100}, {9, 97}};
    Linea_Sec t{{-4, 98}, {4, 99}};
    EXPECT_TRUE(Comprueba_Anchos(t, tipo));
    EXPECT_EQ(t, (Linea_Sec{{-9, 98}, {-4, 98}, {4, 99}, {9, 99}}));
    EXPECT_FALSE(Comprueba_Anchos(t, tipo));
    // Repeated consecutive vertices go, repeated ones apart stay.
    EXPECT_EQ(Terreno_Sin_Repetidos({{0, 1}, {0, 1}, {2, 1}, {0, 1}}), (Linea_Sec{{0, 1}, {2, 1}, {0, 1}}));
}

TEST(Cajeo_Nucleo, Desbroce) {
    const Linea_Sec t{{-20, 100}, {-10, 100}, {0, 100}, {10, 100}, {20, 100}};
    auto codigos = [](const std::vector<Pto_Desbroce>& l) {
        QStringList r;
        for (const auto& p : l) r << p.Codigo;
        return r.join(QLatin1Char(','));
    };
    // Depth 0: the terrain as it was.
    EXPECT_EQ(Desbroce_Linea(t, 0, {-15, 100}, {15, 100}, 1, 1).size(), t.size());
    // Ends at -15 and 15 with cut slopes 1/1 and depth 0.5: the feet 0.5 in, the bottom straight
    // between them (the ground's vertices on it add nothing).
    std::vector<Pto_Desbroce> l = Desbroce_Linea(t, 0.5, {-15, 100}, {15, 100}, 1, 1);
    EXPECT_EQ(codigos(l), QStringLiteral(",,Dsbr,Dsbr,Ds,"));
    EXPECT_NEAR(l[2].X, -14.5, 1e-12);
    EXPECT_NEAR(l[2].Y, 99.5, 1e-12);
    EXPECT_NEAR(l[3].X, 14.5, 1e-12);
    // A vertex exactly at the left end stays and the end is added again; one at the right end
    // gives way to the end coded "Ds".
    l = Desbroce_Linea(t, 0.5, {-10, 100}, {10, 100}, 1, 1);
    EXPECT_EQ(codigos(l), QStringLiteral(",,,Dsbr,Dsbr,Ds,"));
    EXPECT_EQ(l[1].X, -10);
    EXPECT_EQ(l[2].X, -10);
    // A gradient that is not above 0 drops vertically; a foot of 1/100 would reach the depth 50 m
    // in, beyond the other end: the bottom runs along it from the vertical drop to the right end.
    l = Desbroce_Linea(t, 0.5, {-10.2, 100}, {15, 100}, -1, 0.01);
    EXPECT_EQ(codigos(l), QStringLiteral(",,Dsbr,Ds,"));
    EXPECT_EQ(l[2].X, -10.2);
    EXPECT_NEAR(l[2].Y, 100 - 0.01 * 25.2, 1e-12);
    // A foot passing a vertex of the ground (-10, with the end at -10.1 and a step of 0.5) runs
    // on past it: the line never turns back, and the vertex changes nothing.
    l = Desbroce_Linea(t, 0.5, {-10.1, 100}, {15, 100}, 1, 1);
    EXPECT_EQ(codigos(l), QStringLiteral(",,Dsbr,Dsbr,Ds,"));
    EXPECT_EQ(l[1].X, -10.1);
    EXPECT_NEAR(l[2].X, -9.6, 1e-12);
    EXPECT_NEAR(l[2].Y, 99.5, 1e-12);
    // Feet of 1/10, 0.5 deep, 4 m apart: the inclined ends meet 0.2 below the ground halfway.
    l = Desbroce_Linea(t, 0.5, {-2, 100}, {2, 100}, 0.1, 0.1);
    EXPECT_EQ(codigos(l), QStringLiteral(",,,Dsbr,Ds,,"));
    EXPECT_NEAR(l[3].X, 0, 1e-12);
    EXPECT_NEAR(l[3].Y, 99.8, 1e-12);
    // No terrain vertex between the ends: the line still drops at the left end. The ground rises
    // inwards there, so the cut slope reaches the ground less the depth before the run of its foot
    // (x = -5 + 0.5 / 1.025), and the line follows that to the right foot. The ground falls inwards
    // from the right end: the layer thickens from it at the foot gradient below the ground and has
    // its depth at the foot's run (x = 5 - 0.5), not beyond it along the cut slope.
    l = Desbroce_Linea({{-20, 100}, {20, 101}}, 0.5, {-5, 100.375}, {5, 100.625}, 1, 1);
    EXPECT_EQ(codigos(l), QStringLiteral(",,Dsbr,Dsbr,Ds,"));
    EXPECT_NEAR(l[2].X, -5 + 0.5 / 1.025, 1e-12);
    EXPECT_NEAR(l[2].Y, 100.5 + 0.025 * l[2].X - 0.5, 1e-12);
    EXPECT_NEAR(l[3].X, 4.5, 1e-12);
    EXPECT_NEAR(l[3].Y, 100.5 + 0.025 * 4.5 - 0.5, 1e-12);
    // Marks: the drop lies under the terrain's end vertices.
    l = Desbroce_Linea(t, 0.5, {-20, 100, true}, {20, 100, true}, 1, 1);
    EXPECT_EQ(codigos(l), QStringLiteral(",Dsbr,Dsbr,"));
    EXPECT_EQ(l[1].X, -20);
    EXPECT_EQ(l[1].Y, 99.5);
    EXPECT_EQ(l[2].X, 20);
    // The natural ground kept over the stripping gives the terrain back, its own vertices at the
    // ends (a vertex at a slope end, a drop under an end vertex) included, the slope ends not.
    const struct {
        Extremo_Desbroce izq, dch;
        const char* natural;
    } extremos[] = {{{-15, 100}, {15, 100}, "E,T,T,T,E"},
                    {{-10, 100}, {10, 100}, "T,T,T"},
                    {{-20, 100, true}, {20, 100, true}, "T,T,T,T,T"},
                    {{-10.1, 100}, {15, 100}, "E,T,T,T,E"}};
    for (const auto& c : extremos) {
        std::vector<Pto_Desbroce> natural;
        l = Desbroce_Linea(t, 0.5, c.izq, c.dch, 1, 1, &natural);
        QStringList n;
        for (const Pto_Desbroce& p : natural) n << p.Codigo.left(1);
        EXPECT_EQ(n.join(u','), QString::fromLatin1(c.natural)) << c.izq.X;
        EXPECT_EQ(Terreno_Con_Natural(l, natural), t) << c.izq.X;
    }
}

TEST(Cajeo_Nucleo, DesbroceEntreElTerrenoYSuProfundidad) {
    // The stripped line lies between the ground and the ground less the depth wherever the ground
    // falls or rises under the stripping's ends: V valleys under a platform 3 m above their
    // bottom (sides 1:1, 1:1.25, 1:2), grounds of 10 m steps as a terrain model cuts them, spiky
    // grounds and random walks with random crossfalls, slopes, depths and foot gradients.
    struct Caso {
        std::string nombre;
        Linea_Sec g;
        double cota = 103, e = 0.3, s = 2.0 / 3;
        Taludes_Seccion t = {{1, 1}, {1, 1}, {1, 1}, {1, 1}};
        Linea_Sec tipo{{-4, -1}, {-3, 0}, {3, 0}, {4, -1}};
    };
    std::vector<Caso> casos;
    for (const double lado : {1.0, 1.25, 2.0})
        casos.push_back({"valley 1:" + std::to_string(lado), {{-40, 100 + 40 / lado}, {0, 100}, {40, 100 + 40 / lado}}});
    const auto suelo = [](double desde, double paso, const std::function<double(double)>& z) { return Suelo_Cada(desde, 40, paso, z); };
    casos.push_back({"plane, cut", suelo(-46.3, 10, [](double x) { return 104 + 0.25 * x; }), 100});
    casos.push_back({"valley", suelo(-47.2, 10, [](double x) { return 100 + 0.4 * std::fabs(x - 1.3); })});
    casos.push_back({"ridge", suelo(-42.8, 10, [](double x) { return 106 - 0.3 * std::fabs(x + 0.7); }), 101});
    casos.push_back({"spikes", suelo(-30.5, 0.7, [](double x) { return 101 + ((int(std::floor(x / 0.7)) & 1) ? 1.4 : 0); }), 102});
    casos.push_back({"teeth", suelo(-30.2, 0.4, [](double x) { return 102.5 - 0.05 * x + std::fabs(std::fmod(x + 40, 1.2) - 0.6) * 3; }), 102});
    // Random walks, their draws taken straight from the engine so that they do not depend on the
    // library's distributions.
    std::mt19937 azar(20261215);
    const auto u = [&](double a, double b) { return a + (b - a) * double(azar()) / 4294967296.0; };
    for (int k = 0; k < 300; ++k) {
        Caso c;
        c.nombre = "random " + std::to_string(k);
        double z = 100, paso = u(0.3, 4), pendiente = u(-0.3, 0.3);
        const bool picos = k % 3 == 0;
        for (double x = -40 - u(0, paso); x < 40; x += paso) {
            c.g.push_back({x, z});
            z += pendiente * paso + u(-1, 1) * (picos ? 1.5 : 0.4) * paso;
        }
        c.cota = 100 + u(-4, 4);
        c.e = k % 7 == 0 ? 0 : u(0, 0.5);
        c.s = u(0.3, 2);
        const auto talud = [&] { return Talud_Paso{1, 1 / u(0.5, 3)}; };
        c.t = {talud(), talud(), talud(), talud()};
        casos.push_back(c);
    }
    for (const Caso& c : casos) {
        const Encaje_Seccion en = Encaja_Seccion(c.g, c.tipo, c.cota, c.t, c.e, c.s, c.s);
        if (!en.Izq.Hallado || !en.Dch.Hallado) continue;
        const auto [encima, debajo] = Fuera_De_Banda(en.Terreno, Linea_De(en.Desbrozado), c.e);
        EXPECT_LE(encima, 1e-9) << c.nombre << ": the stripped line rises above the ground";
        EXPECT_LE(debajo, 1e-9) << c.nombre << ": the stripped line drops below the stripping depth";
        // The ground comes back whole from the stripped line and the natural ground kept.
        if (c.e > 0) {
            EXPECT_EQ(Terreno_Con_Natural(en.Desbrozado, en.Natural), en.Terreno) << c.nombre;
        }
    }
}

TEST(Cajeo_Nucleo, DesbroceSobreEscalones) {
    // A step of the ground taller than the depth: 1 m down at x = 1 under a platform in fill. The
    // stripped line follows the ground less the depth down the step, and the ground as it was
    // comes back from the natural ground kept.
    const Linea_Sec g{{-40, 100}, {1, 100}, {1, 99}, {40, 99}};
    const Encaje_Seccion en = Encaja_Seccion(g, Tipo_Escalones, 101, Taludes_Escalones, 0.3, Pie_Izq_Escalones, Pie_Dch_Escalones);
    const Linea_Sec l = Linea_De(en.Desbrozado);
    const auto en_1 = std::find_if(l.begin(), l.end(), [](const Pto_Sec& p) { return p.X == 1; });
    ASSERT_TRUE(en_1 != l.end() && en_1 + 1 != l.end());
    EXPECT_NEAR(en_1->Z, 99.7, 1e-12);
    EXPECT_EQ((en_1 + 1)->X, 1);
    EXPECT_NEAR((en_1 + 1)->Z, 98.7, 1e-12);
    EXPECT_EQ(Terreno_Con_Natural(en.Desbrozado, en.Natural), g);

    // The table of stepped grounds: the stripped line lies between the ground and the ground less
    // the depth on both sides of every step, never turns back, the natural ground kept starts and
    // ends on the ground, and the ground comes back whole from it.
    int fuera = 0, lejos = 0, vuelta = 0, perdido = 0, casos = 0;
    double peor = 0, peor_encima = 0, peor_debajo = 0;
    std::string primero;
    for (const Suelo_Escalonado& c : Suelos_Escalonados()) {
        const Encaje_Seccion s = Encaja_Seccion(c.g, Tipo_Escalones, c.cota, Taludes_Escalones, c.e, Pie_Izq_Escalones, Pie_Dch_Escalones);
        if (!s.Izq.Hallado || !s.Dch.Hallado) continue;
        ++casos;
        const Linea_Sec d = Linea_De(s.Desbrozado);
        const auto [encima, debajo] = Fuera_De_Banda(s.Terreno, d, c.e);
        peor_encima = std::max(peor_encima, encima);
        peor_debajo = std::max(peor_debajo, debajo);
        if (std::max(encima, debajo) > 1e-9) {
            ++fuera;
            if (std::max(encima, debajo) > peor) peor = std::max(encima, debajo), primero = c.nombre;
        }
        for (size_t k = 1; k < d.size(); ++k) vuelta += d[k].X < d[k - 1].X;
        ASSERT_FALSE(s.Natural.empty()) << c.nombre;
        for (const Pto_Desbroce* p : {&s.Natural.front(), &s.Natural.back()}) {
            const auto v = Valores_En(s.Terreno, p->X);
            lejos += !v || p->Y < v->first - 1e-9 || p->Y > v->second + 1e-9;
        }
        perdido += !(Terreno_Con_Natural(s.Desbrozado, s.Natural) == s.Terreno);
    }
    EXPECT_GT(casos, 500);
    EXPECT_EQ(fuera, 0) << "sections leaving the band of " << casos << ", up to " << peor_encima << " m above and " << peor_debajo
                        << " m below; worst: " << primero;
    EXPECT_EQ(vuelta, 0) << "stripped lines turning back";
    EXPECT_EQ(lejos, 0) << "ends of the natural ground off the ground";
    EXPECT_EQ(perdido, 0) << "grounds not given back by the natural ground kept";
}

TEST(Cajeo_Nucleo, SeccionEncajada) {
    const Linea_Sec tipo{{-9, -3}, {-5, 0}, {0, 0.1}, {5, 0}, {9, -3}};
    const Encaje_Seccion e = Encaja_Seccion({{-30, 97}, {30, 97}}, tipo, 100, Taludes_3_2, 0.3, 1, 1);
    EXPECT_EQ(e.Estado, QStringLiteral("SeccionTT"));
    ASSERT_EQ(e.Tipo.size(), 5u);
    EXPECT_NEAR(e.Tipo.front().X, -9.5, 1e-6);
    EXPECT_NEAR(e.Tipo.back().Z, 97, 1e-6);
    EXPECT_NEAR(e.Tipo[2].Z, 100.1, 1e-12);
    // A foot of the stripping within 1 cm of the platform edge is taken on the edge: the cut slope
    // 1/1 meets the ground (crossfall 1/50) at x = 3.302, and its foot reaches the depth of 0.3 at
    // the foot's run, 2 mm outside the edge and 4 mm below it.
    const Encaje_Seccion b = Encaja_Seccion({{-30, 100.4}, {30, 101.6}}, {{-4, -1}, {-3, 0}, {3, 0}, {4, 1}}, 100.76404,
                                            {{1, 1}, {1, 0.5}, {1, 1}, {2, 1}}, 0.3, 1, 1);
    ASSERT_GE(b.Desbrozado.size(), 3u);
    EXPECT_NEAR(b.Dch.P.X, 3.302, 1e-9);
    const Pto_Desbroce& pie = b.Desbrozado[b.Desbrozado.size() - 3];
    EXPECT_EQ(pie.Codigo, QStringLiteral("Dsbr"));
    EXPECT_EQ(pie.X, 3);
    EXPECT_EQ(pie.Y, 100.76404);
    // Too few vertices: nothing fitted.
    const Encaje_Seccion n = Encaja_Seccion({{-30, 97}, {30, 97}}, {{-5, 0}, {0, 0}, {5, 0}}, 100, Taludes_3_2, 0, 1, 1);
    EXPECT_FALSE(n.Izq.Hallado);
    EXPECT_TRUE(n.Desbrozado.empty());
}

TEST(Cajeo_Nucleo, VolumenesPorAreasMedias) {
    // Areas rounded to 2 decimals first (1.234 counts 1.23), the distance from the previous
    // counted section.
    const Areas_Seccion s[] = {{0, 0, 10, 0}, {20, 1.234, 12, 0}, {50, 0, 0, 2}};
    const std::vector<Fila_Volumen> f = Volumenes_Areas_Medias(s);
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(f[0].D, 0);
    EXPECT_EQ(f[0].Vc, 0);
    EXPECT_DOUBLE_EQ(f[1].Vc, 220);
    EXPECT_DOUBLE_EQ(f[1].Vf, 12.3);
    EXPECT_DOUBLE_EQ(f[2].D, 30);
    EXPECT_DOUBLE_EQ(f[2].Vv, 30);
    EXPECT_DOUBLE_EQ(f[2].Tot_C, 220 + 180);

    // Against an independent sum over many sections with uneven spacing.
    std::mt19937 gen(27);
    std::uniform_real_distribution<double> a(0, 40), d(5, 25);
    std::vector<Areas_Seccion> m;
    double pk = 0;
    for (int i = 0; i < 200; ++i) m.push_back({pk += d(gen), a(gen), a(gen), 0});
    const std::vector<Fila_Volumen> g = Volumenes_Areas_Medias(m);
    double cut = 0, fill = 0;
    auto r2 = [](double v) { return std::round(v * 100) / 100; };
    for (size_t i = 1; i < m.size(); ++i) {
        cut += (r2(m[i - 1].Desm) + r2(m[i].Desm)) * (m[i].PK - m[i - 1].PK) / 2;
        fill += (r2(m[i - 1].Terr) + r2(m[i].Terr)) * (m[i].PK - m[i - 1].PK) / 2;
    }
    // The partial volumes rounded to 3 decimals add at most 0.0005 each.
    EXPECT_NEAR(g.back().Tot_C, cut, 0.0005 * m.size());
    EXPECT_NEAR(g.back().Tot_F, fill, 0.0005 * m.size());
}

TEST(Cajeo_Nucleo, ListadoDeVolumenes) {
    const Areas_Seccion s[] = {{0, 0, 10, 0}, {20, 0, 12, 0}};
    const std::vector<Fila_Volumen> f = Volumenes_Areas_Medias(s);
    Listado_Volumenes_Datos d;
    d.Eje = 1;
    d.Longitud = 20;
    d.Desmonte = Texto_Taludes_Lados(QStringLiteral("1/2"), QStringLiteral("1/2"));
    d.Terraplen = Texto_Taludes_Lados(QStringLiteral("2/1"), QStringLiteral("3/2"));
    const QStringList l = Listado_Volumenes(d, f).split(QStringLiteral("\r\n"));
    EXPECT_EQ(l[1], QStringLiteral("                           VOLÚMENES DE TIERRA - EJE 1 - "));
    EXPECT_EQ(l[3], QStringLiteral("                           Longitud = 20.00m  Perfiles = 2"));
    EXPECT_EQ(l[4], QStringLiteral("                           Talud en Desmonte 1/2 y Talud en Terraplén izq= 2/1 dch= 3/2"));
    EXPECT_TRUE(l[6].startsWith(QStringLiteral(" Nº     P.K.         Distancia")));
    // Section 2: number, PK padded to 14, distance, areas and volumes in their columns.
    EXPECT_EQ(l[10].left(6), QStringLiteral("   2  "));
    EXPECT_EQ(l[10].size(), 6 + 14 + 8 + 13 + 13 + 15 + 15);
    EXPECT_TRUE(l[10].endsWith(Formato_Num(220, 3, 11) + Formato_Num(0, 3, 11)));
    EXPECT_EQ(l[11], QString(54, QLatin1Char(' ')) + Formato_Num(220, 3, 11) + Formato_Num(0, 3, 11));
    EXPECT_TRUE(Listado_Volumenes(d, f).contains(QStringLiteral(" Diferencia =") + Formato_Num(220, 3, 11) + QStringLiteral(" m3\r\n")));
    const QString r = Resumen_Volumenes(d, f);
    EXPECT_TRUE(r.startsWith(QStringLiteral("Volúmenes Eje 1 (2 Perf.)\r\n\r\nDesmonte   =") + Formato_Num(220, 3, 11)));
    EXPECT_TRUE(r.endsWith(QStringLiteral("Diferencia =") + Formato_Num(-220, 3, 11) + QStringLiteral(" m3")));
}

TEST(Cajeo_Nucleo, PartesDeUnTextoLargo) {
    EXPECT_EQ(Partes_De_Texto(QString(), 10), QStringList{QString()});
    EXPECT_EQ(Partes_De_Texto(QStringLiteral("ab\r\ncd\r\nef"), 9), (QStringList{QStringLiteral("ab\r\ncd\r\n"), QStringLiteral("ef")}));
    // A line longer than a part is cut where it must.
    EXPECT_EQ(Partes_De_Texto(QStringLiteral("abcdef"), 4), (QStringList{QStringLiteral("abcd"), QStringLiteral("ef")}));
}
