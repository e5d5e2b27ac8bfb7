#include "commands/despachador.h"
#include "core/estado.h"
#include "work/proceso.h"
#include "exchange/landxml.h"
#include "model/capas_crea.h"
#include "platform/dialogos.h"
#include "formatos/formatos_prueba.h"
#include "prueba_util.h"
#include "puntos/dibujo_prueba.h"
#include "work/ventana.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <tuple>
#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// A small surface: four points, two triangles, a breakline on layer 1 and an axis table of a
// straight and an arc.
void superficie() {
    Dibujo_Puntos({{1000, 2000, 10}, {1010, 2000, 11}, {1010, 2010, 12}, {1000, 2010, 0}});
    Triangulos({{1, 2, 3}, {1, 3, 4}});
    Pol({1, 2, 3});
    Pol({4, 1});    // first vertex at height 0: no breakline
}

} // namespace

// The written file is well-formed for xmllint (when installed), keeps the layout lines, and reads
// back to the same points and triangles; a name with "&" and "ñ" is escaped in UTF-8.
TEST(LandXML, WriteAndReadBack) {
    superficie();
    Tabla_Elementos_Datos eje;
    eje.N = 2;
    eje.Fila.Redim(2);
    eje.Fila[1] = {0, 0, 100, 0, 100, 0, 0, 0, 100, 0, QStringLiteral("Recta"), QStringLiteral("length=\"100\"")};
    eje.Fila[2] = {100, 0, 150, 0, 150, 50, 100, 50, 78.5, -50, QStringLiteral("Arco"), QStringLiteral(" radius=\"50\"")};
    const QByteArray b = LandXML_Escribe(W, QStringLiteral("Caña & río"), {LandXML_Eje{eje}});
    EXPECT_TRUE(b.contains("\r\n                       <P id=\"1\">2000.000 1000.000 10.000</P>\r\n"));
    EXPECT_TRUE(b.contains("\r\n                <F>1 2 3</F>\r\n"));
    EXPECT_TRUE(b.contains("<Surface name=\"Caña &amp; río\">"));
    EXPECT_TRUE(b.contains("<Curve rot=\"cw\" radius=\"50\">"));
    EXPECT_TRUE(b.contains("desc=\"Pol N1\""));
    EXPECT_FALSE(b.contains("desc=\"Pol N2\""));
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (!xmllint.isEmpty()) {
        QTemporaryDir dir;
        QProcess p;
        p.start(xmllint, {QStringLiteral("--noout"), Escribe_Fichero(dir, "s.xml", b)});
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }
    const LandXML_Lectura l = LandXML_Lee(b);
    ASSERT_TRUE(l.Error.isEmpty()) << l.Error.toStdString();
    ASSERT_EQ(l.Puntos.size(), 4u);
    EXPECT_DOUBLE_EQ(l.Puntos[2].X, 1010);
    EXPECT_DOUBLE_EQ(l.Puntos[2].Y, 2010);
    EXPECT_DOUBLE_EQ(l.Puntos[2].Z, 12);
    ASSERT_EQ(l.Caras.size(), 2u);
    EXPECT_EQ(l.Caras[1], (std::array<int32_t, 3>{0, 2, 3}));
    ASSERT_EQ(l.Alineaciones.size(), 1u);
    ASSERT_EQ(l.Alineaciones[0].Elementos.size(), 2u);
    EXPECT_DOUBLE_EQ(l.Alineaciones[0].Elementos[1].X_Centro, 100);
    EXPECT_TRUE(l.Alineaciones[0].Elementos[1].Horario);
}

