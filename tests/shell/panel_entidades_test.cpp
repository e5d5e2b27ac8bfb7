// The entities panel of the side column: the display switches its codes flip, the follow-up each
// code chooses, and the counts, pressed icons and shown strips of its refresh in the real window.
#include "commands/despachador.h"
#include "core/codigos_orden.h"
#include "commands/lateral_ordenes.h"
#include "work/constructores.h"
#include "core/estado.h"
#include "core/numeros_texto.h"
#include "platform/ajustes.h"
#include "platform/dialogos.h"
#include "shell/comandos_ventanas.h"
#include "model/shell_estado.h"
#include "shell/icono_boton.h"
#include "shell/iconos_fijos.h"
#include "shell/panel_entidades.h"
#include "work/pintores_estado.h"
#include "view/redibujo.h"
#include "view/terreno_vista.h"
#include "work/vista.h"
#include "icono_pulsado.h"
#include "ventana_abierta.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <algorithm>
#include <gtest/gtest.h>

using namespace qlm;

TEST(PanelEntidades, CountsWithThousandsPoints) {
    const std::pair<int64_t, const char*> casos[] = {
        {0, "0 "}, {999, "999 "}, {1234, "1.234 "}, {1234567, "1.234.567 "}, {-1234, "-1.234 "}};
    for (auto [n, t] : casos) EXPECT_EQ(Numero_Con_Miles(n), QString::fromLatin1(t)) << n;
    EXPECT_EQ(Numero_Con_Miles(QString()), QString());
    EXPECT_EQ(Numero_Con_Miles(QStringLiteral("1234567890123456789")), QStringLiteral(" "));
}

TEST(PanelEntidades, CodesFlipTheSwitchesAndChooseTheFollowUp) {
    auto& e = W.Ver_Flags.Entidades;
    auto& t = W.Ver_Flags.Terreno;

    // Points on paints them over; off redraws.
    e[0] = 0;
    Ejecuta_Lat(QStringLiteral("9101"));
    EXPECT_EQ(e[0], 1);
    EXPECT_EQ(Lateral.Modo, 1);
    Ejecuta_Lat(QStringLiteral("9101"));
    EXPECT_EQ(e[0], 0);
    EXPECT_EQ(Lateral.Modo, 0);

    // A colour mode clicked twice stays set: no toggle.
    for (int i = 0; i < 2; ++i) {
        Ejecuta_Lat(QStringLiteral("9112"));
        EXPECT_EQ(e[1], 2);
        EXPECT_EQ(Lateral.Modo, 13);
    }

    // A label field with points and labels off turns both on.
    e[0] = 0, e[13] = 0, e[7] = 5;
    Ejecuta_Lat(QStringLiteral("9145"));
    EXPECT_EQ(e[0], 1);
    EXPECT_EQ(e[13], 1);
    EXPECT_EQ(e[7], 0) << "any value but 0 is on and goes off";

    // Triangle fill and coloured bands exclude each other; the active one again turns it off.
    Ejecuta_Lat(QStringLiteral("9322"));
    EXPECT_EQ(t.MDT_Metodo, 3);
    Ejecuta_Lat(QStringLiteral("9421"));
    EXPECT_EQ(t.MDT_Coloreado, 1);
    EXPECT_EQ(t.MDT_Metodo, 0);
    Ejecuta_Lat(QStringLiteral("9322"));
    EXPECT_EQ(t.MDT_Coloreado, 0);
    Ejecuta_Lat(QStringLiteral("9322"));
    EXPECT_EQ(t.MDT_Metodo, 0);

    // Slope arrows need triangles.
    W.NTri = -1;
    t.Mapa_Pendientes = 0;
    Ejecuta_Lat(QStringLiteral("4315"));
    EXPECT_EQ(t.Mapa_Pendientes, 0);

    // Stored contours are computed when a model exists and none are stored, on or off.
    W.NTri = 10;
    W.Curvado_Datos.NCurvas = 0;
    t.Curvas_Metodo = 2;
    Ejecuta_Lat(QStringLiteral("9412"));
    EXPECT_EQ(t.Curvas_Metodo, 0);
    EXPECT_EQ(Lateral.Modo, 5);

    // The vertex switches: any stored value is on and goes off.
    Pintores.Ver_Vertices_Pol = 3;
    Ejecuta_Lat(QStringLiteral("9203"));
    EXPECT_EQ(Pintores.Ver_Vertices_Pol, 0);
    Ejecuta_Lat(QStringLiteral("9203"));
    EXPECT_EQ(Pintores.Ver_Vertices_Pol, -1);
    EXPECT_EQ(Lateral.Modo, 2);

    // Dialog codes only name their follow-up; a code without a row changes nothing.
    const std::pair<const char*, int> dialogos[] = {{"2144", 7}, {"2281", 8}, {"2641", 9}, {"2743", 10},
                                                    {"2385", 11}, {"9611", 12}, {"9151", 0}};
    for (auto [c, m] : dialogos) {
        Ejecuta_Lat(QString::fromLatin1(c));
        EXPECT_EQ(Lateral.Modo, m) << c;
    }
}

