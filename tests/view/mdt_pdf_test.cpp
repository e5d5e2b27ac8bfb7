// The coloured terrain with its contours and legend on a PDF page: the page shows the bands in
// their colours (judged by poppler's rendering when it is installed).
#include "vista_prueba.h"

#include "core/estado.h"
#include "platform/dialogos.h"
#include "terrain/curvado.h"
#include "view/pdf_escala.h"
#include "view/pinta_mdt_marco.h"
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

namespace {

// The page of `ruta` rendered by poppler at `ppp` dots per inch (null when it could not be).
QImage pagina_png(const QString& ppm, const QString& ruta, int ppp) {
    QProcess p;
    const QString raiz = ruta + QStringLiteral("-png");
    p.start(ppm, {QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-r"), QString::number(ppp), ruta, raiz});
    if (!p.waitForFinished(120000)) return {};
    return QImage(raiz + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

} // namespace

// The bands go on the page as one picture of it: a viewer shows the page as it showed the bands
// drawn piece by piece (a few pixels along the model's edge apart).
TEST(MdtPdf, BandasComoImagenSeVenComoLasPiezas) {
    Estado_Reiniciar();
    prueba::Dibujo_Nuevo();
    Dialogos_Guion_Instala();
    prueba::Terreno_Coloreado(40);
    Vista_Refresca();
    QTemporaryDir dir;
    const QString imagen = dir.filePath(QStringLiteral("imagen.pdf")), piezas = dir.filePath(QStringLiteral("piezas.pdf"));
    ASSERT_TRUE(Pdf_Vista_Escala(imagen));
    mdt::Pagina_Bandas_Imagen = false;
    const bool hecho = Pdf_Vista_Escala(piezas);
    mdt::Pagina_Bandas_Imagen = true;
    ASSERT_TRUE(hecho);
    QFile a(imagen), b(piezas);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_TRUE(a.readAll().contains("/Subtype /Image"));
    EXPECT_FALSE(b.readAll().contains("/Subtype /Image"));
    const QString ppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (ppm.isEmpty()) GTEST_SKIP() << "poppler-utils is not installed";
    const QImage x = pagina_png(ppm, imagen, 100), y = pagina_png(ppm, piezas, 100);
    ASSERT_FALSE(x.isNull());
    ASSERT_EQ(x.size(), y.size());
    int coloreados = 0, distintos = 0;
    for (int r = 0; r < x.height(); ++r)
        for (int c = 0; c < x.width(); ++c) {
            const QColor p = x.pixelColor(c, r), q = y.pixelColor(c, r);
            if (q.saturation() > 100) ++coloreados;
            const int d = std::max({std::abs(p.red() - q.red()), std::abs(p.green() - q.green()), std::abs(p.blue() - q.blue())});
            if (d > 40) ++distintos;
        }
    // The bands cover a good part of the page, and the two pages differ along the model's edge at
    // most: well under a pixel in a hundred of the bands.
    EXPECT_GT(coloreados, x.width() * x.height() / 10);
    EXPECT_LT(distintos, coloreados / 100) << distintos << " of " << coloreados;
}