// LandXML as other programs write it: elements over several lines, attributes in any order,
// survey feet, named survey points, an invisible face and a face to a missing point left out.
TEST(LandXML, ReadsOtherProgramsFiles) {
    const QByteArray b = R"(<?xml version="1.0" encoding="UTF-8"?>
<LandXML version="1.2" xmlns="http://www.landxml.org/schema/LandXML-1.2">
  <Units><Imperial linearUnit="USSurveyFoot" areaUnit="squareFoot" volumeUnit="cubicYard"/></Units>
  <CgPoints><CgPoint code="EJE" name="PC1">
     100.0 200.0 5.0
  </CgPoint></CgPoints>
  <Surfaces><Surface name="Terreno"><Definition surfType="TIN"><Pnts>
    <P name="a" id="A1">0 0 1</P><P id="A2">
      0 3937 1</P>
    <P id="A3">3937 3937 1</P>
  </Pnts><Faces><F>A1 A2 A3</F><F i="1">A1 A3 A2</F><F>A1 A3 A9</F></Faces></Definition></Surface>
  <Surface name="Otra"><Definition><Pnts><P id="1">1 1 1</P></Pnts></Definition></Surface></Surfaces>
</LandXML>)";
    const LandXML_Lectura l = LandXML_Lee(b);
    ASSERT_TRUE(l.Error.isEmpty()) << l.Error.toStdString();
    ASSERT_EQ(l.Puntos.size(), 4u);
    EXPECT_EQ(l.Puntos[0].Nombre, QStringLiteral("PC1"));
    EXPECT_EQ(l.Puntos[0].Codigo, QStringLiteral("EJE"));
    EXPECT_NEAR(l.Puntos[0].X, 200 * 1200.0 / 3937.0, 1e-9);
    EXPECT_EQ(l.Puntos[1].Nombre, QStringLiteral("a"));
    EXPECT_NEAR(l.Puntos[2].X, 1200, 1e-9);
    ASSERT_EQ(l.Caras.size(), 1u);
    EXPECT_EQ(l.Caras[0], (std::array<int32_t, 3>{1, 2, 3}));
}

// Command 1424: a damaged file is refused with a message and the work does not change; a good
// one goes into a new plan drawing when the active one has points.
TEST(LandXML, ImportCommand) {
    QTemporaryDir dir;
    Dibujo_Puntos({{1, 1, 1}});
    auto& g = Guion();
    g.ficheros.push_back(Escribe_Fichero(dir, "roto.xml", "<LandXML><Surfaces><Surface><Definition><Pnts><P id=\"1\">1 2 3</P>"));
    Ejecuta_Orden(QStringLiteral("1424"));
    EXPECT_EQ(Doc.NDibujos, 1);
    EXPECT_EQ(W.NPuntos, 1);
    EXPECT_TRUE(g.Textos().last().contains(QStringLiteral("no se puede leer")));

    Estado_Reiniciar();
    superficie();
    const QByteArray b = LandXML_Escribe(W, QStringLiteral("s"), {});
    Estado_Reiniciar();
    Dialogos_Guion_Instala();
    Dibujo_Puntos({{1, 1, 1}});
    Guion().ficheros.push_back(Escribe_Fichero(dir, "sup.xml", b));
    Ejecuta_Orden(QStringLiteral("1424"));
    ASSERT_EQ(Doc.NDibujos, 2) << Guion().Textos().join(u'|').toStdString();
    EXPECT_EQ(Doc.Dibujos[2].Nombre, QStringLiteral("sup.xml"));
    EXPECT_EQ(W.NPuntos, 4);
    EXPECT_EQ(W.NTri, 1);
    EXPECT_EQ(W.Tri3[1], 4);
    EXPECT_EQ(W.Capa_Datos[1].Nombre, QStringLiteral("Puntos"));
    EXPECT_EQ(Doc.Dibujos[1].Puntos.NPuntos, 1);
}

// A surface of a single face is a surface: it is written with its face and comes back as a model
// that shows.
TEST(LandXML, OneFaceIsASurface) {
    QTemporaryDir dir;
    Dibujo_Puntos({{1000, 2000, 10}, {1010, 2000, 11}, {1010, 2010, 12}});
    Triangulos({{1, 2, 3}});
    const QByteArray b = LandXML_Escribe(W, QStringLiteral("s"), {});
    EXPECT_TRUE(b.contains("<F>1 2 3</F>"));
    Estado_Reiniciar();
    Dialogos_Guion_Instala();
    Dibujo_Puntos({{1, 1, 1}});
    Guion().ficheros.push_back(Escribe_Fichero(dir, "cara.xml", b));
    Ejecuta_Orden(QStringLiteral("1424"));
    ASSERT_EQ(Doc.NDibujos, 2) << Guion().Textos().join(u'|').toStdString();
    ASSERT_EQ(W.NTri, 0);
    EXPECT_EQ(std::make_tuple(W.Tri1[0], W.Tri2[0], W.Tri3[0]), std::make_tuple(1, 2, 3));
    EXPECT_EQ(W.Ver_Flags.Terreno.MDT_Ver, 1);
}

