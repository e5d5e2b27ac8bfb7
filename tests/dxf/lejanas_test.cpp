// Coordinates past the readers' reach (100,000 km): the entity that gives one is left out whole and
// named with its line, the rest of the drawing comes in; a block copy that would land there is not
// made, nor the rest of its grid. Through the command, a survey with one far vertex comes in as
// the survey without it, and its repeated points are the same.
#include "dxf/puntos_lejanos_dxf.h"
#include "dxf/rejillas_dxf.h"
#include "commands/dxf_importa.h"
#include "core/estado.h"
#include "exchange/alcance.h"
#include "exchange/lector_dxf.h"
#include "kernels/curvas_dxf.h"
#include "platform/dialogos.h"
#include "prueba_util.h"

#include <QFile>
#include <QTemporaryDir>
#include <random>
#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {

const QString Punto_Antes = QStringLiteral("0\nPOINT\n8\nA\n10\n1.5\n20\n2.5\n30\n0\n");
const QString Punto_Despues = QStringLiteral("0\nPOINT\n8\nA\n10\n3.5\n20\n4.5\n30\n0\n");

// The entity between two points of the plan; `linea` takes the line of its type.
QByteArray entre_puntos(const QString& bloques, const QString& entidad, int64_t& linea) {
    const QByteArray d = Dxf_Fichero(bloques, Punto_Antes + entidad + Punto_Despues);
    linea = d.left(d.indexOf((Punto_Antes + entidad).toLatin1()) + Punto_Antes.size()).count('\n') + 2;
    return d;
}

const Dibujo& plano(const Dxf_Lectura& r) { return r.Resultado.Dibujos[1]; }

bool todo_dentro(const Dxf_Lectura& r) {
    for (int32_t k = 1; k <= r.Resultado.NDibujos; ++k) {
        const Dibujo& d = r.Resultado.Dibujos[k];
        for (int32_t i = 1; i <= d.Puntos.NPuntos; ++i)
            if (!Dentro_Del_Alcance(d.Puntos.PtoX[i], d.Puntos.PtoY[i], d.Puntos.PtoZ[i])) return false;
        for (int32_t i = 1; i <= d.Textos.NTex; ++i)
            if (!Dentro_Del_Alcance(d.Textos.Texto_Datos[i].X, d.Textos.Texto_Datos[i].Y)) return false;
    }
    return true;
}

const QString Uno = QStringLiteral("1 entidad sin leer por una coordenada que pasa de 100000 km: ");

} // namespace

