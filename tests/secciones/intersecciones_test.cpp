// The crossings of a plan polyline with the section lines, marked in the section drawings.
#include "commands/arnes.h"
#include "perfiles/modelo_prueba.h"
#include "road/dibujo_nuevo.h"
#include "road/interseccion_transversales.h"

#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// The section line from (-10, 10) to (10, 10) about (0, 10), moved by (dx, dy).
Perfil_Bloque bloque(double dx = 0, double dy = 0, double z_eje = 98.5) {
    Perfil_Bloque b;
    b.Eje = 1;
    b.Valores[1] = z_eje;
    b.Datos = {-10 + dx, 10 + dy, dx, 10 + dy, 10 + dx, 10 + dy};
    return b;
}

Dibujo seccion(const Perfil_Bloque& b, double altura_texto) {
    Dibujo_Nuevo n(tipos::Perfil, QStringLiteral("PK 0+010"));
    const int32_t c = n.Capa(QStringLiteral("Terreno"), 65280, 1);
    n.Poli({0, n.Punto(-10, 99, 0, QString(), c), n.Punto(10, 98, 0, QString(), c)}, c);
    if (altura_texto > 0) n.Texto(QStringLiteral("PK 0+010"), 0, 120, 0, altura_texto, c);
    Dibujo d = n.Termina();
    d.Perfil_Bloque = b;
    return d;
}

void obra_con_seccion(const Dibujo& s) {
    Obra_Un_Dibujo();
    Vista_Fija();
    W.Ver_Flags.Polilineas_Ver = 1;
    Doc.Dibujos.Redim_Preserve(2);
    Doc.Dibujos[2] = s;
    Doc.NDibujos = 2;
}

} // namespace

TEST(Secciones_Intersecciones, CrucesConLaLineaDeSeccion) {
    const std::vector<double> X{5, 5}, Y{0, 20}, Z{100, 110};
    auto c = Cruces_Con_Seccion(bloque(), X, Y, Z, true);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_NEAR(c[0].Desvio, 5, 1e-12);
    EXPECT_NEAR(c[0].Cota, 105, 1e-12);
    // Flat: the section's elevation at the axis; on the left half a negative offset.
    c = Cruces_Con_Seccion(bloque(), {-5, -5}, Y, {0, 0}, false);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_NEAR(c[0].Desvio, -5, 1e-12);
    EXPECT_EQ(c[0].Cota, 98.5);
    // Exactly through the axis point: one crossing, not one per half.
    c = Cruces_Con_Seccion(bloque(), {0, 0}, Y, {0, 0}, false);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_NEAR(c[0].Desvio, 0, 1e-12);
    EXPECT_TRUE(Cruces_Con_Seccion(bloque(), {20, 20}, Y, {0, 0}, false).empty());
}

TEST(Secciones_Intersecciones, MarcaEnElDibujoDeLaSeccion) {
    // An axis point at (500, 500) is a plan position like any other.
    obra_con_seccion(seccion(bloque(500, 490), 1));
    Poli_Prueba({{505, 490, 100}, {505, 510, 110}});
    Ejecuta_Orden(QStringLiteral("4218"));
    ASSERT_EQ(Inter.Orden_Actual, QStringLiteral("Poli_Intersecc_Transv"));
    Clic(505, 495);
    EXPECT_EQ(Guion().Textos(), QStringList{QStringLiteral("Se han dibujado 1 intersecciones ")});
    EXPECT_EQ(Doc.Dibujo_Actual, 1) << "the plan is active again";
    const Dibujo& s = Doc.Dibujos[2];
    const Conjunto_Puntos& p = s.Puntos;
    ASSERT_EQ(p.NPuntos, 4);
    EXPECT_EQ(p.PtoCod[3], QStringLiteral("INTERS."));
    EXPECT_NEAR(p.PtoX[3], 5, 1e-9);
    EXPECT_NEAR(p.PtoY[3], 105, 1e-9);
    EXPECT_NEAR(p.PtoY[4], 105.5, 1e-9) << "a circle of radius h / 2";
    const Poli_Datos& circulo = s.Polilineas.Poli_Datos[2];
    EXPECT_EQ(circulo.Vertices[0], 2);
    EXPECT_EQ(s.Capas.Capa_Datos[circulo.Capa].Nombre, QStringLiteral("Intersecci_n")) << "as the layer checks name it";
    const Texto_Datos& t = s.Textos.Texto_Datos[2];
    EXPECT_EQ(t.Texto, QStringLiteral("X=5.000 Y=105.000"));
    EXPECT_NEAR(t.X, 7, 1e-9);
    EXPECT_NEAR(t.Y, 107, 1e-9);
    EXPECT_NEAR(t.X3, 5, 1e-9);
    EXPECT_NEAR(t.Y3, 105, 1e-9);
    EXPECT_EQ(t.Estilo, QStringLiteral("1"));
}

TEST(Secciones_Intersecciones, PolilineaPlanaYSeccionSinPosicion) {
    // Flat polyline, a drawing without texts: the axis elevation, h = 2, the note in the message.
    obra_con_seccion(seccion(bloque(), 0));
    int32_t pol = Poli_Prueba({{5, 0, 0}, {5, 20, 0}});
    Pol_Interseccion_Transversales(pol);
    EXPECT_EQ(pol, 1);
    EXPECT_EQ(Guion().Textos().back(), QStringLiteral("Se han dibujado 1 intersecciones \r\n"
                                                      "La Poliíinea está en 2D y se ha puesto la cota del eje"));
    EXPECT_NEAR(Doc.Dibujos[2].Textos.Texto_Datos[1].X, 9, 1e-9);
    EXPECT_NEAR(Doc.Dibujos[2].Puntos.PtoY[3], 98.5, 1e-9);

    // A section without its plan position: the message, nothing marked, no zoom.
    Estado_Reiniciar();
    Dialogos_Guion_Instala();
    Perfil_Bloque b;
    b.Eje = 1;
    obra_con_seccion(seccion(b, 1));
    pol = Poli_Prueba({{5, 0, 0}, {5, 20, 0}});
    Pol_Interseccion_Transversales(pol);
    EXPECT_EQ(pol, -1);
    EXPECT_EQ(Guion().Textos(), QStringList{QStringLiteral("Para poder usar esta función debes de volver a sacar los Perfiles Transversales")});
    EXPECT_EQ(Doc.Dibujos[2].Puntos.NPuntos, 2);
}
