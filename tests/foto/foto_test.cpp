// The photo under the drawing: insertion with and without a world file, the reload of a drawing
// that has one, removal, the edit steps, the point-based commands and the painting.
#include "../view/vista_prueba.h"
#include "commands/despachador.h"
#include "commands/foto_ordenes.h"
#include "view/interaccion.h"
#include "commands/pasos.h"
#include "commands/raton.h"
#include "core/claves.h"
#include "core/estado.h"
#include "view/foto_estado.h"
#include "exchange/foto_mundo.h"
#include "prueba_util.h"
#include "view/foto_pinta.h"
#include "view/transformaciones.h"
#include "work/vista.h"

#include <QDir>
#include <cmath>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qlm;

namespace {

// A photo whose left half is red and right half blue.
QString foto(const QTemporaryDir& d, const char* nombre, int w = 200, int h = 100) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::blue);
    QPainter(&img).fillRect(0, 0, w / 2, h, Qt::red);
    const QString r = d.filePath(QString::fromLatin1(nombre));
    EXPECT_TRUE(img.save(r));
    return r;
}

Mundo_Foto mundo_de(const QString& ruta) {
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << ruta.toStdString();
    Mundo_Foto m;
    EXPECT_TRUE(Mundo_Lee_Texto(f.readAll(), m));
    return m;
}

void escribe(const QString& ruta, const QByteArray& t) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(t);
}

bool mostrado(const QString& inicio) {
    for (const QString& t : prueba::Guion().Textos())
        if (t.startsWith(inicio)) return true;
    return false;
}

// A drawing with the photo `nombre` inserted, its world file `mundo` written beside it first
// (none when empty); returns the photo's path.
QString inserta(const QTemporaryDir& d, const char* nombre, const char* mundo, const QByteArray& texto,
                int w = 200, int h = 100) {
    prueba::Dibujo_Nuevo();
    const QString ruta = foto(d, nombre, w, h);
    if (*mundo) escribe(d.filePath(QString::fromLatin1(mundo)), texto);
    prueba::Guion().ficheros.push_back(ruta);
    Foto_Raster_Inserta();
    return ruta;
}

// A new run of the program: nothing of the photo in memory.
void olvida() {
    Foto = Foto_Estado_Datos{};
    Foto_Imagen = Foto_Imagen_Datos{};
}

} // namespace

TEST(Foto, InsercionSinFicheroColocaProvisionalYLoGraba) {
    QTemporaryDir d;
    prueba::Dibujo_Nuevo();
    Clave_Guarda(QStringLiteral("3D_Rx"), QStringLiteral("-1.2"));
    Sesion.Carpeta_Trabajo = d.path();
    const QString ruta = foto(d, "orto.jpg");
    prueba::Guion().ficheros.push_back(ruta);
    Foto.Deslizador = 2;
    Foto_Raster_Inserta();
    EXPECT_TRUE(mostrado(QStringLiteral("No hemos encontrado el fichero de datos de la foto:\r\n") + d.filePath("orto.jgw")));
    // The photo slider stays as the user left it, and nothing is left pending.
    EXPECT_EQ(Foto.Deslizador, 2);
    EXPECT_FALSE(Foto.Pendiente);
    EXPECT_EQ(Clave_Lee(QStringLiteral("Foto")), ruta);
    EXPECT_EQ(Clave_Lee(QStringLiteral("P_Hch")), QStringLiteral("Si"));
    EXPECT_EQ(W.Capa_Datos[0].Activa, -1);
    EXPECT_EQ(W.Capa_Datos[0].Grosor, 0);
    EXPECT_EQ(Foto.Foto_Visible, -1);
    // As wide as the drawing's extents, centred on them, square pixels, no turn.
    const auto& v = W.Vista_Estado;
    EXPECT_NEAR(200 * Foto.PixelX, v.XMax - v.XMin, 1e-9);
    EXPECT_EQ(Foto.PixelX, Foto.PixelY);
    EXPECT_EQ(Foto.Giro, 0);
    EXPECT_NEAR(Foto.X1 + 100 * Foto.PixelX, (v.XMin + v.XMax) / 2, 1e-9);
    EXPECT_NEAR(Foto.Y1 - 50 * Foto.PixelY, (v.YMin + v.YMax) / 2, 1e-9);
    const Mundo_Foto m = mundo_de(d.filePath("orto.jgw"));
    EXPECT_DOUBLE_EQ(m.PixelX, Foto.PixelX);
    EXPECT_DOUBLE_EQ(m.X1, Foto.X1);

    // Removing it keeps the drawing's other settings and the files.
    Foto_Elimina();
    EXPECT_TRUE(Clave_Lee(QStringLiteral("Foto")).isEmpty());
    EXPECT_EQ(Clave_Lee(QStringLiteral("3D_Rx")), QStringLiteral("-1.2"));
    EXPECT_EQ(Foto.Foto_Visible, 0);
    EXPECT_TRUE(QFile::exists(d.filePath("orto.jgw")));
}

