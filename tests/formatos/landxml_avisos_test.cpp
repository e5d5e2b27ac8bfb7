// What the LandXML import says of a file: values no survey holds refused by the element that
// holds them and named as written, junctions within the rounding of the two elements that meet
// there not counted as kinks, a message that names each element once and stays within a screenful
// that leads with what was lost, and a file the XML reader refuses said why in Spanish.
#include "commands/landxml_avisos.h"
#include "core/estado.h"
#include "exchange/alcance.h"
#include "exchange/landxml.h"
#include "formatos/ejes_largos_landxml.h"
#include "formatos/formatos_prueba.h"
#include "formatos/landxml_prueba.h"
#include "platform/dialogos.h"
#include "prueba_util.h"
#include "puntos/dibujo_prueba.h"
#include "qlm_rutas.h"
#include "road/eje_alineacion.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <vector>

using namespace qlm;
using namespace qlm::prueba;

namespace {

const QString Datos_av = QStringLiteral(QLM_TEST_DATA "/landxml/");

// The file imported into a work whose active drawing holds a point (so that an import adds a
// drawing of its own); its message in one text.
QString importa_av(const QString& ruta) {
    Estado_Reiniciar();
    Dialogos_Guion_Instala();
    Dibujo_Puntos({{0, 0, 0}});
    return importa(ruta).join(u'|');
}

// No number in the message has more than 15 digits, and every point lies within a survey's reach.
void legible_y_a_su_alcance(const QString& t) {
    EXPECT_FALSE(t.contains(QRegularExpression(QStringLiteral("[0-9]{16}")))) << t.toStdString();
    for (int32_t i = 1; i <= W.NPuntos; ++i)
        ASSERT_TRUE(Dentro_Del_Alcance(W.PtoX[i], W.PtoY[i])) << i << " " << W.PtoX[i];
}

} // namespace

