#include "commands/despachador.h"
#include "core/codigos_orden.h"
#include "platform/cede.h"
#include "work/empaquetado.h"
#include "work/nuevo_trabajo.h"
#include "work/proceso.h"
#include "work/ventana.h"
#include "commands/puntos_texto_importa.h"
#include "core/estado.h"
#include "exchange/puntos_ascii.h"
#include "exchange/puntos_exporta.h"
#include "exchange/puntos_exporta_ventana.h"
#include "platform/cp1252.h"
#include "platform/picture.h"
#include "platform/portapapeles.h"
#include "formatos/formatos_prueba.h"
#include "prueba_util.h"
#include "puntos/dibujo_prueba.h"
#include "view/zoom.h"
#include "view/extremos.h"

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <random>
#include <set>
#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// The two points of the worked examples: "1" on layer "Puntos" with code EJE, "B-2" on "0".
void dos_puntos() {
    Dibujo_Puntos({{1234.5, 567.25, 12}, {-10.125, 8, 100.5}});
    W.Capa_Datos[2].Nombre = QStringLiteral("Puntos");
    W.Capa_Datos[2].Activa = -1;
    W.PtoCapa[1] = 2;
    W.PtoNum[2] = QStringLiteral("B-2");
    W.PtoCod[1] = QStringLiteral("EJE");
    W.PtoCod[2] = QString();
}

QString lista(const Lista_Puntos_Opciones& o, int32_t inicio = 1, int ambito = 1, std::vector<int32_t> sel = {}) {
    Lista_Puntos_Analisis a;
    Lista_Puntos_Analiza(W, sel, ambito, a);
    QString t;
    int64_t s = inicio;
    for (int32_t i : Lista_Puntos_Ambito(W, sel, ambito, a)) Lista_Puntos_Linea(W, i, s++, o, a, t);
    return t;
}



} // namespace

TEST(PuntosTexto, WorkedExampleLines) {
    dos_puntos();
    Lista_Puntos_Opciones o;
    EXPECT_EQ(lista(o), QStringLiteral("1,1234.500,567.250,12.000\r\n2,-10.125,8.000,100.500\r\n"));
    o.Campos.fill(true);
    o.Separador.clear();
    EXPECT_EQ(lista(o), QStringLiteral(" 1 1   1     1234.500     567.250      12.000 EJE Puntos\r\n"
                                       " 2 2 B-2      -10.125       8.000     100.500          0\r\n"));
    o.Campos = {false, true, false, false, false, true, false, true};
    o.Separador = QStringLiteral(";");
    EXPECT_EQ(lista(o, 10), QStringLiteral("10;1;EJE\r\n11;B-2;\r\n"));
    // An empty name still gives its separator.
    W.PtoNum[1].clear();
    o.Campos = {false, true, true, false, false, false, false, false};
    o.Separador = QStringLiteral(",");
    EXPECT_TRUE(lista(o).startsWith(QStringLiteral(",1234.500\r\n")));
}

TEST(PuntosTexto, StartNumberAndPathRules) {
    const std::pair<const char*, int32_t> inicios[] = {{"", 0}, {"abc", 0}, {"2.5", 2}, {"3.5", 4}, {"-3", -3}, {" 7x", 7}, {"99999999999", 2147483647}};
    for (const auto& [t, v] : inicios) EXPECT_EQ(Lista_Puntos_Inicio(QString::fromUtf8(t)), v) << t;
    const std::pair<const char*, const char*> rutas[] = {{"puntos", "puntos.Txt"}, {"puntos.pun", "puntos.pun"},
                                                         {"puntos.TXT", "puntos.TXT"}, {"datos.txt.bak", "datos.txt.bak"}, {"", ""}};
    for (const auto& [r, e] : rutas) EXPECT_EQ(Lista_Puntos_Ruta(QString::fromUtf8(r)), QString::fromUtf8(e)) << r;
}