TEST(Foto, FicheroTfwSeLeeYLaPrimeraEdicionEscribeJgw) {
    QTemporaryDir d;
    const QByteArray tfw = " .5\r\n 0\r\n 0\r\n-.5\r\n 1000\r\n 2000\r\n";
    inserta(d, "orto.jpg", "orto.tfw", tfw);
    EXPECT_FALSE(mostrado(QStringLiteral("No hemos encontrado")));
    EXPECT_EQ(Foto.Ext_Datos, QStringLiteral("tfw"));
    EXPECT_EQ(Foto.X1, 1000);
    EXPECT_EQ(Foto.Y1, 2000);
    EXPECT_EQ(Foto.X2, 1100);
    EXPECT_EQ(Foto.Y2, 1950);
    EXPECT_EQ(Foto.XMin, 1000);
    EXPECT_EQ(Foto.YMin, 1950);
    Foto_Escala(QStringLiteral("DX+"));
    EXPECT_NEAR(mundo_de(d.filePath("orto.jgw")).X1, 1000 + 2 * W.Vista_Estado.Escala, 1e-9);
    QFile f(d.filePath("orto.tfw"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), tfw);
}

TEST(Foto, BmpReabiertoEncuentraSuGeorreferencia) {
    QTemporaryDir d;
    inserta(d, "plano.bmp", "", {});
    Foto_Escala(QStringLiteral("DY++"));
    const double x1 = Foto.X1, y1 = Foto.Y1, px = Foto.PixelX;
    EXPECT_TRUE(QFile::exists(d.filePath("plano.bpw")));
    // The drawing opened in a later run: the pending load reads the bpw and asks nothing.
    olvida();
    prueba::Guion().mostrados.clear();
    Foto_Desempaqueta();
    EXPECT_TRUE(Foto.Pendiente);
    Foto_Raster_Inserta();
    EXPECT_TRUE(prueba::Guion().Textos().isEmpty()) << prueba::Guion().Textos().join(u'|').toStdString();
    EXPECT_EQ(Foto.X1, x1);
    EXPECT_EQ(Foto.Y1, y1);
    EXPECT_EQ(Foto.PixelX, px);
    EXPECT_FALSE(Foto.Pendiente);
}

