// Geometry of the icon buttons by display type and of the two user bars, in twips.
#include "shell/iconos_geometria.h"

#include <gtest/gtest.h>

using namespace qlm;

namespace {

// Every character 100 twips wide.
const Icono_Mide cien = [](const QString& t) { return 100.0 * t.size(); };

Icono_Geometria haz(Icono_Datos d, int32_t& grupos) {
    Icono_Geometria g;
    Tipo_Haz_Calcula(g, d, grupos, cien);
    return g;
}

} // namespace

TEST(IconosGeometria, CaptionBelowTheLargePicture) {
    int32_t grupos = 0;
    Icono_Datos d;
    d.Tipo = 15;
    Icono_Geometria g = haz(d, grupos);
    EXPECT_EQ(g.Ancho, 780);
    EXPECT_EQ(g.Alto, 1080);
    EXPECT_EQ(g.Imagen, QRect(70, 50, 640, 520));
    EXPECT_EQ(g.Leyenda, QRect(30, 610, 720, 400));
    EXPECT_EQ(g.Leyenda_Texto, QStringLiteral(" "));

    // The measured words: three words measure the first; four words the third alone, or the
    // first three when the first two joined sort after the third.
    EXPECT_EQ(Icono_Texto_Medida_15(QStringLiteral("a b c d")), QStringLiteral("c"));
    EXPECT_EQ(Icono_Texto_Medida_15(QStringLiteral("x y c d")), QStringLiteral("x y c"));
    EXPECT_EQ(Icono_Texto_Medida_15(QStringLiteral("Perfil de polilinea")), QStringLiteral("Perfil "));
    EXPECT_EQ(Icono_Texto_Medida_15(QStringLiteral("Curvado")), QStringLiteral("Curvado"));
    d.Leyenda = QStringLiteral("Calcular todo el curvado");  // "Calculartodo" < "el"
    EXPECT_EQ(haz(d, grupos).Ancho, 780);
    d.Leyenda = QStringLiteral("Secciones transversales largas");
    EXPECT_EQ(haz(d, grupos).Ancho, 1000);
}

TEST(IconosGeometria, CaptionToTheRightLimitedByTheWindow) {
    int32_t grupos = 0;
    Icono_Datos d;
    d.Tipo = 71;
    d.Leyenda = QString(80, u'x');  // 8000 wide
    d.Ancho_Ventana = 12000;
    Icono_Geometria g = haz(d, grupos);
    EXPECT_EQ(grupos, 1);
    EXPECT_EQ(g.AnchoTexto, 5400);
    EXPECT_EQ(g.Ancho, 5860);
    EXPECT_EQ(g.Alineacion, 0);
    // So narrow a window that the limit is negative: no caption width at all.
    d.Ancho_Ventana = 600;
    EXPECT_EQ(haz(d, grupos).Ancho, 460);
    d.Flecha = true;
    g = haz(d, grupos);
    EXPECT_EQ(g.Ancho, 600);
    EXPECT_EQ(g.Leyenda.left(), 500);
    // Type 16 takes its caption whole, right-aligned.
    d.Tipo = 16;
    d.Leyenda = QStringLiteral("  abc ");
    g = haz(d, grupos);
    EXPECT_EQ(g.Ancho, 300 + 460 + 140);
    EXPECT_EQ(g.Leyenda_Texto, QStringLiteral("abc"));
    EXPECT_EQ(g.Alineacion, 1);
}

TEST(IconosGeometria, SeparatorsHeadingsAndStates) {
    int32_t grupos = 3;
    struct Caso {
        int16_t tipo;
        int ancho, alto;
        bool imagen;
    } const casos[] = {{0, 360, 360, true}, {5, 60, 2160, false}, {6, 1000, 120, false},
                       {7, Icono_AnchoB_Defecto, 105, false}, {50, 500, 500, true}};
    for (const Caso& c : casos) {
        Icono_Datos d;
        d.Tipo = c.tipo;
        const Icono_Geometria g = haz(d, grupos);
        EXPECT_EQ(g.Ancho, c.ancho) << c.tipo;
        EXPECT_EQ(g.Alto, c.alto) << c.tipo;
        EXPECT_EQ(g.Imagen_Visible, c.imagen) << c.tipo;
    }
    // The text row shows the key with its blanks, even an empty one.
    Icono_Datos d;
    d.Tipo = 8;
    Icono_Geometria g = haz(d, grupos);
    EXPECT_EQ(g.Leyenda_Texto, QStringLiteral("   "));
    EXPECT_TRUE(g.Leyenda_Visible);
    // Locked: the picture moves 50 right and down; a type without a layout keeps the size.
    g = Icono_Geometria{};
    d.Tipo = 9;
    Tipo_Haz_Calcula(g, d, grupos, cien);
    EXPECT_EQ(g.Imagen.topLeft(), QPoint(100, 100));
    g.Ancho = 777;
    d.Tipo = 10;
    Tipo_Haz_Calcula(g, d, grupos, cien);
    EXPECT_EQ(g.Ancho, 777);
    EXPECT_FALSE(g.Marco_Visible);
    // Switched off: picture and caption hidden whatever the type.
    d.Tipo = 71;
    d.Enablado = true;
    g = haz(d, grupos);
    EXPECT_FALSE(g.Imagen_Visible);
    EXPECT_FALSE(g.Leyenda_Visible);
    EXPECT_TRUE(g.Marco_Visible);
    EXPECT_EQ(grupos, 3);
}