// Each value no survey holds, alone in a sound file: the element (or alignment, or point) that
// holds it is left out and named with the attribute and the value as the file writes it (each
// number cut after 15 digits); the rest of the file comes in, and where the axis crosses the hole
// an element left out leaves, its deviation says so.
TEST(LandXML_Avisos, EachAbsurdValueIsRefusedByItsElement) {
    struct Caso {
        const char* fichero;
        const char* antes;                 // the sound text, first occurrence
        const char* despues;               // the bad value put in its place
        const char* aviso;                 // the line naming it
        size_t ejes;                       // axes that come in
    };
    const char* pk = "staStart=\"-153.1\"";
    const char* fin = "<End>4539001.6010544160 452029.6549916709</End>";
    for (const Caso& c : {
             Caso{"radios_pk.xml", pk, "staStart=\"1e308\"", "Eje \"Acceso Norte\": sin leer (staStart \"1e308\" pasa de 100000 km)", 0},
             Caso{"radios_pk.xml", pk, "staStart=\"NaN\"", "Eje \"Acceso Norte\": sin leer (staStart \"NaN\" no es un número finito)", 0},
             Caso{"radios_pk.xml", fin, "<End>nan inf</End>",
                  "Eje \"Acceso Norte\": elemento 1 (curva, PK 0-153.100) dañado (End \"nan inf\" no es un número finito), fuera del eje", 1},
             Caso{"radios_pk.xml", "<End>4538993.9632067308 452068.9190118769</End>", "<End>4538993.9632067308 1e9</End>",
                  "elemento 2 (recta, PK 0-123.100) dañado (End \"4538993.96320673… 1e9\" pasa de 100000 km), fuera del eje", 1},
             Caso{"radios_pk.xml", "<Center>4539559.3346680803 452178.8980992176</Center>",
                  "<Center>4539559.3346680803 1000000000000000000000000000000</Center>",
                  "elemento 3 (curva, PK 0-083.100) dañado (Center \"4539559.33466808… 100000000000000…\" pasa de 100000 km)", 1},
             Caso{"radios_pk.xml", "radius=\"575.969\"", "radius=\"-5\"",
                  "elemento 3 (curva, PK 0-083.100) dañado (radius \"-5\" no es mayor que 0), fuera del eje", 1},
             Caso{"radios_pk.xml", "radius=\"575.969\"", "radius=\"0\"", "elemento 3 (curva, PK 0-083.100) dañado (radius \"0\" no es mayor que 0)", 1},
             // The axis crosses the hole the refused arc leaves by the corner of its neighbours,
             // 40 m from them: the deviation says where.
             Caso{"radios_pk.xml", "radius=\"575.969\"", "radius=\"-5\"",
                  "desviación máxima 40.064 m en el hueco del elemento 3 (curva, PK 0-083.100), fuera del eje", 1},
             Caso{"radios_pk.xml", "length=\"80\"", "length=\"1e30\"",
                  "elemento 3 (curva, PK 0-083.100) dañado (length \"1e30\" pasa de 100 veces lo que abarca el fichero (", 1},
             Caso{"radios_pk.xml", "length=\"40\"", "length=\"-40\"", "elemento 2 (recta, PK 0-123.100) dañado (length \"-40\" es negativa)", 1},
             Caso{"radios_pk.xml", "<P id=\"2\">4539000.0 452010.0 11.0</P>", "<P id=\"2\">nan 2 3</P>",
                  "1 punto sin leer: P \"2\" de la superficie \"Terreno\": \"nan 2 3\" no es un número finito", 1},
             Caso{"radios_pk.xml", "<P id=\"8\">4539000.0 452010.0 21.0</P>", "<P id=\"8\">4539000.0 1e9 21.0</P>",
                  "1 punto sin leer: P \"8\" de la superficie \"Proyecto\": \"4539000.0 1e9 21.0\" pasa de 100000 km", 1},
             Caso{"grupos_seguidos.xml", "radiusEnd=\"250\"", "radiusEnd=\"-250\"",
                  "Eje \"Grupos\": elemento 2 (clotoide, PK 0+092.500) dañado (radiusEnd \"-250\" no es mayor que 0), fuera del eje", 1}}) {
        SCOPED_TRACE(c.despues);
        QByteArray b = Lee_Fichero(Datos_av + QLatin1String(c.fichero));
        const qsizetype k = b.indexOf(c.antes);
        ASSERT_GE(k, 0);
        b.replace(k, qsizetype(strlen(c.antes)), c.despues);
        QTemporaryDir dir;
        const QString t = importa_av(Escribe_Fichero(dir, c.fichero, b));
        EXPECT_TRUE(t.contains(QString::fromUtf8(c.aviso))) << t.toStdString();
        EXPECT_EQ(Doc.NDibujos, 2 + (QLatin1String(c.fichero) == u"radios_pk.xml" ? 1 : 0));
        EXPECT_EQ(ejes_del_dibujo().size(), c.ejes);
        legible_y_a_su_alcance(t);
    }
}

// A file of nothing but absurd values adds nothing to the work, and says what it refused: the
// alignment for its start station (its line ending at "nan inf" and its curve of radius -5 and
// length 1e30 with it) and the surface's only point. Fifty elements refused make a message of a
// screenful, the rest counted.
TEST(LandXML_Avisos, NothingUsableAddsNothing) {
    QTemporaryDir dir;
    QString cincuenta;
    for (int k = 0; k < 50; ++k)
        cincuenta += QStringLiteral("<Line><Start>%1 452000</Start><End>nan nan</End></Line>\n").arg(4539000 + 10 * k);
    struct Caso {
        QByteArray fichero;
        std::vector<const char*> avisos;
        int lineas;
    };
    for (const Caso& c :
         {Caso{"<?xml version=\"1.0\"?>\n<LandXML><Alignments><Alignment name=\"Absurda\" staStart=\"1e308\"><CoordGeom>\n"
               "<Line><Start>4539000 452000</Start><End>nan inf</End></Line>\n"
               "<Curve rot=\"ccw\" radius=\"-5\" length=\"1e30\"><Start>4539000 452100</Start><Center>4539100 452100</Center>"
               "<End>4539100 452200</End></Curve>\n"
               "</CoordGeom></Alignment></Alignments>\n"
               "<Surfaces><Surface name=\"Terreno\"><Definition surfType=\"TIN\"><Pnts><P id=\"1\">nan 2 3</P></Pnts></Definition>"
               "</Surface></Surfaces></LandXML>\n",
               {"No encuentro puntos", "Eje \"Absurda\": sin leer (staStart \"1e308\" pasa de 100000 km)",
                "1 punto sin leer: P \"1\" de la superficie \"Terreno\": \"nan 2 3\" no es un número finito"},
               3},
          Caso{LandXML_Una_Alineacion(cincuenta),
               {"No encuentro puntos", "Eje \"Eje\": elemento 1 (recta, PK 0+000) dañado (End \"nan nan\" no es un número finito), fuera del eje",
                "… y 36 avisos más"},
               16}}) {
        const QString t = importa_av(Escribe_Fichero(dir, "absurdo.xml", c.fichero));
        for (const char* a : c.avisos) EXPECT_TRUE(t.contains(QString::fromUtf8(a))) << a << "\n" << t.toStdString();
        EXPECT_EQ(t.count(QStringLiteral("\r\n")) + 1, c.lineas) << t.toStdString();
        EXPECT_EQ(Doc.NDibujos, 1);
        EXPECT_EQ(W.NPuntos, 1);
        EXPECT_EQ(W.NPol, 0);
        legible_y_a_su_alcance(t);
    }
}