TEST(Foto, FotoPerdidaSeMarcaYNoSeBuscaMas) {
    QTemporaryDir d;
    prueba::Dibujo_Nuevo();
    Sesion.Carpeta_Trabajo = d.path();
    Clave_Guarda(QStringLiteral("Foto"), QStringLiteral("/no/esta/aqui/perdida.jpg"));
    Foto_Desempaqueta();
    Foto_Raster_Inserta();
    EXPECT_TRUE(mostrado(QStringLiteral("No se ha encontrado la foto <perdida.jpg> en el directorio <") + d.path()));
    EXPECT_EQ(Clave_Lee(QStringLiteral("Foto")), QStringLiteral("X"));
    EXPECT_EQ(W.Capa_Datos[0].Activa, 0);
    EXPECT_EQ(Foto.Foto_Visible, 0);
    Foto_Desempaqueta();
    EXPECT_FALSE(Foto.Pendiente);

    // Moved into the work's folder: found there and the key follows it.
    const QString ruta = foto(d, "movida.jpg");
    Clave_Guarda(QStringLiteral("Foto"), QStringLiteral("/otra/carpeta/movida.jpg"));
    Foto_Desempaqueta();
    Foto_Raster_Inserta();
    EXPECT_EQ(Clave_Lee(QStringLiteral("Foto")), ruta);
    EXPECT_EQ(Foto.Foto_Visible, -1);
}

// A work that names its photo without a folder: the photo of the work's folder is loaded, not a
// file of that name where the program happened to start, and the properties show that folder.
TEST(Foto, NombreSinCarpetaEsDeLaCarpetaDelTrabajo) {
    QTemporaryDir obra, otra;
    prueba::Dibujo_Nuevo();
    Sesion.Carpeta_Trabajo = obra.path();
    foto(obra, "orto.jpg", 200, 100);
    foto(otra, "orto.jpg", 30, 30);
    escribe(obra.filePath("orto.jgw"), "1\r\n0\r\n0\r\n-1\r\n0\r\n100\r\n");
    const QString antes = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(otra.path()));
    olvida();
    Clave_Guarda(QStringLiteral("Foto"), QStringLiteral("orto.jpg"));
    Foto_Desempaqueta();
    Foto_Raster_Inserta();
    Foto_Propiedades();
    QDir::setCurrent(antes);
    EXPECT_EQ(Foto_Imagen.original.size(), QSize(200, 100));
    EXPECT_EQ(Foto.X2, 200);
    EXPECT_EQ(Clave_Lee(QStringLiteral("Foto")), QStringLiteral("orto.jpg"));
    const auto& f = prueba::Guion().formularios;
    ASSERT_FALSE(f.empty());
    EXPECT_EQ(f.back().campos[2].etiqueta, QStringLiteral("Ruta"));
    EXPECT_EQ(f.back().campos[2].valor, QDir::toNativeSeparators(obra.path()));
}

TEST(Foto, PasosDeEdicion) {
    QTemporaryDir d;
    inserta(d, "orto.png", "orto.pgw", "1\r\n0\r\n0\r\n-1\r\n0\r\n100\r\n");
    Foto_Escala(QStringLiteral("EX+"));
    EXPECT_DOUBLE_EQ(Foto.PixelX, 899.0 / 900);
    Foto_Escala(QStringLiteral("EY--"));
    EXPECT_DOUBLE_EQ(Foto.PixelY, 101.0 / 100);
    // A turn from no turn moves the image a little (it turns about its square's corner), never by
    // the square's margin; there and back leaves it where it lay.
    const QPointF esquina = Foto_Imagen_a_Mundo(0, 0);
    Foto_Escala(QStringLiteral("G++"));
    EXPECT_EQ(Foto.Girada, -1);
    EXPECT_DOUBLE_EQ(mundo_de(d.filePath("orto.pgw")).Giro, 1);
    const QPointF girada = Foto_Imagen_a_Mundo(0, 0);
    EXPECT_LT(std::hypot(girada.x() - esquina.x(), girada.y() - esquina.y()), 2);
    Foto_Escala(QStringLiteral("G--"));
    EXPECT_EQ(Foto.Giro, 0);
    EXPECT_EQ(Foto.Girada, 0);
    EXPECT_NEAR(Foto.X1, esquina.x(), 1);
    EXPECT_NEAR(Foto.Y1, esquina.y(), 1);
    // Hidden: nothing but show, hide and change answers.
    Foto_Escala(QStringLiteral("VNO"));
    EXPECT_EQ(Foto.Foto_Visible, 0);
    EXPECT_EQ(W.Capa_Datos[0].Activa, 0);
    Foto_Escala(QStringLiteral("VSI"));
    EXPECT_EQ(Foto.Foto_Visible, -1);
    // Without a photo the steps are refused.
    Foto_Elimina();
    prueba::Guion().mostrados.clear();
    Foto_Escala(QStringLiteral("DX+"));
    EXPECT_EQ(prueba::Guion().Textos(), QStringList{QStringLiteral("No hay foto Ráster insertada")});
}