// Scope 4 lists a vertex shared by two polylines once; a polyline on a layer that is off gives
// nothing, whatever its points' own layer. Scope 2 follows the selection's order.
TEST(PuntosTexto, Scopes) {
    Dibujo_Puntos({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}});
    Pol({2, 3}, 1);
    Pol({3, 4}, 1);
    Pol({5, 1}, 2);
    Lista_Puntos_Opciones o;
    o.Campos = {true, false, false, false, false, false, false, false};
    EXPECT_EQ(lista(o, 1, 4), QStringLiteral("2\r\n3\r\n4\r\n"));
    EXPECT_EQ(lista(o, 1, 2, {4, 1}), QStringLiteral("4\r\n1\r\n"));
    W.PtoCapa[3] = 2;
    EXPECT_EQ(lista(o, 1, 3), QStringLiteral("1\r\n2\r\n4\r\n5\r\n"));
}

// The window through the command: opens on the selection when there is one, copies, and writes
// the file with one more line end; a scope of 5000 points or more is generated at export.
TEST(PuntosTexto, ExportCommandWritesTheFile) {
    QTemporaryDir dir;
    dos_puntos();
    auto& g = Guion();
    g.ventanas_ascii.push_back([](Ventana_Ascii_Modelo& m) {
        EXPECT_EQ(m.Ambito(), 0);
        EXPECT_FALSE(m.Ambito_Disponible(1));
        EXPECT_EQ(m.Previa(), QStringLiteral("1,1234.500,567.250,12.000\r\n2,-10.125,8.000,100.500\r\n"));
        m.Campo_Pon(5, true);
        m.Accion(3);
        m.Accion(0);
    });
    g.ficheros.push_back(dir.filePath(QStringLiteral("lista")));
    Ascii({});
    EXPECT_EQ(Portapapeles_Texto(), QStringLiteral("1,1234.500,567.250,12.000,EJE\r\n2,-10.125,8.000,100.500,\r\n"));
    EXPECT_TRUE(g.Textos().contains(QStringLiteral("Copiados 2 puntos al portapapeles")));
    EXPECT_EQ(Lee_Fichero(dir.filePath(QStringLiteral("lista.Txt"))),
              QByteArray("1,1234.500,567.250,12.000,EJE\r\n2,-10.125,8.000,100.500,\r\n\r\n"));

    Estado_Reiniciar();
    Dialogos_Guion_Instala();
    auto& h = Guion();
    Dibujo_Puntos({});
    for (int i = 0; i < 5000; ++i) Ptos_crea_uno_NXYZC(QString::number(i), i, 0, 0, QString(), 1);
    std::vector<std::pair<int32_t, int32_t>> avances;
    h.ventanas_ascii.push_back([&avances](Ventana_Ascii_Modelo& m) {
        EXPECT_TRUE(m.Previa().isEmpty());
        // "Actualizar" reports its progress to the window and ends by hiding it.
        m.Avance = [&avances](int32_t k, int32_t n) { avances.emplace_back(k, n); };
        m.Accion(2);
        m.Avance = nullptr;
        m.Accion(0);
    });
    h.ficheros.push_back(dir.filePath(QStringLiteral("grande.pun")));
    Ascii({});
    EXPECT_EQ(Lee_Fichero(dir.filePath(QStringLiteral("grande.pun"))).count('\n'), 5001);
    ASSERT_GE(avances.size(), 2u);
    EXPECT_EQ(avances.front().second, 5000);
    EXPECT_EQ(avances.back(), std::make_pair(0, 0));
}

// Export then import gives the same points; a name with "ñ" goes out in Windows-1252 and comes back.
TEST(PuntosTexto, RoundTrip) {
    QTemporaryDir dir;
    Dibujo_Puntos({{500000.123, 4500000.456, 650.5}, {-1.25, 0.004, -0.5}, {3, 4, 5}});
    W.PtoNum[2] = QStringLiteral("Año-2");
    W.PtoCod[3] = QStringLiteral("Pozo norte");
    Lista_Puntos_Opciones o;
    o.Campos = {false, true, true, true, true, true, false, false};
    const QString ruta = dir.filePath(QStringLiteral("ida.txt"));
    QString error;
    ASSERT_TRUE(Lista_Puntos_Escribe(ruta, lista(o), error)) << error.toStdString();
    const auto p = Puntos_Texto_Lee(Lee_Fichero(ruta));
    ASSERT_EQ(p.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(p[size_t(i)].Nombre, W.PtoNum[i + 1]);
        EXPECT_NEAR(p[size_t(i)].X, W.PtoX[i + 1], 5e-4);
        EXPECT_NEAR(p[size_t(i)].Y, W.PtoY[i + 1], 5e-4);
        EXPECT_NEAR(p[size_t(i)].Z, W.PtoZ[i + 1], 5e-4);
        EXPECT_EQ(p[size_t(i)].Codigo, W.PtoCod[i + 1]);
    }
}

