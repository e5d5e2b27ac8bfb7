// The coloured terrain with its contours and legend on a PDF page: the page shows the bands in
// their colours (judged by poppler's rendering when it is installed).
#include "vista_prueba.h"

#include "core/estado.h"
#include "platform/dialogos.h"
#include "terrain/curvado.h"
#include "view/pdf_escala.h"
#include "work/vista.h"
#include "view/zoom.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

using namespace qlm;

TEST(MdtPdf, BandasYCurvasEnLaPagina) {
    Estado_Reiniciar();
    prueba::Dibujo_Nuevo();
    Dialogos_Guion_Instala();
    const int n = 9;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) prueba::Punto_Vista(i * 10.0, j * 10.0, 100 + 20 * std::exp(-((i - 4) * (i - 4) + (j - 4) * (j - 4)) / 8.0));
    auto& w = W;
    prueba::Triangulos_Pon(prueba::Triangulos_Rejilla(n));
    auto& f = w.Ver_Flags.Terreno;
    f.Equidistancia_Finas = 1;
    f.Equidistancia_Maestras = 5;
    w.Ver_Flags.Puntos_Ver() = 0;
    Pic_Dibujo().Redimensiona(1000, 700);
    Vista_Refresca();
    Calcula_Curvado(0);
    ASSERT_GT(w.Curvado_Datos.NCurvas, 10);
    f.Curvas_Ver = 1;
    f.MDT_Coloreado = 2;
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("curvas.pdf"));
    ASSERT_TRUE(Pdf_Vista_Escala(ruta));
    QFile fichero(ruta);
    ASSERT_TRUE(fichero.open(QIODevice::ReadOnly));
    EXPECT_TRUE(fichero.read(5) == "%PDF-");
    const QString ppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (ppm.isEmpty()) GTEST_SKIP() << "poppler-utils is not installed";
    QProcess p;
    p.start(ppm, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), ruta, dir.filePath(QStringLiteral("pagina"))});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QStringList png = QDir(dir.path()).entryList({QStringLiteral("pagina*.png")});
    ASSERT_EQ(png.size(), 1);
    const QImage img(dir.filePath(png[0]));
    ASSERT_FALSE(img.isNull());
    if (qEnvironmentVariableIsSet("QLM_GUARDA_PAGINA")) img.save(qEnvironmentVariable("QLM_GUARDA_PAGINA"));
    // Ramp colours of the bands: strongly saturated pixels over a good part of the page.
    int saturados = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.saturation() > 200 && c.value() > 200) ++saturados;
        }
    EXPECT_GT(saturados, img.width() * img.height() / 20);
}