TEST(Dxf_Lejanas, LaEntidadFueraDelAlcanceQuedaFueraConSuLinea) {
    const QString b = Dxf_Bloque_Lineas(QStringLiteral("B"), 2);
    struct Caso {
        const char* nombre;
        QString bloques, entidad;
        const char* valor;   // "" when the entity comes in
        int32_t puntos;      // of the plan, its two own points counted
    };
    const Caso casos[] = {
        {"LINE", {}, QStringLiteral("0\nLINE\n8\n0\n10\n5.25\n20\n5.25\n30\n0\n11\n1e18\n21\n5.25\n31\n0\n"), "X 1e+18", 2},
        {"POINT", {}, QStringLiteral("0\nPOINT\n8\n0\n10\n5.25\n20\n-2e9\n30\n0\n"), "Y -2000000000", 2},
        // Off whole millimetres on both sides of the reach.
        {"POINT", {}, QStringLiteral("0\nPOINT\n8\n0\n10\n99999999.9996\n20\n-99999999.9996\n30\n0\n"), "", 3},
        {"POINT", {}, QStringLiteral("0\nPOINT\n8\n0\n10\n100000000.0004\n20\n5\n30\n0\n"), "X 100000000.0004", 2},
        {"LWPOLYLINE", {}, QStringLiteral("0\nLWPOLYLINE\n8\n0\n90\n3\n10\n0\n20\n0\n10\n7\n20\n1.5e8\n42\n1\n10\n9\n20\n0\n"),
         "Y 150000000", 2},
        {"CIRCLE", {}, QStringLiteral("0\nCIRCLE\n8\n0\n10\n5.25\n20\n5.25\n30\n0\n40\n1e18\n"), "X 1e+18", 2},
        {"ARC", {}, QStringLiteral("0\nARC\n8\n0\n10\n1.7e308\n20\n0\n30\n0\n40\n1.7e308\n50\n0\n51\n90\n"), "X inf", 2},
        {"TEXT", {}, QStringLiteral("0\nTEXT\n8\n0\n10\n5\n20\n1e9\n30\n0\n40\n1\n1\nP-1\n"), "Y 1000000000", 2},
        {"3DFACE", {}, QStringLiteral("0\n3DFACE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n1\n21\n0\n31\n0\n12\n1\n22\n1\n32\n5e8\n13\n1\n23\n1\n33\n5e8\n"),
         "Z 500000000", 2},
        {"POLYLINE", {}, QStringLiteral("0\nPOLYLINE\n8\n0\n66\n1\n70\n8\n0\nVERTEX\n8\n0\n10\n1\n20\n1\n30\n0\n70\n32\n"
                                        "0\nVERTEX\n8\n0\n10\n-1e18\n20\n1\n30\n0\n70\n32\n0\nSEQEND\n8\n0\n"),
         "X -1e+18", 2},
        // A block point, and a mirrored copy drawn as the block's lines, placed past the reach.
        {"INSERT", b, QStringLiteral("0\nINSERT\n8\n0\n2\nB\n10\n1e18\n20\n0\n30\n0\n"), "X 1e+18", 2},
        {"INSERT", b, QStringLiteral("0\nINSERT\n8\n0\n2\nB\n10\n0\n20\n1e18\n30\n0\n41\n-1\n"), "Y 1e+18", 2},
        // Grids of copies 1,000 km apart: the 101st lands past the reach, it and the rest undrawn.
        {"INSERT", b, QStringLiteral("0\nINSERT\n8\n0\n2\nB\n10\n0\n20\n0\n30\n0\n70\n1000\n44\n1e6\n"), "X 101000000", 2 + 101},
        {"INSERT", b, QStringLiteral("0\nINSERT\n8\n0\n2\nB\n10\n0\n20\n0\n30\n0\n41\n-1\n70\n1000\n44\n1e6\n"), "X 101000000",
         2 + 101 * 4},
        // A copy that its scale stretches past the reach.
        {"INSERT", b, QStringLiteral("0\nINSERT\n8\n0\n2\nB\n10\n0\n20\n0\n30\n0\n41\n-1e12\n42\n1\n"), "X -1000000000000", 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.entidad.toStdString());
        int64_t linea = 0;
        const QByteArray d = entre_puntos(c.bloques, c.entidad, linea);
        Dxf_Lectura r;
        QString error;
        ASSERT_TRUE(Dxf_Lee(d, r, error)) << error.toStdString();
        EXPECT_EQ(plano(r).Puntos.NPuntos, c.puntos);
        EXPECT_TRUE(todo_dentro(r));
        if (*c.valor == 0) {
            EXPECT_EQ(r.Lejanas, 0);
            EXPECT_EQ(Dxf_Omitidas_Texto(r), QString());
            continue;
        }
        EXPECT_EQ(r.Lejanas, 1);
        // Its own line first (a grid drawn as entities up to the reach says so after it).
        EXPECT_EQ(Dxf_Omitidas_Texto(r).split(QStringLiteral("\r\n")).front().toStdString(), (Uno + QLatin1String(c.nombre) + QStringLiteral(" de la línea ") +
                                                        QString::number(linea) + QStringLiteral(" (") + QLatin1String(c.valor) + u')')
                                                           .toStdString());
        // The plan's own points on either side came in, and the far entity's texts stayed out.
        const auto& x = plano(r).Puntos.PtoX;
        EXPECT_EQ(x[1], 1.5);
        EXPECT_TRUE(x[2] == 3.5 || x[3] == 3.5);   // after the first block point of a grid
        EXPECT_EQ(plano(r).Textos.NTex, 0);
    }
}

