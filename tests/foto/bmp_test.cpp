// The drawing written as a numbered BMP in the folder chosen once.
#include "../view/vista_prueba.h"
#include "commands/bmp_exporta.h"
#include "core/estado.h"
#include "platform/ajustes.h"
#include "prueba_util.h"
#include "work/vista.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qlm;

namespace {

void toca(const QString& ruta) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

} // namespace

TEST(Bmp, NombreLibreDesdeUno) {
    QTemporaryDir d;
    EXPECT_EQ(BMP_Nombre_Libre(d.path()), d.filePath("Imagen_1.bmp"));
    toca(d.filePath("Imagen_2.bmp"));
    EXPECT_EQ(BMP_Nombre_Libre(d.path()), d.filePath("Imagen_1.bmp"));
    toca(d.filePath("Imagen_1.bmp"));
    EXPECT_EQ(BMP_Nombre_Libre(d.path()), d.filePath("Imagen_3.bmp"));
}

TEST(Bmp, CarpetaElegidaUnaVezYImagenLegible) {
    QTemporaryDir d;
    prueba::Dibujo_Nuevo();
    auto& g = prueba::Guion();
    // Empty drawing: refused before any folder is asked.
    Copia_Imagen();
    EXPECT_EQ(g.Textos(), QStringList{QStringLiteral("El dibujo está vacio ")});
    EXPECT_TRUE(g.peticiones_fichero.empty());

    prueba::Punto_Vista(0, 0, 0);
    // Cancelled chooser: nothing said, written or stored; a folder that is gone is named.
    g.mostrados.clear();
    Copia_Imagen();
    EXPECT_EQ(g.Textos(), QStringList());
    ASSERT_EQ(g.peticiones_fichero.size(), 1u);
    EXPECT_TRUE(g.peticiones_fichero[0].carpeta_sola);
    EXPECT_TRUE(Ajuste_Lee(Grupo_Quiloma, QStringLiteral("Control"), QStringLiteral("BMP"), QString()).isEmpty());
    g.ficheros.push_back(d.filePath("ida"));
    Copia_Imagen();
    EXPECT_EQ(g.Textos(), QStringList{QStringLiteral("No encuentro ") + d.filePath("ida")});
    EXPECT_TRUE(Ajuste_Lee(Grupo_Quiloma, QStringLiteral("Control"), QStringLiteral("BMP"), QString()).isEmpty());
    g.mostrados.clear();

    // First use: the chosen folder is kept and the image written at once.
    Pic_Dibujo().Redimensiona(320, 200);
    Pic_Dibujo().Cls();
    g.mostrados.clear();
    g.ficheros.push_back(d.path());
    Copia_Imagen();
    const QString f = d.filePath("Imagen_1.bmp");
    EXPECT_EQ(g.Textos(), QStringList{QStringLiteral("Se ha creado la imagen ") + f});
    EXPECT_EQ(Ajuste_Lee(Grupo_Quiloma, QStringLiteral("Control"), QStringLiteral("BMP"), QString()), d.path());
    QImage leida(f, "BMP");
    EXPECT_EQ(leida.size(), QSize(320, 200));
    // The next one goes beside it without asking.
    Copia_Imagen();
    EXPECT_TRUE(QFile::exists(d.filePath("Imagen_2.bmp")));
    EXPECT_EQ(g.peticiones_fichero.size(), 3u);

    // ImageMagick reads it as a bitmap of the drawing's size.
    const QString identify = QStandardPaths::findExecutable(QStringLiteral("identify"));
    if (identify.isEmpty()) GTEST_SKIP() << "identify (ImageMagick) not installed";
    QProcess p;
    p.start(identify, {QStringLiteral("-format"), QStringLiteral("%m %w %h"), f});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QStringList r = QString::fromLatin1(p.readAllStandardOutput()).trimmed().split(u' ');
    ASSERT_EQ(r.size(), 3);
    EXPECT_TRUE(r[0].startsWith(QStringLiteral("BMP"))) << r[0].toStdString();   // BMP or BMP3
    EXPECT_EQ(r[1], QStringLiteral("320"));
    EXPECT_EQ(r[2], QStringLiteral("200"));
}
