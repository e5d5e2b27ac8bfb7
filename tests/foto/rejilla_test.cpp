// ESRI ASCII grids read into points and triangles: the header by keywords, heights separated by
// any blanks, thinning, NODATA holes, the picked rectangle, and GDAL's reading of the same file.
#include "../view/vista_prueba.h"
#include "commands/rejilla_ordenes.h"
#include "core/estado.h"
#include "kernels/rejilla_asc.h"
#include "model/arbol_trabajo.h"
#include "prueba_util.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qlm;

namespace {

// The kept nodes and triangles written out as the command writes them, 0-based.
struct Nodos {
    std::vector<double> X, Y, Z;
    std::vector<std::array<int32_t, 3>> Tri;
};

Nodos lee(const QByteArray& t, int k = 1, const Rejilla_Caja* caja = nullptr) {
    Rejilla_Cabecera c;
    QString e;
    EXPECT_TRUE(Rejilla_Cabecera_Lee(t, c, e)) << e.toStdString();
    Rejilla_Resultado r;
    EXPECT_TRUE(Rejilla_Lee(t, c, k, caja, r, e)) << e.toStdString();
    EXPECT_EQ(r.Z.size(), size_t(r.columnas * r.filas));
    Nodos n;
    for (auto* v : {&n.X, &n.Y, &n.Z}) v->resize(size_t(r.nodos));
    Rejilla_Nodos(r, n.X, n.Y, n.Z);
    std::vector<int32_t> a(size_t(r.triangulos)), b(a.size()), d(a.size());
    EXPECT_EQ(Rejilla_Triangulos(r, 0, a, b, d), a.size());
    for (size_t i = 0; i < a.size(); ++i) n.Tri.push_back({a[i], b[i], d[i]});
    return n;
}

QByteArray rejilla(int n, const char* fin_de_fila, const char* nodata = "NODATA_value  -9999\r\n") {
    QByteArray t = "ncols         " + QByteArray::number(n) + "\r\nnrows         " + QByteArray::number(n) +
                   "\r\nxllcorner     1000\r\nyllcorner     2000\r\ncellsize      10\r\n" + nodata;
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) t += (c ? " " : "") + QByteArray::number(100 + r * n + c);
        t += fin_de_fila;
    }
    return t;
}

} // namespace

TEST(Rejilla, NodosYTriangulosDeUnaRejillaDeTres) {
    // With and without trailing blanks, with CR LF, LF or rows broken across lines: the same grid.
    for (const char* fin : {" \r\n", "\r\n", "\n", "\t\n"}) {
        const Nodos r = lee(rejilla(3, fin));
        ASSERT_EQ(r.Z.size(), 9u);
        ASSERT_EQ(r.Tri.size(), 8u);
        // North row first; nodes at the cells' lower-left corners.
        EXPECT_EQ(r.X[0], 1000);
        EXPECT_EQ(r.Y[0], 2020);
        EXPECT_EQ(r.Z[0], 100);
        EXPECT_EQ(r.X[8], 1020);
        EXPECT_EQ(r.Y[8], 2000);
        EXPECT_EQ(r.Z[8], 108);
        // The first square: (1, 4, 5) then (1, 2, 5) in 1-based point numbers.
        EXPECT_EQ(r.Tri[0], (std::array<int32_t, 3>{0, 3, 4}));
        EXPECT_EQ(r.Tri[1], (std::array<int32_t, 3>{0, 1, 4}));
    }
    // Thinned by 2 on a 5 x 5 grid: rows and columns 1, 3, 5.
    const Nodos r = lee(rejilla(5, " \r\n"), 2);
    EXPECT_EQ(r.Z.size(), 9u);
    EXPECT_EQ(r.Tri.size(), 8u);
    EXPECT_EQ(r.X[1], 1020);
    EXPECT_EQ(r.Z[1], 102);
}

