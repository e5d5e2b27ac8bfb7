// The band table of terrain and grade line ("Guitarra de terreno y rasante") of the example road
// and of two hillside roads of our own, printed as the view's page and as its plain page: the
// curvature and superelevation diagrams under the table and the profile's station labels (crowded
// where the steep hillside's arc is short) keep their labels apart as the table's values are, no
// two words of the page meet, none lies off the page.
#include "hojas_prueba.h"
#include "ladera_prueba.h"

#include "commands/despachador.h"
#include "model/arbol_navega.h"
#include "view/zoom.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

TEST(Guitarra_Pagina, DiagramasConSusRotulosAparte) {
    if (!Poppler_Hay()) GTEST_SKIP() << "poppler-utils is not installed";
    Carpeta_Pdf c;
    static const QRegularExpression estacion(QStringLiteral("^[0-9]+\\.[0-9]{3}$"));
    for (const Ladera_Obra* ladera : {static_cast<const Ladera_Obra*>(nullptr), &Ladera_Suave, &Ladera_Empinada}) {
        const QString obra = ladera ? QString::fromUtf8(ladera->nombre) : QStringLiteral("carretera");
        if (ladera) ladera_con_carretera(*ladera);
        else carretera();
        M_Dibujo(QStringLiteral("D"), dibujo_de(QStringLiteral("Rasante Eje 1")));
        Vista_Refresca();
        Salida_Responde();                              // datum, height 2, exaggeration 5
        Ejecuta_Orden(QStringLiteral("4207"));
        ASSERT_EQ(Doc.Dibujos[Doc.Dibujo_Actual].Nombre, QStringLiteral("Guitarra Rasante")) << obra.toStdString();
        for (const char* orden : {"1611", "1614"}) {
            const QString ruta = c.ruta(QStringLiteral("guitarra_%1_%2.pdf").arg(obra, QLatin1String(orden)));
            QFile::remove(ruta);
            Guion().ficheros.push_back(ruta);
            Ejecuta_Orden(QString::fromLatin1(orden));
            ASSERT_TRUE(QFileInfo::exists(ruta)) << ruta.toStdString();
            sin_fallos(encuentros(ruta) + juzga(ruta, A4_Apaisado, 1), ruta);
            // The diagrams' stations are on the page.
            int estaciones = 0;
            const auto paginas = Pdf_Palabras(ruta);
            ASSERT_FALSE(paginas.empty());
            for (const Palabra& w : paginas.front().palabras) estaciones += estacion.match(w.texto).hasMatch();
            EXPECT_GE(estaciones, 6) << ruta.toStdString();
        }
    }
}
