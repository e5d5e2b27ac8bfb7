// The section builder's sections and drawings, its settings dialog, the profile of a segment from
// the edge list and the slope meeting points of platforms.
#include "modelo_prueba.h"
#include "platform/ajustes.h"
#include "prueba_util.h"
#include "road/motor_ajustes.h"
#include "road/motor_transversales.h"
#include "road/perfil_rapido.h"
#include "road/perfiles_estado.h"
#include "terrain/mdt_rectas.h"

#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// A plane rising 1 m every 10 m eastwards: z = 100 + x / 10, over 0..100 × 0..100.
Malla rampa() {
    Malla m = Malla::Aleatoria(10, 10, 10);
    for (int32_t i = 1; i <= m.n; ++i) m.Z[i] = 100 + m.X[i] / 10;
    return m;
}

} // namespace

TEST(Motor, SeccionYSuDibujo) {
    const Malla m = rampa();
    Motor_Transversales motor;
    motor.Terreno_Carga(m.n, m.X, m.Y, m.Z, m.ntri, m.T1, m.T2, m.T3);
    Perfil_Datos r;
    r.Eje_X = 50, r.Eje_Y = 50;
    r.X1 = 30, r.Y1 = 50, r.X2 = 80, r.Y2 = 50;   // 20 m to the left (west), 30 m to the right
    r.P_HRo = 1, r.P_PcE = 1;
    motor.Seccion_Dibuja(r, 0);
    ASSERT_GT(r.NPerfil, 2);
    EXPECT_EQ(r.Sin_Seccion, 0);
    EXPECT_NEAR(r.Perfil_D[1], -20, 1e-9);
    EXPECT_NEAR(r.Perfil_D[r.NPerfil], 30, 1e-9);
    EXPECT_NEAR(r.Perfil_Z[1], 103, 1e-9);
    EXPECT_NEAR(r.Eje_Z, 105, 1e-9);
    EXPECT_EQ(r.Seccion.NSec, r.NPerfil);
    const Dibujo d = motor.Seccion_Crea_Dibujo(r, QStringLiteral("PK 0+050"), Arreglo<Capa_Datos>(), 2);
    EXPECT_EQ(d.Tipo, tipos::Perfil);
    EXPECT_EQ(d.Nombre, QStringLiteral("PK 0+050"));
    EXPECT_EQ(d.Perfil_Bloque.Eje, 2);
    EXPECT_NEAR(d.Perfil_Bloque.Valores[1], 105, 1e-9);
    EXPECT_EQ(d.Perfil_Bloque.Datos, (std::array<double, 6>{30, 50, 50, 50, 80, 50}));
    // The terrain's points come first, in increasing offset, and make polyline 1.
    const auto& pl = d.Polilineas.Poli_Datos[1];
    ASSERT_EQ(pl.NVertices, r.NPerfil);
    for (int32_t k = 1; k <= pl.NVertices; ++k) EXPECT_EQ(pl.Vertices[k], k);
    for (int32_t k = 2; k <= r.NPerfil; ++k) EXPECT_GT(d.Puntos.PtoX[k], d.Puntos.PtoX[k - 1]);
    // Text 2 is the datum; its X and height place the area labels.
    ASSERT_GE(d.Textos.NTex, 2);
    EXPECT_TRUE(d.Textos.Texto_Datos[2].Texto.startsWith(QStringLiteral("PC= ")));
    EXPECT_EQ(d.Textos.Texto_Datos[2].Altura, 1);
    // No terrain and no span: no drawing.
    Perfil_Datos fuera;
    fuera.X1 = 300, fuera.Y1 = 300, fuera.X2 = 310, fuera.Y2 = 300, fuera.Eje_X = 305, fuera.Eje_Y = 300;
    motor.Seccion_Dibuja(fuera, 0);
    EXPECT_EQ(fuera.Sin_Seccion, -1);
    EXPECT_TRUE(motor.Seccion_Crea_Dibujo(fuera, QStringLiteral("PK 1"), Arreglo<Capa_Datos>(), 1).Nombre.isEmpty());
}

TEST(Motor, LongitudinalYPolilineas) {
    const Malla m = rampa();
    Motor_Transversales motor;
    motor.Terreno_Carga(m.n, m.X, m.Y, m.Z, m.ntri, m.T1, m.T2, m.T3);
    // A polyline of the model's own points: corner (0, 0), then (100, 0), then (100, 100).
    Arreglo<Poli_Datos> pols;
    pols.Redim(1);
    pols[1].NVertices = 3;
    pols[1].Vertices.Redim(3);
    pols[1].Vertices[1] = 1, pols[1].Vertices[2] = 11, pols[1].Vertices[3] = 121;
    motor.Polilineas_Carga(1, pols, m.ntri, m.T1, m.T2, m.T3);
    Perfil_Datos r;
    motor.Perfil_Polilinea(1, r);
    ASSERT_GT(r.NPerfil, 3);
    EXPECT_EQ(r.Perfil_Txt[1], QStringLiteral("V-1"));
    EXPECT_NEAR(r.Perfil_D[r.NPerfil], 200, 1e-9);
    EXPECT_NEAR(r.Perfil_Z[r.NPerfil], 110, 1e-9);
    EXPECT_TRUE(r.Listado.contains(QStringLiteral("0+200")));
    int32_t esquina = 0;
    for (int32_t i = 1; i <= r.NPerfil; ++i)
        if (r.Perfil_Txt[i] == QLatin1String("V-2")) esquina = i;
    ASSERT_GT(esquina, 0);
    EXPECT_NEAR(r.Perfil_D[esquina], 100, 1e-9);
    // Without a model: the polyline's own heights.
    Perfil_Datos s;
    motor.Perfil_Polilinea_Sin_MDT(1, s);
    EXPECT_EQ(s.NPerfil, 3);
    EXPECT_EQ(s.Perfil_Z[2], 110);
    r.P_CuH = 20, r.P_CuV = 2;
    const Dibujo d = motor.Longitudinal_Dibujo(r, QStringLiteral("Terreno"), Arreglo<Capa_Datos>());
    EXPECT_EQ(d.Tipo, tipos::Longitudinal);
    EXPECT_EQ(d.Polilineas.Poli_Datos[1].Vertices[0], -300);
    const Texto_Datos* inicio = nullptr;
    for (int32_t t = 1; t <= d.Textos.NTex; ++t)
        if (d.Textos.Texto_Datos[t].Texto == QLatin1String("INICIO")) inicio = &d.Textos.Texto_Datos[t];
    ASSERT_NE(inicio, nullptr);
    EXPECT_LT(inicio->Y3, 100);             // the datum under the profile
}

