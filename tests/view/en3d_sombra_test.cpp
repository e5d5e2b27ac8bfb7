// Shaded colours of faces: the cosine rule in single precision, the rounding of the parts, the
// guards on the factor, the exaggeration and the base colour, and the faces read from polylines.
#include "core/error_vb.h"
#include "core/estado.h"
#include "view/colores_mdt.h"
#include "work/en3d_estado.h"
#include "view/en3d_sombra.h"
#include "vista_prueba.h"

#include <gtest/gtest.h>

using namespace qlm;

namespace {

int32_t rgb_sombra(int r, int g, int b) { return r | g << 8 | b << 16; }

} // namespace

TEST(En3D_Sombra, CosenoPorInclinacion) {
    const double r2 = std::sqrt(2.0) / 2;
    struct Caso {
        const char* nombre;
        double c[9];
        int32_t base, esperado;
    } casos[] = {
        {"level", {0, 0, 7, 10, 0, 7, 0, 10, 7}, rgb_sombra(128, 128, 128), rgb_sombra(128, 128, 128)},
        {"upright", {0, 0, 0, 10, 10, 5, 20, 20, 0}, rgb_sombra(200, 200, 200), 0},
        {"45 degrees", {0, 0, 0, 1, 0, 1, 0, 1, 0}, rgb_sombra(200, 100, 0), rgb_sombra(141, 71, 0)},
        {"45 degrees, corners turned", {0, 1, 0, 0, 0, 0, 1, 0, 1}, rgb_sombra(200, 100, 0), rgb_sombra(141, 71, 0)},
        {"in line", {0, 0, 0, 1, 1, 1, 2, 2, 2}, rgb_sombra(50, 50, 50), 0},
    };
    En3D_Estado.Exageracion = 1;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        int32_t base = k.base;
        double f = 1;
        EXPECT_EQ(En3D_Color_Normal(k.c[0], k.c[1], k.c[2], k.c[3], k.c[4], k.c[5], k.c[6], k.c[7], k.c[8], base, f),
                  k.esperado);
    }
    // The 45-degree cosine as single precision holds it.
    EXPECT_EQ(Sombra_Coseno(0, 0, 0, 1, 0, 1, 0, 1, 0, 1), float(r2));
}

TEST(En3D_Sombra, PartesRedondeadasAlPar) {
    int32_t c = rgb_sombra(128, 5, 7);
    EXPECT_EQ(Sombra_Tinte(c, 0.5f), rgb_sombra(64, 2, 4));   // 2.5 gives 2, 3.5 gives 4
    c = 0x7F000000 | rgb_sombra(10, 20, 30);                   // bits above the blue part play no part
    EXPECT_EQ(Sombra_Tinte(c, 1.0f), rgb_sombra(10, 20, 30));
    c = 0;                                               // 0 stands for pure red
    EXPECT_EQ(Sombra_Tinte(c, 0.5f), rgb_sombra(128, 0, 0));
    EXPECT_EQ(c, 255);
}

TEST(En3D_Sombra, GuardasDeFactorYExageracion) {
    prueba::Dibujo_Nuevo();
    // A slope of 1 in 2: the factor stretches it, a factor below 1 counts as 1 and is written back.
    const double c[9] = {0, 0, 0, 2, 0, 1, 0, 2, 0};
    auto color = [&](double& f) {
        int32_t base = rgb_sombra(200, 200, 200);
        return En3D_Color_Normal(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], base, f) & 255;
    };
    En3D_Estado.Exageracion = 0;
    double medio = 0.5, uno = 1, dos = 2;
    const int32_t a = color(medio), b = color(uno), d = color(dos);
    EXPECT_EQ(medio, 1);
    EXPECT_EQ(En3D_Estado.Exageracion, 1);
    EXPECT_EQ(a, b);
    EXPECT_LT(d, b);
    // The filled-face painter's variant takes the exaggeration as it stands: 0 flattens every face.
    En3D_Estado.Exageracion = 0;
    int32_t base = rgb_sombra(90, 90, 90);
    EXPECT_EQ(Color_Sombra_Normal(0, 0, 0, 1, 0, 5, 0, 1, 9, base), rgb_sombra(90, 90, 90));
    EXPECT_EQ(En3D_Estado.Exageracion, 0);
    // Its corners in line raise the division error to the caller.
    En3D_Estado.Exageracion = 1;
    try {
        Color_Sombra_Normal(0, 0, 0, 1, 1, 1, 2, 2, 2, base);
        ADD_FAILURE() << "no error for corners in line";
    } catch (const ErrorVB& e) {
        EXPECT_EQ(e.numero, errores::Division_Por_Cero);
    }
}

TEST(En3D_Sombra, CarasDePolilineasYTriangulos) {
    prueba::Dibujo_Nuevo();
    prueba::Punto_Vista(0, 0, 0);
    prueba::Punto_Vista(1, 0, 1);
    prueba::Punto_Vista(0, 1, 0);
    prueba::Punto_Vista(5, 5, 3);              // only the first three vertices count
    Arreglo<int32_t> v;
    v.Redim(4);
    v[1] = 1, v[2] = 2, v[3] = 3, v[4] = 4;
    Pol_crea_de_Ptos(4, v, 1);
    Pol_crea_de_Ptos(2, v, 1);
    En3D_Estado.Exageracion = 1;
    int32_t base = rgb_sombra(200, 0, 0);
    double f = 1;
    EXPECT_EQ(En3D_colorr_Pol2(1, base, f), rgb_sombra(141, 0, 0));
    // Two vertices: the colour as passed, even 0, and the guards have run.
    base = 0;
    f = 0;
    EXPECT_EQ(En3D_colorr_Pol2(2, base, f), 0);
    EXPECT_EQ(f, 1);
    // A triangle beyond the model reads nothing and gives black.
    W.NTri = 0;
    W.Tri1.Redim(0), W.Tri2.Redim(0), W.Tri3.Redim(0);
    W.Tri1[0] = 1, W.Tri2[0] = 2, W.Tri3[0] = 3;
    EXPECT_EQ(Tri_Color_Sombra(0, rgb_sombra(200, 0, 0), 1), rgb_sombra(141, 0, 0));
    EXPECT_EQ(Tri_Color_Sombra(1, rgb_sombra(200, 0, 0), 1), 0);
}