// Within a block: the far line goes, the block and its other lines stay. A block whose base point
// lies past the reach is left out, and the reference to it finds it missing. A reference held in a
// block that every copy of a grid of that block places past the reach is one entity left out
// (it was named and counted once a copy).
TEST(Dxf_Lejanas, DentroDeUnBloqueYSuPuntoBase) {
    const QString lejana = QStringLiteral("0\nLINE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n1e18\n21\n0\n31\n0\n");
    QString b = Dxf_Bloque_Lineas(QStringLiteral("B"), 2);
    b.insert(b.indexOf(QStringLiteral("0\nENDBLK")), lejana);
    int64_t linea = 0;
    Dxf_Lectura r;
    QString error;
    ASSERT_TRUE(Dxf_Lee(entre_puntos(b, QStringLiteral("0\nINSERT\n8\n0\n2\nB\n10\n9\n20\n9\n30\n0\n"), linea), r, error));
    ASSERT_EQ(r.Resultado.NDibujos, 2);
    EXPECT_EQ(r.Resultado.Dibujos[2].Polilineas.NPol, 2);
    EXPECT_EQ(plano(r).Puntos.NPuntos, 3);
    const QByteArray d = entre_puntos(b, QString(), linea);
    EXPECT_EQ(Dxf_Omitidas_Texto(r), Uno + QStringLiteral("LINE de la línea ") + QString::number(d.left(d.indexOf(lejana.toLatin1())).count('\n') + 2) +
                                         QStringLiteral(" (X 1e+18)"));

    const QString lejos = QStringLiteral("0\nBLOCK\n8\n0\n2\nL\n70\n0\n10\n-3e8\n20\n0\n30\n0\n0\nLINE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n1\n21\n1\n31\n0\n0\nENDBLK\n8\n0\n");
    ASSERT_TRUE(Dxf_Lee(entre_puntos(lejos, QStringLiteral("0\nINSERT\n8\n0\n2\nL\n10\n9\n20\n9\n30\n0\n"), linea), r, error));
    EXPECT_EQ(r.Resultado.NDibujos, 1);
    EXPECT_TRUE(todo_dentro(r));
    EXPECT_EQ(r.Lejanas, 1);
    EXPECT_EQ(Dxf_Omitidas_Texto(r).toStdString(), (Uno + QStringLiteral("BLOCK de la línea 6 (X -300000000)")).toStdString());

    // "A" holds a reference to "B" 99,500 km west of its base point; a grid of seven copies of "A"
    // mirrored in Y 1,000 km further west puts "B" past the reach in each.
    const QString a = Dxf_Bloque_Lineas(QStringLiteral("B"), 1) + QStringLiteral("0\nBLOCK\n8\n0\n2\nA\n70\n0\n10\n0\n20\n0\n30\n0\n") +
                      QStringLiteral("0\nLINE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n1\n21\n1\n31\n0\n") +
                      QStringLiteral("0\nINSERT\n8\n0\n2\nB\n10\n-9.95e7\n20\n0\n30\n0\n0\nENDBLK\n8\n0\n");
    ASSERT_TRUE(Dxf_Lee(entre_puntos(a, QStringLiteral("0\nINSERT\n8\n0\n2\nA\n10\n-1e6\n20\n0\n30\n0\n42\n-1\n70\n7\n44\n10\n"), linea), r, error));
    EXPECT_TRUE(todo_dentro(r));
    EXPECT_EQ(plano(r).Polilineas.NPol, 7);   // the copies of "A", each with its own line alone
    EXPECT_EQ(r.Lejanas, 1);
    const QByteArray d2 = entre_puntos(a, QString(), linea);
    EXPECT_EQ(Dxf_Omitidas_Texto(r).split(QStringLiteral("\r\n")).front().toStdString(),
              (Uno + QStringLiteral("INSERT de la línea ") + QString::number(d2.left(d2.indexOf("0\nINSERT\n8\n0\n2\nB")).count('\n') + 2) +
               QStringLiteral(" (X -100500000)"))
                  .toStdString());
}