// A three-point command of mode `modo` at its third point: the fixed point and the point moved
// taken, the values of its start kept.
static void tres_puntos(const char* modo, double x1, double y1, double x2, double y2) {
    Inter.Foto_Modo = QString::fromLatin1(modo);
    Foto.PixelX0 = Foto.PixelX, Foto.PixelY0 = Foto.PixelY, Foto.Giro0 = Foto.Giro;
    Foto.Ref_X[0] = Foto.X1, Foto.Ref_Y[0] = Foto.Y1;
    Foto.Ref_X[1] = x1, Foto.Ref_Y[1] = y1;
    Foto.Ref_X[2] = x2, Foto.Ref_Y[2] = y2;
    Inter.Orden_Actual = QStringLiteral("Pto_2_3");
}

TEST(Foto, EscalaPorTresPuntosQuedaEnElFicheroAlUltimoClic) {
    QTemporaryDir d;
    inserta(d, "orto.jpg", "orto.jgw", "1\r\n0\r\n0\r\n-1\r\n0\r\n100\r\n");
    auto& I = Inter;
    tres_puntos("F_EscalaX", 10, 50, 20, 50);
    // Previews at 40 then 30: the result is that of the last, not of both.
    for (double x : {40.0, 30.0}) {
        I.Pto1_X = 20, I.Pto1_Y = 50, I.Pto2_X = x, I.Pto2_Y = 50;
        int b = 1, s = 0;
        float px = 0, py = 0;
        Paso_Clic c{x, 50, b, s, px, py};
        if (x == 30.0) (*Pasos().Par.Busca(QStringLiteral("Pto_2_3")))(c);
        else (*Pasos().Previa_A.Busca(QStringLiteral("Pto_2_3")))(c);
    }
    EXPECT_DOUBLE_EQ(Foto.PixelX, 2);                   // (30 - 10) / (20 - 10)
    EXPECT_DOUBLE_EQ(Foto.X1, -10);                     // the pixel under x = 10 stays there
    const Mundo_Foto m = mundo_de(d.filePath("orto.jgw"));
    EXPECT_DOUBLE_EQ(m.PixelX, 2);
    EXPECT_DOUBLE_EQ(m.X1, -10);
    EXPECT_TRUE(I.Orden_Actual.isEmpty());

    // Two coincident points scale nothing; the six-point command with no width between its
    // photo points is reported, not divided by zero.
    I.Foto_Modo = QStringLiteral("F_EscalaX");
    I.Orden_Actual = QStringLiteral("Pto_2_3");
    Foto.Ref_X[2] = Foto.Ref_X[1], Foto.Ref_Y[2] = Foto.Ref_Y[1];
    Foto_Gira_y_Escala();
    EXPECT_DOUBLE_EQ(Foto.PixelX, 2);
    I.Foto_Modo.clear();
    Foto.Ref_X = {0, 5, 5, 9, 100, 110, 120};
    Foto.Ref_Y = {0, 1, 2, 3, 100, 110, 120};
    prueba::Guion().informes.clear();
    Foto_Gira_y_Escala();
    ASSERT_EQ(prueba::Guion().informes.size(), 1u);
    EXPECT_TRUE(prueba::Guion().informes[0].mensaje.startsWith(QStringLiteral("Foto_Gira_y_Escala: Error nº 11")));
}