// Separators and columns as the dialog states them; damaged lines are counted and skipped; a
// polygon keeps only the points inside.
TEST(PuntosTexto, ReaderFormats) {
    Formato_Puntos_Texto f;
    f.Separador = u';';
    f.Columnas = QStringLiteral("NYXZC");
    const auto l = Puntos_Texto_Lee(QByteArray("A;20,5;10;3;x y\r\n\x01\x02garbage\r\nB;1e400;2;3\nC;7;8\n"), f);
    ASSERT_EQ(l.Puntos.size(), 1u);
    EXPECT_DOUBLE_EQ(l.Puntos[0].X, 10);
    EXPECT_DOUBLE_EQ(l.Puntos[0].Y, 20.5);
    EXPECT_EQ(l.Puntos[0].Codigo, QStringLiteral("x y"));
    EXPECT_EQ(l.Lineas_Saltadas, 3);
    // Coordinates that are no finite number of a plausible size (beyond a million kilometres)
    // refuse their line, whatever the columns: recognised ones are not read again shifted.
    struct Caso {
        const char* linea;
        bool leida;
    };
    const Caso casos[] = {
        {"P1 100 200 1e308", false},    {"P1 100 200 1e308 borde", false}, {"1 100 200 1e308", false},
        {"100 200 -1e10", false},       {"P1 100 200 inf", false},          {"P1 nan 200 3", false},
        {"100;200;1e400", false},       {"P1 1e9 -1e9 0", true},            {"P1 100 200 1e-400", true},
        {"P1,100,200,5e9,valla", false},
    };
    for (const Caso& c : casos) {
        const auto r = Puntos_Texto_Lee(QByteArray(c.linea) + "\nP2 1 2 3\n", Formato_Puntos_Texto{});
        EXPECT_EQ(r.Puntos.size(), c.leida ? 2u : 1u) << c.linea;
        EXPECT_EQ(r.Lineas_Saltadas, c.leida ? 0 : 1) << c.linea;
        for (const auto& p : r.Puntos) EXPECT_LE(std::fabs(p.Z), 1e9) << c.linea;
    }
    f.Columnas = QStringLiteral("NXYZ");
    f.Separador = u' ';
    EXPECT_EQ(Puntos_Texto_Lee(QByteArray("A 1 2 1e308\nB 1 2 3\n"), f).Lineas_Saltadas, 1);

    Poligono_Recorte cuadro{{0, 10, 10, 0}, {0, 0, 10, 10}};
    const auto d = Puntos_Texto_Lee(QByteArray("1 5 5 0\n2 15 5 0\n3 1 9 0\n"), Formato_Puntos_Texto{}, &cuadro);
    ASSERT_EQ(d.Puntos.size(), 2u);
    EXPECT_EQ(d.Puntos[1].Nombre, QStringLiteral("3"));
}