TEST(Motor, DialogoDeAjustes) {
    Perfil_Datos r;
    double rop = 0;
    Guion().propiedades.push_back({false, {{2, QStringLiteral("0")}}});     // an interval of 0 is refused
    Guion().propiedades.push_back({false, {{2, QStringLiteral("12,5")}, {6, QStringLiteral("1")}}});
    Motor_Ajustes_Pide(r, 3, rop);
    EXPECT_EQ(r.P_Par, 12.5);
    EXPECT_EQ(r.P_Inv, 1);
    EXPECT_EQ(r.P_Izq, 20);
    EXPECT_EQ(rop, 2);
    EXPECT_EQ(Guion().Textos(), QStringList{QStringLiteral("La distancia entre perfiles y los anchos deben ser mayores que cero")});
    EXPECT_EQ(Ajuste_Lee(QStringLiteral("Quiloma"), QStringLiteral("Transv. Terreno"), QStringLiteral("Distancia parcial"), 0),
              QStringLiteral("12.5"));
    // The next dialog proposes what was accepted; a cancel gives an interval of 0.
    Guion().propiedades.push_back({true, {}});
    Motor_Ajustes_Pide(r, 3, rop);
    EXPECT_EQ(Guion().formularios.back().campos[1].valor, QStringLiteral("12.5"));
    EXPECT_EQ(r.P_Par, 0);
}

TEST(Motor, PerfilDeLasAristasYTaludes) {
    const Malla m = rampa();
    m.Al_Dibujo();
    int32_t n = 0;
    Arreglo<int32_t> a, b;
    MDT_Rectas_Optimizadas(n, a, b);
    ASSERT_GT(MDT_Rectas.NRectas, 0);
    Arreglo<double> D, Z;
    double x1 = 5, y1 = 55, x2 = 95, y2 = 55;
    Perfil_Rapido(x1, y1, x2, y2, n, D, Z);
    ASSERT_GT(n, 2);
    EXPECT_NEAR(D[1], 0, 1e-12);
    EXPECT_NEAR(Z[1], 100.5, 1e-9);
    EXPECT_NEAR(D[n], 90, 1e-9);
    // Off the model: nothing.
    x1 = 500, y1 = 500, x2 = 600, y2 = 500;
    Perfil_Rapido(x1, y1, x2, y2, n, D, Z);
    EXPECT_EQ(n, 0);
    // A platform edge at x = 10 looking east over the ramp (terrain 101 + d / 10), slopes 1/1.
    const struct {
        double z;
        int16_t terraplen;
        double d;
    } casos[] = {{104, -1, 3 / 1.1}, {98, 0, 3 / 0.9}, {101, 0, 0}};  // above: fill; below: cut; on it: both, cut
    for (const auto& c : casos) {
        double X2 = 20, Y2 = 50, cota = 0;
        int16_t terraplen = 7;
        Plataf_Biseccion_Lineas(10, 50, c.z, X2, Y2, cota, 1, 1, terraplen);
        EXPECT_EQ(terraplen, c.terraplen) << c.z;
        EXPECT_NEAR(X2, 10 + c.d, 1e-6) << c.z;
        EXPECT_NEAR(Y2, 50, 1e-6);
        EXPECT_NEAR(cota, 101 + c.d / 10, 1e-6) << c.z;
    }
}

TEST(Motor, PuntosAnadidosNoRehacenLaRejilla) {
    // Points added after the edge list (a platform's contacts) leave the prepared model as it
    // was; a moved model point makes it again.
    const Malla m = rampa();
    m.Al_Dibujo();
    int32_t n = 0;
    Arreglo<int32_t> a, b;
    MDT_Rectas_Optimizadas(n, a, b);
    auto perfil = [] {
        double x1 = 5, y1 = 55, x2 = 95, y2 = 55;
        int32_t k = 0;
        Arreglo<double> D, Z;
        Perfil_Rapido(x1, y1, x2, y2, k, D, Z);
        std::vector<double> r;
        for (int32_t i = 1; i <= k; ++i) r.push_back(D[i]), r.push_back(Z[i]);
        return r;
    };
    const auto antes = perfil();
    const int32_t hechas = Perfiles.Rectas.construcciones;
    Punto_crea(QString(), 50, 55, 999, QStringLiteral("T"), 1);
    EXPECT_EQ(perfil(), antes);
    EXPECT_EQ(Perfiles.Rectas.construcciones, hechas);
    W.PtoZ[1] += 1;
    perfil();
    EXPECT_EQ(Perfiles.Rectas.construcciones, hechas + 1);
}