// Turning by three points shows the guide from the fixed point to the point turned while the
// photo follows the pointer, and the last click takes it away with the command.
TEST(Foto, GiroPorTresPuntosConSuGuia) {
    QTemporaryDir d;
    inserta(d, "orto.jpg", "orto.jgw", "1\r\n0\r\n0\r\n-1\r\n0\r\n100\r\n");
    auto& v = W.Vista_Estado;
    v.Escala = 0.5, v.X0 = 0, v.Y0 = 0, v.Alto_Pantalla = 400;
    auto& I = Inter;
    tres_puntos("F_Gira", 10, 50, 10, 80);
    // The photo is plain (no turn) when the command starts: its pixel under the fixed point stays
    // under it all the same.
    ASSERT_EQ(Foto.Girada, 0);
    const QPointF fijo = Foto_Mundo_a_Imagen(10, 50);
    I.Pto1_X = 10, I.Pto1_Y = 80, I.Pto2_X = 40, I.Pto2_Y = 50;   // a quarter turn clockwise
    int b = 1, s = 0;
    float px = 0, py = 0;
    Paso_Clic c{40, 50, b, s, px, py};
    (*Pasos().Previa_A.Busca(QStringLiteral("Pto_2_3")))(c);
    const Marca_Linea& guia = I.Lineas_Guia[1];
    EXPECT_TRUE(guia.Visible);
    EXPECT_EQ(guia, (Marca_Linea{true, 20, 300, 20, 240}));
    EXPECT_NEAR(Foto.Giro, 100, 1e-9);
    QPointF p = Foto_Imagen_a_Mundo(fijo.x(), fijo.y());
    EXPECT_NEAR(p.x(), 10, 1e-9);
    EXPECT_NEAR(p.y(), 50, 1e-9);
    // A point of the photo right of the fixed point now lies below it.
    p = Foto_Imagen_a_Mundo(fijo.x() + 20, fijo.y());
    EXPECT_NEAR(p.x(), 10, 1.5);
    EXPECT_NEAR(p.y(), 30, 1.5);
    (*Pasos().Par.Busca(QStringLiteral("Pto_2_3")))(c);
    EXPECT_FALSE(I.Lineas_Guia[1].Visible);
    EXPECT_TRUE(I.Orden_Actual.isEmpty());
    // Written as the world file keeps it (turned about the square's corner), the photo lies where
    // the command left it, and is read back there.
    p = Foto_Imagen_a_Mundo(fijo.x(), fijo.y());
    EXPECT_NEAR(p.x(), 10, 1);
    EXPECT_NEAR(p.y(), 50, 1);
    const Mundo_Foto m = mundo_de(d.filePath("orto.jgw"));
    EXPECT_DOUBLE_EQ(m.X1, Foto.X1);
    EXPECT_DOUBLE_EQ(m.Y1, Foto.Y1);
    EXPECT_NEAR(m.Giro, 100, 1e-9);
}

TEST(Foto, SeisPuntosYSeptimoClicColocanLaFoto) {
    QTemporaryDir d;
    inserta(d, "orto.jpg", "orto.jgw", "1\r\n0\r\n0\r\n-1\r\n0\r\n100\r\n");
    // Photo points (10,90), (30,90), (30,70); true places twice as far apart, 1000 to the east.
    Foto.Ref_X = {0, 10, 30, 30, 1020, 1060, 1060};
    Foto.Ref_Y = {100, 90, 90, 70, 180, 180, 140};
    Inter.Foto_Modo.clear();
    Foto_Gira_y_Escala();
    EXPECT_DOUBLE_EQ(Foto.PixelX, 2);
    EXPECT_DOUBLE_EQ(Foto.PixelY, 2);
    EXPECT_NEAR(Foto.Giro, 0, 1e-12);
    // The seventh click shows photo point 1 where it now lies on the screen.
    const double wx = Foto.X1 + 10 * Foto.PixelX, wy = Foto.Y1 - 10 * Foto.PixelY;
    Inter.Orden_Actual = QStringLiteral("Pto_6_7");
    int b = 1, s = 0;
    float px = 0, py = 0;
    Paso_Clic c{wx, wy, b, s, px, py};
    (*Pasos().Primer_Clic.Busca(QStringLiteral("Pto_6_7")))(c);
    EXPECT_NEAR(Foto.X1 + 10 * Foto.PixelX, 1020, 1e-9);
    EXPECT_NEAR(Foto.Y1 - 10 * Foto.PixelY, 180, 1e-9);
    EXPECT_NEAR(mundo_de(d.filePath("orto.jgw")).X1, Foto.X1, 1e-9);
}