// Straights and arcs of 1 to 5 m on their tangents, written to the millimetre: their junctions
// turn by up to the 1.4 mrad the rounding allows a straight of a metre, and none is a kink of the
// file; the same alignment with one junction turned by 20 mrad has that one named.
TEST(LandXML_Avisos, RoundingToTheFilesDecimalsIsNoKink) {
    const QString ruta = Datos_av + QStringLiteral("tres_decimales.xml");
    const QString t = importa_av(ruta);
    EXPECT_FALSE(t.contains(QStringLiteral("Eje \"Tres decimales\""))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Eje \"Un quiebro\": 1 vértice sin curva donde los elementos del fichero se quiebran"))) << t.toStdString();
    EXPECT_EQ(t.count(QStringLiteral("Eje \"")), 1) << t.toStdString();
    comprueba_ejes(ruta);
}

// Each junction is judged by the decimals of the two elements that meet there. An alignment written
// to nine decimals whose elements turn by 5, 0.5 and 0.05 mrad where they meet has its three kinks
// named; written again with only its last straight to the decimetre, its kinks are still named,
// the straight's junction (apart and turned within its own rounding) is none, and the axis keeps
// within 50 mm of the file (it was drawn 171 mm off, no kink named). A straight written in whole
// numbers beside elements with decimals is as fine as they are: its kink of 2 mrad is named.
TEST(LandXML_Avisos, EachJunctionJudgedByItsOwnDecimals) {
    const QString ruta = Datos_av + QStringLiteral("quiebros_reales.xml");
    const QString t = importa_av(ruta);
    for (const char* eje : {"Nueve decimales: 3 vértices", "Recta al decimetro: 3 vértices", "Recta sin decimales: 1 vértice"})
        EXPECT_TRUE(t.contains(QStringLiteral("Eje \"") + QString::fromUtf8(eje).replace(u':', QStringLiteral("\":")) +
                               QStringLiteral(" sin curva donde los elementos del fichero se quiebran")))
            << eje << "\n" << t.toStdString();
    comprueba_ejes(ruta, 0.05);
}

