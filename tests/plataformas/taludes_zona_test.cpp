// The slopes of a platform measured in the terrain about it give what the whole model gives: in
// cut, in fill, from corners flattened far beyond the zone, and where neither slope meets the
// ground (then the whole model decides).
#include "work/constructores.h"
#include "core/estado.h"
#include "road/perfil_rapido.h"
#include "salida/salida_prueba.h"
#include "terrain/calcula_mdt.h"
#include "terrain/mdt_rectas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace qlm;
using namespace qlm::prueba;

TEST(Plataforma_Zona, TaludesComoEnElModeloEntero) {
    Salida_Obra_Nueva();
    std::mt19937 g(7);
    std::uniform_real_distribution<double> u(0, 800);
    for (int i = 0; i < 6000; ++i) {
        const double x = u(g), y = u(g);
        Punto_crea(QString(), x, y, 100 + 8 * std::sin(x / 23) + 6 * std::cos(y / 31), QString(), 1);
    }
    MDT_Calcular(0, -1);
    ASSERT_GT(W.NTri, 10000);
    int32_t n = 0;
    Arreglo<int32_t> a, b;
    MDT_Rectas_Optimizadas(n, a, b);
    // A platform about (180..220, 180..220) at 98..112.
    Zona_Taludes zona;
    Zona_Taludes_Prepara(zona, 180, 180, 220, 220, 98, 112, 1.5, 2);
    ASSERT_TRUE(zona.valida);
    EXPECT_LT(zona.modelo.Triangulos(), W.NTri / 5);
    std::uniform_real_distribution<double> s(180, 220), az(0, 2 * M_PI), cota(98, 112);
    int en_desmonte = 0, en_terraplen = 0;
    for (int k = 0; k < 400; ++k) {
        const double x = s(g), y = s(g), z = k % 50 == 0 ? 300 : cota(g), r = az(g);
        // Some corners flatten their slopes far beyond the zone's room.
        const double f = k % 7 == 0 ? 12 : 1;
        double x2 = x + std::cos(r), y2 = y + std::sin(r), x3 = x2, y3 = y2, c1 = 0, c2 = 0;
        int16_t t1 = 0, t2 = 0;
        Plataf_Biseccion_Lineas(x, y, z, x2, y2, c1, 1.5 * f, 2 * f, t1);
        Plataf_Biseccion_Lineas(x, y, z, x3, y3, c2, 1.5 * f, 2 * f, t2, &zona);
        ASSERT_EQ(x2, x3) << "ray " << k;
        ASSERT_EQ(y2, y3) << "ray " << k;
        ASSERT_EQ(c1, c2) << "ray " << k;
        ASSERT_EQ(t1, t2) << "ray " << k;
        (t1 == -1 ? en_terraplen : en_desmonte)++;
    }
    EXPECT_GT(en_desmonte, 50);
    EXPECT_GT(en_terraplen, 50);
    // By the model's edge, some from outside it: many slopes leave the ground or start off it and
    // meet nothing.
    Zona_Taludes borde;
    Zona_Taludes_Prepara(borde, -10, -10, 30, 30, 98, 112, 1.5, 2);
    std::uniform_real_distribution<double> sb(-10, 30), fuera(0, 2 * M_PI);
    for (int k = 0; k < 200; ++k) {
        const double x = sb(g), y = sb(g), z = cota(g), r = fuera(g);
        double x2 = x + std::cos(r), y2 = y + std::sin(r), x3 = x2, y3 = y2, c1 = 0, c2 = 0;
        int16_t t1 = 0, t2 = 0;
        Plataf_Biseccion_Lineas(x, y, z, x2, y2, c1, 1.5, 2, t1);
        Plataf_Biseccion_Lineas(x, y, z, x3, y3, c2, 1.5, 2, t2, &borde);
        ASSERT_EQ(x2, x3) << "ray " << k;
        ASSERT_EQ(y2, y3) << "ray " << k;
        ASSERT_EQ(c1, c2) << "ray " << k;
        ASSERT_EQ(t1, t2) << "ray " << k;
    }
}