// The whole georeference by the mouse, from the menu's code: three photo points, their true
// places, and the photo's first point shown once more. Between the pairs no rubber line is left
// hanging from a click already taken.
TEST(Foto, GeorreferenciaPorSieteClicsConElRaton) {
    QTemporaryDir d;
    inserta(d, "orto.jpg", "orto.jgw", "1\r\n0\r\n0\r\n-1\r\n0\r\n100\r\n");
    auto& v = W.Vista_Estado;
    v.Escala = 1, v.X0 = 0, v.Y0 = 0, v.K = 1, v.Alto_Pantalla = 1000, v.Ancho_Pantalla = 800;
    const auto mueve = [](double x, double y) { Raton_Mueve(0, 0, Pantalla_X(x), Pantalla_Y(y)); };
    const auto clic = [&](double x, double y) {
        mueve(x, y);
        Raton_Baja(1, 0, Pantalla_X(x), Pantalla_Y(y));
        Raton_Sube(1, 0, Pantalla_X(x), Pantalla_Y(y));
    };
    Ejecuta_Orden(QStringLiteral("6024"));
    ASSERT_EQ(Inter.Orden_Actual, QStringLiteral("Pto_1"));
    // Photo pixels (10, 10), (30, 10) and (30, 30); true places twice as far apart.
    clic(10, 90);
    clic(30, 90);
    clic(30, 70);
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("Pto_4"));
    mueve(500, 500);
    EXPECT_FALSE(Inter.Linea_2P.Visible);
    clic(1020, 180);
    clic(1060, 180);
    clic(1060, 140);
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("Pto_6_7"));
    EXPECT_DOUBLE_EQ(Foto.PixelX, 2);
    EXPECT_DOUBLE_EQ(Foto.PixelY, 2);
    mueve(500, 500);
    EXPECT_FALSE(Inter.Linea_2P.Visible);
    // The photo's first point, wherever the roto-scaling left it, goes onto its true place.
    clic(Foto.X1 + 10 * Foto.PixelX, Foto.Y1 - 10 * Foto.PixelY);
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
    EXPECT_NEAR(Foto.X1 + 10 * Foto.PixelX, 1020, 1e-9);
    EXPECT_NEAR(Foto.Y1 - 10 * Foto.PixelY, 180, 1e-9);
    EXPECT_NEAR(Foto.X1 + 30 * Foto.PixelX, 1060, 1e-9);
    EXPECT_NEAR(Foto.Y1 - 30 * Foto.PixelY, 140, 1e-9);
    const Mundo_Foto m = mundo_de(d.filePath("orto.jgw"));
    EXPECT_DOUBLE_EQ(m.PixelX, 2);
    EXPECT_NEAR(m.X1, Foto.X1, 1e-9);
    EXPECT_NEAR(m.Y1, Foto.Y1, 1e-9);
}

