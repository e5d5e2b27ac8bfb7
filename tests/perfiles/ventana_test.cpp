// The quick-profile window: placement, the picture's frame and statistics, the band points'
// colours, the read-out and its plan marker, and the drawings made from the profile.
#include "work/constructores.h"
#include "model/arbol_trabajo.h"
#include "platform/ajustes.h"
#include "prueba_util.h"
#include "road/perfil_barra.h"
#include "road/perfil_crea_dibujo.h"
#include "road/perfil_ventana.h"
#include "road/perfiles_estado.h"
#include "view/ajustes_shell.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {

Arreglo<double> arreglo(std::initializer_list<double> v) {
    Arreglo<double> a;
    a.Redim(int32_t(v.size()));
    int32_t i = 0;
    for (double x : v) a[++i] = x;
    return a;
}

// A work of one plan with one layer, and the window loaded with a profile of a line.
void perfil(std::initializer_list<double> d, std::initializer_list<double> z) {
    Doc.NDibujos = 1;
    Doc.Dibujos.Redim(1);
    Doc.Dibujos[1].Tipo = tipos::Planta;
    Doc.Dibujo_Actual = 1;
    Capa_Anade(QStringLiteral("0"), -1, RGB(1, 2, 3), 0);
    CargaBarra();
    auto& r = Perfiles.Perfil_Actual;
    r.NPerfil = int32_t(d.size());
    r.Perfil_D = arreglo(d);
    r.Perfil_Z = arreglo(z);
    Perfil_Mete0(r.NPerfil, r.Perfil_D, r.Perfil_Z, 0, 0, 30, 40, 0, r);
}

} // namespace

TEST(Ventana, ColocacionDentroDelDueno) {
    const struct {
        int top, left, top_final, left_final;
    } casos[] = {{900, 100, 667, 100}, {100, 1500, 100, 1267}, {-1500, -5, 333, 67}, {200, 300, 200, 300}};
    for (const auto& c : casos) {
        int top = c.top, left = c.left;
        Perfil_Coloca(1600, 1000, top, left);
        EXPECT_EQ(top, c.top_final);
        EXPECT_EQ(left, c.left_final);
    }
    // A window made too small snaps back.
    Perfil_Form_Resize(100, 50);
    EXPECT_EQ(Perfil_Barra.Width, 233);
    EXPECT_EQ(Perfil_Barra.Height, Perfil_Barra.Alto_Barra + 167);
}

TEST(Ventana, MarcoYEstadistica) {
    perfil({0, 10, 20}, {100, 104, 102});
    const auto& B = Perfil_Barra;
    EXPECT_EQ(B.Variante, 2);
    EXPECT_NEAR(B.Marco_Sup, 105, 1e-12);
    EXPECT_NEAR(B.Marco_Inf, 99, 1e-12);
    EXPECT_EQ(B.Datos, QStringLiteral("\r\n  Vertices =3\r\n  Longitud=20.000m.  Desnivel=6.000\r\n  Z máxima=104.000   Z mínima=100.000"));
    // A flat profile gets a frame 1 m high about its height.
    perfil({0, 10}, {50, 50});
    EXPECT_NEAR(B.Marco_Sup, 50.5, 1e-12);
    EXPECT_NEAR(B.Marco_Inf, 49.5, 1e-12);
    // Too short a profile leaves a cleared picture (all black).
    perfil({5, 5.0005}, {50, 51});
    const QImage& img = Perfil_Barra.Panel.Imagen();
    EXPECT_EQ(img.pixel(img.width() / 2, img.height() / 2) & 0xFFFFFF, 0u);
}

// The elevation labels beside the last vertical and the last distance label show whole, however
// many digits they carry: nothing white (a label's strokes) reaches the picture's right edge.
TEST(Ventana, LosRotulosNoSeCortanALaDerecha) {
    const struct {
        int variante;
        std::initializer_list<double> d, z;
    } casos[] = {{1, {0, 150.25, 329.597}, {1234.5, 1250.25, 1240}},
                 {2, {0, 150.25, 329.597}, {1234.5, 1250.25, 1240}},
                 {1, {0, 12}, {-8.75, -3.5}},
                 {2, {1000.5, 4321.125}, {15000.75, 15321.5}}};
    for (const auto& c : casos) {
        perfil(c.d, c.z);
        if (c.variante == 1) Perfil_Dibuja();
        const QImage& img = Perfil_Barra.Panel.Imagen();
        int blancos = 0;
        for (int x = img.width() - 2; x < img.width(); ++x)
            for (int y = 0; y < img.height(); ++y) {
                const QColor k(img.pixel(x, y));
                blancos += k.red() > 200 && k.green() > 200 && k.blue() > 200;
            }
        EXPECT_EQ(blancos, 0) << "variant " << c.variante << ", first elevation " << *c.z.begin();
        // The frame still takes most of the picture.
        const auto& B = Perfil_Barra;
        EXPECT_GT((B.dx1[B.Ct1] - B.Izquierda) / (B.Derecha - B.Izquierda), 0.6);
    }
}

