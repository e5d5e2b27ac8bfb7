// Commands on picked texts and on all texts: properties, deletion, scaling by layer, alignment,
// mirrors, and the texts table.
#include "commands/iniciar.h"
#include "view/interaccion.h"
#include "model/textos_ordenes.h"
#include "obra_textos.h"
#include "work/vista.h"

#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

TEST(Textos_Ordenes, BorrarUnoYPorCapa) {
    Obra_Textos();
    for (int i = 1; i <= 5; ++i) Texto(QString::number(i), 10 * i, 10);
    Ejecuta_Orden(QStringLiteral("2361"));
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("texto_elimina"));
    Clic(30, 10);
    EXPECT_EQ(Textos_Dibujo(), QStringList({"1", "2", "4", "5"}));
    Clic(50, 10);                                              // the last one
    EXPECT_EQ(Textos_Dibujo(), QStringList({"1", "2", "4"}));
    Clic(200, 200);                                            // no text: nothing
    EXPECT_EQ(W.NTex, 3);
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("texto_elimina"));

    // By layer: also the empty texts of other layers go.
    Capa_Anade(QStringLiteral("otra"), -1, 0, 0);
    Texto(QStringLiteral("en otra"), 10, 50);
    Texto(QString(), 10, 60);
    Texto(QStringLiteral("sigue"), 10, 70);
    Ejecuta_Orden(QStringLiteral("2363"));
    Clic(11, 10);
    EXPECT_EQ(Textos_Dibujo(), QStringList({"en otra", "sigue"}));
    Clic(11, 50);
    EXPECT_EQ(W.NTex, 0);
    EXPECT_EQ(W.Texto_Datos.Limite_Superior(), 0);
}

TEST(Textos_Ordenes, EscalarAlinearYVoltear) {
    Obra_Textos();
    Texto(QStringLiteral("a"), 10, 10, 2);
    Capa_Anade(QStringLiteral("otra"), -1, 0, 0);
    const int32_t c = Texto(QStringLiteral("cota"), 100, 100, 2);
    W.Texto_Datos[c].Estilo = QStringLiteral("6"), W.Texto_Datos[c].X2 = 110, W.Texto_Datos[c].Y2 = 100;
    W.Texto_Datos[c].X3 = 105, W.Texto_Datos[c].Y3 = 104;
    Texto(QStringLiteral("b"), 40, 100.25, 2);
    W.Capa_Datos[2].Activa = 0;                                 // hidden texts scale too
    Responde({{2, QStringLiteral("0,5")}});
    Ejecuta_Orden(QStringLiteral("2381"));
    W.Capa_Datos[2].Activa = -1;
    Clic(105, 104);
    EXPECT_EQ(Guion().formularios.back().campos[0].valor, QStringLiteral("otra"));
    EXPECT_EQ(W.Texto_Datos[1].Altura, 2);
    EXPECT_EQ(W.Texto_Datos[2].Altura, 1);
    EXPECT_EQ(W.Texto_Datos[3].Altura, 1);
    Orden_Termina(0);

    // Align on Y: the first pick gives the Y, every later pick takes it.
    Ejecuta_Orden(QStringLiteral("2577"));
    Clic(40.5, 100.25);
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("texto_alinealo_Y"));
    Clic(11, 10);
    EXPECT_EQ(W.Texto_Datos[1].Y, 100.25);
    EXPECT_EQ(W.Texto_Datos[1].X, 10);
    Orden_Termina(0);

    // Mirror: a plain text swings across its own insertion point, a dimension about its line.
    Ejecuta_Orden(QStringLiteral("2574"));
    Clic(10.5, 100.25);
    EXPECT_NEAR(W.Texto_Datos[1].X, 10 - 0.7 * 2, 1e-9);
    EXPECT_NEAR(W.Texto_Datos[1].X2, 10, 1e-9);
    Clic(105, 104);
    EXPECT_EQ(W.Texto_Datos[c].X, 100);                        // 2 × 105 - 110
    Orden_Termina(0);

    // All texts scaled.
    Responde({{1, QStringLiteral("3")}});
    Ejecuta_Orden(QStringLiteral("2382"));
    EXPECT_EQ(Guion().formularios.back().titulo, QStringLiteral("Escalar los textos:"));
    EXPECT_EQ(W.Texto_Datos[1].Altura, 6);
    EXPECT_EQ(W.Texto_Datos[3].Altura, 3);
}

TEST(Textos_Ordenes, PropiedadesDeUnTexto) {
    Obra_Textos();
    const int32_t t = Texto(QStringLiteral("rojo"), 10, 10, 1);
    W.Texto_Datos[t].Color = 255;
    W.Texto_Datos[t].Fuente = QStringLiteral("Fuente Propia");
    Responde({{1, QStringLiteral("nuevo")}, {2, QStringLiteral("2,5")}, {3, QStringLiteral("50")}});
    Ejecuta_Orden(QStringLiteral("2342"));
    Clic(11, 10);
    const auto& f = Guion().formularios.back();
    EXPECT_EQ(f.titulo, QStringLiteral("Modificar textos:"));
    EXPECT_EQ(f.campos[4].seleccion, 2);                        // "No": not transparent
    const auto& r = W.Texto_Datos[t];
    EXPECT_EQ(r.Texto, QStringLiteral("nuevo"));
    EXPECT_EQ(r.Altura, 2.5);
    EXPECT_EQ(r.Orientacion, 50);
    EXPECT_EQ(r.Color, 255);                                    // its own colour is kept
    EXPECT_EQ(r.Fuente, QStringLiteral("Fuente Propia"));       // no style chosen: its own stays
    Responde({{5, QStringLiteral("1")}});
    Clic(11, 10);
    EXPECT_EQ(W.Texto_Datos[t].Color, 0);
}

TEST(Textos_Ordenes, TablaDeTextosYBorrarTodos) {
    Obra_Textos();
    Texto(QStringLiteral("uno"), 10, 10);
    Texto(QStringLiteral(" "), 20, 10);
    Texto(QStringLiteral("tres"), 30, 10);
    W.Texto_Datos[3].Estilo = QStringLiteral("5");
    W.Texto_Datos[3].X3 = 33;
    Guion().ediciones_textos.push_back([](Tabla_Textos& t) {
        EXPECT_EQ(t.textos.size(), 2u);                        // the single blank went first
        t.textos[1].texto = QStringLiteral("TRES");
        t.textos[1].altura = 4;
        t.textos.erase(t.textos.begin());
        return true;
    });
    Ejecuta_Orden(QStringLiteral("2341"));
    ASSERT_EQ(W.NTex, 1);
    EXPECT_EQ(W.Texto_Datos[1].Texto, QStringLiteral("TRES"));
    EXPECT_EQ(W.Texto_Datos[1].Altura, 4);
    EXPECT_EQ(W.Texto_Datos[1].X3, 33);                         // what the table does not show stays
    EXPECT_EQ(W.Texto_Datos[1].Estilo, QStringLiteral("5"));
    // Cancelled: nothing changes.
    Guion().ediciones_textos.push_back([](Tabla_Textos& t) {
        t.textos.clear();
        return false;
    });
    Ejecuta_Orden(QStringLiteral("2541"));
    EXPECT_EQ(W.NTex, 1);
    Ejecuta_Orden(QStringLiteral("2362"));
    EXPECT_EQ(W.NTex, 0);
}