TEST(Foto, PintadaBajoElDibujoYGirada) {
    prueba::Dibujo_Nuevo();
    QImage img(100, 50, QImage::Format_RGB32);
    img.fill(Qt::blue);
    QPainter(&img).fillRect(0, 0, 50, 50, Qt::red);
    Foto_Imagen.original = img;
    Foto_Imagen.ruta = QStringLiteral("memoria.png");
    Clave_Guarda(QStringLiteral("Foto"), Foto_Imagen.ruta);
    W.Capa_Datos[0].Activa = -1;
    Foto.Foto_Visible = -1;
    Foto.X1 = 0, Foto.Y1 = 50, Foto.PixelX = Foto.PixelY = 1;
    auto& v = W.Vista_Estado;
    v.Escala = 1, v.X0 = -10, v.Y0 = -100, v.Alto_Pantalla = 700, v.K = 1;
    Picture& pic = Pic_Dibujo();
    pic.Redimensiona(1000, 700);
    const auto color = [&](double x, double y) {
        pic.Termina();
        return QColor(pic.Imagen().pixel(int(x - v.X0), int(v.Alto_Pantalla - (y - v.Y0))));
    };
    pic.Cls();
    Foto_Dibuja();
    EXPECT_EQ(color(25, 25), QColor(Qt::red));
    EXPECT_EQ(color(75, 25), QColor(Qt::blue));
    EXPECT_NE(color(150, 25), QColor(Qt::blue));
    // Turned a quarter (100 gons) clockwise about its middle: the red half comes on top.
    const double r = std::sqrt(100.0 * 100 + 50 * 50) / 2;
    double g = 100;
    Foto_Rota_Imagen(g, Foto_Imagen.ruta, r, r);
    pic.Cls();
    Foto_Dibuja();
    const double mx = Foto.X1 + r, my = Foto.Y1 - r;
    EXPECT_EQ(color(mx, my + 30), QColor(Qt::red));
    EXPECT_EQ(color(mx, my - 30), QColor(Qt::blue));
    EXPECT_NE(color(mx + 40, my), QColor(Qt::blue));
    // The world box follows the turned image.
    EXPECT_NEAR(Foto.XMax - Foto.XMin, 50, 1.5);
    EXPECT_NEAR(Foto.YMax - Foto.YMin, 100, 1.5);
    // Turned a quarter about the square's corner the image lies wholly west of its square; it is
    // painted there all the same, red half north.
    g = 100;
    Foto_Rota_Imagen(g, Foto_Imagen.ruta, 0, 0);
    Foto.X1 = 0, Foto.Y1 = 50;
    v.X0 = -200;
    pic.Cls();
    Foto_Dibuja();
    EXPECT_EQ(color(-55, 20), QColor(Qt::red));
    EXPECT_EQ(color(-55, -30), QColor(Qt::blue));
    EXPECT_NE(color(10, 20), QColor(Qt::red));
}

TEST(Foto, GiroReducidoYCuadro) {
    EXPECT_EQ(Foto_Giro_Reducido(450), 50);
    EXPECT_EQ(Foto_Giro_Reducido(1250), 50);
    EXPECT_EQ(Foto_Giro_Reducido(1650), 450);
    EXPECT_EQ(Foto_Giro_Reducido(-10), -10);
    // At no turn about any pivot the image sits in the middle of its square.
    const QTransform t = Foto_Imagen_a_Cuadro(100, 50, 0, 7, 3);
    const double r = std::sqrt(100.0 * 100 + 50 * 50) / 2;
    EXPECT_EQ(t.map(QPointF(0, 0)), QPointF(std::nearbyint(r - 50), std::nearbyint(r - 25)));
    EXPECT_EQ(t.map(QPointF(100, 50)), QPointF(std::nearbyint(r + 50), std::nearbyint(r + 25)));
}

TEST(Foto, TiffConSuTfw) {
    if (!QImageWriter::supportedImageFormats().contains("tiff")) GTEST_SKIP() << "no TIFF reader installed";
    QTemporaryDir d;
    inserta(d, "orto.tif", "orto.tfw", "0.25\n0\n0\n-0.25\n300000\n4000000\n", 40, 20);
    EXPECT_EQ(Foto_Imagen.original.size(), QSize(40, 20));
    EXPECT_EQ(Foto.X2, 300010);
    EXPECT_EQ(Foto.Y2, 3999995);
}
