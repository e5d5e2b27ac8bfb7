// Section and profile text files: how a line splits into values, what a ".tra" and a ".lon" file
// give, and the drawings the two commands add.
#include "commands/arnes.h"
#include "core/numeros_texto.h"
#include "qlm_rutas.h"
#include "road/ficheros_seccion.h"
#include "road/transversales_lee.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {

QString datos(const char* f) { return QStringLiteral(QLM_TEST_DATA "/secciones/") + QString::fromUtf8(f); }

QString escribe(const QTemporaryDir& d, const QString& nombre, const QByteArray& b) {
    QFile f(d.filePath(nombre));
    f.open(QIODevice::WriteOnly);
    f.write(b);
    return f.fileName();
}

std::vector<QString> nombres(int32_t desde) {
    std::vector<QString> r;
    for (int32_t i = desde; i <= Doc.NDibujos; ++i) r.push_back(Doc.Dibujos[i].Nombre);
    return r;
}

} // namespace

TEST(Secciones_Ficheros, ValoresDeUnaLinea) {
    const std::vector<std::pair<QString, QStringList>> casos = {
        {"  10   -5  100,25 T1 ", {"10", "-5", "100,25", "T1"}},
        {"10,-5,100.25,T1", {"10", "-5", "100.25", "T1"}},
        {"10\t-5\t100\tT", {"10\t-5\t100\tT"}},            // tabs are no separators
        {"", {""}},
    };
    for (const auto& [linea, valores] : casos) EXPECT_EQ(Seccion_Linea_Valores(linea), valores) << linea.toStdString();
    EXPECT_EQ(Seccion_Lineas("a\r\nb\rc\nd\r\n"), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(Seccion_Lineas("a\r\n\r\nb"), (QStringList{"a", "", "b"}));
}

TEST(Secciones_Ficheros, SeccionesDeUnFicheroTra) {
    // Keys 10, 10, 10, 20: two sections, both starting at offset -5.
    Tra_Lectura l = Tra_Lee("10 -5 100 A\n10 0 101 B\n10 5 99 C\n20 -5 98 D\n");
    ASSERT_EQ(l.Secciones.size(), 2u);
    EXPECT_EQ(l.Secciones[0].size(), 3u);
    EXPECT_EQ(l.Secciones[1][0].Codigo, QStringLiteral("D"));
    EXPECT_EQ(Transversal_Dibujo(l.Secciones[1]).Nombre, QStringLiteral("PK-5.00"));
    // 10, 10, 20, 10: the key coming back starts a third section.
    EXPECT_EQ(Tra_Lee("10 0 1 a\n10 1 1 a\n20 0 1 a\n10 0 1 a\n").Secciones.size(), 3u);
    // An empty line is the point (0, 0, 0): a section of its own between keys 1 and 2.
    l = Tra_Lee("1 0 1 a\n\n2 0 1 a\n");
    ASSERT_EQ(l.Secciones.size(), 3u);
    EXPECT_EQ(l.Secciones[1][0].Y, 0);
    // Two or three values refuse the file, naming the line.
    l = Tra_Lee("1 0 1 a\n1 2 3\n1 3 4 a\n");
    EXPECT_EQ(l.Linea_Mala, 2);
    EXPECT_TRUE(l.Secciones.empty());
    // No fixed limits: a section of 40 000 points.
    QString grande;
    for (int i = 0; i < 40000; ++i) grande += QStringLiteral("7 %1 100 T\n").arg(i);
    l = Tra_Lee(grande);
    ASSERT_EQ(l.Secciones.size(), 1u);
    EXPECT_EQ(l.Secciones[0].size(), 40000u);
    // What is written reads back.
    const std::vector<std::vector<Tra_Punto>> s = {{{1, -2.5, 100.125, "T"}, {1, 3, 99, "EJE"}}, {{2, 0, 1e-3, "x"}}};
    const Tra_Lectura vuelta = Tra_Lee(Tra_Escribe(s));
    ASSERT_EQ(vuelta.Secciones.size(), 2u);
    EXPECT_EQ(vuelta.Secciones[0][0].X, -2.5);
    EXPECT_EQ(vuelta.Secciones[0][1].Codigo, QStringLiteral("EJE"));
    EXPECT_EQ(vuelta.Secciones[1][0].Y, 1e-3);
}

TEST(Secciones_Ficheros, ParesDeUnFicheroLon) {
    using P = std::vector<std::pair<double, double>>;
    EXPECT_EQ(Lon_Lee("0 100 20 101,5 40 99"), (P{{0, 100}, {20, 101.5}, {40, 99}}));
    EXPECT_EQ(Lon_Lee("0 1 2 3\r\n5 6 7 8\r\n"), (P{{5, 6}, {7, 8}})) << "only the last line counts";
    EXPECT_EQ(Lon_Lee("0 1 2 3 4"), (P{{0, 1}, {2, 3}})) << "an odd last value is ignored";
    EXPECT_TRUE(Lon_Lee("").empty());
    // The longitudinal export's layout: one pair a line behind TABs, an empty line at the end.
    EXPECT_EQ(Lon_Lee("\t      20.000\t         655.123\r\n\t     -40.500\t          -3.250\r\n\r\n"),
              (P{{20, 655.123}, {-40.5, -3.25}}));
    EXPECT_EQ(Lon_Lee("\t0\t1\r\n2 3 4 5\r\n"), (P{{2, 3}, {4, 5}})) << "a line off that layout: the last line counts";
    const P p = {{0, 100.25}, {12.5, -3}};
    EXPECT_EQ(Lon_Lee(Lon_Escribe(p)), p);
}

TEST(Secciones_Ficheros, OrdenesLeenLosFicheros) {
    Obra_Un_Dibujo();
    Vista_Fija();
    Guion().ficheros.push_back(datos("terreno.tra"));
    Ejecuta_Orden(QStringLiteral("4215"));
    EXPECT_TRUE(Guion().informes.empty());
    ASSERT_EQ(Doc.NDibujos, 4);
    EXPECT_EQ(nombres(2), (std::vector<QString>{"PK-10.00", "PK-10.00", "PK-9.00"}));
    EXPECT_EQ(Guion().peticiones_fichero[0].titulo, QStringLiteral("Añadir fichero de Transversales (TRA):"));
    const Dibujo& d = Doc.Dibujos[2];
    EXPECT_EQ(d.Tipo, tipos::Perfil);
    EXPECT_EQ(d.Puntos.NPuntos, 5);
    EXPECT_EQ(d.Puntos.PtoX[2], -4.5) << "a decimal comma";
    EXPECT_EQ(d.Puntos.PtoCod[3], QStringLiteral("EJE"));
    EXPECT_EQ(d.Polilineas.NPol, 1);
    EXPECT_EQ(d.Capas.Capa_Datos[1].Nombre, QStringLiteral("Terreno"));
    EXPECT_EQ(d.Capas.Capa_Datos[1].Color, 65280);
    EXPECT_EQ(Doc.Dibujo_Actual, 4) << "the last section is shown";

    Guion().ficheros.push_back(datos("terreno.lon"));
    Ejecuta_Orden(QStringLiteral("4216"));
    ASSERT_EQ(Doc.NDibujos, 5);
    EXPECT_EQ(Doc.Dibujos[5].Tipo, tipos::Longitudinal);
    EXPECT_EQ(Doc.Dibujos[5].Nombre, QStringLiteral("terreno.lon"));
    EXPECT_EQ(W.NPuntos, 3);
    EXPECT_EQ(W.PtoY[3], 101.70);
}

TEST(Secciones_Ficheros, FicheroMaloNoAnadeNada) {
    Obra_Un_Dibujo();
    Vista_Fija();
    QTemporaryDir dir;
    Guion().ficheros.push_back(escribe(dir, "malo.tra", "1 0 1 a\n1 2 3 a\n1 4 5\n"));
    Transversales_Lee();
    EXPECT_EQ(Doc.NDibujos, 1);
    ASSERT_EQ(Guion().informes.size(), 1u);
    EXPECT_TRUE(Guion().informes[0].mensaje.contains(QStringLiteral("línea 3 de malo.tra")))
        << Guion().informes[0].mensaje.toStdString();
    // Nothing chosen, or a path that does not exist: nothing happens.
    Transversales_Lee();
    Guion().ficheros.push_back(dir.filePath("no_existe.lon"));
    Longitudinal_Lee();
    EXPECT_EQ(Doc.NDibujos, 1);
    EXPECT_EQ(Guion().informes.size(), 1u);
}