TEST(Ventana, SoloTramosSinVerticesDibujaLosTramos) {
    perfil({}, {});
    auto& r = Perfiles.Perfil_Actual;
    r.NTramos = 1;
    r.Tramo_D1 = arreglo({2}), r.Tramo_Z1 = arreglo({10}), r.Tramo_D2 = arreglo({8}), r.Tramo_Z2 = arreglo({10});
    Arreglo<int32_t> color;
    color.Redim(1);
    color[1] = RGB(255, 0, 255);
    r.Tramo_Color = color;
    Perfil_Dibuja1();
    EXPECT_TRUE(Guion().informes.empty());
    EXPECT_NEAR(r.Tramos_DMin, 2, 1e-12);
    EXPECT_NEAR(r.Tramos_DMax, 8, 1e-12);
    // The span shows in its colour.
    const QImage& img = Perfil_Barra.Panel.Imagen();
    int magenta = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) magenta += (img.pixel(x, y) & 0xFFFFFF) == 0xFF00FFu;
    EXPECT_GT(magenta, 10);
}

TEST(Ventana, ColoresDeLosPuntosDeBanda) {
    perfil({0, 20}, {100, 110});
    Punto_crea(QString(), 0, 0, 105, QStringLiteral("C255"), 1);
    Punto_crea(QString(), 0, 0, 105, QStringLiteral("c255"), 1);
    Punto_crea(QString(), 0, 0, 105, QStringLiteral("C"), 1);
    Arreglo<int32_t> idx;
    idx.Redim(3);
    idx[1] = 1, idx[2] = 2, idx[3] = 3;
    Perfil_Anade(3, idx, arreglo({5, 10, 15}), arreglo({105, 105, 105}), arreglo({0, 0, 0}));
    Preferencias.Color_Fijo_Puntos = RGB(0, 0, 255);
    Perfil_Dibuja();
    const QImage& img = Perfil_Barra.Panel.Imagen();
    int rojos = 0, azules = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y) & 0xFFFFFF;
            rojos += c == 0xFF0000u;
            azules += c == 0x0000FFu;
        }
    EXPECT_GT(rojos, 0);
    EXPECT_GT(azules, rojos);             // two of the three take the fixed colour
    EXPECT_TRUE(Perfil_Barra.Datos.startsWith(QStringLiteral("  Ptos=3")));
    // The colour button from a fresh window: 4, 5, 1, 2, 3.
    std::vector<int32_t> modos;
    for (int i = 0; i < 5; ++i) {
        Perfil_Boton(5);
        modos.push_back(Perfil_Barra.Modo_Color);
    }
    EXPECT_EQ(modos, (std::vector<int32_t>{4, 5, 1, 2, 3}));
}

TEST(Ventana, LecturaYMarcaEnPlanta) {
    perfil({0, 10, 50}, {100, 110, 90});
    // Left of the first vertex reads the first; the plan point is on the line (0,0)-(30,40).
    Perfil_Raton(-5);
    EXPECT_TRUE(Perfil_Barra.Lectura.Visible);
    EXPECT_EQ(Perfil_Barra.Lectura.X, 0);
    Perfil_Raton(25);
    EXPECT_NEAR(Perfil_Barra.Lectura.Z, 110 - 20 * 15.01 / 40, 1e-9);
    EXPECT_EQ(Perfil_Barra.Lectura.Dist, QStringLiteral(" 25.000 "));
    ASSERT_TRUE(Perfil_Marca.Visible);
    EXPECT_EQ(Perfil_Marca.Texto, QStringLiteral("25.000 , 102.495"));
    // An empty profile shows nothing.
    perfil({}, {});
    Perfil_Barra.Lectura.Visible = false;
    Perfil_Raton(3);
    EXPECT_FALSE(Perfil_Barra.Lectura.Visible);
}

