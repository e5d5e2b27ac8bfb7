// The example work with a photo under the drawing: its files are the program's own, and opening
// it lays the photo where its world file says.
#include "../view/vista_prueba.h"
#include "work/ejemplos.h"
#include "core/fichero_top.h"
#include "exchange/ejemplo_foto.h"
#include "view/foto_estado.h"
#include "exchange/foto_mundo.h"
#include "prueba_util.h"
#include "qlm_rutas.h"
#include "view/foto_pinta.h"
#include "view/redibujo.h"
#include "work/vista.h"
#include "platform/picture.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

using namespace qlm;

namespace {

const QString Carpeta_Ejemplo_Foto = QStringLiteral(QLM_RESOURCES_DIR "/Ejemplos/");

QByteArray lee_ejemplo_foto(const QString& nombre) {
    QFile f(Carpeta_Ejemplo_Foto + nombre);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Run with QLM_REGENERA_EJEMPLOS=1 to write the three files again after a deliberate change.
TEST(Ejemplo_Foto, ShippedFilesAreMadeByThisProgram) {
    Mundo_Foto m;
    const QImage img = Ejemplo_Foto_Imagen(m);
    QByteArray top;
    QString error;
    ASSERT_TRUE(Top_Escribe(Ejemplo_Foto(), top, error)) << error.toStdString();
    const QString jgw = Mundo_Nombre(Ejemplo_Foto_Imagen_Fichero, QStringLiteral("jgw"));
    if (qEnvironmentVariableIsSet("QLM_REGENERA_EJEMPLOS")) {
        ASSERT_TRUE(Top_Fichero_Escribe(Carpeta_Ejemplo_Foto + Ejemplo_Foto_Fichero, top, error));
        ASSERT_TRUE(img.save(Carpeta_Ejemplo_Foto + Ejemplo_Foto_Imagen_Fichero, "JPG", 85));
        QFile f(Carpeta_Ejemplo_Foto + jgw);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Mundo_Texto(m));
    }
    EXPECT_EQ(lee_ejemplo_foto(Ejemplo_Foto_Fichero), top);
    EXPECT_EQ(lee_ejemplo_foto(jgw), Mundo_Texto(m));
    // The picture as drawn, within what JPEG compression changes.
    const QImage hecha = QImage(Carpeta_Ejemplo_Foto + Ejemplo_Foto_Imagen_Fichero).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(hecha.size(), img.size());
    double suma = 0;
    for (int y = 0; y < img.height(); y += 7)
        for (int x = 0; x < img.width(); x += 7) {
            const QRgb a = img.pixel(x, y), b = hecha.pixel(x, y);
            suma += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        }
    EXPECT_LT(suma / ((img.height() / 7 + 1) * (img.width() / 7 + 1)), 24.0);
    // It covers the survey: 5 pixels a metre over the points and 15 m more all round.
    EXPECT_EQ(m.PixelX, 0.2);
    EXPECT_GT(img.width(), 700);
}

TEST(Ejemplo_Foto, OpenedWithItsPhoto) {
    Mundo_Foto m;
    Ejemplo_Foto_Imagen(m);
    prueba::Dibujo_Nuevo();
    Pic_Dibujo().Redimensiona(600, 400);
    ASSERT_EQ(Ejemplo_Abre(Carpeta_Ejemplo_Foto + Ejemplo_Foto_Fichero), -1);
    // The photo is loaded within the first redraw, which goes on to paint the points over it.
    const QImage abierta = Pic_Dibujo().Imagen().copy();
    Dibuja(0, 0);
    EXPECT_TRUE(abierta == Pic_Dibujo().Imagen());
    EXPECT_TRUE(prueba::Guion().Textos().isEmpty()) << prueba::Guion().Textos().join(u'\n').toStdString();
    EXPECT_EQ(W.NPuntos, 54);
    ASSERT_FALSE(Foto_Imagen.original.isNull());
    EXPECT_EQ(Foto.Foto_Visible, -1);
    EXPECT_DOUBLE_EQ(Foto.X1, m.X1);
    EXPECT_DOUBLE_EQ(Foto.Y1, m.Y1);
    EXPECT_DOUBLE_EQ(Foto.PixelX, 0.2);
}