TEST(IconosGeometria, VerticalBarTwoToARow) {
    const Iconos_Busca busca = [](const QString& c) { return c == u"9999" ? 0 : c.toInt(); };
    const auto r = Iconos_V_Coloca({"1000", "1001", "1000", "1000", "2315", "9999", "2316", "2317"}, busca);
    ASSERT_EQ(r.size(), 5u);
    const int esperado[][3] = {{0, 10, 10}, {6, 10, 370}, {0, 10, 490}, {0, 380, 490}, {0, 10, 850}};
    for (size_t i = 0; i < r.size(); ++i) {
        EXPECT_EQ(r[i].Tipo == 6 ? 6 : 0, esperado[i][0]) << i;
        EXPECT_EQ(r[i].Left, esperado[i][1]) << i;
        EXPECT_EQ(r[i].Top, esperado[i][2]) << i;
    }
}

TEST(IconosGeometria, HorizontalBarThreeToAColumn) {
    const Iconos_Busca busca = [](const QString& c) { return c.toInt(); };
    const Iconos_Ancho ancho = [](int32_t e) { return e == 1002 ? 900 : 500; };
    auto r = Iconos_H_Coloca({"1001", "1002", "1003", "1004", "1005", "1006", "1007"}, busca, ancho, 0);
    ASSERT_EQ(r.size(), 7u);
    const int esperado[][2] = {{0, 30}, {0, 390}, {0, 750}, {900, 30}, {900, 390}, {900, 750}, {1400, 30}};
    for (size_t i = 0; i < r.size(); ++i) EXPECT_EQ(QPoint(r[i].Left, r[i].Top), QPoint(esperado[i][0], esperado[i][1])) << i;
    // A separator closes the column at its widest icon's right edge, whichever row that icon is
    // in and whether the column is full or not.
    r = Iconos_H_Coloca({"1000", "1001", "1002", "1000", "1000", "1003"}, busca, ancho, 10);
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[2].Tipo, 5);
    EXPECT_EQ(QPoint(r[2].Left, r[2].Top), QPoint(10 + 900, 0));
    EXPECT_EQ(QPoint(r[3].Left, r[3].Top), QPoint(970, 30));
    for (const QStringList& columna : {QStringList{"1002", "1001"}, QStringList{"1001", "1002", "1003"}}) {
        r = Iconos_H_Coloca(columna + QStringList{"1000", "1004"}, busca, ancho, 10);
        ASSERT_EQ(r.size(), size_t(columna.size()) + 2) << columna.join(u' ').toStdString();
        EXPECT_EQ(r[size_t(columna.size())].Left, 10 + 900) << columna.join(u' ').toStdString();
        EXPECT_EQ(r.back().Left, 970) << columna.join(u' ').toStdString();
    }
    EXPECT_EQ(Iconos_Grupos({"1001", "1002", "1003", "1004", "1000", "1005"}), 2);
    EXPECT_EQ(Iconos_Grupos({"1001", "1000", "1002", "1000"}), 1);
}

// A caption breaks at its blanks only: a hyphen never ends a line, and a word too wide for the
// box stands alone rather than being cut.
TEST(IconosGeometria, CaptionLinesBreakAtBlanks) {
    const struct {
        const char* leyenda;
        double ancho;
        QStringList lineas;
    } casos[] = {
        {"Roto-Escalar por 6-Ptos", 1200, {"Roto-Escalar", "por 6-Ptos"}},
        {"Roto-Escalar por 6-Ptos", 2300, {"Roto-Escalar por 6-Ptos"}},
        {"Roto-Escalar por 6-Ptos", 300, {"Roto-Escalar", "por", "6-Ptos"}},
        {"  Ver  más Iconos ", 700, {"Ver más", "Iconos"}},
        {"", 700, {}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Icono_Leyenda_Lineas(QString::fromUtf8(c.leyenda), c.ancho, cien), c.lineas) << c.leyenda;
}
