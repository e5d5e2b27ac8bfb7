// The figures of the entities panel are those of the open work's active drawing after an open, a
// new work, a switch of drawings and an import into a new drawing: none is left from the drawing
// shown before (a model shown without its contours kept another work's contour count, a switch
// with a light redraw kept the vertex total of the drawing left).
#include "ventana_ejemplo.h"
#include "core/numeros_texto.h"
#include "platform/dialogos.h"
#include "shell/panel_entidades.h"
#include "view/bloques_cuenta.h"
#include "view/terreno_vista.h"
#include "work/empaquetado.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qlm;

namespace {

class PanelCifras : public Ventana_Ejemplo {
protected:
    void abre(const QString& ejemplo) {
        prueba::Guion().respuestas.push_back(msg::RespNo);   // no save of what was changed
        prueba::Guion().obras.push_back(QStringLiteral(QLM_RESOURCES_DIR "/Ejemplos/") + ejemplo);
        Ejecuta_Orden(QString(Cod::Ejemplos));
    }
    QString contornos() { return f.Enti->labN[5]->text(); }
    // The panel once the window has settled, against the active drawing counted now.
    void al_dia(const char* paso) {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        const auto* const* l = f.Enti->labN;
        const auto cuenta = [](int64_t n) { return Numero_Con_Miles(n).toStdString(); };
        EXPECT_EQ(l[2]->text().toStdString(), cuenta(W.NPuntos)) << paso;
        EXPECT_EQ(l[3]->text().toStdString(), cuenta(W.NPol)) << paso;
        EXPECT_EQ(l[4]->text().toStdString(), cuenta(Triangulos_Cuenta(W))) << paso;
        EXPECT_EQ(l[6]->text().toStdString(), cuenta(W.NTex)) << paso;
        EXPECT_EQ(l[7]->text().toStdString(), cuenta(Bloques_Cuenta.Bloques_Numero)) << paso;
        int32_t vertices = 0;
        for (int32_t p = 1; p <= W.NPol; ++p) vertices += W.Poli_Datos[p].NVertices;
        EXPECT_EQ(f.Enti->LabPol->text().toStdString(),
                  vertices < 1 ? std::string() : (Texto_Millares(double(vertices)) + u'v').toStdString())
            << paso;
        // The contours as the painters drew them in this drawing.
        EXPECT_EQ(contornos().toStdString(), cuenta(Terreno_Vista.NVertices_Mostrados)) << paso;
    }
};

} // namespace

TEST_F(PanelCifras, FollowTheActiveDrawing) {
    // The road example with its contours computed and drawn.
    abre(QStringLiteral("Obra Lineal.top"));
    Ejecuta_Orden(QString(Cod::Calcular_curvado));
    al_dia("contours of the road");
    ASSERT_NE(contornos(), Numero_Con_Miles(0));

    // The same example opened again: a model shown without contours (1.047 were left).
    abre(QStringLiteral("Obra Lineal.top"));
    al_dia("road opened again");
    EXPECT_EQ(contornos().toStdString(), Numero_Con_Miles(0).toStdString());

    // Another work, then back to the road with its contours.
    abre(QStringLiteral("Urbanización.top"));
    al_dia("other work");
    abre(QStringLiteral("Obra Lineal.top"));
    Ejecuta_Orden(QString(Cod::Calcular_curvado));
    al_dia("road again");

    // A switch to the grade-line drawing that ends with the light redraw, as the road's commands
    // make one (the plan's 5v and contours stayed), and back.
    M_Dibujo_Pon(3, 0);
    ASSERT_EQ(Doc.Dibujos[3].Tipo, tipos::Longitudinal);
    al_dia("grade line entered");
    M_Dibujo_Pon(1, 0);
    al_dia("plan entered");

    // A LandXML surface read into a new drawing of the work.
    QTemporaryDir dir;
    const QString xml = dir.filePath(QStringLiteral("ladera.xml"));
    QFile x(xml);
    ASSERT_TRUE(x.open(QIODevice::WriteOnly));
    x.write("<?xml version=\"1.0\"?><LandXML xmlns=\"http://www.landxml.org/schema/LandXML-1.2\" version=\"1.2\">"
            "<Units><Metric linearUnit=\"meter\"/></Units><Surfaces><Surface name=\"S\"><Definition surfType=\"TIN\"><Pnts>"
            "<P id=\"1\">0 0 10</P><P id=\"2\">0 10 11</P><P id=\"3\">10 10 12</P><P id=\"4\">10 0 13</P>"
            "</Pnts><Faces><F>1 2 3</F><F>1 3 4</F></Faces></Definition></Surface></Surfaces></LandXML>");
    x.close();
    const int32_t dibujos = Doc.NDibujos;
    prueba::Guion().ficheros.push_back(xml);
    Ejecuta_Orden(QString(Cod::Importar_LandXML));
    ASSERT_EQ(Doc.NDibujos, dibujos + 1);
    ASSERT_EQ(W.NPuntos, 4);
    al_dia("LandXML in a new drawing");

    // A new work.
    prueba::Guion().respuestas.push_back(msg::RespNo);
    Ejecuta_Orden(QString(Cod::Nuevo));
    al_dia("new work");
}
