// Blocks placed in the drawing: blocks of the work and of the shipped library following the cursor
// and placed by a click, and another drawing shown as a red reference.
#include "commands/iniciar.h"
#include "view/interaccion.h"
#include "model/bloques_insertar.h"
#include "qlm_rutas.h"
#include "textos/obra_textos.h"
#include "view/marcas.h"
#include "work/pintores_estado.h"
#include "work/vista.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// A work whose drawing 1 is the plan at work and drawing 2 a block "Arbol": a cross of 10 m
// about its base point (5, 5), on a layer of its own.
void obra_con_bloque() {
    Obra_Textos();
    Punto_crea(QStringLiteral("1"), 100, 100, 7, QString(), 1);
    Punto_crea(QStringLiteral("2"), 300, 300, 7, QString(), 1);
    Doc.NDibujos = 2;
    Doc.Dibujos.Redim(2);
    Doc.Dibujos[1].Tipo = tipos::Planta;
    Doc.Dibujos[1].Nombre = QStringLiteral("Planta");
    Dibujo& b = Doc.Dibujos[2];
    b.Tipo = tipos::Bloque;
    b.Nombre = QStringLiteral("Arbol");
    auto& p = b.Puntos;
    p.NPuntos = 4;
    for (auto* a : {&p.PtoX, &p.PtoY, &p.PtoZ}) a->Redim(4);
    p.PtoNum.Redim(4), p.PtoCod.Redim(4), p.PtoTxt.Redim(4), p.PtoCapa.Redim(4);
    const double xy[5][2] = {{5, 5}, {0, 5}, {10, 5}, {5, 0}, {5, 10}};
    for (int i = 0; i <= 4; ++i) p.PtoX[i] = xy[i][0], p.PtoY[i] = xy[i][1], p.PtoCapa[i] = 1;
    b.Polilineas.NPol = 2;
    b.Polilineas.Poli_Datos.Redim(2);
    for (int k = 1; k <= 2; ++k) {
        auto& r = b.Polilineas.Poli_Datos[k];
        r.NVertices = 2;
        r.Vertices.Redim(2);
        r.Vertices[1] = 2 * k - 1, r.Vertices[2] = 2 * k;
        r.Capa = 1;
    }
    b.Capas.NCapas = 1;
    b.Capas.Capa_Datos.Redim(1);
    b.Capas.Capa_Datos[1] = {QStringLiteral("Copa"), -1, 0x00FF00, 0, 1};
}

int pixeles_de_color(int32_t color) {
    const QImage& img = Pic_Dibujo().Imagen();
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += (img.pixel(x, y) & 0xFFFFFF) == (Color_De_RGB(color).rgb() & 0xFFFFFF);
    return n;
}

} // namespace

TEST(Bloque_Inserta, CodigosDelDialogoYElClicQueColoca) {
    obra_con_bloque();
    struct Caso {
        const char *escala, *giro, *codigo;
    };
    for (const Caso& c : {Caso{"1", "0", "**Arbol"}, Caso{"1", "50", "**Arbol//50.00"}, Caso{"2", "0", "**Arbol/2.00"}}) {
        Responde({{1, QStringLiteral("1")}, {2, QString::fromUtf8(c.escala)}, {3, QString::fromUtf8(c.giro)}});
        Ejecuta_Orden(QStringLiteral("9251"));
        EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("InsertaBloque"));
        EXPECT_EQ(Bloques_Insercion.Bloque_Codigo_Pendiente, QString::fromUtf8(c.codigo));
        Orden_Termina(0);
    }
    const auto& f = Guion().formularios.back();
    EXPECT_EQ(f.titulo, QStringLiteral("Insertar Bloque:"));
    EXPECT_EQ(f.campos[0].elementos, QStringList{"Arbol"});
    // The next dialog starts from what was used.
    Responde({});
    Ejecuta_Orden(QStringLiteral("9251"));
    EXPECT_EQ(Guion().formularios.back().campos[0].seleccion, 1);
    EXPECT_EQ(Guion().formularios.back().campos[1].valor, QStringLiteral("2.00"));
    EXPECT_EQ(W.Ver_Bloques, 1);

    // The block follows the cursor in the current layer's colour, its base point on it.
    W.Capa_Datos[1].Color = 0x0000FF;
    Vista_Copia();
    Mueve(200, 500);
    EXPECT_GT(pixeles_de_color(0x0000FF), 20);
    EXPECT_EQ(Pintores.Desplaza_X, 0);

    // A click near an existing point places it on that point, at height 0, on "Formatos".
    Clic(101, 101);
    ASSERT_EQ(W.NPuntos, 3);
    EXPECT_EQ(W.PtoX[3], 100);
    EXPECT_EQ(W.PtoY[3], 100);
    EXPECT_EQ(W.PtoZ[3], 0);
    EXPECT_EQ(W.PtoCod[3], QStringLiteral("**Arbol/2.00"));
    EXPECT_EQ(W.Capa_Datos[W.PtoCapa[3]].Nombre, QStringLiteral("Formatos"));
    EXPECT_EQ(W.Capa_Datos[W.PtoCapa[3]].Color, Color_QB(8));
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
    // Elsewhere it goes where the click is; an existing "Formatos" layer is set grey again.
    W.Capa_Datos[W.PtoCapa[3]].Color = 255;
    Responde({});
    Ejecuta_Orden(QStringLiteral("9251"));
    Clic(500, 600);
    EXPECT_EQ(W.PtoX[4], 500);
    EXPECT_EQ(W.Capa_Datos[W.PtoCapa[4]].Color, Color_QB(8));
}