namespace {

// A surface of n points in a row and n - 2 faces, as the writer lays it out.
QByteArray superficie_larga(int n) {
    QByteArray b = "<LandXML><Surfaces><Surface name=\"s\"><Definition><Pnts>\r\n";
    for (int i = 1; i <= n; ++i) b += "<P id=\"" + QByteArray::number(i) + "\">" + QByteArray::number(i % 7) + " " + QByteArray::number(i) + " 1</P>\r\n";
    b += "</Pnts><Faces>\r\n";
    for (int i = 1; i + 2 <= n; ++i)
        b += "<F>" + QByteArray::number(i) + " " + QByteArray::number(i + 1) + " " + QByteArray::number(i + 2) + "</F>\r\n";
    return b + "</Faces></Definition></Surface></Surfaces></LandXML>\r\n";
}

// Records the captions and, at the first move of the bar, presses Esc when asked to.
struct Ventana_Progreso : IVentana {
    QStringList titulos;
    bool esc = false;
    void Etiqueta_XYZ_Pon(int i, const QString& t) override {
        if (i == 0 && !t.isEmpty() && (titulos.isEmpty() || titulos.last() != t)) titulos << t;
    }
    void Progreso_Valor(int v) override {
        if (esc && v > 0) Proceso_Esc();
    }
};

} // namespace

// The reader reports the surface's points and then its faces against the counts in the file,
// and stops with nothing kept when told to.
TEST(LandXML, ProgressAndAbortOfARead) {
    const QByteArray b = superficie_larga(40);
    std::vector<std::array<int32_t, 3>> llamadas;
    const LandXML_Lectura l = LandXML_Lee(b, [&](int f, int32_t i, int32_t n) {
        llamadas.push_back({f, i, n});
        return true;
    });
    ASSERT_EQ(l.Puntos.size(), 40u);
    ASSERT_EQ(llamadas.size(), 40u + 38u);
    EXPECT_EQ(llamadas.front(), (std::array<int32_t, 3>{0, 1, 40}));
    EXPECT_EQ(llamadas[39], (std::array<int32_t, 3>{0, 40, 40}));
    EXPECT_EQ(llamadas.back(), (std::array<int32_t, 3>{1, 38, 38}));
    const LandXML_Lectura a = LandXML_Lee(b, [](int f, int32_t i, int32_t) { return f == 0 || i < 5; });
    EXPECT_TRUE(a.Abortada);
    EXPECT_TRUE(a.Puntos.empty());
    EXPECT_TRUE(a.Caras.empty());
}

// Command 1424 names what it reads, points then faces; Esc and a yes to the question leave the
// work as it was.
TEST(LandXML, ImportCaptionsAndAbort) {
    QTemporaryDir dir;
    const QString ruta = Escribe_Fichero(dir, "larga.xml", superficie_larga(400));
    Ventana_Progreso v;
    Ventana_Pon(&v);
    Dibujo_Puntos({{1, 1, 1}});
    Guion().ficheros.push_back(ruta);
    Ejecuta_Orden(QStringLiteral("1424"));
    EXPECT_EQ(v.titulos, (QStringList{QStringLiteral("Importando Puntos del XML"), QStringLiteral("Importando 3DCara del XML")}));
    EXPECT_EQ(W.NPuntos, 400);
    EXPECT_EQ(W.NTri, 397);

    Estado_Reiniciar();
    Dialogos_Guion_Instala();
    Dibujo_Puntos({{1, 1, 1}});
    v.esc = true;
    Guion().ficheros.push_back(ruta);
    Guion().respuestas.push_back(msg::RespSi);
    Ejecuta_Orden(QStringLiteral("1424"));
    Ventana_Pon(nullptr);
    EXPECT_TRUE(Guion().Textos().join(u'|').contains(QStringLiteral("¿Quieres abortar el proceso en curso")));
    EXPECT_EQ(Doc.NDibujos, 1);
    EXPECT_EQ(W.NPuntos, 1);
}

