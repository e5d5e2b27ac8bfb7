// The world file: reading what other programs and older versions wrote, writing what they read,
// and finding it beside the photo.
#include "exchange/foto_mundo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qlm;

namespace {

// Checks three things about world files: parsing bytes into a Mundo_Foto, formatting one back to
// text, and choosing which file beside a photo to use. Parsing and formatting run purely in
// memory, and the second test feeds the formatted text back to the parser. The search test needs
// real files, so this helper writes them into a temporary directory, in an order that matters
// because each step builds on the files already there.
void escribe_mundo(const QString& ruta, const QByteArray& texto) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texto);
}

} // namespace

TEST(Mundo, LecturaDeLasFormasDeFichero) {
    struct Caso {
        const char* nombre;
        QByteArray texto;
        bool leido;
        Mundo_Foto esperado;
    };
    // No expected result contains a 7, so a rejected text must leave all five fields exactly as
    // they were.
    const Mundo_Foto previo{7, 7, 7, 7, 7};
    const Caso casos[] = {
        {"CR LF", "0.5\r\n10\r\n10\r\n-0.25\r\n1000\r\n2000\r\n", true, {0.5, 10, 0.25, 1000, 2000}},
        {"comas y linea 4 positiva", "0,25\r\n0\r\n0\r\n0,5\r\n100,5\r\n-3\r\n", true, {0.25, 0, 0.5, 100.5, -3}},
        {"lineas 2 y 3 distintas", "1\r\n12.5\r\n99\r\n-1\r\n0\r\n0\r\n", true, {1, 12.5, 1, 0, 0}},
        {"solo CR y mas de seis", "2\r3\r3\r-2\r5\r6\rresto\r", true, {2, 3, 2, 5, 6}},
        {"LF con LF final", "0.1\n0\n0\n-0.1\n500\n600\n", true, {0.1, 0, 0.1, 500, 600}},
        {"LF sin LF final", "0.1\n0\n0\n-0.1\n500\n600", true, {0.1, 0, 0.1, 500, 600}},
        {"cinco lineas LF", "1\n0\n0\n-1\n5\n", false, previo},
        {"cinco lineas", "1\r\n0\r\n0\r\n-1\r\n5\r\n", false, previo},
        {"vacio", "", false, previo},
        {"blancos alrededor", " .5 \r\n 0\r\n 0\r\n-.5\r\n 1E-05\r\n-2\r\n", true, {0.5, 0, 0.5, 1e-5, -2}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Mundo_Foto m = previo;
        EXPECT_EQ(Mundo_Lee_Texto(c.texto, m), c.leido);
        EXPECT_DOUBLE_EQ(m.PixelX, c.esperado.PixelX);
        EXPECT_DOUBLE_EQ(m.Giro, c.esperado.Giro);
        EXPECT_DOUBLE_EQ(m.PixelY, c.esperado.PixelY);
        EXPECT_DOUBLE_EQ(m.X1, c.esperado.X1);
        EXPECT_DOUBLE_EQ(m.Y1, c.esperado.Y1);
    }
}

TEST(Mundo, EscrituraConPuntoYVuelta) {
    // A blank stands where the minus would go, and the zero before the point is omitted.
    EXPECT_EQ(Mundo_Numero(0.5), QStringLiteral(" .5"));
    EXPECT_EQ(Mundo_Numero(-0.25), QStringLiteral("-.25"));
    EXPECT_EQ(Mundo_Numero(1e-5), QStringLiteral(" 1E-05"));
    EXPECT_EQ(Mundo_Numero(412345.125), QStringLiteral(" 412345.125"));
    EXPECT_EQ(Mundo_Numero(0), QStringLiteral(" 0"));
    const Mundo_Foto m{0.123456789012345, 33.5, 0.2, 412345.678, 4567890.123};
    const QByteArray t = Mundo_Texto(m);
    // Six breaks for six lines: the last line is terminated too.
    EXPECT_EQ(t.count("\r\n"), 6);
    EXPECT_FALSE(t.contains(','));
    EXPECT_TRUE(t.startsWith(" .123456789012345\r\n 33.5\r\n 33.5\r\n-.2\r\n"));
    Mundo_Foto r;
    ASSERT_TRUE(Mundo_Lee_Texto(t, r));
    EXPECT_DOUBLE_EQ(r.PixelX, m.PixelX);
    EXPECT_DOUBLE_EQ(r.Giro, m.Giro);
    EXPECT_DOUBLE_EQ(r.PixelY, m.PixelY);
    EXPECT_DOUBLE_EQ(r.X1, m.X1);
    EXPECT_DOUBLE_EQ(r.Y1, m.Y1);
}

TEST(Mundo, BusquedaPorTipoDeFotoSinMayusculas) {
    QTemporaryDir d;
    const QString jpg = d.filePath(QStringLiteral("orto.jpg")), bmp = d.filePath(QStringLiteral("plano.BMP"));
    // Starts true so that the false expected below must come from the call.
    bool existe = true;
    QString ext;
    // Nothing beside: the name to create is the one the search reads first.
    EXPECT_EQ(Mundo_Busca(jpg, existe, ext), d.filePath(QStringLiteral("orto.jgw")));
    EXPECT_FALSE(existe);
    EXPECT_EQ(Mundo_Busca(bmp, existe, ext), d.filePath(QStringLiteral("plano.bpw")));
    EXPECT_EQ(ext, QStringLiteral("bpw"));
    // Only a tfw, in capitals: found.
    escribe_mundo(d.filePath(QStringLiteral("orto.TFW")), "1\r\n0\r\n0\r\n-1\r\n0\r\n0\r\n");
    // The path keeps the capitals found on disk, while the extension comes back in lower case.
    EXPECT_EQ(Mundo_Busca(jpg, existe, ext), d.filePath(QStringLiteral("orto.TFW")));
    EXPECT_TRUE(existe);
    EXPECT_EQ(ext, QStringLiteral("tfw"));
    // Once a jgw exists it wins over the tfw.
    escribe_mundo(d.filePath(QStringLiteral("orto.jgw")), "1\r\n0\r\n0\r\n-1\r\n0\r\n0\r\n");
    // orto.TFW is still there, so this checks precedence, not mere presence.
    EXPECT_EQ(Mundo_Busca(jpg, existe, ext), d.filePath(QStringLiteral("orto.jgw")));
    EXPECT_EQ(ext, QStringLiteral("jgw"));
    // Other kinds.
    EXPECT_EQ(Mundo_Extensiones_De(QStringLiteral("a.tiff")).propia, QStringLiteral("tfw"));
    EXPECT_EQ(Mundo_Extensiones_De(QStringLiteral("a.png")).propia, QStringLiteral("pgw"));
    EXPECT_EQ(Mundo_Extensiones_De(QStringLiteral("a.GIF")).propia, QStringLiteral("gfw"));
    EXPECT_EQ(Mundo_Extensiones_De(QStringLiteral("a.gif")).alternativa, QStringLiteral("tfw"));
    // A tif's own extension is already tfw, leaving no second one to try.
    EXPECT_TRUE(Mundo_Extensiones_De(QStringLiteral("a.tif")).alternativa.isEmpty());
    EXPECT_TRUE(Mundo_Extensiones_De(QStringLiteral("sin_tipo")).propia.isEmpty());
}