TEST(Bloque_Inserta, Negativas) {
    Obra_Textos();
    Ejecuta_Orden(QStringLiteral("9251"));
    EXPECT_EQ(Guion().Textos(), QStringList{"No hay bloques en el dibujo actual"});
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
    // A used block that is gone leaves nothing chosen and the plain defaults.
    obra_con_bloque();
    Ajuste_Guarda(QStringLiteral("Quiloma"), QStringLiteral("Bloques"), QStringLiteral("usado"), QStringLiteral("Pino"));
    Ajuste_Guarda(QStringLiteral("Quiloma"), QStringLiteral("Bloques"), QStringLiteral("escala"), 3);
    Cancela();
    Ejecuta_Orden(QStringLiteral("9251"));
    EXPECT_EQ(Guion().formularios.back().campos[0].seleccion, 0);
    EXPECT_EQ(Guion().formularios.back().campos[1].valor, QStringLiteral("1.00"));
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
    // Not inside a block.
    Doc.Dibujo_Actual = 2;
    Ejecuta_Orden(QStringLiteral("9251"));
    EXPECT_EQ(Guion().Textos().back(), QStringLiteral("No puedes insertar un bloque dentro de otro"));
}

TEST(Bloque_Importa, BloquesDeLaBiblioteca) {
    Obra_Textos();
    Punto_crea(QStringLiteral("1"), 100, 100, 7, QString(), 1);
    Punto_crea(QStringLiteral("2"), 300, 300, 7, QString(), 1);
    const QString arbol = QStringLiteral(QLM_RESOURCES_DIR "/Bloques/En Planta/Arbol.top");
    Guion().obras.push_back(arbol);
    Responde({{2, QStringLiteral("2")}, {3, QStringLiteral("100")}});
    Ejecuta_Orden(QStringLiteral("9255"));
    const auto& p = Guion().peticiones_obra.back();
    EXPECT_EQ(p.titulo, QStringLiteral("Bloques en Planta"));
    EXPECT_EQ(p.rotulo, QStringLiteral("Elige tu Bloque"));
    EXPECT_TRUE(p.rutas.contains(arbol));
    EXPECT_EQ(Guion().formularios.back().titulo, QStringLiteral("Importar Bloques en Planta:"));
    EXPECT_EQ(Guion().formularios.back().campos[0].valor, QStringLiteral("Arbol"));
    ASSERT_EQ(Doc.NDibujos, 2);
    EXPECT_EQ(Doc.Dibujos[2].Tipo, tipos::Bloque);
    EXPECT_EQ(Doc.Dibujos[2].Nombre, QStringLiteral("Arbol"));
    EXPECT_EQ(Bloques_Insercion.Bloque_Codigo_Pendiente, QStringLiteral("**Arbol/2.00/100.00"));
    EXPECT_EQ(Ajuste("Bloques", "escala0"), QStringLiteral("2"));
    Clic(200, 200);
    EXPECT_EQ(W.PtoCod[W.NPuntos], QStringLiteral("**Arbol/2.00/100.00"));

    // Again: the block of the work is used, nothing is appended; a scale of 0 reads as 1.
    Guion().obras.push_back(arbol);
    Responde({{2, QStringLiteral("0")}, {3, QStringLiteral("0")}});
    Ejecuta_Orden(QStringLiteral("9255"));
    EXPECT_EQ(Doc.NDibujos, 2);
    EXPECT_EQ(Bloques_Insercion.Bloque_Codigo_Pendiente, QStringLiteral("**Arbol"));
    Orden_Termina(0);

    // The elevation library; a cancelled viewer starts nothing.
    Ejecuta_Orden(QStringLiteral("9263"));
    EXPECT_EQ(Guion().peticiones_obra.back().titulo, QStringLiteral("Bloques en Alzado"));
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());

    // A damaged library file gives no block: nothing appended and nothing to place.
    QTemporaryDir dir;
    const QString malo = dir.filePath(QStringLiteral("Malo.top"));
    QFile f(malo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("esto no es una obra");
    f.close();
    Guion().obras.push_back(malo);
    Responde({});
    Ejecuta_Orden(QStringLiteral("9255"));
    EXPECT_EQ(Doc.NDibujos, 2);
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
}

TEST(Bloque_Referencia, OtroDibujoEnRojo) {
    obra_con_bloque();
    Ejecuta_Orden(QStringLiteral("9252"));
    // Only plan drawings other than the active one are offered; none there.
    EXPECT_TRUE(Guion().formularios.back().campos[0].elementos.isEmpty());
    Doc.Dibujos[2].Tipo = tipos::Planta;
    Doc.Dibujos[2].Nombre = QStringLiteral("Vecina");
    W.Vista_Estado.Y0 = -500;                                   // the cross lies on the picture
    Responde({{1, QStringLiteral("1")}});
    Ejecuta_Orden(QStringLiteral("9252"));
    EXPECT_EQ(W.PtoCod[0], QStringLiteral("Vecina"));
    EXPECT_EQ(Bloques_Insercion.Dibujo_Referencia, 2);
    EXPECT_GT(pixeles_de_color(255), 10);
    Cancela();
    Ejecuta_Orden(QStringLiteral("9252"));
    EXPECT_TRUE(W.PtoCod[0].isEmpty());
    EXPECT_EQ(Bloques_Insercion.Dibujo_Referencia, 0);
    // A work of one drawing has nothing to show.
    Obra_Textos();
    Ejecuta_Orden(QStringLiteral("9252"));
    EXPECT_EQ(Guion().Textos().back(), QStringLiteral("Sólo hay un dibujo "));
}