TEST(Ventana, PuntoADistanciaSobreLaPolilinea) {
    const double X[] = {0, 0, 10, 10}, Y[] = {0, 0, 0, 20};
    double x = 0, y = 0;
    Punto_A_Distancia(X, Y, 3, 15, x, y);
    EXPECT_NEAR(x, 10, 1e-9);
    EXPECT_NEAR(y, 5, 1e-9);
    Punto_A_Distancia(X, Y, 3, 99, x, y);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 20);
    Punto_A_Distancia(X, Y, 3, 0, x, y);
    EXPECT_NEAR(x, 0, 1e-12);
    Punto_A_Distancia(X, Y, 1, 5, x, y);
    EXPECT_EQ(x, 0);
}

TEST(Ventana, LaPosicionSeGuardaAlCerrar) {
    perfil({0, 10}, {1, 2});
    Perfil_Barra.Top = 222;
    Perfil_Barra.Left = 111;
    descargaBarra();
    EXPECT_FALSE(Perfil_Barra.Cargada);
    EXPECT_EQ(Ajuste_Lee(QStringLiteral("PERFIL"), QStringLiteral("Pos"), QStringLiteral("Top"), 0), QStringLiteral("222"));
    EXPECT_EQ(Ajuste_Lee(QStringLiteral("PERFIL"), QStringLiteral("Pos"), QStringLiteral("Left"), 0), QStringLiteral("111"));
    // Loaded again: the colour mode starts at 3 and the placement comes back.
    Perfil_Barra.Modo_Color = 1;
    Perfil_Barra.Top = 0;
    CargaBarra();
    EXPECT_EQ(Perfil_Barra.Modo_Color, 3);
    EXPECT_EQ(Perfil_Barra.Top, 222);
}

// Opened for the first time the window takes the place its window offers (over the drawing);
// once closed it comes back where it was.
TEST(Ventana, LaPrimeraVezDondeLaOfreceSuVentana) {
    struct Ventana_Lugar : IPerfil_Ventana {
        void Lugar_Inicial(int& top, int& left) override { top = 500, left = 40; }
    } v;
    Perfil_Ventana_Pon(&v);
    Ajuste_Borra(QStringLiteral("PERFIL"), QStringLiteral("Pos"), QStringLiteral("Top"));
    perfil({0, 10}, {1, 2});
    EXPECT_EQ(Perfil_Barra.Top, 500);
    EXPECT_EQ(Perfil_Barra.Left, 40);
    Perfil_Barra.Top = 222;
    descargaBarra();
    CargaBarra();
    EXPECT_EQ(Perfil_Barra.Top, 222);
    Perfil_Ventana_Pon(nullptr);
}

TEST(Dibujos_Perfil, PlantaDeTresPuntos) {
    perfil({0, 10, 25}, {100, 104, 101});
    Crea_Perfil_W(QStringLiteral("Pla"));
    ASSERT_EQ(Doc.NDibujos, 2);
    EXPECT_EQ(Doc.Dibujo_Actual, 1);
    const Dibujo& d = Doc.Dibujos[2];
    EXPECT_EQ(d.Tipo, tipos::Planta);
    EXPECT_EQ(d.Nombre, QStringLiteral("Vista_2"));
    ASSERT_EQ(d.Puntos.NPuntos, 3);
    EXPECT_EQ(d.Puntos.PtoX[2], 10);
    EXPECT_EQ(d.Puntos.PtoY[2], 0);
    EXPECT_EQ(d.Puntos.PtoZ[2], 104);
    ASSERT_EQ(d.Polilineas.NPol, 1);
    EXPECT_EQ(d.Polilineas.Poli_Datos[1].NVertices, 3);
    EXPECT_EQ(d.Capas.Capa_Datos[1].Nombre, QStringLiteral("Terreno"));
    EXPECT_EQ(d.Capas.Capa_Datos[1].Color, 65280);
    EXPECT_EQ(d.Capas.Capa_Datos[1].Grosor, 3.0f);
    EXPECT_EQ(d.Visualizacion.Ver_Flags.Puntos_Color_Modo(), 3);
    EXPECT_EQ(Guion().Textos(), QStringList{QStringLiteral("Se ha creado con exito el dibujo de Planta")});
}

