// The smallest terrain models (one, two and three triangles) through everything that reads a
// model: the model command, contours, the section kernel, a cross section, a profile, volumes and
// the DXF import of 3D faces. One triangle is held as NTri 0, so every reader that tested the
// count for more than zero left it out.
#include "terrain/calcula_mdt.h"

#include "core/estado.h"
#include "exchange/lector_dxf.h"
#include "platform/ajustes.h"
#include "prueba_util.h"
#include "road/motor_transversales.h"
#include "terrain/corte_terreno.h"
#include "terrain/curvado_motor.h"
#include "terrain/modelo_tri.h"
#include "terrain/volumen_plano.h"
#include "work/constructores.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

using namespace qlm;

namespace {

// The corners of a convex pentagon, counter-clockwise; the first n + 2 make a convex polygon of
// n triangles. The ground is the plane z = 100 + x / 10 + y / 20.
constexpr double PX[] = {0, 100, 120, 50, -20}, PY[] = {0, 0, 80, 130, 80};
double plano(double x, double y) { return 100 + x / 10 + y / 20; }

// The exact volume above z = 0 of the plane over the first k corners: area times the height at
// the centroid.
double volumen_exacto(int k) {
    double a = 0, cx = 0, cy = 0;
    for (int i = 0; i < k; ++i) {
        const int j = (i + 1) % k;
        const double c = PX[i] * PY[j] - PX[j] * PY[i];
        a += c, cx += (PX[i] + PX[j]) * c, cy += (PY[i] + PY[j]) * c;
    }
    return a / 2 * plano(cx / (3 * a), cy / (3 * a));
}

QByteArray dxf_de_caras(int32_t caras) {
    QByteArray b = "0\nSECTION\n2\nENTITIES\n";
    for (int32_t t = 0; t < caras; ++t) {
        b += "0\n3DFACE\n8\nMDT\n";
        const int c[4] = {0, t + 1, t + 2, t + 2};
        for (int i = 0; i < 4; ++i)
            b += QByteArray::number(10 + i) + '\n' + QByteArray::number(PX[c[i]]) + '\n' + QByteArray::number(20 + i) +
                 '\n' + QByteArray::number(PY[c[i]]) + '\n' + QByteArray::number(30 + i) + '\n' +
                 QByteArray::number(plano(PX[c[i]], PY[c[i]]), 'f', 3) + '\n';
    }
    return b + "0\nENDSEC\n0\nEOF\n";
}

} // namespace

TEST(Modelo_Minimo, UnoDosYTresTriangulosSonUnModeloEnTodas) {
    for (int32_t triangulos : {1, 2, 3}) {
        SCOPED_TRACE(triangulos);
        Estado_Reiniciar();
        Capa_Anade(QStringLiteral("Terreno"), -1, 0, 0);
        for (int k = 0; k < triangulos + 2; ++k) Punto_crea(QString(), PX[k], PY[k], plano(PX[k], PY[k]), QString(), W.NCapas);
        W.Ver_Flags.Polilineas_Ver = 1;
        Arreglo<int32_t> v;
        v.Redim(2);
        v[1] = 1, v[2] = 3;  // from (0, 0) to (120, 80), a side of the first triangle
        Pol_crea_de_Ptos(2, v, W.NCapas);

        // "Calcular MDT", with room for the longest side.
        Ajuste_Guarda("MDT", "Triangulación", "Distacia Maxima", 1000);
        MDT_Calcular(0, 0);
        ASSERT_EQ(W.NTri + 1, triangulos);
        ASSERT_TRUE(Hay_Triangulos(W));
        const Modelo_Tri m = Modelo_De(W);

        // Contours every metre: the plane rises 12 m across the first triangle alone.
        EXPECT_GE(Curvado_Calcula(m, 1, 5).size(), 12u);

        // The section kernel, whole and about a box, and the model's height range.
        for (bool zona : {false, true}) {
            Modelo_Corte c;
            if (zona) c.Carga_Zona(W.NPuntos, W.PtoX, W.PtoY, W.PtoZ, W.NTri, W.Tri1, W.Tri2, W.Tri3, 0, nullptr, nullptr, 40, 10, 100, 30);
            else c.Carga_Triangulos(W.NPuntos, W.PtoX, W.PtoY, W.PtoZ, W.NTri, W.Tri1, W.Tri2, W.Tri3);
            double z = 0;
            ASSERT_TRUE(c.Cota(70, 20, z)) << zona;
            EXPECT_NEAR(z, plano(70, 20), 1e-9);
            const std::vector<Corte_Punto> corte = c.Corta(50, 20, 95, 20);
            ASSERT_GE(corte.size(), 2u) << zona;
            EXPECT_NEAR(corte.back().Z, plano(95, 20), 1e-9);
        }
        double zmin = 0, zmax = 0;
        ASSERT_TRUE(Cotas_Extremas_Triangulos(W.NPuntos, W.PtoZ, W.NTri, W.Tri1, W.Tri2, W.Tri3, zmin, zmax));
        EXPECT_EQ(zmin, 100);

        // A cross section and the profile of the polyline.
        Motor_Transversales motor;
        motor.Terreno_Carga(W.NPuntos, W.PtoX, W.PtoY, W.PtoZ, W.NTri, W.Tri1, W.Tri2, W.Tri3);
        Perfil_Datos s;
        s.Eje_X = 70, s.Eje_Y = 20, s.X1 = 50, s.Y1 = 20, s.X2 = 95, s.Y2 = 20;
        s.P_HRo = 1, s.P_PcE = 1;
        motor.Seccion_Dibuja(s, 0);
        EXPECT_EQ(s.Sin_Seccion, 0);
        EXPECT_NEAR(s.Eje_Z, plano(70, 20), 1e-9);
        motor.Polilineas_Carga(W.NPol, W.Poli_Datos, W.NTri, W.Tri1, W.Tri2, W.Tri3);
        Perfil_Datos p;
        motor.Perfil_Polilinea(1, p);
        ASSERT_GE(p.NPerfil, 2);
        EXPECT_NEAR(p.Perfil_D[p.NPerfil], std::hypot(120, 80), 1e-6);
        EXPECT_NEAR(p.Perfil_Z[p.NPerfil], plano(120, 80), 1e-6);

        // The volume above z = 0 inside a polygon round the model.
        const std::vector<double> bx{0, -50, 200, 200, -50, -50}, by{0, -50, -50, 200, 200, -50};
        const std::vector<int32_t> dentro = Triangulos_En_Poligono(m, bx, by, 5);
        EXPECT_EQ(int32_t(dentro.size()), triangulos);
        EXPECT_NEAR(Volumen_Contra_Plano(m, dentro, 0).Neto, volumen_exacto(triangulos + 2), 1e-6);

        // The same triangles as 3D faces of a DXF drawing.
        Dxf_Lectura r;
        QString error;
        ASSERT_TRUE(Dxf_Lee(dxf_de_caras(triangulos), r, error)) << error.toStdString();
        const Conjunto_Triangulos& t = r.Resultado.Dibujos[1].Triangulos;
        EXPECT_EQ(t.NTri + 1, triangulos);
        EXPECT_TRUE(Hay_Triangulos(t));
    }
}