// Where a straight of 80 m written to the decimetre follows an arc written to the nanometre, the
// junction lies apart by up to their rounding, (0.1 + 1e-9) / √2 m, and the straight's direction is
// off by up to √2 · 0.1 / 80 rad: a kink within both is none, one past either is the file's, or
// the two no longer meet (a hole, no kink). A straight written as finely has a kink of half a
// milliradian named.
TEST(LandXML_Avisos, AJunctionsToleranceSweptAtItsEdges) {
    const double R = 500, giro = 80 / R, junta = (0.1 + 1e-9) / std::sqrt(2.0), duda = std::sqrt(2.0) * 0.1 / 80;
    struct Caso {
        double paso, hueco, quiebro;
        int32_t quiebros;
    };
    for (const Caso& c : {Caso{0.1, 0, 0.99 * duda, 0}, Caso{0.1, 0, 1.01 * duda, 1}, Caso{0.1, 0.99 * junta, 0.005, 1},
                          Caso{0.1, 1.01 * junta, 0.005, 0}, Caso{1e-9, 0, 0.0005, 1}}) {
        SCOPED_TRACE(testing::Message() << c.paso << " " << c.hueco << " " << c.quiebro);
        LandXML_Alineacion a;
        LandXML_Elemento recta;
        recta.X_Fin = 100, recta.X_PI = 100, recta.Hay_PI = true, recta.Longitud = 100, recta.Paso = 1e-9;
        LandXML_Elemento arco;
        arco.Tipo = 'C', arco.X_Ini = 100, arco.Radio = R, arco.Longitud = 80, arco.Paso = 1e-9;
        arco.X_Centro = 100, arco.Y_Centro = R, arco.Hay_Centro = true;
        arco.X_Fin = 100 + R * std::sin(giro), arco.Y_Fin = R - R * std::cos(giro);
        // The straight starts `hueco` to the left of the arc's end and turns `quiebro` to the right.
        LandXML_Elemento sale;
        const double rumbo = giro - c.quiebro;
        sale.X_Ini = arco.X_Fin - c.hueco * std::sin(giro), sale.Y_Ini = arco.Y_Fin + c.hueco * std::cos(giro);
        sale.X_Fin = sale.X_PI = sale.X_Ini + 80 * std::cos(rumbo), sale.Y_Fin = sale.Y_PI = sale.Y_Ini + 80 * std::sin(rumbo);
        sale.Hay_PI = true, sale.Longitud = 80, sale.Paso = c.paso;
        a.Elementos = {recta, arco, sale};
        EXPECT_EQ(Alineacion_a_Vertices(a).Quiebros, c.quiebros);
    }
}

// Elements at the edge of what a file can mean (a straight of a nanometre, arcs of radius a
// micrometre and of a million kilometres, clothoids winding to a micrometre): each named on one
// line at most, the arcs that stand for a clothoid counted.
TEST(LandXML_Avisos, EachElementNamedOnce) {
    const QString t = importa_av(Datos_av + QStringLiteral("degenerados.xml"));
    const QStringList lineas = t.split(QStringLiteral("\r\n"));
    EXPECT_LE(lineas.size(), 16);
    std::map<QString, int> veces;
    for (const QString& l : lineas) {
        const auto m = QRegularExpression(QStringLiteral("^Eje \"Degenerados\": (elemento [0-9]+) ")).match(l);
        if (m.hasMatch()) ++veces[m.captured(1)];
    }
    EXPECT_GE(veces.size(), 4u) << t.toStdString();
    for (const auto& [e, n] : veces) EXPECT_EQ(n, 1) << e.toStdString() << "\n" << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("arcos de la clotoide no caben en el eje (desviación "))) << t.toStdString();
    legible_y_a_su_alcance(t);
}

// Past a screenful, what was lost comes first and every alignment that lost anything is named: the
// last of fourteen damaged alignments, which gets no axis at all, leads the message (it was among
// "… y 15 avisos más"), and an alignment's refused arc comes before another's sixteen notes of
// 0.0 mm (it was hidden behind them).
TEST(LandXML_Avisos, WhatWasLostComesFirst) {
    struct Caso {
        const char* fichero;
        const char* primera;
        std::vector<QString> ejes;         // each named
    };
    std::vector<QString> trece{QStringLiteral("Sin eje")};
    for (int k = 1; k <= 13; ++k) trece.push_back(QStringLiteral("Danado %1").arg(k));
    for (const Caso& c : {Caso{"trece_danados.xml", "Eje \"Sin eje\": sin elementos que leer", trece},
                          Caso{"diminutos_y_danado.xml",
                               "Eje \"Danado\": elemento 2 (curva, PK 0+100) dañado (radius \"-5\" no es mayor que 0), fuera del eje",
                               {QStringLiteral("Danado"), QStringLiteral("Diminutos")}}}) {
        SCOPED_TRACE(c.fichero);
        const QString t = importa_av(Datos_av + QLatin1String(c.fichero));
        const QStringList lineas = t.split(QStringLiteral("\r\n"));
        EXPECT_EQ(lineas.size(), 16) << t.toStdString();
        EXPECT_EQ(lineas.front(), QString::fromUtf8(c.primera)) << t.toStdString();
        EXPECT_TRUE(lineas.back().startsWith(QStringLiteral("… y "))) << t.toStdString();
        for (const QString& e : c.ejes) EXPECT_TRUE(t.contains(QStringLiteral("Eje \"") + e + QStringLiteral("\": "))) << e.toStdString();
    }
}