// Clipping by a polygon leaves out what is outside its box before counting crossings, with the
// same answers: points on and just beyond the box's edges, at the vertices and inside, on a C-shaped
// polygon in survey coordinates; a polygon with an unknown vertex or too few has no box.
TEST(PuntosTexto, ClipByBoxGivesTheCrossingCountsAnswer) {
    const double x0 = 400000.25, y0 = 4400000.5;
    auto c = [&](std::vector<double> xs, std::vector<double> ys) {
        for (double& x : xs) x += x0;
        for (double& y : ys) y += y0;
        return Poligono_Recorte{xs, ys};
    };
    const Poligono_Recorte poligonos[] = {
        c({0, 100, 100, 30, 30, 100, 100, 0}, {0, 0, 30, 30, 70, 70, 100, 100}),
        c({0, 100, std::nan(""), 0}, {0, 0, 50, 100}),
        c({0, 100}, {0, 100}),
    };
    std::vector<double> xs, ys;
    for (const double v : {-1.0, 0.0, 15.0, 30.0, 50.0, 99.99, 100.0, 101.0}) {
        xs.push_back(x0 + v), ys.push_back(y0 + v);
        xs.push_back(std::nextafter(x0 + v, 0.0)), ys.push_back(std::nextafter(y0 + v, 1e300));
    }
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> u(-10, 110);
    for (int i = 0; i < 200; ++i) xs.push_back(x0 + u(rng)), ys.push_back(y0 + u(rng));
    QByteArray lista;
    std::vector<std::pair<double, double>> puntos;
    for (const double x : xs)
        for (const double y : ys) {
            puntos.emplace_back(x, y);
            lista += QByteArray::number(qulonglong(puntos.size())) + ' ' + QByteArray::number(x, 'g', 17) + ' ' +
                     QByteArray::number(y, 'g', 17) + " 0\n";
        }
    for (const Poligono_Recorte& p : poligonos) {
        const Recorte_Poligono r(p);
        QStringList esperados;
        for (size_t i = 0; i < puntos.size(); ++i) {
            const bool dentro = Punto_En_Poligono(puntos[i].first, puntos[i].second, p);
            ASSERT_EQ(r.Dentro(puntos[i].first, puntos[i].second), dentro) << i;
            if (dentro) esperados << QString::number(i + 1);
        }
        QStringList leidos;
        for (const auto& q : Puntos_Texto_Lee(lista, Formato_Puntos_Texto{}, &p).Puntos) leidos << q.Nombre;
        EXPECT_EQ(leidos, esperados);
        EXPECT_EQ(esperados.isEmpty(), p.X.size() < 3);
    }
}

// Command 1312 on a drawing with points: a new plan drawing named after the file, the old one
// untouched; a file without points says so and changes nothing.
TEST(PuntosTexto, ImportCommand) {
    QTemporaryDir dir;
    Dibujo_Puntos({{1, 1, 1}, {2, 2, 2}});
    Pol({1, 2});
    ASSERT_EQ(W.NPol, 1);
    const QString ruta = Escribe_Fichero(dir, "campo.txt", "10,100.5,200.25,3.5,5\r\n11,101,201,4,12\r\n");
    auto& g = Guion();
    g.ficheros.push_back(ruta);
    Ejecuta_Orden(QStringLiteral("1312"));
    ASSERT_EQ(Doc.NDibujos, 2);
    EXPECT_EQ(Doc.Dibujo_Actual, 2);
    EXPECT_EQ(Doc.Dibujos[2].Nombre, QStringLiteral("campo.txt"));
    EXPECT_EQ(W.NPuntos, 2);
    EXPECT_EQ(W.NPol, 0);
    EXPECT_EQ(W.NCapas, 1);
    EXPECT_EQ(W.PtoNum[2], QStringLiteral("11"));
    EXPECT_EQ(Doc.Dibujos[1].Puntos.NPuntos, 2);
    EXPECT_EQ(Doc.Dibujos[1].Polilineas.NPol, 1);

    // Added to the active drawing when asked: colour mode 3 for numeric codes.
    g.ficheros.push_back(ruta);
    g.propiedades.push_back({false, {{4, QStringLiteral("1")}}});
    Ejecuta_Orden(QStringLiteral("1312"));
    EXPECT_EQ(Doc.NDibujos, 2);
    EXPECT_EQ(W.NPuntos, 4);
    EXPECT_EQ(W.Ver_Flags.Puntos_Color_Modo(), 3);

    const QString basura = Escribe_Fichero(dir, "basura.txt", QByteArray(300, '\xff'));
    g.ficheros.push_back(basura);
    Ejecuta_Orden(QStringLiteral("1312"));
    EXPECT_EQ(Doc.NDibujos, 2);
    EXPECT_EQ(W.NPuntos, 4);
    EXPECT_TRUE(g.Textos().last().contains(QStringLiteral("no tiene puntos que leer")));
}

