// The 3D view's projection into its own arrays, its extents, the shaded-terrain preset and the
// settings kept in each drawing.
#include "core/claves.h"
#include "core/estado.h"
#include "prueba_util.h"
#include "view/terreno_vista.h"
#include "work/en3d_claves.h"
#include "work/en3d_estado.h"
#include "work/giro_3d.h"
#include "view/limites_3d.h"
#include "view/proyeccion_3d.h"
#include "view/vista_prueba.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <utility>

namespace qlm {
namespace {

// A small terrain-like cloud: four points around (100, 200), heights 10..40.
void cuatro_puntos() {
    prueba::Dibujo_Nuevo();
    prueba::Punto_Vista(90, 190, 10);
    prueba::Punto_Vista(110, 190, 20);
    prueba::Punto_Vista(110, 210, 30);
    prueba::Punto_Vista(90, 210, 40);
}

TEST(Proyeccion3D, LasFilasDelGiroSonOrtonormalesYElPlanoSinGiroEsLaPlanta) {
    // Each view row is a unit vector and the two are perpendicular, whatever the angles: the view
    // is a true parallel projection (no shear, no scaling).
    for (double a : {-1.2, 0.3, 2.9})
        for (double b : {0.0, 0.7, -4.72})
            for (double c : {1.0, -2.44, 6.02}) {
                const Giro_3D g = Giro_Prepara(0, 0, 0, 1, a, b, c);
                EXPECT_NEAR(g.m00 * g.m00 + g.m01 * g.m01 + g.m02 * g.m02, 1, 1e-12);
                EXPECT_NEAR(g.m10 * g.m10 + g.m11 * g.m11 + g.m12 * g.m12, 1, 1e-12);
                EXPECT_NEAR(g.m00 * g.m10 + g.m01 * g.m11 + g.m02 * g.m12, 0, 1e-12);
                // The prepared projection gives exactly the point-by-point one.
                const Punto_Vista p = g.Proyecta(3.5, -7.25, 12), q = Coordenadas_Gira(3.5, -7.25, 12, a, b, c);
                EXPECT_EQ(p.x, q.x);
                EXPECT_EQ(p.y, q.y);
            }
    // No tilt: a plain turn of the plan by c.
    const Punto_Vista r = Coordenadas_Gira(1, 0, 5, 0, 0, M_PI / 2);
    EXPECT_NEAR(r.x, 0, 1e-12);
    EXPECT_NEAR(r.y, 1, 1e-12);
}

TEST(Proyeccion3D, ProyectaEnLasMatricesDeLaVistaSinTocarLasCoordenadas) {
    cuatro_puntos();
    const Arreglo<double> x0 = W.PtoX, y0 = W.PtoY, z0 = W.PtoZ;
    auto& e = En3D_Estado;
    e.Activa = -1;
    e.Exageracion = 0;
    Limites_Dibujo();
    EXPECT_DOUBLE_EQ(e.Xc, 100);
    EXPECT_DOUBLE_EQ(e.Yc, 200);
    EXPECT_DOUBLE_EQ(e.Zc, 25);
    En3d_Pon();
    EXPECT_EQ(e.Exageracion, 1.0);  // 0 stands for 1 and is stored as 1
    EXPECT_EQ(e.En3D_Reordenar, -1);
    EXPECT_EQ(W.PtoX, x0);
    EXPECT_EQ(W.PtoY, y0);
    EXPECT_EQ(W.PtoZ, z0);
    ASSERT_EQ(e.Vista_X.Limite_Superior(), 4);
    for (int32_t i = 1; i <= 4; ++i) {
        const Punto_Vista p = Coordenadas_Gira(W.PtoX[i] - 100, W.PtoY[i] - 200, W.PtoZ[i] - 25, -1.2, 0, 1.0);
        EXPECT_EQ(e.Vista_X[i], p.x);
        EXPECT_EQ(e.Vista_Y[i], p.y);
    }
    // Painters and pickers see the view; the stored arrays stay true.
    EXPECT_TRUE(PtoX_Vista().Comparte_Con(e.Vista_X));
    EXPECT_TRUE(PtoY_Vista().Comparte_Con(e.Vista_Y));
    // The view centre projects to (0, 0) with the start angles.
    const Punto_Vista c = En3D_Proyecta(100, 200, 25);
    EXPECT_NEAR(c.x, 0, 1e-12);
    EXPECT_NEAR(c.y, 0, 1e-12);
    // Exaggeration stretches height offsets only.
    e.Exageracion = 3;
    En3d_Pon();
    const Punto_Vista p3 = Coordenadas_Gira(-10, -10, (10 - 25) * 3.0, -1.2, 0, 1.0);
    EXPECT_EQ(e.Vista_X[1], p3.x);
    EXPECT_EQ(e.Vista_Y[1], p3.y);
}

TEST(Proyeccion3D, ConTodoOcultoNoProyectaYQuedaPendiente) {
    cuatro_puntos();
    auto& e = En3D_Estado;
    e.Activa = -1;
    W.Ver_Flags.Puntos_Ver() = 0;
    W.Ver_Flags.Polilineas_Ver = 0;
    En3d_Pon();
    EXPECT_EQ(e.Proyeccion_Pendiente, -1);
    EXPECT_EQ(e.En3D_Reordenar, 0);
    // Sized to the points, so painters and pickers never read past the end.
    EXPECT_EQ(e.Vista_X.Limite_Superior(), 4);
    EXPECT_EQ(e.Vista_X[2], 0.0);
    W.Ver_Flags.Puntos_Ver() = 1;
    En3d_Pon();
    EXPECT_EQ(e.Proyeccion_Pendiente, 0);
    EXPECT_NE(e.Vista_X[2], 0.0);
}

TEST(Proyeccion3D, VistaSinProyectarNoSeUsa) {
    cuatro_puntos();
    En3D_Estado.Activa = -1;  // nothing projected yet
    EXPECT_TRUE(PtoX_Vista().Comparte_Con(W.PtoX));
    En3D_Estado.Activa = 0;
    EXPECT_TRUE(PtoY_Vista().Comparte_Con(W.PtoY));
}

TEST(Proyeccion3D, ExtremosDeLasOchoEsquinasConMargen) {
    cuatro_puntos();
    auto& e = En3D_Estado;
    e.Activa = -1;
    e.Exageracion = 2;
    e.Rx = -0.7, e.Ry = 0.2, e.Rz = 0.4;
    En3D_Proyecta_Lista();
    double xmin = 1e300, xmax = -1e300, ymin = 1e300, ymax = -1e300;
    for (double x : {90.0, 110.0})
        for (double y : {190.0, 210.0})
            for (double z : {10.0, 40.0}) {
                const Punto_Vista p = En3D_Proyecta(x, y, z);
                xmin = std::min(xmin, p.x), xmax = std::max(xmax, p.x);
                ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
            }
    const auto& v = W.Vista_Estado;
    EXPECT_DOUBLE_EQ(v.XMin, xmin);
    EXPECT_DOUBLE_EQ(v.XMax, xmax);
    EXPECT_DOUBLE_EQ(v.YMax, ymax);
    EXPECT_DOUBLE_EQ(v.Ancho, (xmax - xmin) * 1.1);
    EXPECT_DOUBLE_EQ(v.Alto, (ymax - ymin) * 1.1);
    EXPECT_DOUBLE_EQ(v.X0, xmin - (xmax - xmin) * 0.1 / 2);
    EXPECT_DOUBLE_EQ(v.Desnivel, 30);
}

// The model's box is that of the triangles' corners alone: a point in no triangle does not widen
// it, a corner used by many triangles counts like any other, and a corner beyond the points stops
// the box with nothing written. The view's box with points and polylines shown takes them besides.
TEST(Proyeccion3D, LaCajaDelModeloEsLaDeSusEsquinas) {
    cuatro_puntos();
    prueba::Punto_Vista(5000, -3000, 900);   // in no triangle
    prueba::Punto_Vista(95, 205, -7);
    W.NTri = 3;
    W.Tri1.Redim(3), W.Tri2.Redim(3), W.Tri3.Redim(3);
    const int32_t t[4][3] = {{2, 3, 6}, {6, 3, 4}, {2, 6, 3}, {6, 2, 3}};
    for (int32_t k = 0; k <= 3; ++k) W.Tri1[k] = t[k][0], W.Tri2[k] = t[k][1], W.Tri3[k] = t[k][2];
    En3D_Estado = En3D_Estado_Datos{};
    W.Ver_Flags.Puntos_Ver() = 0;
    Limites_Calcula();
    const auto& v = W.Vista_Estado;
    EXPECT_EQ(v.XMin, 90);
    EXPECT_EQ(v.XMax, 110);
    EXPECT_EQ(v.YMin, 190);
    EXPECT_EQ(v.YMax, 210);
    EXPECT_EQ(v.ZMin, -7);
    EXPECT_EQ(v.ZMax, 40);
    EXPECT_EQ(En3D_Estado.Zmax, 40);

    // With points and polylines shown the box takes them too, reading the work without parting its
    // arrays from the copies that share them.
    prueba::Polilinea_Vista(1, 5, 0);
    W.Ver_Flags.Puntos_Ver() = 1;
    W.Ver_Flags.Polilineas_Ver = 1;
    const Trabajo copia = W;
    Limites_Dibujo();
    EXPECT_EQ(En3D_Estado.Xmax, 5000);
    EXPECT_TRUE(W.PtoX.Comparte_Con(copia.PtoX));
    EXPECT_TRUE(W.PtoY.Comparte_Con(copia.PtoY));
    EXPECT_TRUE(W.PtoZ.Comparte_Con(copia.PtoZ));
    EXPECT_TRUE(W.PtoCapa.Comparte_Con(copia.PtoCapa));
    EXPECT_TRUE(W.Poli_Datos.Comparte_Con(copia.Poli_Datos));
    EXPECT_TRUE(W.Capa_Datos.Comparte_Con(copia.Capa_Datos));

    W.Vista_Estado.XMin = 1, W.Vista_Estado.XMax = 2;
    W.Tri3[2] = W.NPuntos + 1;
    EXPECT_THROW(Limites_Calcula(), ErrorVB);
    EXPECT_EQ(v.XMin, 1);
    EXPECT_EQ(v.XMax, 2);
}

TEST(Proyeccion3D, RenderizadoPreparaElTerrenoSombreado) {
    struct Caso {
        int16_t trazar, polilineas;
        int32_t metodo, polis;
    };
    for (const Caso c : {Caso{0, 0, 0, 0}, Caso{-1, 0, 1, 0}, Caso{0, -1, 0, 1}}) {
        cuatro_puntos();
        W.NTri = 1;
        W.Ver_Flags.Terreno.MDT_Ver = 1;
        W.Ver_Flags.Cuadricula.Cuadricula_Ver() = 1;
        Terreno_Vista.Sombreado_MDT = 0;
        Renderizado_comprueba(c.trazar, c.polilineas);
        const auto& f = W.Ver_Flags;
        EXPECT_EQ(f.Terreno.MDT_Ver, 0);
        EXPECT_EQ(f.Terreno.Curvas_Ver, 1);
        EXPECT_EQ(f.Terreno.MDT_Coloreado, 2);
        EXPECT_EQ(f.Terreno.Curvas_Metodo, c.metodo);
        EXPECT_EQ(f.Puntos_Ver(), 0);
        EXPECT_EQ(f.Textos_Ver(), 0);
        EXPECT_EQ(f.Cuadricula.Cuadricula_Ver(), 0);
        EXPECT_EQ(f.Polilineas_Ver, c.polis);
        EXPECT_EQ(Terreno_Vista.Sombreado_MDT, -1);
    }
    // Without a model it says so and changes nothing.
    cuatro_puntos();
    prueba::Guion().mostrados.clear();
    Renderizado_comprueba(0, 0);
    ASSERT_EQ(prueba::Guion().mostrados.size(), 1u);
    EXPECT_EQ(prueba::Guion().mostrados[0].texto, QStringLiteral("No hay MDT creado"));
    EXPECT_EQ(prueba::Guion().mostrados[0].titulo, QStringLiteral("Renderizado:"));
    EXPECT_EQ(W.Ver_Flags.Puntos_Ver(), 1);
}

TEST(Ajustes3D, ViajanConElDibujoEnSuAlmacenDeClaves) {
    cuatro_puntos();
    W.Capa_Datos[0].Nombre = QStringLiteral("Foto C:/fotos/orto#3D_Rx.jpg");
    auto& e = En3D_Estado;
    e.Caja = 0, e.Ejes = 0, e.Base = -1, e.Vista2D = -1;
    e.Rx = -0.5, e.Ry = 0.125, e.Rz = 1.0 / 3, e.Of = 1.0;
    En3D_Guarda_val();
    EXPECT_EQ(Clave_Lee(QStringLiteral("3D_cj")), QStringLiteral("False"));
    EXPECT_EQ(Clave_Lee(QStringLiteral("3D_cS")), QStringLiteral("True"));
    EXPECT_EQ(Clave_Lee(QStringLiteral("3D_Rx")), QStringLiteral("-0.5"));
    // The photo's path is kept.
    EXPECT_EQ(Clave_Lee(QStringLiteral("Foto")), QStringLiteral("C:/fotos/orto 3D_Rx.jpg"));
    e = En3D_Estado_Datos{};
    En3D_Saca_val();
    EXPECT_EQ(e.Caja, 0);
    EXPECT_EQ(e.Ejes, 0);
    EXPECT_EQ(e.Base, -1);
    EXPECT_EQ(e.Vista2D, -1);
    EXPECT_EQ(e.Rx, -0.5);
    EXPECT_EQ(e.Ry, 0.125);
    EXPECT_NEAR(e.Rz, 1.0 / 3, 1e-14);  // 15 significant digits
    EXPECT_EQ(e.Exageracion, 0.0);  // never stored
}

TEST(Ajustes3D, SinMarcaNadaCambiaYUnValorMaloSeInforma) {
    cuatro_puntos();
    auto& e = En3D_Estado;
    e.Caja = 0, e.Rx = -0.9;
    W.Capa_Datos[0].Nombre = QStringLiteral("3D_cj True 3D_Rx -2");  // no "3D_Si": not ours
    En3D_Saca_val();
    EXPECT_EQ(e.Caja, 0);
    EXPECT_EQ(e.Rx, -0.9);

    W.Capa_Datos[0].Nombre =
        QStringLiteral("3D_Si Si 3D_cj True 3D_cS False 3D_Ej True 3D_2D False 3D_Rx abc 3D_Ry 1 3D_Rz 1 3D_of 1");
    Sesion.Carga_En_Curso = -1;
    prueba::Guion().informes.clear();
    En3D_Saca_val();
    ASSERT_EQ(prueba::Guion().informes.size(), 1u);
    EXPECT_TRUE(prueba::Guion().informes[0].mensaje.startsWith(QStringLiteral("En3D_Saca_val - Error nº 13: ")));
    EXPECT_EQ(e.Caja, -1);  // read before the bad value
    EXPECT_EQ(e.Rx, -0.9);
    EXPECT_EQ(e.Ry, 0.0);
    EXPECT_EQ(Sesion.Carga_En_Curso, 0);

    // Texts the number reader takes for infinities or "not a number" are no angle or switch either.
    const std::pair<const char*, const char*> malos[] = {{"inf", "False"}, {"-INF", "False"}, {"nan", "False"},
                                                         {"1e999", "False"}, {"1", "nan"}};
    for (const auto& [rx, base] : malos) {
        SCOPED_TRACE(std::string(rx) + " " + base);
        e.Rx = -0.9, e.Base = -1;
        W.Capa_Datos[0].Nombre = QStringLiteral("3D_Si Si 3D_cj True 3D_cS %1 3D_Ej True 3D_2D False 3D_Rx %2 3D_Ry 1 3D_Rz 1 3D_of 1")
                                     .arg(QLatin1String(base), QLatin1String(rx));
        prueba::Guion().informes.clear();
        En3D_Saca_val();
        EXPECT_EQ(prueba::Guion().informes.size(), 1u);
        EXPECT_EQ(e.Rx, -0.9);
        EXPECT_EQ(e.Base, std::strcmp(base, "nan") == 0 ? -1 : 0);
    }
}

} // namespace
} // namespace qlm