// The lines weightiest first; where more alignments lost something than a screenful holds, the
// last line names those left (five at most, the rest counted).
TEST(LandXML_Avisos, AlignmentsPastTheScreenfulNamedOnTheLastLine) {
    struct Caso {
        int ejes;                          // each with a note and an element lost, in that order
        const char* ultima;
    };
    for (const Caso& c : {Caso{8, "Eje \"E8\": nota"}, Caso{16, "… y 17 avisos más (también del eje \"E16\")"},
                          Caso{17, "… y 19 avisos más (también de los ejes \"E16\" y \"E17\")"},
                          Caso{25, "… y 35 avisos más (también de los ejes \"E16\", \"E17\", \"E18\", \"E19\", \"E20\" y 5 más)"}}) {
        SCOPED_TRACE(c.ejes);
        std::vector<LandXML_Aviso> a;
        for (int32_t k = 0; k < c.ejes; ++k) {
            const QString nombre = QStringLiteral("E%1").arg(k + 1);
            a.push_back({LandXML_Peso::Nota, k, nombre, QStringLiteral("Eje \"") + nombre + QStringLiteral("\": nota")});
            a.push_back({LandXML_Peso::Perdido, k, nombre, QStringLiteral("Eje \"") + nombre + QStringLiteral("\": elemento 1 dañado")});
        }
        const QStringList lineas = LandXML_Aviso_Texto(a).split(QStringLiteral("\r\n"));
        ASSERT_EQ(lineas.size(), 16);
        for (int k = 0; k < std::min(c.ejes, 15); ++k)
            EXPECT_EQ(lineas[k], QStringLiteral("Eje \"E%1\": elemento 1 dañado").arg(k + 1));
        EXPECT_EQ(lineas.back(), QString::fromUtf8(c.ultima));
    }
}

// A file the XML reader refuses says why in the words of the rest of the program, with the line:
// one cut short (it said "Premature end of document."), a closing tag that is not the one opened,
// an attribute written twice, a character no XML holds, a second root, an attribute unquoted.
namespace {

// Files the XML reader refuses, and what the message says of each.
struct Ilegible_av {
    QByteArray bytes;
    QString error;
};
std::vector<Ilegible_av> ilegibles_av() {
    QByteArray cortado = Lee_Fichero(Datos_av + QStringLiteral("radios_pk.xml"));
    cortado.truncate(cortado.indexOf("</Curve>"));
    QByteArray latin = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LandXML>\n";
    for (int k = 3; k < 4000; ++k) latin += "<CgPoint name=\"P\">1 2 3</CgPoint>\n";
    latin += "<CgPoint name=\"caf\xe9\">1 2 3</CgPoint>\n</LandXML>\n";
    return {{cortado, QStringLiteral("acaba sin cerrar sus elementos (línea %1)").arg(cortado.count('\n') + 1)},
            {"<LandXML>\n<Alignments>\n</LandXML>", QStringLiteral("la etiqueta de cierre no es la que se abrió (línea 3)")},
            {"<LandXML a=\"1\" a=\"2\"/>", QStringLiteral("el atributo \"a\" está repetido (línea 1)")},
            {"<LandXML>\n<Units>\x01</Units></LandXML>", QStringLiteral("carácter no válido (línea 2)")},
            {"<LandXML/>\n<LandXML/>", QStringLiteral("hay más texto tras el final del documento (línea 2)")},
            {"<LandXML>\n<Units x=1/></LandXML>", QStringLiteral("se esperaba ''' o '\"' y hay \"[0-9]\" (línea 2)")},
            {latin, QStringLiteral("hay texto mal codificado (línea 4000)")}};
}

} // namespace

