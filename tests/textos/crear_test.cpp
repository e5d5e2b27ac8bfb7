// Texts made with the mouse: the text dialog and its settings, a text at a click, the dynamic
// text and the terrain height labels.
#include "view/interaccion.h"
#include "model/textos_estado.h"
#include "obra_textos.h"
#include "model/shell_estado.h"

#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {
// Fills the font list from slot 1 in the order given and leaves the rest of the 116 slots empty.
// The position of a name is its style number, so the tests below depend on the order of their
// lists.
void fuentes(std::initializer_list<const char*> nombres) {
    Shell.Fuentes_Lista.Redim(116);
    int i = 0;
    for (const char* n : nombres) Shell.Fuentes_Lista[++i] = QString::fromUtf8(n);
}
} // namespace

// Runs the text dialog from stored settings to a finished text. The settings must be written and
// the answers queued before the command starts, because the dialog is answered while the command
// runs.
TEST(Texto_Crear, DialogoDeTextoProponeYGuardaSusAjustes) {
    Obra_Textos();
    fuentes({"Liberation Sans", "Liberation Serif", "Liberation Mono", "DejaVu Sans", "DejaVu Serif"});
    // Six existing texts make the dialog propose "Texto 6"; the new text then takes slot 7.
    for (int i = 0; i < 6; ++i) Texto(QStringLiteral("t"), i, 0);
    Ajuste_Guarda(QStringLiteral("Quiloma"), QStringLiteral("Preferencias"), QStringLiteral("Altura textos D"), 0);
    Ajuste_Guarda(QStringLiteral("Quiloma"), QStringLiteral("Preferencias"), QStringLiteral("Fondo texto"), 1);
    Ajuste_Guarda(QStringLiteral("Quiloma"), QStringLiteral("Preferencias"), QStringLiteral("Estilo texto1"),
                  QStringLiteral("Liberation Mono"));
    // Answer keys count fields from 1 while campos counts from 0, so key 2 answers campos[1].
    // Style 5 is the fifth name, DejaVu Serif. The height is typed with a decimal comma.
    Responde({{1, QStringLiteral("Esquina")}, {2, QStringLiteral("1,25")}, {3, QStringLiteral("5")}});
    Ejecuta_Orden(QStringLiteral("2351"));

    const auto& f = Guion().formularios.back();
    EXPECT_EQ(f.titulo, QStringLiteral("Crear un texto:"));
    EXPECT_EQ(f.campos[0].valor, QStringLiteral("Texto 6"));
    EXPECT_EQ(f.campos[1].valor, QStringLiteral("2.00"));           // a stored 0 shows as 2
    ASSERT_EQ(f.campos[2].elementos.size(), 116);                    // empty slots included
    // The elements count from 0 but their labels and the selection count from 1: element 3 is
    // style 4, and selection 3 is Liberation Mono.
    EXPECT_EQ(f.campos[2].elementos[3], QStringLiteral("4 DejaVu Sans"));
    EXPECT_EQ(f.campos[2].seleccion, 3);                             // the stored style
    EXPECT_EQ(f.campos[3].valor, QStringLiteral("0"));               // opaque: "transparent" unticked
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("texto_crea"));
    // The setting holds thousandths: 1.25 is stored as 1250.
    EXPECT_EQ(Ajuste("Preferencias", "Altura textos D"), QStringLiteral("1250"));
    EXPECT_EQ(Ajuste("Preferencias", "Estilo texto1"), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(Ajuste("Preferencias", "Fondo texto"), QStringLiteral("1"));

    // One click makes the text and ends the command.
    Clic(300, 400);
    ASSERT_EQ(W.NTex, 7);
    const auto& t = W.Texto_Datos[7];
    EXPECT_EQ(t.Texto, QStringLiteral("Esquina"));
    EXPECT_EQ(t.X, 300);
    EXPECT_EQ(t.Y, 400);
    EXPECT_DOUBLE_EQ(t.Altura, 1.25);
    EXPECT_EQ(t.Fuente, QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(t.Color, 1);
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
}

TEST(Texto_Crear, SinAlturaNoEmpiezaYNadaSeGuarda) {
    Obra_Textos();
    Ajuste_Guarda(QStringLiteral("Quiloma"), QStringLiteral("Preferencias"), QStringLiteral("Altura textos D"), 3000);
    // A height of 0 is refused before anything is written, so the stored 3000 survives.
    Responde({{2, QStringLiteral("0")}});
    Ejecuta_Orden(QStringLiteral("2351"));
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
    EXPECT_EQ(Ajuste("Preferencias", "Altura textos D"), QStringLiteral("3000"));
    Cancela();
    Ejecuta_Orden(QStringLiteral("2351"));
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
    // A cancel must also leave no pending text or height behind for a later command.
    EXPECT_TRUE(Textos_Estado.Texto_Nuevo.isEmpty());
    EXPECT_EQ(Textos_Estado.Altura_Texto, 0);
}

TEST(Texto_Crear, TextoDinamicoEntreDosClics) {
    Obra_Textos();
    fuentes({"Liberation Sans", "Liberation Serif"});
    // Without a height field the style moves up to key 2. The text has ten characters, which the
    // expected height relies on.
    Responde({{1, QStringLiteral("0123456789")}, {2, QStringLiteral("2")}});
    Ejecuta_Orden(QStringLiteral("2352"));
    EXPECT_EQ(Guion().formularios.back().titulo, QStringLiteral("Crear un texto dinámico:"));
    EXPECT_EQ(Guion().formularios.back().campos.size(), 3u);         // no height field
    EXPECT_EQ(Inter.Modo_Entrada_Puntos, -1);
    Clic(100, 100);
    Raton_Mueve(0, 0, Pantalla_X(100), Pantalla_Y(100));             // no length: no preview
    // Slot 0 holds the preview and is not counted in NTex.
    EXPECT_TRUE(W.Texto_Datos[0].Texto.isEmpty());
    Teclea(QStringLiteral("100,108.5"));                             // 8.5 m due north
    ASSERT_EQ(W.NTex, 1);
    const auto& t = W.Texto_Datos[1];
    // The height follows from the distance: 8.5 m over 10 characters is 0.85 m each, times 1.7
    // gives 1.445. Angles are in gons, so a quarter turn is 100, negative toward north.
    EXPECT_NEAR(t.Altura, 1.445, 1e-12);
    EXPECT_NEAR(t.Orientacion, -100, 1e-9);
    EXPECT_EQ(t.X2, 100);
    EXPECT_EQ(t.Y2, 108.5);
    EXPECT_EQ(t.Fuente, QStringLiteral("Liberation Serif"));          // the style chosen
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());

    // A cancelled dialog starts nothing: there is no text to stretch.
    Cancela();
    Ejecuta_Orden(QStringLiteral("2352"));
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
    EXPECT_EQ(Inter.Modo_Entrada_Puntos, 0);
}