// Points read into the active drawing, empty until then: the view is fitted to them, not to the
// extents the empty drawing had.
TEST(PuntosTexto, ImportIntoTheActiveDrawingFitsTheViewToThePoints) {
    QTemporaryDir dir;
    Dibujo_Puntos({});
    MaximosyMinimos(0);
    Zoom_dibuja(2, -1);
    const QString ruta = Escribe_Fichero(dir, "campo.txt", "1 512000 4391000 200 TN\n2 512500 4391400 210 TN\n");
    auto& g = Guion();
    g.ficheros.push_back(ruta);
    g.propiedades.push_back({false, {{4, QStringLiteral("1")}}});
    Ejecuta_Orden(QStringLiteral("1312"));
    ASSERT_EQ(W.NPuntos, 2);
    const auto& v = W.Vista_Estado;
    ASSERT_GT(v.Escala, 0);
    EXPECT_LE(v.X0, 512000);
    EXPECT_GE(v.X0 + v.Ancho_Pantalla * v.Escala, 512500);
    EXPECT_LE(v.Y0, 4391000);
    EXPECT_GE(v.Y0 + v.Alto_Pantalla * v.Escala / v.K, 4391400);
}

// A drawing made from imported points holds the file's points only. With points in the active
// drawing the new one takes none of its texts, and the active one is left as it was; where the
// points go into the active drawing, which had texts but no points, its texts stay, on their own
// layers beside "Puntos".
TEST(PuntosTexto, ImportIntoADrawingOfItsOwnBringsNoOtherTexts) {
    QTemporaryDir dir;
    const QString ruta = Escribe_Fichero(dir, "campo.txt", "10 512000 4391000 200 TN\r\n11 512500 4391400 210 TN\r\n");
    for (const bool con_puntos : {true, false}) {
        SCOPED_TRACE(con_puntos ? "active drawing with points" : "active drawing without points");
        Estado_Reiniciar();
        Dialogos_Guion_Instala();
        Nuevo_FF();
        if (con_puntos) {
            Ptos_crea_uno_NXYZC(QStringLiteral("1"), 1, 1, 1, QString(), 1);
            Ptos_crea_uno_NXYZC(QStringLiteral("2"), 2, 2, 2, QString(), 1);
        }
        Capa_Anade(QStringLiteral("Textos"), -1, RGB(255, 0, 0), 0);
        W.Capa_Datos[W.NCapas].Grosor = 1;
        W.CapaActual = int16_t(W.NCapas);
        Crea_Texto(QStringLiteral("Norte"), 2000, 3000, 0, 5, QString(), 0, 0);
        Crea_Texto(QStringLiteral("Sur"), 2000, 1000, 0, 5, QString(), 0, 0);
        ASSERT_EQ(W.NTex, 2);
        Quiloma_Haz();
        const Dibujo activo = Doc.Dibujos[1];
        auto& g = Guion();
        g.ficheros.push_back(ruta);
        if (con_puntos) g.propiedades.push_back({false, {{4, QStringLiteral("0")}}});
        Ejecuta_Orden(QString::fromLatin1(Cod::Importar_puntos_ASCII));
        EXPECT_TRUE(g.informes.empty());
        EXPECT_EQ(W.NPuntos, 2);
        EXPECT_EQ(W.PtoNum[1], QStringLiteral("10"));
        EXPECT_EQ(Doc.Dibujos[Doc.Dibujo_Actual].Nombre, QStringLiteral("campo.txt"));
        if (con_puntos) {
            ASSERT_EQ(Doc.NDibujos, 2);
            EXPECT_EQ(Doc.Dibujo_Actual, 2);
            EXPECT_EQ(W.NTex, 0);
            EXPECT_EQ(W.NCapas, 1);
            EXPECT_TRUE(Doc.Dibujos[1] == activo);
            // The extents are those of the points alone.
            EXPECT_EQ(W.Vista_Estado.XMin, 512000);
            EXPECT_EQ(W.Vista_Estado.YMax, 4391400);
        } else {
            EXPECT_EQ(Doc.NDibujos, 1);
            ASSERT_EQ(W.NTex, 2);
            EXPECT_EQ(W.Capa_Datos[1].Nombre, QStringLiteral("Puntos"));
            for (int32_t t = 1; t <= W.NTex; ++t) {
                const int32_t c = W.Texto_Datos[t].Capa;
                ASSERT_TRUE(c >= 1 && c <= W.NCapas) << c;
                EXPECT_EQ(W.Capa_Datos[c].Nombre, QStringLiteral("Textos"));
                EXPECT_EQ(W.Capa_Datos[c].Color, RGB(255, 0, 0));
            }
            for (int32_t p = 1; p <= W.NPuntos; ++p) EXPECT_EQ(W.PtoCapa[p], 1);
        }
    }
}