TEST(Dibujos_Perfil, TramosYNombresPorCuenta) {
    perfil({0, 10}, {100, 104});
    auto& r = Perfiles.Perfil_Actual;
    r.NTramos = 2;
    r.Tramo_D1 = arreglo({1, 5}), r.Tramo_Z1 = arreglo({101, 102}), r.Tramo_D2 = arreglo({3, 7}), r.Tramo_Z2 = arreglo({101, 102});
    Arreglo<int32_t> color;
    color.Redim(2);
    color[1] = 11, color[2] = 22;
    r.Tramo_Color = color;
    Crea_Perfil_W(QStringLiteral("Lon"));
    Crea_Perfil_W(QStringLiteral("Lon"));
    const Dibujo& d = Doc.Dibujos[2];
    EXPECT_EQ(d.Nombre, QStringLiteral("Longitudinal_1"));
    EXPECT_EQ(Doc.Dibujos[3].Nombre, QStringLiteral("Longitudinal_2"));
    EXPECT_EQ(d.Puntos.NPuntos, 6);
    EXPECT_EQ(d.Puntos.PtoZ[5], 0);
    ASSERT_EQ(d.Polilineas.NPol, 3);
    EXPECT_EQ(d.Polilineas.Poli_Datos[3].Color, 22);
    EXPECT_EQ(d.Polilineas.Poli_Datos[3].Capa, 2);
    EXPECT_EQ(Guion().Textos().first(), QStringLiteral("Se ha creado con exito el dibujo de  Longitudinal"));
    // Names follow the count of the kind, not the names in use.
    Doc.Dibujos[2] = Doc.Dibujos[3];
    Doc.NDibujos = 2;
    Doc.Dibujos.Redim_Preserve(2);
    Crea_Perfil_W(QStringLiteral("Lon"));
    EXPECT_EQ(Doc.Dibujos[3].Nombre, QStringLiteral("Longitudinal_2"));
}

TEST(Dibujos_Perfil, TeclasDeLaBarra) {
    perfil({0, 10}, {100, 104});
    // After a profile by width that found points, "Trans" fills a new empty drawing.
    Perfiles.Puntos_Ancho_N = 2;
    QString t = QStringLiteral("Trans");
    BPf_Tool(t);
    ASSERT_EQ(Doc.NDibujos, 2);
    EXPECT_EQ(Doc.Dibujo_Actual, 2);
    EXPECT_EQ(Doc.Dibujos[2].Tipo, tipos::Perfil);
    EXPECT_EQ(W.NPuntos, 2);
    EXPECT_EQ(W.NPol, 1);
    EXPECT_TRUE(Perfil_Barra.Visible);
    EXPECT_EQ(Guion().Textos().last(), QStringLiteral("Se ha creado con exito el dibujo de Tra"));
    // The listing closes the window.
    t = QStringLiteral("NPKZ");
    BPf_Tool(t);
    EXPECT_FALSE(Perfil_Barra.Visible);
}

TEST(Dibujos_Perfil, DxfQueLeeEzdxf) {
    const QString py = Python_Con(QStringLiteral("ezdxf"));
    if (py.isEmpty()) GTEST_SKIP() << "python3-ezdxf is not installed";
    perfil({0, 12.5, 40}, {100, 104.25, 99});
    QTemporaryDir dir;
    Guion().ficheros.push_back(dir.filePath(QStringLiteral("perfil")));
    QString t = QStringLiteral("DXF");
    BPf_Tool(t);
    EXPECT_FALSE(Perfil_Barra.Visible);
    const QString ruta = dir.filePath(QStringLiteral("perfil.dxf"));
    ASSERT_TRUE(QFile::exists(ruta));
    // ezdxf reads it, finds nothing to fix, and sees one polyline through (D, Z).
    QProcess q;
    q.start(py, {QStringLiteral("-c"), QStringLiteral("import ezdxf,sys\n"
                                                      "d=ezdxf.readfile(sys.argv[1])\n"
                                                      "a=d.audit()\n"
                                                      "p=list(d.modelspace().query('POLYLINE'))\n"
                                                      "print(len(a.errors), len(p), [tuple(round(c,3) for c in v.dxf.location)[:2] for v in p[0].vertices])"),
                 ruta});
    ASSERT_TRUE(q.waitForFinished(60000));
    EXPECT_EQ(QString::fromUtf8(q.readAllStandardOutput()).trimmed(),
              QStringLiteral("0 1 [(0.0, 100.0), (12.5, 104.25), (40.0, 99.0)]"));
}