TEST(LandXML_Avisos, AnUnreadableFileSaysWhyInSpanish) {
    const std::vector<Ilegible_av> casos = ilegibles_av();
    for (const Ilegible_av& c : casos) {
        SCOPED_TRACE(c.bytes.left(40).toStdString());
        EXPECT_EQ(LandXML_Lee(c.bytes).Error, c.error);
    }
    const QByteArray cortado = casos.front().bytes;
    const QString cortado_error = casos.front().error;
    QTemporaryDir dir;
    const QString ruta = Escribe_Fichero(dir, "cortado.xml", cortado);
    EXPECT_EQ(importa_av(ruta), QStringLiteral("El fichero ") + ruta + QStringLiteral(" no se puede leer: ") + cortado_error);
}

// As the program runs, with the toolkit's texts translated to the language the user chose: the
// reader's texts still map to ours, and an encoding fault still names its line (under the
// toolkit's Spanish, German, French or Italian every such message said "el XML no está bien
// formado", an encoding fault on line 1).
TEST(LandXML_Avisos, AnUnreadableFileSaysWhyWithTheToolkitTranslated) {
    int traducidos = 0;
    for (const char* idioma : {"es", "pt", "it", "en", "fr", "de"}) {
        QTranslator t;
        if (!t.load(QStringLiteral("qtbase_") + QLatin1String(idioma), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) continue;
        ++traducidos;
        QCoreApplication::installTranslator(&t);
        for (const Ilegible_av& c : ilegibles_av()) {
            SCOPED_TRACE(std::string(idioma) + ": " + c.bytes.left(40).toStdString());
            EXPECT_EQ(LandXML_Lee(c.bytes).Error, c.error);
        }
        QCoreApplication::removeTranslator(&t);
    }
    if (traducidos == 0) GTEST_SKIP() << "the toolkit's translations are not installed";
}

namespace {

// An alignment of two straights of 100 m along X, the second `hueco` metres to the side of where
// the first ends; `cola` more elements after them. The axis turns halfway across the hole and lies
// half of it off the file there.
QString dos_rectas_av(const QString& nombre, double y, double hueco, const QString& cola = QString()) {
    const auto punto = [](double px, double py) { return QString::asprintf("%.4f %.4f", 4539000 + py, 452000 + px); };
    return QStringLiteral("<Alignment name=\"%1\" staStart=\"0\"><CoordGeom>\n"
                          "<Line><Start>%2</Start><End>%3</End></Line>\n<Line><Start>%4</Start><End>%5</End></Line>\n%6"
                          "</CoordGeom></Alignment>\n")
        .arg(nombre, punto(0, y), punto(100, y), punto(100, y + hueco), punto(200, y + hueco), cola);
}

QByteArray alineaciones_av(const QString& alineaciones) {
    return (QStringLiteral("<?xml version=\"1.0\"?>\n<LandXML><Units><Metric linearUnit=\"meter\"/></Units><Alignments>\n") + alineaciones +
            QStringLiteral("</Alignments></LandXML>\n"))
        .toUtf8();
}

} // namespace

// Every line of the message keeps within 300 characters: a thousand alignments of which 997 pass
// the stations the file allows name five of them and count the rest (the line named all 997 in
// 24,999 characters), and a line longer than that on its own is cut.
TEST(LandXML_Avisos, EveryLineKeepsWithinItsLength) {
    QString ejes;
    for (int k = 0; k < 1000; ++k)
        ejes += QStringLiteral("<Alignment name=\"Largo %1\"><CoordGeom><Line><Start>%2 0</Start><End>%2 900000</End></Line></CoordGeom></Alignment>\n")
                    .arg(k + 1)
                    .arg(10 * k);
    QTemporaryDir dir;
    const QStringList lineas = importa_av(Escribe_Fichero(dir, "mil.xml", alineaciones_av(ejes))).split(QStringLiteral("\r\n"));
    ASSERT_FALSE(lineas.isEmpty());
    EXPECT_EQ(lineas.front().toStdString(), "997 ejes sin leer, pasado el límite de estaciones de la lectura: \"Largo 4\", \"Largo 5\", "
                                            "\"Largo 6\", \"Largo 7\", \"Largo 8\" y 992 más");
    for (const QString& l : lineas) EXPECT_LE(l.size(), 300) << l.left(80).toStdString();
    EXPECT_EQ(ejes_del_dibujo().size(), 3u);

    // Names cut to 40 characters, their head and their tail; a line past 300 on its own ends its
    // 300th in "…".
    const QString largo(500, u'x'), nombre(45, u'n');
    const QString t = LandXML_Aviso_Texto({{LandXML_Peso::Nota, -1, QString(), largo}, {LandXML_Peso::Nota, -1, QString(), QStringLiteral("corta")}});
    EXPECT_EQ(t.toStdString(), (largo.left(299) + QStringLiteral("…\r\ncorta")).toStdString());
    EXPECT_EQ(Nombre_Corto(nombre), nombre.left(19) + u'…' + nombre.right(20));
}

// An alignment drawn more than 50 mm off its file lost something: it is named even where fifteen
// alignments that lost an element fill the screenful (those drawn 0.29 m and 1.17 m off were named
// nowhere), while one drawn 49.4 mm off is not. Coordinates off whole millimetres.
TEST(LandXML_Avisos, AnAlignmentDrawnOffItsFileIsNamedAsLost) {
    QString ejes;
    const QString irregular = QStringLiteral("<IrregularLine><Start>0 0</Start><End>0 1</End></IrregularLine>\n");
    for (int k = 0; k < 15; ++k) ejes += dos_rectas_av(QStringLiteral("Perdido %1").arg(k + 1), 10 * k, 0, irregular);
    ejes += dos_rectas_av(QStringLiteral("Casi"), 200, 0.0988);
    ejes += dos_rectas_av(QStringLiteral("Pasado"), 210, 0.1012);
    ejes += dos_rectas_av(QStringLiteral("Desviado 1"), 220, 0.5868);
    ejes += dos_rectas_av(QStringLiteral("Desviado 2"), 230, 2.3432);
    QTemporaryDir dir;
    const QString t = importa_av(Escribe_Fichero(dir, "desviados.xml", alineaciones_av(ejes)));
    const QStringList lineas = t.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lineas.size(), 16) << t.toStdString();
    EXPECT_EQ(lineas.front().toStdString(), "Eje \"Perdido 1\": 1 IrregularLine no leído");
    EXPECT_EQ(lineas.back().toStdString(), "… y 4 avisos más (también de los ejes \"Pasado\", \"Desviado 1\" y \"Desviado 2\")");
    // With room, the alignments drawn off lead the deviations.
    const QString pocos = importa_av(Escribe_Fichero(dir, "pocos.xml", alineaciones_av(dos_rectas_av(QStringLiteral("Casi"), 0, 0.0988) +
                                                                                          dos_rectas_av(QStringLiteral("Desviado"), 10, 0.5868))));
    const QStringList dos = pocos.split(QStringLiteral("\r\n"));
    ASSERT_EQ(dos.size(), 2) << pocos.toStdString();
    EXPECT_TRUE(dos[0].startsWith(QStringLiteral("Eje \"Desviado\": desviación máxima 293.4 mm en el "))) << pocos.toStdString();
    EXPECT_TRUE(dos[1].startsWith(QStringLiteral("Eje \"Casi\": desviación máxima 49.4 mm en el "))) << pocos.toStdString();
}