// The points of a file inside a picked polyline go onto the layer "Puntos_ASCII"; a read that
// keeps fewer than two points takes the layer away again.
TEST(PuntosTexto, ImportInsidePolyline) {
    QTemporaryDir dir;
    Dibujo_Puntos({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
    Pol({1, 2, 3, 4, 1});
    const QString ruta = Escribe_Fichero(dir, "nube.txt", "a 5 5 1 C128\nb 20 5 1 x\nc 6 6 1 C255\n");
    auto& g = Guion();
    g.ficheros.push_back(ruta);
    g.propiedades.push_back({false, {{4, QStringLiteral("1")}}});
    Leer_Ascii(1);
    EXPECT_EQ(W.NPuntos, 6);
    EXPECT_EQ(W.Capa_Datos[W.PtoCapa[6]].Nombre, QStringLiteral("Puntos_ASCII"));
    EXPECT_EQ(W.Ver_Flags.Puntos_Color_Modo(), 3);
    const int32_t capas = W.NCapas;
    Leer_Ascii(0);
    Leer_Ascii(W.NPol + 1);
    EXPECT_EQ(W.NCapas, capas);
}

namespace {

// The window as a long command sees it: what its first status label says, the yields and the
// moves of the progress bar under each caption; Esc at the bar's first move when asked to.
struct Ventana_Avance : IVentana {
    QString titulo;
    std::vector<std::pair<QString, int>> sucesos; // (caption, bar value; -1 a yield)
    bool esc = false;
    void Etiqueta_XYZ_Pon(int i, const QString& t) override {
        if (i == 0) titulo = t;
    }
    void Progreso_Valor(int v) override {
        sucesos.emplace_back(titulo, v);
        if (esc && v > 0) Proceso_Esc();
    }
};

} // namespace

// A long list shows its progress as the other long commands do (the window sat frozen under the
// reader's dialog for the whole read): the window is held under a caption and yields before the
// read starts, so the dialog is gone; the bar moves while the file is read; Esc and a yes give the
// read up with the work as it was.
TEST(PuntosTexto, ImportShowsItsProgress) {
    QTemporaryDir dir;
    QByteArray b;
    for (int i = 1; i <= 60000; ++i)
        b += QByteArray::number(i) + ' ' + QByteArray::number(1000 + i % 300) + ' ' + QByteArray::number(2000 + i / 300) +
             " 100.5 TN\n";
    const QString ruta = Escribe_Fichero(dir, "grande.txt", b);
    Ventana_Avance v;
    Ventana_Pon(&v);
    Cede_Gancho_Pon([&] { v.sucesos.emplace_back(v.titulo, -1); });
    Dibujo_Puntos({{1, 1, 1}});
    Guion().ficheros.push_back(ruta);
    Guion().propiedades.push_back({false, {{4, QStringLiteral("0")}}}); // into a drawing of their own
    Ejecuta_Orden(QString(Cod::Importar_puntos_ASCII));
    const QString leyendo = QStringLiteral("Leyendo puntos ASCII");
    std::set<int> valores;
    bool cedido = false, cedido_antes = false;
    for (const auto& [t, x] : v.sucesos) {
        if (t != leyendo) continue;
        if (x == -1) cedido = true;
        else if (x > 0 && valores.empty()) cedido_antes = cedido;
        if (x > 0) valores.insert(x);
    }
    EXPECT_TRUE(cedido_antes) << "no yield before the read";
    EXPECT_GE(valores.size(), 5u) << "the bar stood still";
    EXPECT_EQ(W.NPuntos, 60000);

    Estado_Reiniciar();
    Dialogos_Guion_Instala();
    Dibujo_Puntos({{1, 1, 1}});
    v.esc = true;
    Guion().ficheros.push_back(ruta);
    Guion().propiedades.push_back({false, {{4, QStringLiteral("0")}}});
    Guion().respuestas.push_back(msg::RespSi);
    Ejecuta_Orden(QString(Cod::Importar_puntos_ASCII));
    Cede_Gancho_Pon(nullptr);
    Ventana_Pon(nullptr);
    EXPECT_TRUE(Guion().Textos().join(u'|').contains(QStringLiteral("¿Quieres abortar el proceso en curso")));
    EXPECT_EQ(Doc.NDibujos, 1);
    EXPECT_EQ(W.NPuntos, 1);
}
