/*
 * Renders the card widget to an image twice, first with no illustration path and then with a plain
 * red PNG, and compares the red pixels while collecting whatever Qt logs during painting.
 */
#include "commands/tarjeta.h"
#include "shell/tarjeta_vista.h"

#include <QImage>
#include <QPixmap>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qlm;

namespace {

// At namespace scope because qInstallMessageHandler takes a plain function pointer, which cannot
// carry a capture.
QStringList avisos_tarjeta;

void recoge_aviso(QtMsgType, const QMessageLogContext&, const QString& texto) { avisos_tarjeta << texto; }

} // namespace

// The card paints its texts with or without an illustration, and one without it reads no file.
TEST(Tarjeta_Vista, PaintsWithAndWithoutAnIllustration) {
    QWidget ventana;
    ventana.resize(800, 600);
    Tarjeta = Tarjeta_Datos{};
    Tarjeta.Visible = true;
    Tarjeta.Titulo = QStringLiteral("Perfiles");
    Tarjeta.Texto = QStringLiteral("Encaja la sección tipo en cada perfil transversal");
    Tarjeta.Numero = QStringLiteral("5113");
    Tarjeta.Height = 5265;
    Tarjeta_Vista v(&ventana);
    v.Refresca();

    avisos_tarjeta.clear();
    const QtMessageHandler antes = qInstallMessageHandler(recoge_aviso);
    const QImage sin = v.grab().toImage();
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("5113.png"));
    QImage rojo(40, 40, QImage::Format_RGB32);
    rojo.fill(Qt::red);
    ASSERT_TRUE(rojo.save(ruta));
    // Refresca is not called again, so the second grab must pick up the new path from the global
    // Tarjeta.
    Tarjeta.Ilustracion = ruta;
    const QImage con = v.grab().toImage();
    qInstallMessageHandler(antes);
    EXPECT_TRUE(avisos_tarjeta.isEmpty()) << avisos_tarjeta.join(u'\n').toStdString();

    auto rojos = [](const QImage& img) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) n += img.pixelColor(x, y) == QColor(Qt::red);
        return n;
    };
    EXPECT_EQ(rojos(sin), 0);
    // The picture has 40 x 40 = 1600 red pixels; asking for just over 100 leaves room for scaling
    // and blended edges.
    EXPECT_GT(rojos(con), 100);
    Tarjeta = Tarjeta_Datos{};
}