// A byte the file's encoding cannot read is named on its own line, as the reader counts lines
// (LF, CR LF or CR alone): Latin-1 on line 4,000 of a UTF-8 file, garbage after line 2,499, a byte
// just before a line end, one after a character whose two bytes straddle the reader's chunks, and
// one after a byte order mark (all said "línea 1").
TEST(LandXML_Avisos, AnEncodingFaultNamesItsLine) {
    const auto lineas = [](int n, const char* fin = "\n") {
        QByteArray b = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
        b += fin;
        b += "<LandXML>";
        b += fin;
        for (int k = 3; k <= n; ++k) b += QByteArray("<CgPoint name=\"P\">1 2 3</CgPoint>") + fin;
        return b;
    };
    QByteArray a_caballo = lineas(1);
    while (a_caballo.size() < 4095) a_caballo += a_caballo.size() % 50 ? "x" : "\n";
    a_caballo += "\xc3\xb1\n\n";
    const int antes_caballo = int(a_caballo.count('\n'));
    while (a_caballo.size() < 8192) a_caballo += 'y';
    struct Caso {
        QByteArray bytes;
        int linea;
    };
    for (const Caso& c : {Caso{lineas(3999) + "<CgPoint name=\"caf\xe9\">1 2 3</CgPoint>\n</LandXML>\n", 4000},
                          Caso{lineas(3999, "\r\n") + "<CgPoint name=\"caf\xe9\">1 2 3</CgPoint>\r\n</LandXML>\r\n", 4000},
                          Caso{lineas(2499, "\r") + "<CgPoint>\r\xff\xfe\x80", 2501},
                          Caso{lineas(2499) + QByteArray("\x93\x01\xfe garbage \x80\n\xff", 14), 2500},
                          Caso{lineas(6) + "<CgPoint name=\"Pe\xf1\n\">1 2 3</CgPoint>\n</LandXML>\n", 7},
                          Caso{a_caballo + "\x80\n</LandXML>\n", antes_caballo + 1},
                          Caso{"\xef\xbb\xbf<LandXML>\n<CgPoint>\n\xe9</CgPoint></LandXML>", 3}}) {
        SCOPED_TRACE(c.linea);
        EXPECT_EQ(LandXML_Lee(c.bytes).Error.toStdString(), QStringLiteral("hay texto mal codificado (línea %1)").arg(c.linea).toStdString());
    }
}

