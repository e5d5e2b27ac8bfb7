// Texts and blocks in the real main window: a text written and then moved with the mouse, its
// picture following the pointer, and a block following the cursor before the click that places it.
#include "commands/despachador.h"
#include "view/interaccion.h"
#include "work/constructores.h"
#include "core/estado.h"
#include "model/bloques_insertar.h"
#include "platform/picture.h"
#include "prueba_util.h"
#include "view/redibujo.h"
#include "work/vista.h"

#include "obra_en_ventana.h"

#include <gtest/gtest.h>

using namespace qlm;

namespace {

class Textos_Extremo : public Obra_En_Ventana {
protected:
    void SetUp() override {
        Obra_En_Ventana::SetUp();
        Dialogos_Guion_Instala();
        Dibuja(0, 0);
    }

    // Pixels of the picture in a box of `radio` pixels about a world point that are not the
    // background.
    int pintados(double x, double y, int radio = 6) const {
        QCoreApplication::processEvents();
        const QImage img = Pic_Dibujo().Imagen();
        const QPoint c = pixel(x, y);
        int n = 0;
        for (int dx = -radio; dx <= radio; ++dx)
            for (int dy = -radio; dy <= radio; ++dy)
                if (img.valid(c.x() + dx, c.y() + dy) &&
                    img.pixelColor(c.x() + dx, c.y() + dy) != Color_De_RGB(Pic_Dibujo().BackColor))
                    ++n;
        return n;
    }
};

} // namespace

TEST_F(Textos_Extremo, UnTextoEscritoYMovidoConElRaton) {
    W.Capa_Datos[1].Color = RGB(255, 255, 0);
    prueba::Guion().propiedades.push_back({false, {{1, QStringLiteral("Hito")}, {2, QStringLiteral("3")}}});
    Ejecuta_Orden(QStringLiteral("2351"));
    clic(40, 30);
    ASSERT_EQ(W.NTex, 1);
    EXPECT_EQ(W.Texto_Datos[1].X, 40);
    EXPECT_GT(pintados(42, 31.5), 5);

    Ejecuta_Orden(QStringLiteral("2371"));
    clic(41, 30);                          // on its baseline: the text is taken
    ASSERT_EQ(Inter.Orden_Actual, QStringLiteral("texto_muevelo"));
    mueve(26, 45);
    EXPECT_EQ(W.Texto_Datos[1].X, 25);
    EXPECT_GT(pintados(27, 46.5), 5) << "painted where it goes";
    EXPECT_EQ(pintados(42, 31.5), 0) << "gone from where it was";
    clic(26, 45);
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("texto_mover"));
    EXPECT_EQ(W.Texto_Datos[1].Y, 45);
}

TEST_F(Textos_Extremo, UnBloqueSigueAlCursorHastaElClic) {
    // Drawing 2: a block of one 4 m line through its base point (0, 0).
    Doc.NDibujos = 2;
    Doc.Dibujos.Redim_Preserve(2);
    Dibujo& b = Doc.Dibujos[2];
    b.Tipo = tipos::Bloque;
    b.Nombre = QStringLiteral("Barra");
    auto& p = b.Puntos;
    p.NPuntos = 2;
    for (auto* a : {&p.PtoX, &p.PtoY, &p.PtoZ}) a->Redim(2);
    p.PtoNum.Redim(2), p.PtoCod.Redim(2), p.PtoTxt.Redim(2), p.PtoCapa.Redim(2);
    p.PtoX[1] = -2, p.PtoX[2] = 2;
    b.Polilineas.NPol = 1;
    b.Polilineas.Poli_Datos.Redim(1);
    b.Polilineas.Poli_Datos[1].NVertices = 2;
    b.Polilineas.Poli_Datos[1].Vertices.Redim(2);
    b.Polilineas.Poli_Datos[1].Vertices[1] = 1, b.Polilineas.Poli_Datos[1].Vertices[2] = 2;
    b.Polilineas.Poli_Datos[1].Capa = 1;
    b.Capas.NCapas = 1;
    b.Capas.Capa_Datos.Redim(1);
    b.Capas.Capa_Datos[1] = {QStringLiteral("0"), -1, 0, 0, 1};
    W.Capa_Datos[1].Color = RGB(0, 255, 255);

    prueba::Guion().propiedades.push_back({false, {{1, QStringLiteral("1")}}});
    Ejecuta_Orden(QStringLiteral("9251"));
    ASSERT_EQ(Inter.Orden_Actual, QStringLiteral("InsertaBloque"));
    mueve(30, 40);
    EXPECT_GT(pintados(31, 40, 2), 0) << "the block is under the cursor";
    mueve(40, 45);
    EXPECT_EQ(pintados(31, 40, 2), 0) << "and leaves no trail";
    EXPECT_GT(pintados(41, 45, 2), 0);
    clic(40, 45);
    ASSERT_EQ(W.NPuntos, 6);
    EXPECT_EQ(W.PtoCod[6], QStringLiteral("**Barra"));
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
}
