/*
 * Checks the colour settings from stored value to effect on screen. The density table is a plain
 * function test; the others run on the settings fixture, writing values with Ajuste_Guarda and
 * reading them back through the scheme, a widget's palette or the stored text. The background
 * chooser takes its answers from the script object, so a reply must be queued before the call that
 * uses it.
 */
#include "ajustes_limpios.h"
#include "prueba_util.h"
#include "shell/colores.h"
#include "work/vista.h"
#include "model/shell_estado.h"

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

using namespace qlm;

TEST(Colores, DensityOfTheColourCountList) {
    // The densities are 800 / count, truncated: x64 gives 12.5, so 12. The match is exact, so an
    // empty text, a capital X or a leading space falls back to 50.
    const std::pair<const char*, int> casos[] = {{"x8", 100}, {"x16", 50}, {"x32", 25}, {"x64", 12}, {"x128", 6},
                                                 {"x256", 3}, {"", 50},    {"X32", 50}, {" x32", 50}};
    for (auto [t, d] : casos) EXPECT_EQ(Colores_Densidad_De(QString::fromLatin1(t)), d) << t;
}

using EsquemaColores = Ajustes_Limpios;

TEST_F(EsquemaColores, DefaultsAndDamagedValues) {
    Esquema_Colores e = Esquema_Lee();
    EXPECT_EQ(e.Fondo, 0xBFBFBF);
    EXPECT_EQ(e.Texto, 0x800000);
    EXPECT_EQ(e.Bordes, 0xFF0000);
    EXPECT_EQ(e.Senalado, 0xFFFF00);
    EXPECT_EQ(e.Menu, 0x7F7F7F);
    // A stored text that is not a number reads as 0, not as the default 0xFF0000.
    Ajuste_Guarda("Quiloma", "Colores", "Bordes", "azul");
    EXPECT_EQ(Esquema_Lee().Bordes, 0);
}

TEST_F(EsquemaColores, SecondaryWindowKeepsTextBoxesReadable) {
    Ajuste_Guarda("Quiloma", "Colores", "Texto", 0x00FF00);
    // Text and background are now the same green, so a text box that took both would be
    // unreadable; with flag 0 it gets black text, while the label keeps the stored colour.
    Ajuste_Guarda("Quiloma", "Colores", "Fondo", 0x00FF00);
    QWidget v;
    auto* caja = new QLineEdit(&v);
    auto* etiqueta = new QLabel(&v);
    Colores_Formulario(&v, 0);
    EXPECT_EQ(caja->palette().color(QPalette::Text), QColor(Qt::black));
    EXPECT_EQ(etiqueta->palette().color(QPalette::WindowText), QColor(0, 255, 0));
    // Any other flag leaves the text boxes alone.
    QWidget v2;
    auto* caja2 = new QLineEdit(&v2);
    const QColor antes = caja2->palette().color(QPalette::Text);
    Colores_Formulario(&v2, 1);
    EXPECT_EQ(caja2->palette().color(QPalette::Text), antes);
}

TEST_F(EsquemaColores, BackgroundColourChooser) {
    auto& g = prueba::Guion();
    // Nothing chosen: nothing changes, nothing is written.
    EXPECT_EQ(Color_Fondo(0x123456), 0x123456);
    // The current colour is shown in decimal: 0x123456 is 1193046.
    EXPECT_EQ(g.mostrados.back().texto, QStringLiteral("1193046"));
    EXPECT_EQ(g.mostrados.back().titulo, QStringLiteral("Color de fondo del dibujo:"));
    EXPECT_EQ(Ajuste_Lee("Quiloma", "Colores", "Pantalla", "nada"), QStringLiteral("nada"));
    // Black is the second result 250.
    g.colores = {{0, 250}};
    bool cambiado = false;
    const int32_t redibujos = Vista.Redibujo_Contador;
    EXPECT_EQ(Color_Fondo(0x123456, &cambiado), 0);
    EXPECT_TRUE(cambiado);
    EXPECT_EQ(Vista.Redibujo_Contador, redibujos + 1); // drawn again on the new background
    EXPECT_EQ(Ajuste_Lee("Quiloma", "Colores", "Pantalla", "nada"), QStringLiteral("0"));
    // The colour already in use is stored but does not count as a change.
    g.colores = {{0x00FF00, 0}};
    // cambiado is still true from the call before, so this also proves that the call clears it.
    Color_Fondo(0x00FF00, &cambiado);
    EXPECT_FALSE(cambiado);
    EXPECT_EQ(Shell.Color_Pantalla, 0x00FF00);
}