// Elements of kinds no axis takes are tallied by kind for each alignment in the order they first
// come, each found among the kinds already left out in one look-up: 20,000 kinds, each twice,
// cost a comparison or so a repeat, where looking them up one by one compared 400 million names.
TEST(LandXML, UnreadKindsAreTalliedInOneLookUpEach) {
    const int n = 20000;
    const auto elemento = [](int k) {
        const QByteArray tipo = "Tipo_" + QByteArray::number(k);
        return "<" + tipo + "><Start>0 0</Start></" + tipo + ">\n";
    };
    QByteArray b = "<?xml version=\"1.0\"?>\n<LandXML><Alignments><Alignment name=\"Uno\"><CoordGeom>\n"
                   "<Line><Start>0 0</Start><End>0 100</End></Line>\n";
    for (int k = 0; k < n; ++k) b += elemento(k) + (k % 2 ? elemento(k - 1) : QByteArray());
    for (int k = 1; k < n; k += 2) b += elemento(k);
    b += "<Line><Start>0 100</Start><End>0 200</End></Line>\n</CoordGeom></Alignment>\n"
         "<Alignment name=\"Dos\"><CoordGeom><Line><Start>0 0</Start><End>0 100</End></Line>\n" +
         elemento(7) + elemento(3) + elemento(7) + "</CoordGeom></Alignment></Alignments></LandXML>\n";
    const LandXML_Lectura l = LandXML_Lee(b);
    ASSERT_TRUE(l.Error.isEmpty()) << l.Error.toStdString();
    ASSERT_EQ(l.Alineaciones.size(), 2u);
    const auto& uno = l.Alineaciones[0].Omitidos;
    ASSERT_EQ(uno.size(), size_t(n));
    int32_t repeticiones = 0;
    for (int k = 0; k < n; ++k) {
        EXPECT_EQ(uno[size_t(k)].first, QStringLiteral("Tipo_") + QString::number(k));
        EXPECT_EQ(uno[size_t(k)].second, 2) << k;
        repeticiones += uno[size_t(k)].second - 1;
    }
    // Each alignment tallies its own.
    const std::vector<std::pair<QString, int32_t>> dos = {{QStringLiteral("Tipo_7"), 2}, {QStringLiteral("Tipo_3"), 1}};
    EXPECT_EQ(l.Alineaciones[1].Omitidos, dos);
    EXPECT_EQ(l.Alineaciones[0].Elementos.size(), 2u);
    // A name compared for each repeat found, and hardly any other.
    EXPECT_GE(l.Omitidos_Comparados, repeticiones + 1);
    EXPECT_LE(l.Omitidos_Comparados, 2 * (repeticiones + 1));
}

// Ends given by pntRef take the point of that name read before them, the last of that name
// where two share it; a name no point read so far has leaves the element without that end.
TEST(LandXML, EndsByPointReferenceTakeThePointReadBefore) {
    const QByteArray b = "<?xml version=\"1.0\"?>\n<LandXML><CgPoints>\n"
                         "<CgPoint name=\"A\">10 20 1</CgPoint><CgPoint name=\"B\">110 20 2</CgPoint>\n"
                         "<CgPoint name=\"A\">0 20 3</CgPoint></CgPoints>\n"
                         "<Alignments><Alignment name=\"Uno\"><CoordGeom>\n"
                         "<Line><Start pntRef=\"A\"/><End pntRef=\"B\"/></Line>\n"
                         "<Line><Start pntRef=\"B\"/><End pntRef=\"C\"/></Line>\n"
                         "</CoordGeom></Alignment></Alignments>\n"
                         "<CgPoints><CgPoint name=\"C\">200 20 4</CgPoint></CgPoints></LandXML>\n";
    const LandXML_Lectura l = LandXML_Lee(b);
    ASSERT_TRUE(l.Error.isEmpty()) << l.Error.toStdString();
    ASSERT_EQ(l.Alineaciones.size(), 1u);
    const auto& e = l.Alineaciones[0].Elementos;
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].X_Ini, 20);
    EXPECT_EQ(e[0].Y_Ini, 0);
    EXPECT_EQ(e[0].X_Fin, 20);
    EXPECT_EQ(e[0].Y_Fin, 110);
    EXPECT_EQ(l.Puntos.size(), 4u);
}