TEST(Texto_Crear, RotulosDeCotaDelTerreno) {
    Obra_Textos();
    Punto_crea(QStringLiteral("1"), 0, 0, 10, QString(), 1);
    Punto_crea(QStringLiteral("2"), 100, 0, 15, QString(), 1);
    Punto_crea(QStringLiteral("3"), 0, 100, 10, QString(), 1);
    // One triangle set by hand stands in for a triangulated model. Its plane is z = 10 + 0.05x, so
    // x = 50 gives 12.5 and x = 10 gives 10.5, whatever the y.
    W.NTri = 1;
    W.Tri1.Redim(1), W.Tri2.Redim(1), W.Tri3.Redim(1);
    W.Tri1[1] = 1, W.Tri2[1] = 2, W.Tri3[1] = 3;
    Responde({{1, QStringLiteral("0.5")}});
    Ejecuta_Orden(QStringLiteral("2353"));
    EXPECT_EQ(Guion().formularios.back().titulo, QStringLiteral("Propiedades Textos:"));
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("texto_crea_MDT"));
    Clic(50, 20);
    Clic(500, 500);                                                  // outside the model: nothing
    Clic(10, 10);
    ASSERT_EQ(W.NTex, 2);
    EXPECT_EQ(W.Texto_Datos[1].Texto, QStringLiteral("   Z=12.500"));
    // The label keeps its height as a number in X3, besides the formatted text.
    EXPECT_EQ(W.Texto_Datos[1].X3, 12.5);
    EXPECT_EQ(W.Texto_Datos[1].Estilo, QStringLiteral("21"));
    EXPECT_DOUBLE_EQ(W.Texto_Datos[1].Altura, 0.5);
    EXPECT_EQ(W.Texto_Datos[2].Texto, QStringLiteral("   Z=10.500"));
    // Unlike the single text, this command stays active after each click.
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("texto_crea_MDT"));
}