// Five named, the rest counted; fewer, each named. Ten thousand polylines past a million lines of
// comments, their values written to fifteen digits: as many named as the line holds within 300
// characters (five took 366), the rest counted.
TEST(Dxf_Lejanas, CincoNombradasYElRestoContado) {
    for (const int n : {3, 7}) {
        QString e;
        for (int i = 0; i < n; ++i) e += QStringLiteral("0\nPOINT\n8\n0\n10\n%1e18\n20\n0\n30\n0\n").arg(i + 1);
        Dxf_Lectura r;
        QString error;
        ASSERT_TRUE(Dxf_Lee(Dxf_Fichero(QString(), Punto_Antes + e), r, error));
        EXPECT_EQ(r.Lejanas, n);
        const QString t = Dxf_Omitidas_Texto(r);
        const QString cabeza = QString::number(n) + QStringLiteral(" entidades sin leer por coordenadas que pasan de 100000 km: ");
        if (n == 3)
            EXPECT_EQ(t, cabeza + QStringLiteral("POINT de la línea 22 (X 1e+18), POINT de la línea 32 (X 2e+18) y POINT de la línea 42 (X 3e+18)"));
        else
            EXPECT_EQ(t, cabeza + QStringLiteral("POINT de la línea 22 (X 1e+18), POINT de la línea 32 (X 2e+18), POINT de la línea 42 (X 3e+18), "
                                                 "POINT de la línea 52 (X 4e+18), POINT de la línea 62 (X 5e+18) y 2 más"));
    }
    QString e;
    for (int i = 0; i < 10000; ++i) e += QStringLiteral("0\nLWPOLYLINE\n8\n0\n90\n2\n10\n0\n20\n0\n10\n-1.23456789012345e18\n20\n0\n");
    Dxf_Lectura r;
    QString error;
    ASSERT_TRUE(Dxf_Lee(Dxf_Fichero(QString(), Punto_Antes + QStringLiteral("999\nx\n").repeated(500000) + e), r, error));
    const QString t = Dxf_Omitidas_Texto(r);
    EXPECT_LE(t.size(), 300) << t.toStdString();
    EXPECT_TRUE(t.startsWith(QStringLiteral("10.000 entidades sin leer por coordenadas que pasan de 100000 km: LWPOLYLINE de la línea 1000022 "
                                            "(X -1.23456789012345e+18), LWPOLYLINE de la línea 1000036 (X -1.23456789012345e+18)")))
        << t.toStdString();
    EXPECT_EQ(t.count(QStringLiteral("LWPOLYLINE")), 3) << t.toStdString();
    EXPECT_TRUE(t.endsWith(QStringLiteral(" y 9.997 más"))) << t.toStdString();
}