class PanelEntidadesVentana : public Ventana_Abierta {
protected:
    IcoN* icono(int n) { return f.Enti->Ico2.at(n); }
};

TEST_F(PanelEntidadesVentana, RefreshFollowsTheWork) {
    Panel_Entidades& p = *f.Enti;
    W.Ver_Flags.Entidades[0] = 1;
    W.NTri = -1;
    W.Ver_Flags.Terreno.Mapa_Pendientes = 1;
    f.Lateral_Actualiza(QString());
    // Points shown but none: released, options hidden, lower rows up.
    EXPECT_FALSE(Ico2_Fijado(icono(0)));
    EXPECT_TRUE(p.Fra1[0]->isHidden());
    EXPECT_EQ(p.Fra1[2]->y(), Twips_Px(1270));
    // No terrain model: the triangle count reads 0 and the slope arrows go off.
    EXPECT_EQ(p.labN[4]->text(), QStringLiteral("0 "));
    EXPECT_EQ(W.Ver_Flags.Terreno.Mapa_Pendientes, 0);
    EXPECT_FALSE(Ico2_Fijado(icono(83)));

    Capa_Anade(QStringLiteral("A"), -1, 255, 0);
    for (int i = 1; i <= 1234; ++i) Punto_crea(QString::number(i), i, i, 1, QStringLiteral("P"), 1);
    f.Lateral_Actualiza(QString());
    EXPECT_TRUE(Ico2_Fijado(icono(0)));
    EXPECT_FALSE(p.Fra1[0]->isHidden());
    EXPECT_EQ(p.Fra1[2]->y(), Twips_Px(2090));
    EXPECT_EQ(p.labN[2]->text(), QStringLiteral("1.234 "));
    EXPECT_TRUE(p.labN[1]->text().isEmpty()) << "all or none drawn: no second count";

    // The contours' count is what their painters drew, as they write it, not the stored lines.
    W.Curvado_Datos.NCurvas = 3;
    Terreno_Vista.NVertices_Mostrados = 4321;
    f.Lateral_Actualiza(QString());
    EXPECT_EQ(p.labN[5]->text(), QStringLiteral("4.321 "));
}

// One model, one count: the panel, the drawing list, "Estadística" and the question of "Borrar
// todos" give the number of triangles the model holds (the panel and the list said one less).
TEST_F(PanelEntidadesVentana, OneTriangleCountEverywhere) {
    auto& g = Dialogos_Guion_Instala();
    Capa_Anade(QStringLiteral("A"), -1, 255, 0);
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 5; ++i) Punto_crea(QString(), 10.0 * i + (j % 2) * 3, 10.0 * j, 100 + i + j, QString(), 1);
    Ejecuta_Orden(QString(Cod::Calcular_MDT));
    ASSERT_TRUE(Hay_Triangulos(W));
    const int32_t n = W.NTri + 1;
    f.Lateral_Actualiza(QString());
    EXPECT_EQ(f.Enti->labN[4]->text().trimmed(), QString::number(n)) << "panel";

    g.formularios.clear();
    Ejecuta_Orden(QString(Cod::Estadistica));
    ASSERT_FALSE(g.formularios.empty());
    QString mdt;
    for (const Campo_Propiedad& c : g.formularios.back().campos)
        if (c.etiqueta == u"MDT") mdt = c.valor.trimmed();
    EXPECT_EQ(mdt, QString::number(n)) << "Estadística";

    g.ediciones_dibujos.push_back([](Tabla_Dibujos&) { return false; });
    Ejecuta_Orden(QString(Cod::Lista_de_dibujos));
    ASSERT_EQ(g.tablas_dibujos.size(), 1u);
    ASSERT_EQ(g.tablas_dibujos[0].filas.size(), 1u);
    EXPECT_EQ(g.tablas_dibujos[0].filas[0].triangulos, n) << "drawing list";

    g.mostrados.clear();
    g.respuestas.push_back(msg::RespNo);
    Ejecuta_Orden(QString(Cod::Borrar_todos));
    ASSERT_FALSE(g.mostrados.empty());
    EXPECT_TRUE(g.mostrados.back().texto.contains(QStringLiteral(" %1 triángulos").arg(n))) << g.mostrados.back().texto.toStdString();
    EXPECT_TRUE(Hay_Triangulos(W));
}

