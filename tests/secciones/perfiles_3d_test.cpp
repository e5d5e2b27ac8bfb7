// The sections of the axis laid out in 3D, and the inserted section points removed.
#include "commands/arnes.h"
#include "road/dibujo_nuevo.h"
#include "road/perfiles_3d.h"

#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// A section drawing of axis `eje` at PK `pk`: a terrain line of five vertices.
Dibujo seccion(double pk, int32_t eje = 1) {
    // Vertices run from offset -10 to 10 in steps of 5, with heights alternating by 1 above 100 +
    // pk / 10: for PK 20 they are 102, 103, 102, 103, 102. The height thus tells the sections
    // apart.
    Dibujo_Nuevo b(tipos::Perfil, QStringLiteral("PK ") + QString::number(pk));
    const int32_t c = b.Capa(QStringLiteral("Terreno"), 65280, 1);
    // Slot 0 is a filler, since vertex lists count from 1.
    std::vector<int32_t> v{0};
    for (int i = 0; i < 5; ++i) v.push_back(b.Punto(-10 + 5 * i, 100 + pk / 10 + i % 2, 0, QStringLiteral("T"), c));
    b.Poli(v, c);
    Dibujo d = b.Termina();
    d.Perfil_Bloque.Eje = eje;
    d.Perfil_Bloque.Valores[0] = pk;
    return d;
}

void obra(const std::vector<Dibujo>& otros) {
    Obra_Un_Dibujo();
    Vista_Fija();
    // Drawings count from 1 and the first is kept, so `otros[0]` lands in slot 2 and the upper
    // bound is the size plus one.
    Doc.Dibujos.Redim_Preserve(int32_t(otros.size()) + 1);
    for (size_t i = 0; i < otros.size(); ++i) Doc.Dibujos[int32_t(i) + 2] = otros[i];
    Doc.NDibujos = int32_t(otros.size()) + 1;
}

} // namespace

TEST(Secciones_3D, CadaSeccionEnSuPK) {
    Sesion.Eje_Actual = 1;
    // The last section belongs to axis 2 while axis 1 is current, so three of the four are laid
    // out: 3 polylines and 15 points. The five drawings present make the new one number 6.
    obra({seccion(0), seccion(20), seccion(40), seccion(60, 2)});
    Ejecuta_Orden(QStringLiteral("4217"));
    ASSERT_EQ(Doc.NDibujos, 6);
    const Dibujo& p = Doc.Dibujos[6];
    EXPECT_EQ(p.Tipo, tipos::Planta);
    EXPECT_EQ(p.Nombre, QStringLiteral("Perfiles"));
    EXPECT_EQ(Doc.Dibujo_Actual, 6);
    EXPECT_EQ(W.NPuntos, 15);
    ASSERT_EQ(W.NPol, 3);
    const Dibujo s = seccion(20);
    // Polyline 2 is the section at PK 20. Its offset stays as X, its PK becomes Y and its drawn
    // height becomes Z.
    for (int32_t k = 1; k <= 5; ++k) {
        const int32_t i = W.Poli_Datos[2].Vertices[k];
        EXPECT_EQ(W.PtoY[i], 20);
        EXPECT_EQ(W.PtoX[i], s.Puntos.PtoX[k]);
        EXPECT_EQ(W.PtoZ[i], s.Puntos.PtoY[k]);
        EXPECT_TRUE(W.PtoCod[i].isEmpty()) << "no code taken from the sections";
    }
    EXPECT_EQ(W.NTex, 0);
}

TEST(Secciones_3D, SinSeccionesOFueraDePlanta) {
    Sesion.Eje_Actual = 1;
    // The one section is of axis 2, so axis 1 has none: the message appears and no drawing is
    // added.
    obra({seccion(0, 2)});
    Perfiles_a_3D();
    EXPECT_EQ(Guion().Textos(), QStringList{QStringLiteral("No exiten Perfiles Transversales ")});
    EXPECT_EQ(Doc.NDibujos, 2);
    EXPECT_EQ(Doc.Dibujo_Actual, 1);

    // A section without a line is passed over; the others are laid out.
    Dibujo sin_linea = seccion(10);
    sin_linea.Polilineas.NPol = 0;
    obra({sin_linea, seccion(30)});
    Perfiles_a_3D();
    EXPECT_EQ(W.NPol, 1);

    // The run before left its new drawing current, so drawing 1 has to be selected again for its
    // changed type to be the one tested.
    Doc.Dibujos[1].Tipo = tipos::Longitudinal;
    Doc.Dibujo_Actual = 1;
    Perfiles_a_3D();
    EXPECT_EQ(Guion().Textos().back(), QStringLiteral("Debes de estar en un dibujo de Planta \r y es de LONGITUDINAL"));
}

TEST(Secciones_3D, BorraLosPuntosInsertados) {
    Dibujo_Nuevo b(tipos::Seccion, QStringLiteral("tipo"));
    const int32_t c = b.Capa(QStringLiteral("a"), 0, 1);
    // "Ins-" matches anywhere in the code, with case and hyphen counting: "Ins-1" and "xIns-2" go,
    // and the three left move down, "ins-3" from point 3 to point 1.
    for (const char* cod : {"Ins-1", "xIns-2", "ins-3", "Ins", "T"}) b.Punto(0, 0, 0, QString::fromUtf8(cod), c);
    obra({b.Termina()});
    Secc_Borra_Insertados();
    EXPECT_EQ(Doc.Dibujo_Actual, 2);
    ASSERT_EQ(Doc.Dibujos[2].Puntos.NPuntos, 3);
    EXPECT_EQ(Doc.Dibujos[2].Puntos.PtoCod[1], QStringLiteral("ins-3"));
    EXPECT_EQ(Doc.Dibujos[2].Puntos.PtoCod[2], QStringLiteral("Ins"));
}