// Command 1311 on a survey of 3,000 points with a line to X = 1e18 halfway: the line is named and
// left out, and the work holds what the survey without it gives, with the same repeated points.
TEST(Dxf_Lejanas, LaOrdenDejaFueraElVerticeLejanoYLosRepetidosSonLosMismos) {
    QTemporaryDir dir;
    struct Lectura {
        std::vector<std::array<double, 3>> puntos;
        QStringList mensajes;
    };
    const auto importa = [&](bool lejano) {
        Estado_Reiniciar();
        Dialogos_Guion_Instala();
        const QString ruta = dir.filePath(lejano ? QStringLiteral("lejano.dxf") : QStringLiteral("cerca.dxf"));
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Dxf_Puntos_Cuadrado(3000, lejano));
        f.close();
        Guion().ficheros.push_back(ruta);
        Guion().respuestas = {msg::RespOk, msg::RespNo};
        Leer_DXF();
        Lectura l;
        for (int32_t i = 1; i <= W.NPuntos; ++i) l.puntos.push_back({W.PtoX[i], W.PtoY[i], W.PtoZ[i]});
        for (const auto& m : Guion().mostrados)
            if (m.titulo == QStringLiteral("Leer DXF") || m.titulo == QStringLiteral("Puntos repetidos")) l.mensajes << m.texto;
        return l;
    };
    const Lectura cerca = importa(false), lejos = importa(true);
    EXPECT_EQ(cerca.puntos.size(), 3060u);
    EXPECT_EQ(lejos.puntos, cerca.puntos);
    const QString repetidos = QStringLiteral("El dibujo contiene 60 puntos repetidos o muy cercanos");
    ASSERT_EQ(cerca.mensajes.size(), 1) << cerca.mensajes.join("|").toStdString();
    EXPECT_TRUE(cerca.mensajes[0].startsWith(repetidos)) << cerca.mensajes[0].toStdString();
    ASSERT_EQ(lejos.mensajes.size(), 2);
    const QByteArray d = Dxf_Puntos_Cuadrado(3000, true);
    const int64_t linea = d.left(d.indexOf("0\nLINE\n")).count('\n') + 2;
    EXPECT_TRUE(lejos.mensajes[0].startsWith(Uno + QStringLiteral("LINE de la línea ") + QString::number(linea) + QStringLiteral(" (X 1e+18)\r\n\r\n")))
        << lejos.mensajes[0].toStdString();
    EXPECT_TRUE(lejos.mensajes[1].startsWith(repetidos));
}

// Curves that would be drawn past the reach are left out before a chord of them is drawn, so an
// ellipse of 10 km read after one leaves it the chords it would have alone: an ellipse whose
// major axis is 1e18 long, a spline with a control point at 1e18, a hatch outlined by an ellipse
// of 1e18, a polyline side of 1 km that bulges by 1e6 (all but a whole turn 500,000 km across). An
// arc of an ellipse whose whole would pass the reach comes in when the arc itself keeps within
// it; a side that bulges by 1e-300 comes in as the straight side it is.
TEST(Dxf_Lejanas, LaCurvaLejanaQuedaFueraAntesDeDibujarse) {
    const QString cerca = QStringLiteral("0\nELLIPSE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n10000\n21\n0\n31\n0\n40\n0.5\n41\n0\n42\n6.283185307179586\n");
    struct Caso {
        const char* nombre;
        QString entidad;
        const char* valor;   // "" when it comes in
    };
    const Caso casos[] = {
        {"ninguna", QString(), ""},
        {"ELLIPSE", Dxf_Elipse_Lejana, "X -9.99999999999569e+17"},
        {"SPLINE", QStringLiteral("0\nSPLINE\n8\n0\n70\n8\n71\n3\n72\n8\n73\n4\n40\n0\n40\n0\n40\n0\n40\n0\n40\n1\n40\n1\n40\n1\n40\n1\n"
                                  "10\n0\n20\n0\n30\n0\n10\n1e18\n20\n5\n30\n0\n10\n9\n20\n5\n30\n0\n10\n12\n20\n0\n30\n0\n"),
         "X 1e+18"},
        {"HATCH", QStringLiteral("0\nHATCH\n8\n0\n10\n0\n20\n0\n30\n0\n210\n0\n220\n0\n230\n1\n2\nSOLID\n70\n1\n71\n0\n91\n1\n92\n0\n93\n1\n"
                                 "72\n3\n10\n5\n20\n5\n11\n0\n21\n-3e18\n40\n0.5\n50\n0\n51\n360\n73\n1\n97\n0\n75\n0\n76\n1\n98\n0\n"),
         "X -1.5e+18"},
        {"LWPOLYLINE", Dxf_Bulto_Lejano, "X -249568449.8768"},
        // 400,000 km across, the arc a ten-thousandth of a radian either side of the end of its minor
        // axis: 20 km either side of it.
        {"ELLIPSE", QStringLiteral("0\nELLIPSE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n2e8\n21\n0\n31\n0\n40\n0.001\n41\n1.5706963\n42\n1.5708963\n"), ""},
        {"LWPOLYLINE", Dxf_Bulto_Diminuto, ""},
    };
    int32_t vertices_solo = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        int64_t linea = 0;
        const QByteArray d = entre_puntos(QString(), c.entidad + cerca, linea);
        Dxf_Lectura r;
        QString error;
        ASSERT_TRUE(Dxf_Lee(d, r, error)) << error.toStdString();
        EXPECT_TRUE(todo_dentro(r));
        const auto& pols = plano(r).Polilineas;
        ASSERT_GE(pols.NPol, 1);
        const int32_t vertices = pols.Poli_Datos[pols.NPol].NVertices;
        if (vertices_solo == 0) vertices_solo = vertices;
        EXPECT_EQ(vertices, vertices_solo);
        EXPECT_GT(vertices, 5000);
        EXPECT_EQ(r.Curvas_Recortadas, 0);
        if (*c.valor == 0) {
            EXPECT_EQ(r.Lejanas, 0);
            EXPECT_EQ(pols.NPol, c.entidad.isEmpty() ? 1 : 2);
            if (QLatin1String(c.nombre) == QLatin1String("LWPOLYLINE")) EXPECT_EQ(pols.Poli_Datos[1].NVertices, 2);
            continue;
        }
        EXPECT_EQ(pols.NPol, 1);
        EXPECT_EQ(Dxf_Omitidas_Texto(r).toStdString(), (Uno + QLatin1String(c.nombre) + QStringLiteral(" de la línea ") + QString::number(linea) +
                                                        QStringLiteral(" (") + QLatin1String(c.valor) + u')')
                                                           .toStdString());
    }
}