// An alignment with thirty kinds of element the axis has no place for, named in 60 characters: the
// line keeps the total and the words "no leídos" and names five kinds apart (it was cut at 300
// characters after eight, losing the other 22, the total and the verb). Forty alignments whose
// names part only after their 40th character, each with such an element: every name the message
// writes is another (they were all written the same).
TEST(LandXML_Avisos, ListsKeepTheirCountsAndNamesStayApart) {
    QString raras;
    for (int k = 0; k < 30; ++k)
        raras += QStringLiteral("<Elemento_que_ningun_eje_admite_y_de_nombre_muy_largo_numero_%1><Start>0 0</Start></Elemento_que_ningun_eje_admite_y_de_nombre_muy_largo_numero_%1>\n")
                     .arg(k, 2, 10, QLatin1Char('0'));
    QTemporaryDir dir;
    const QString t = importa_av(Escribe_Fichero(dir, "raras.xml", alineaciones_av(dos_rectas_av(QStringLiteral("Raro"), 0, 0, raras))));
    const QStringList lineas = t.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lineas.size(), 1) << t.toStdString();
    const QString& l = lineas.front();
    EXPECT_LE(l.size(), 300);
    EXPECT_TRUE(l.startsWith(QStringLiteral("Eje \"Raro\": 30 elementos no leídos: 1 Elemento_que_ningun…_muy_largo_numero_00, "))) << l.toStdString();
    EXPECT_TRUE(l.endsWith(QStringLiteral(" y 25 tipos más"))) << l.toStdString();
    EXPECT_EQ(l.count(QStringLiteral("_numero_")), 5) << l.toStdString();

    QString ejes;
    for (int k = 0; k < 40; ++k)
        ejes += dos_rectas_av(QStringLiteral("Alineación de la variante de población norte, tramo %1").arg(k + 1), 10 * k, 0,
                              QStringLiteral("<IrregularLine><Start>0 0</Start><End>0 1</End></IrregularLine>\n"));
    const QString cuarenta = importa_av(Escribe_Fichero(dir, "cuarenta.xml", alineaciones_av(ejes)));
    const QStringList c = cuarenta.split(QStringLiteral("\r\n"));
    ASSERT_EQ(c.size(), 16) << cuarenta.toStdString();
    QStringList nombres;
    for (const QString& linea : c) {
        EXPECT_LE(linea.size(), 300) << linea.toStdString();
        for (const auto& m : QRegularExpression(QStringLiteral("\"([^\"]*)\"")).globalMatch(linea)) nombres << m.captured(1);
    }
    EXPECT_EQ(c.front().toStdString(), "Eje \"Alineación de la va…ación norte, tramo 1\": 1 IrregularLine no leído");
    EXPECT_TRUE(c.back().startsWith(QStringLiteral("… y 25 avisos más (también de los ejes "))) << c.back().toStdString();
    EXPECT_TRUE(c.back().endsWith(QStringLiteral(" y 20 más)"))) << c.back().toStdString();
    EXPECT_EQ(nombres.size(), 20);
    EXPECT_EQ(QSet<QString>(nombres.begin(), nombres.end()).size(), nombres.size()) << cuarenta.toStdString();
}