// Counts of millions are written whole in the room before their row's options.
TEST_F(PanelEntidadesVentana, CountsOfMillionsShowWhole) {
    Panel_Entidades& p = *f.Enti;
    const std::pair<int, QWidget*> filas[] = {{2, p.Fra1[0]}, {4, p.Fra1[1]}, {5, p.Fra1[3]}, {6, p.Fra1[6]}};
    for (auto [n, opciones] : filas) {
        QLabel* l = p.labN[n];
        l->setText(QStringLiteral("1.999.836 "));
        // A font that makes the count about five times the toggle's side, as large screen fonts do.
        QFont fuente = l->font();
        for (int px = 6; px < 40; ++px) {
            fuente.setPixelSize(px);
            if (QFontMetrics(fuente).horizontalAdvance(l->text()) >= 75) break;
        }
        l->setFont(fuente);
        const QRect donde(l->mapTo(&p, QPoint(0, 0)), l->size());
        EXPECT_LE(donde.right(), opciones->mapTo(&p, QPoint(0, 0)).x()) << "labN " << n;
        const QImage img = l->grab().toImage();
        const QColor fondo = img.pixelColor(0, 0);
        int derecha = -1;
        for (int x = 0; x < img.width(); ++x)
            for (int y = 0; y < img.height(); ++y) {
                const QColor c = img.pixelColor(x, y);
                if (std::max({std::abs(c.red() - fondo.red()), std::abs(c.green() - fondo.green()),
                              std::abs(c.blue() - fondo.blue())}) > 60)
                    derecha = x;
            }
        EXPECT_GT(derecha, 20) << "labN " << n;
        EXPECT_LT(derecha, img.width() - 1) << "labN " << n << ": the last digit is cut";
    }
}

TEST_F(PanelEntidadesVentana, ClicksAndDispatchedCodesReachTheSwitches) {
    Capa_Anade(QStringLiteral("A"), -1, 255, 0);
    Punto_crea(QStringLiteral("1"), 0, 0, 1, QStringLiteral("P"), 1);
    W.Ver_Flags.Entidades[0] = 1;
    W.Ver_Flags.Entidades[13] = 0;
    f.Lateral_Actualiza(QString());

    // The label-fields toggle goes straight to the runner; its strip follows.
    Icono_Pulsa(icono(11));
    EXPECT_EQ(W.Ver_Flags.Entidades[13], 1);
    EXPECT_TRUE(Ico2_Fijado(icono(11)));
    EXPECT_FALSE(f.Enti->FrsAtr->isHidden());

    // The points toggle goes through the dispatcher and its panel range.
    Icono_Pulsa(icono(0));
    EXPECT_EQ(W.Ver_Flags.Entidades[0], 0);
    EXPECT_FALSE(Ico2_Fijado(icono(0)));

    // The vertex switch and the fill switch from the dispatcher, each with its icon.
    Ejecuta_Orden(QStringLiteral("9204"));
    EXPECT_EQ(Pintores.Ver_Sentido_Pol, -1);
    EXPECT_TRUE(Ico2_Fijado(icono(43)));
    Ejecuta_Orden(QStringLiteral("9202"));
    EXPECT_EQ(Pintores.Rellenos_Ocultos, -1);
    EXPECT_TRUE(Ico2_Fijado(icono(64)));
    Ejecuta_Orden(QStringLiteral("9202"));
    EXPECT_EQ(Pintores.Rellenos_Ocultos, 0);
    EXPECT_FALSE(Ico2_Fijado(icono(64)));
}

// The first mouse move after start-up refills the panel and offers the command finder only when
// the setting asks for it, and only once.
TEST_F(PanelEntidadesVentana, FirstMoveOffersTheFinderOnlyWhenAsked) {
    auto& g = Dialogos_Guion_Instala();
    Shell.Formulario_Cargado = -1;
    Vista.Redibujo_Contador = 10;
    Arranque_Primer_Movimiento();
    EXPECT_TRUE(g.peticiones_ordenes.empty());
    EXPECT_EQ(Vista.Redibujo_Contador, 20);

    Ajuste_Guarda(QStringLiteral("Quiloma"), QStringLiteral("Opciones"), QStringLiteral("Mostrar sugerencias al iniciar"),
                  QStringLiteral("0"));
    Vista.Redibujo_Contador = 10;
    Arranque_Primer_Movimiento();
    Arranque_Primer_Movimiento();
    ASSERT_EQ(g.peticiones_ordenes.size(), 1u);
    EXPECT_TRUE(g.peticiones_ordenes[0].buscar);
}

// What the full redraw writes to the window's named controls reaches the panel: the polylines'
// vertex total, and the blocks' marker button stays hidden without blocks.
TEST_F(PanelEntidadesVentana, RedrawWritesTheVertexTotal) {
    Capa_Anade(QStringLiteral("A"), -1, 255, 0);
    Punto_crea(QStringLiteral("1"), 0, 0, 1, QString(), 1);
    Punto_crea(QStringLiteral("2"), 10, 0, 1, QString(), 1);
    Pol_crea_2_Vertices(1, 2, 1);
    Dibuja(0, 0);
    EXPECT_TRUE(f.Enti->LabPol->text().contains(QStringLiteral("2v"))) << f.Enti->LabPol->text().toStdString();
    EXPECT_TRUE(icono(74)->isHidden());
}