TEST(Rejilla, CabecerasDeOtrosProgramas) {
    // No NODATA line, centre-registered origin, keywords in any case and order, extra blanks.
    const QByteArray t = "NCOLS 2\nNROWS 2\nCELLSIZE 2,5\nXLLCENTER 101.25\nYLLCENTER 201.25\n  1 2\n3   4\n";
    const Nodos r = lee(t);
    ASSERT_EQ(r.Z.size(), 4u);
    EXPECT_EQ(r.X[0], 100);
    EXPECT_EQ(r.Y[0], 202.5);
    EXPECT_EQ(r.Z[3], 4);
    Rejilla_Cabecera c;
    QString e;
    EXPECT_FALSE(Rejilla_Cabecera_Lee("ncols 2\nnrows 2\ncellsize 1\n1 2 3 4\n", c, e));
    EXPECT_FALSE(Rejilla_Cabecera_Lee("ncols 0\nnrows 2\nxllcorner 0\nyllcorner 0\ncellsize 1\n", c, e));
    EXPECT_FALSE(Rejilla_Cabecera_Lee("ncols x\n", c, e));
    // Too few heights, or one that is no number: told, nothing read.
    Rejilla_Resultado r2;
    ASSERT_TRUE(Rejilla_Cabecera_Lee("ncols 2\nnrows 2\nxllcorner 0\nyllcorner 0\ncellsize 1\n1 2 3\n", c, e));
    EXPECT_FALSE(Rejilla_Lee("ncols 2\nnrows 2\nxllcorner 0\nyllcorner 0\ncellsize 1\n1 2 3\n", c, 1, nullptr, r2, e));
    EXPECT_TRUE(e.startsWith(QStringLiteral("Faltan alturas")));
    EXPECT_FALSE(Rejilla_Lee("ncols 2\nnrows 2\nxllcorner 0\nyllcorner 0\ncellsize 1\n1 2 3 z\n", c, 1, nullptr, r2, e));
}

TEST(Rejilla, HuecosYRectangulo) {
    // A hole in the middle of a 3 x 3 grid: no point, and 7 of the 8 triangles gone.
    QByteArray t = rejilla(3, "\r\n");
    t.replace(" 104 ", " -9999 ");
    Nodos r = lee(t);
    EXPECT_EQ(r.Z.size(), 8u);
    EXPECT_EQ(r.Tri.size(), 1u);
    // Only the nodes inside the rectangle, edges included.
    const Rejilla_Caja caja{1005, 2000, 1020, 2010};
    r = lee(rejilla(3, "\r\n"), 1, &caja);
    EXPECT_EQ(r.Z.size(), 4u);
    EXPECT_EQ(r.Tri.size(), 2u);
    // Holes, thinning and a rectangle together: the triangles counted while reading are those
    // written out (the helper checks it), and each names kept nodes.
    QByteArray h = rejilla(7, "\n");
    for (const char* v : {" 108 ", " 116 ", " 130 ", " 140 "}) h.replace(v, " -9999 ");
    const Rejilla_Caja media{1000, 2000, 1040, 2045};
    for (int k : {1, 2, 3})
        for (const Rejilla_Caja* c : {static_cast<const Rejilla_Caja*>(nullptr), &media}) {
            const Nodos n = lee(h, k, c);
            for (const auto& t : n.Tri)
                for (int32_t v : t) EXPECT_LT(size_t(v), n.Z.size());
        }
}

TEST(Rejilla, Intervalos) {
    double m = 0, f = 0;
    Rejilla_Intervalos(4.9, m, f);
    EXPECT_EQ(m, 50);
    EXPECT_EQ(f, 10);
    Rejilla_Intervalos(30, m, f);
    EXPECT_EQ(m, 3);
    EXPECT_EQ(f, 1);
    Rejilla_Intervalos(250, m, f);
    EXPECT_EQ(m, 25);
    EXPECT_EQ(f, 5);
}