// The box of an arc of ellipse, found without drawing it, is the box of the curve: arcs of every
// size and turn, tilted planes, against the points of its chords within 1e-7 m of it.
TEST(Dxf_Lejanas, LaCajaDeUnArcoDeElipseEsLaDeLaCurva) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> u(-1, 1);
    for (int caso = 0; caso < 300; ++caso) {
        const Punto_3D centro{1000 * u(rng), 1000 * u(rng), 10 * u(rng)}, mayor{50 * u(rng), 50 * u(rng), 5 * u(rng)};
        const Punto_3D normal = caso % 3 ? Punto_3D{0, 0, 1} : Punto_3D{u(rng), u(rng), u(rng)};
        const double razon = std::fabs(u(rng)), t0 = 10 * u(rng), t1 = caso % 5 ? 10 * u(rng) : t0;
        const auto caja = Elipse_Caja(centro, mayor, razon, normal, t0, t1);
        ASSERT_TRUE(caja.has_value());
        Presupuesto_Curvas p(1 << 20);
        const std::vector<Punto_3D> ps = Elipse_Puntos(centro, mayor, razon, normal, t0, t1, p, 1e-7);
        ASSERT_GE(ps.size(), 5u);
        for (size_t i = 0; i < 3; ++i) {
            double menor = ps[0][i], mayor_i = ps[0][i];
            for (const Punto_3D& q : ps) menor = std::min(menor, q[i]), mayor_i = std::max(mayor_i, q[i]);
            EXPECT_NEAR((*caja)[0][i], menor, 1e-6) << caso << " " << i;
            EXPECT_NEAR((*caja)[1][i], mayor_i, 1e-6) << caso << " " << i;
        }
    }
    Presupuesto_Curvas p(100);
    EXPECT_FALSE(Elipse_Caja({0, 0, 0}, {0, 0, 0}, 0.5, {0, 0, 1}, 0, 1).has_value());
    EXPECT_TRUE(Elipse_Puntos({0, 0, 0}, {0, 0, 0}, 0.5, {0, 0, 1}, 0, 1, p).empty());
}