TEST(Rejilla, OrdenLeeEnDibujoVacio) {
    QTemporaryDir d;
    prueba::Dibujo_Nuevo();
    prueba::Punto_Vista(0, 0, 0);
    const QString ruta = d.filePath("valle.asc");
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(rejilla(4, "\r\n"));
    f.close();
    auto& g = prueba::Guion();
    g.ficheros.push_back(ruta);
    Respuesta_Propiedades a;
    a.valores[8] = QStringLiteral("1");
    g.propiedades.push_back(a);
    Lee_ASC_Inicia(0);
    ASSERT_EQ(g.formularios.size(), 1u);
    EXPECT_EQ(g.formularios[0].titulo, QStringLiteral("Filtrado Cartográfico:"));
    EXPECT_EQ(g.formularios[0].campos[7].elementos.size(), 50u);
    EXPECT_EQ(g.formularios[0].campos[7].elementos[0], QStringLiteral("A 10.00 m. - 16 ptos"));
    EXPECT_EQ(W.NPuntos, 16);                      // the old point went with the cleared drawing
    EXPECT_EQ(W.NTri, 17);                         // 18 triangles at 0..17
    EXPECT_EQ(W.Capa_Datos[W.CapaActual].Nombre, QStringLiteral("Punos_ASC"));
    EXPECT_EQ(Doc.Dibujos[Doc.Dibujo_Actual].Nombre, QStringLiteral("valle.asc"));
    const Arbol_Nodo* nodo = Arbol_Estado.Modelo.Busca(QStringLiteral("X%1").arg(Doc.Dibujo_Actual));
    ASSERT_NE(nodo, nullptr);
    EXPECT_EQ(nodo->Texto, QStringLiteral("valle.asc"));
    EXPECT_EQ(W.Vista_Estado.ZMax, 115);
    EXPECT_EQ(W.Vista_Estado.ZMin, 100);
    EXPECT_EQ(W.Ver_Flags.Terreno.Equidistancia_Maestras, 1);

    // A cancelled chooser leaves the drawing as it is.
    Lee_ASC_Inicia(0);
    EXPECT_EQ(W.NPuntos, 16);
}

TEST(Rejilla, ComoLaLeeGdal) {
    const QString translate = QStandardPaths::findExecutable(QStringLiteral("gdal_translate"));
    if (translate.isEmpty()) GTEST_SKIP() << "gdal_translate not installed";
    QTemporaryDir d;
    const QString fuente = d.filePath("fuente.asc"), hecha = d.filePath("hecha.asc");
    {
        QFile f(fuente);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(rejilla(5, "\n"));
    }
    // GDAL rewrites the grid in its own layout (no NODATA line when none is set).
    QProcess p;
    p.start(translate, {QStringLiteral("-q"), QStringLiteral("-of"), QStringLiteral("AAIGrid"), QStringLiteral("-a_nodata"),
                        QStringLiteral("none"), fuente, hecha});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    QFile f(hecha);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const Nodos a = lee(rejilla(5, "\n")), b = lee(f.readAll());
    ASSERT_EQ(a.Z.size(), b.Z.size());
    for (size_t i = 0; i < a.Z.size(); ++i) {
        EXPECT_EQ(a.X[i], b.X[i]);
        EXPECT_EQ(a.Y[i], b.Y[i]);
        EXPECT_EQ(a.Z[i], b.Z[i]);
    }
    // gdalinfo's extent: our nodes are the cells' lower-left corners.
    const QString info = QStandardPaths::findExecutable(QStringLiteral("gdalinfo"));
    if (info.isEmpty()) return;
    QProcess q;
    q.start(info, {hecha});
    ASSERT_TRUE(q.waitForFinished(60000));
    const QString salida = QString::fromLatin1(q.readAllStandardOutput());
    EXPECT_TRUE(salida.contains(QStringLiteral("Lower Left  (    1000.000,    2000.000)"))) << salida.toStdString();
    EXPECT_TRUE(salida.contains(QStringLiteral("Pixel Size = (10.000000000000000,-10.000000000000000)")))
        << salida.toStdString();
    // GDAL's height at the middle of a node's cell is the node's height, for a sample of nodes.
    const QString lugar = QStandardPaths::findExecutable(QStringLiteral("gdallocationinfo"));
    if (lugar.isEmpty()) return;
    for (size_t i : {size_t(0), size_t(4), size_t(12), size_t(20), size_t(24)}) {
        QProcess g;
        g.start(lugar, {QStringLiteral("-valonly"), QStringLiteral("-geoloc"), hecha, QString::number(b.X[i] + 5),
                        QString::number(b.Y[i] + 5)});
        ASSERT_TRUE(g.waitForFinished(60000));
        EXPECT_NEAR(QString::fromLatin1(g.readAllStandardOutput()).trimmed().toDouble(), b.Z[i], 1e-3) << i;
    }
}
