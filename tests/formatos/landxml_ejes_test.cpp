// LandXML alignments through commands 1424 and 1425: every alignment of a file becomes an axis
// that follows the file's own elements (measured both ways over dense points), with its name and
// start chainage; and what the export writes reads back to the same geometry.
#include "commands/despachador.h"
#include "work/constructores.h"
#include "core/estado.h"
#include "exchange/landxml.h"
#include "formatos/ejes_largos_landxml.h"
#include "formatos/formatos_prueba.h"
#include "formatos/landxml_prueba.h"
#include "formatos/traza_prueba.h"
#include "platform/dialogos.h"
#include "model/capas_crea.h"
#include "prueba_util.h"
#include "puntos/dibujo_prueba.h"
#include "qlm_rutas.h"
#include "road/clo_pinta.h"
#include "road/eje_alineacion.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <iostream>
#include <map>

using namespace qlm;
using namespace qlm::prueba;

namespace {

const QString Datos_lx = QStringLiteral(QLM_TEST_DATA "/landxml/");

// Files written by other programs, shared by the project's tests and kept out of this tree: the
// folder "shared/data/landxml" beside the project's root (the checkout), or beside a folder that
// holds it (a worktree kept in a folder of worktrees). "" when there is none; `miradas` gets
// every folder looked at.
QString reales_lx(QStringList& miradas) {
    QDir d(QDir::cleanPath(QStringLiteral(QLM_TEST_DATA "/../..")));
    do {
        const QString ruta = QDir::cleanPath(d.absoluteFilePath(QStringLiteral("../shared/data/landxml")));
        miradas << ruta;
        if (QFileInfo(ruta).isDir()) return ruta + u'/';
    } while (!d.isRoot() && d.cdUp() && !d.isRoot());
    return QString();
}

} // namespace

// The fixtures, one per way the file's geometry used to be lost: each alignment comes in whole
// and within a millimetre; only the clothoids the axis holds as arcs are named in the message.
TEST(LandXML_Ejes, EveryAlignmentFollowsItsFile) {
    struct Caso {
        const char* fichero;
        size_t ejes;
        const char* aviso;                 // a text the message holds, "" for no alignment message
    };
    for (const Caso& c : {Caso{"orden_ejes.xml", 2, ""}, Caso{"grupos_seguidos.xml", 1, ""},
                          Caso{"espiral_entre_radios.xml", 1, "Eje \"Compuesta\": desviación máxima"},
                          Caso{"grupo_asimetrico.xml", 1, "Eje \"Asimetrica\": desviación máxima"},
                          Caso{"radios_pk.xml", 1, ""}, Caso{"arcos_encadenados.xml", 3, "desviación máxima"}}) {
        SCOPED_TRACE(c.fichero);
        Estado_Reiniciar();
        Dialogos_Guion_Instala();
        const QString t = importa(Datos_lx + QLatin1String(c.fichero)).join(u'|');
        EXPECT_EQ(ejes_del_dibujo().size(), c.ejes);
        comprueba_ejes(Datos_lx + QLatin1String(c.fichero));
        if (*c.aviso) EXPECT_TRUE(t.contains(QString::fromUtf8(c.aviso))) << t.toStdString();
        else EXPECT_FALSE(t.contains(QStringLiteral("Eje \""))) << t.toStdString();
    }
}

// Curves that touch keep the file's radii (to its decimals) and come in whole: a long flat arc
// between clothoids of unequal length held as chains of arcs, and arcs strung with no straight
// between, compound and reverse (ten of them in a row), with coordinates to the tenth of a
// millimetre; and the same alignments (with clothoid groups meeting) in a file whose elements
// turn a few tenths of a milliradian and leave up to 0.9 mm where they meet. No radius is changed
// or dropped.
TEST(LandXML_Ejes, TouchingCurvesKeepTheirRadii) {
    struct Caso {
        const char* eje;
        std::vector<const char*> radios;   // the codes of the file's arcs, in order
    };
    struct Fichero {
        const char* nombre;
        std::vector<Caso> casos;
        std::vector<const char*> quiebros;   // the corners named, alignment by alignment
    };
    for (const Fichero& f :
         {Fichero{"arcos_encadenados.xml",
                  {Caso{"Espiral desigual", {"R=543.800"}},
                   Caso{"Arcos seguidos", {"R=500.000", "R=867.000", "R=23645.455", "R=300.000", "R=488.500"}},
                   Caso{"Arcos en cadena", {"R=300.000", "R=5000.000", "R=1200.500", "R=5000.000", "R=5000.000", "R=2500.000",
                                            "R=300.000", "R=1200.500", "R=23645.455", "R=23645.455"}}},
                  {}},
          Fichero{"arcos_quebrados.xml",
                  {Caso{"Arcos quebrados", {"R=500.000", "R=867.000", "R=23645.455", "R=300.000", "R=488.500"}},
                   Caso{"Espiral quebrada", {"R=543.800"}}, Caso{"Grupos quebrados", {"R=250.000", "R=180.000", "R=300.000"}},
                   Caso{"Arcos cortos", {"R=23645.455", "R=300.000", "R=23645.455"}},
                   Caso{"Grupo doblado", {"R=543.800", "R=867.000"}}},
                  {"Arcos quebrados\": 6", "Espiral quebrada\": 4", "Grupos quebrados\": 8", "Arcos cortos\": 4",
                   "Grupo doblado\": 6", "Nueve quiebros\": 9"}}}) {
        SCOPED_TRACE(f.nombre);
        const QString ruta = Datos_lx + QLatin1String(f.nombre);
        Estado_Reiniciar();
        Dialogos_Guion_Instala();
        const QString t = importa(ruta).join(u'|');
        comprueba_ejes(ruta);
        EXPECT_FALSE(t.contains(QStringLiteral(" en lugar de "))) << t.toStdString();
        EXPECT_FALSE(t.contains(QStringLiteral("no cabe"))) << t.toStdString();
        // Only the file's own kinks are counted, not the corners where its elements meet to its
        // rounding (a chain of arcs without a kink has them too).
        EXPECT_EQ(t.count(QStringLiteral(" vértices sin curva donde los elementos del fichero se quiebran al encontrarse")),
                  qsizetype(f.quiebros.size()))
            << t.toStdString();
        for (const char* q : f.quiebros)
            EXPECT_TRUE(t.contains(QStringLiteral("Eje \"") + QString::fromUtf8(q) + QStringLiteral(" vértices sin curva"))) << q;
        const auto ejes = ejes_del_dibujo();
        for (const Caso& c : f.casos) {
            SCOPED_TRACE(c.eje);
            const auto& codigos = ejes.at(QString::fromUtf8(c.eje)).Codigos;
            auto desde = codigos.begin();
            for (const char* r : c.radios) {
                const auto it = std::find(desde, codigos.end(), QString::fromUtf8(r));
                EXPECT_NE(it, codigos.end()) << r;
                if (it != codigos.end()) desde = it + 1;
            }
        }
    }
}

// What the axis cannot hold as the file has it is named: an element whose own numbers contradict
// one another (an End or a Center thrown thousands of kilometres off) as damaged and left out, the
// other alignments of the file coming in whole.
TEST(LandXML_Ejes, DamagedAndChangedElementsAreNamed) {
    struct Caso {
        const char* fichero;
        std::vector<const char*> avisos;   // texts the message holds
        const char* ausente;               // a text it does not hold, or ""
    };
    for (const Caso& c :
         {Caso{"/fuzz/landxml_importa/fin_danado.xml",
               {"Eje \"Espiral desigual\": elemento 3 (curva, PK 0+220) dañado (su principio y su fin distan 4561532.379 m y su "
                "longitud es 312.000), fuera del eje"},
               "Eje \"Arcos seguidos\""},
          // Two straights with no length to contradict, meeting thousands of kilometres out.
          Caso{"/fuzz/landxml_importa/esquina_lejana.xml",
               {"Eje \"Esquina lejana\": elemento 2 (recta, PK 0+100) dañado (su principio y su fin distan 4561460.884 m, "
                "más de 1000 km), fuera del eje",
                "elemento 3 (recta, PK 0+100) dañado (su principio y su fin distan 4561470.796 m, más de 1000 km)"},
               ""},
          // A coordinate that is no number, or one no survey reaches, is named with its element,
          // station, tag and text as written; an alignment whose every element is damaged names
          // them all.
          Caso{"/fuzz/landxml_importa/coordenadas_no_validas.xml",
               {"Eje \"Sin numero\": elemento 2 (recta, PK 0+100) dañado (Start \"NaN 452100.0000\" no es un número finito), fuera del eje",
                "Eje \"Sin numero\": elemento 4 (recta, PK 0+300) dañado (End \"INF -INF\" no es un número finito), fuera del eje",
                "Eje \"Muy lejos\": elemento 2 (recta, PK 0+100) dañado (End \"1e308 1e308\" pasa de 100000 km), fuera del eje",
                "Eje \"Todo roto\": sin elementos que leer",
                "Eje \"Todo roto\": elemento 1 (recta, PK 0+000) dañado (su principio y su fin distan 4559460.821 m y su longitud es "
                "100.000), fuera del eje",
                "Eje \"Todo roto\": elemento 2 (recta, PK 0+100) dañado (Start \"nan nan\" no es un número finito), fuera del eje"},
               "no leíd"},
          Caso{"/fuzz/landxml_importa/centro_y_fin_diminutos.xml",
               {"Eje \"Arcos seguidos\": elemento 3 (curva, PK 1+140) dañado (su principio y su fin distan",
                "Eje \"Espiral desigual\": desviación máxima 0.2 mm"},
               ""}}) {
        SCOPED_TRACE(c.fichero);
        Estado_Reiniciar();
        Dialogos_Guion_Instala();
        const QString t = importa(QStringLiteral(QLM_TEST_DATA) + QLatin1String(c.fichero)).join(u'|');
        for (const char* a : c.avisos) EXPECT_TRUE(t.contains(QString::fromUtf8(a))) << a << "\n" << t.toStdString();
        if (*c.ausente) EXPECT_FALSE(t.contains(QString::fromUtf8(c.ausente))) << t.toStdString();
        EXPECT_FALSE(t.contains(QRegularExpression(QStringLiteral("[0-9]{16}")))) << t.toStdString();
        for (int32_t i = 1; i <= W.NPuntos; ++i) ASSERT_TRUE(std::isfinite(W.PtoX[i]) && std::isfinite(W.PtoY[i])) << i;
    }
}

// An element sound in itself that lies far from the elements before and after it (a damaged
// coordinate throwing both its ends thousands of kilometres, or one of them) is named and left
// out, and so is the run it belongs to; the elements around it come in. The axis then spans the
// sound elements alone.
TEST(LandXML_Ejes, ElementsFarFromTheirNeighboursAreLeftOut) {
    struct Caso {
        const char* eje;
        double largo;                      // of the axis, from the first sound element to the last
        std::vector<const char*> danados;
    };
    const QString t = importa(QStringLiteral(QLM_TEST_DATA "/fuzz/landxml_importa/elementos_lejanos.xml")).join(u'|');
    const auto ejes = ejes_del_dibujo();
    for (const Caso& c :
         {Caso{"Recta lejana", 500, {"elemento 3 (recta, PK 0+200) dañado (su principio dista 4539000.004 m del fin del elemento 2, más de 1 km)"}},
          Caso{"Primera lejana", 300, {"elemento 1 (recta, PK 0+000) dañado (su fin dista 4538000.000 m del principio del elemento 2, más de 1 km)"}},
          Caso{"Pareja lejana", 600,
               {"elemento 3 (recta, PK 0+200) dañado (su principio dista 4537000.000 m del fin del elemento 2, más de 1 km)",
                "elemento 4 (recta, PK 0+200) dañado (unido al elemento 3, lejos de sus vecinos)"}},
          Caso{"Principio lejano", 400, {"elemento 3 (recta, PK 0+200) dañado (su principio dista 500000.000 m del fin del elemento 2, más de 1 km)"}},
          Caso{"Fin lejano", 400, {"elemento 2 (recta, PK 0+100) dañado (su fin dista 500000.000 m del principio del elemento 3, más de 1 km)"}}}) {
        SCOPED_TRACE(c.eje);
        const QString eje = QStringLiteral("Eje \"") + QString::fromUtf8(c.eje) + QStringLiteral("\": ");
        EXPECT_EQ(t.count(eje + QStringLiteral("elemento ")), qsizetype(c.danados.size())) << t.toStdString();
        for (const char* d : c.danados) EXPECT_TRUE(t.contains(eje + QString::fromUtf8(d) + QStringLiteral(", fuera del eje"))) << d;
        const auto it = ejes.find(QString::fromUtf8(c.eje));
        ASSERT_NE(it, ejes.end());
        EXPECT_NEAR(it->second.Calculo.PK_Final - it->second.PK_Inicio, c.largo, 1e-3);
    }
}

// An alignment longer than the stations an axis may have: the axis stops where they run out, and
// the message says where (the chainage, the file's element there) and why; the deviation is
// measured up to there, so that a road the axis follows is not reported as tens of kilometres
// off. A road of 500 straights and 500 arcs on their tangents (about 300 km, cut at 142 km), 120
// straights of 19.9 km in zigzag (cut where one meets the next), and 120 going back and forth
// along one line (where the file passes the end of the axis again and again).
TEST(LandXML_Ejes, AnAxisCutByTheStationLimitIsNamedAndMeasuredUpToThere) {
    QTemporaryDir dir;
    QString vaiven;
    for (int k = 0; k < 120; ++k)
        vaiven += k % 2 ? QStringLiteral("<Line><Start>4558900 452000</Start><End>4539000 452000</End></Line>\n")
                        : QStringLiteral("<Line><Start>4539000 452000</Start><End>4558900 452000</End></Line>\n");
    for (const auto& [nombre, bytes] : {std::pair{"carretera.xml", prueba::LandXML_Carretera(500)}, std::pair{"zigzag.xml", prueba::LandXML_Zigzag(120)},
                                        std::pair{"vaiven.xml", prueba::LandXML_Una_Alineacion(vaiven)}}) {
        SCOPED_TRACE(nombre);
        Estado_Reiniciar();
        Dialogos_Guion_Instala();
        const QString ruta = Escribe_Fichero(dir, nombre, bytes);
        const QString t = importa(ruta).join(u'|');
        EXPECT_FALSE(t.contains(QStringLiteral("desviación máxima"))) << t.toStdString();
        const auto ejes = ejes_del_dibujo();
        ASSERT_EQ(ejes.size(), 1u);
        const Eje_Resultado& r = ejes.begin()->second.Calculo;
        ASSERT_TRUE(r.Cortado);
        const LandXML_Alineacion a = LandXML_Lee(bytes).Alineaciones.at(0);
        const Alineacion_Medida m = Alineacion_Mide(a, r);
        EXPECT_LE(m.Maxima, 0.001);
        ASSERT_GE(m.Corte, 0);
        // The file's element named holds the chainage where the axis stops.
        const std::vector<double> pk = Alineacion_PK(a);
        EXPECT_GE(r.PK_Corte, pk[size_t(m.Corte)] - 0.01);
        if (size_t(m.Corte) + 1 < pk.size()) {
            EXPECT_LE(r.PK_Corte, pk[size_t(m.Corte) + 1] + 0.01);
        }
        const LandXML_Elemento& e = a.Elementos[size_t(m.Corte)];
        EXPECT_TRUE(t.contains(QStringLiteral("Eje \"Eje\": cortado en el ") + PK_Texto(r.PK_Corte) + QStringLiteral(", en el elemento ") +
                               QString::number(m.Corte + 1) + (e.Tipo == 'L' ? QStringLiteral(" (recta, ") : QStringLiteral(" (curva, ")) +
                               PK_Texto(pk[size_t(m.Corte)]) +
                               QStringLiteral("), al llegar al límite de 100000 estaciones de un eje; desviación medida hasta allí")))
            << t.toStdString();
    }
}

// A clothoid of 90 km from a straight to a radius of 50 m, winding 143 times: the axis holds it
// as arcs that each turn less than one of its vertices takes, 90 km long as the clothoid and
// within a millimetre of it (the arcs an alignment's clothoids may take suffice), and says how far
// they stray from it; no arc is left out of the axis.
TEST(LandXML_Ejes, ALongWindingClothoidIsHeldByArcsThatFit) {
    QTemporaryDir dir;
    const QString t = importa(Escribe_Fichero(dir, "espiral.xml", prueba::LandXML_Espiral_Larga())).join(u'|');
    EXPECT_FALSE(t.contains(QStringLiteral("no cabe"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Eje \"Eje\": desviación máxima "))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("(1 clotoide que el eje no admite, seguida con arcos)"))) << t.toStdString();
    const auto ejes = ejes_del_dibujo();
    ASSERT_EQ(ejes.size(), 1u);
    const Eje_Resultado& r = ejes.begin()->second.Calculo;
    EXPECT_FALSE(r.Cortado);
    EXPECT_TRUE(r.Avisos.empty());
    EXPECT_NEAR(r.PK_Final, 90000, 90);
    EXPECT_LE(Alineacion_Desviacion(LandXML_Lee(prueba::LandXML_Espiral_Larga()).Alineaciones.at(0), r), 0.001);
}

// A mountain road's hairpin (an egg clothoid from 800 m down to 30 m that turns 198° by itself,
// 300° in all), a loop down to 20 m (its egg clothoid turns 584°, 733° in all), an arc of a turn
// and a half between straights (its ends half a turn apart, with no PI) and a helical ramp's arc
// of 2.3 turns: each axis follows the file within half a millimetre, measured against the
// alignment traced here from its elements, and is as long; its curves keep the file's radii, and
// every clothoid is still followed, by arcs where the axis cannot hold it.
TEST(LandXML_Ejes, HairpinsAndLoopsFollowTheirFile) {
    Estado_Reiniciar();
    Dialogos_Guion_Instala();
    const QString t = importa(Datos_lx + QStringLiteral("horquilla.xml")).join(u'|');
    EXPECT_FALSE(t.contains(QStringLiteral(" en lugar de "))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("no cabe"))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("no leíd"))) << t.toStdString();
    const auto ejes = ejes_del_dibujo();
    struct Elemento {
        char tipo;                         // 'L' straight, 'C' arc, 'S' clothoid
        double L, R0, R1;                  // a clothoid's radii at its ends (0 a straight's end)
        int s;                             // +1 turning left
    };
    struct Caso {
        const char* eje;
        double y;
        std::vector<Elemento> elementos;
        std::vector<const char*> radios;
    };
    const double pi = std::acos(-1.0);
    for (const Caso& c :
         {Caso{"Horquilla", 4539000,
               {{'L', 100, 0, 0, 1}, {'S', 80, 0, 800, 1}, {'C', 50, 800, 0, 1}, {'S', 200, 800, 30, 1}, {'C', 20, 30, 0, 1},
                {'S', 60, 30, 0, 1}, {'L', 100, 0, 0, 1}},
               {"R=800.000", "R=30.000"}},
          Caso{"Lazo", 4538000,
               {{'L', 100, 0, 0, 1}, {'S', 80, 0, 1000, -1}, {'C', 50, 1000, 0, -1}, {'S', 400, 1000, 20, -1}, {'C', 20, 20, 0, -1},
                {'S', 60, 20, 0, -1}, {'L', 100, 0, 0, 1}},
               {"R=1000.000", "R=20.000"}},
          Caso{"Vuelta y media", 4537000, {{'L', 100, 0, 0, 1}, {'C', 3 * pi * 40, 40, 0, -1}, {'L', 100, 0, 0, 1}}, {"R=40.000"}},
          Caso{"Helice", 4536000,
               {{'L', 100, 0, 0, 1}, {'S', 40, 0, 60, 1}, {'C', 2.3 * 2 * pi * 60, 60, 0, 1}, {'S', 40, 60, 0, 1}, {'L', 100, 0, 0, 1}},
               {"R=60.000"}}}) {
        SCOPED_TRACE(c.eje);
        Traza_Densa f(452000, c.y, 0.3);
        for (const Elemento& e : c.elementos) {
            if (e.tipo == 'L') f.recta(e.L);
            else if (e.tipo == 'C') f.arco(e.R0, e.L, e.s);
            else f.clotoide(e.L, e.R0, e.R1, e.s);
        }
        const auto it = ejes.find(QString::fromUtf8(c.eje));
        ASSERT_NE(it, ejes.end());
        const Eje_Resultado& r = it->second.Calculo;
        EXPECT_TRUE(r.Avisos.empty());
        const double d = Traza_Desviacion(f, Traza_Del_Eje(r));
        std::cout << c.eje << ": " << d * 1000 << " mm from the file traced apart, " << r.PK_Final << " m long\n";
        EXPECT_LE(d, 5e-4);
        EXPECT_NEAR(r.PK_Final, f.largo, 0.002);
        const auto& codigos = it->second.Codigos;
        for (const char* q : c.radios) EXPECT_NE(std::find(codigos.begin(), codigos.end(), QString::fromUtf8(q)), codigos.end()) << q;
    }
}

// Clothoid groups become vertices coded with radius and length, a simple curve with its radius as
// the file gives it (not rounded to metres), straights and curves meeting with no straight
// between each keep their own vertex; the name and the negative start chainage travel with the
// first vertex; construction stays on the hidden layer.
TEST(LandXML_Ejes, VertexCodesNameAndStartChainage) {
    importa(Datos_lx + QStringLiteral("grupos_seguidos.xml"));
    auto ejes = ejes_del_dibujo();
    ASSERT_EQ(ejes.count(QStringLiteral("Grupos")), 1u);
    EXPECT_EQ(ejes[QStringLiteral("Grupos")].Codigos,
              (std::vector<QString>{QStringLiteral("R=250.000L=40.000"), QStringLiteral("R=180.000L=30.000"), QStringLiteral("R=300.000"),
                                    QStringLiteral("L-F")}));
    EXPECT_EQ(W.Capa_Datos[Capa_Numero(QStringLiteral("Ptos_Especiales"))].Activa, 0);
    ASSERT_EQ(W.Poli_Datos[W.NPol].Vertices[0], -3200);
    EXPECT_EQ(W.Capa_Datos[W.PtoCapa[W.Poli_Datos[W.NPol].Vertices[1]]].Nombre, QStringLiteral("Alineacion"));

    Estado_Reiniciar();
    Dialogos_Guion_Instala();
    importa(Datos_lx + QStringLiteral("radios_pk.xml"));
    ejes = ejes_del_dibujo();
    const Eje_Importado& e = ejes[QStringLiteral("Acceso Norte")];
    ASSERT_EQ(e.Codigos.size(), 4u);
    EXPECT_EQ(e.Codigos[0], QStringLiteral("R=60.960"));
    EXPECT_EQ(e.Codigos[1], QStringLiteral("R=575.969"));
    EXPECT_EQ(e.Codigos[2], QStringLiteral("R=120.500"));
    EXPECT_DOUBLE_EQ(e.PK_Inicio, -153.1);
    // Begins with a curve at the curve's start, ends with one at its end.
    const auto& st = e.Calculo.Estaciones;
    EXPECT_NEAR(st.Fila[1].X, 452000, 1e-6);
    EXPECT_NEAR(st.Fila[1].Y, 4539000, 1e-6);
    EXPECT_NEAR(e.Calculo.PK_Final - e.PK_Inicio, 30 + 40 + 80 + 20 + 45, 1e-3);
}

// The result of an alignment does not depend on what the file lists before it: the file read
// with its two alignments swapped gives the same two axes.
TEST(LandXML_Ejes, AlignmentsIndependentOfTheirOrder) {
    const QByteArray b = Lee_Fichero(Datos_lx + QStringLiteral("orden_ejes.xml"));
    const qsizetype a1 = b.indexOf("<Alignment "), a2 = b.indexOf("<Alignment ", a1 + 1), fin = b.indexOf("</Alignments>");
    const QByteArray invertido = b.left(a1) + b.mid(a2, fin - a2) + b.mid(a1, a2 - a1) + b.mid(fin);
    QTemporaryDir dir;
    importa(Escribe_Fichero(dir, "invertido.xml", invertido));
    const auto primero = ejes_del_dibujo();
    comprueba_ejes(dir.filePath(QStringLiteral("invertido.xml")));
    Estado_Reiniciar();
    Dialogos_Guion_Instala();
    importa(Datos_lx + QStringLiteral("orden_ejes.xml"));
    const auto segundo = ejes_del_dibujo();
    ASSERT_EQ(primero.size(), 2u);
    for (const auto& [n, e] : primero) {
        ASSERT_EQ(segundo.count(n), 1u);
        EXPECT_EQ(e.Codigos, segundo.at(n).Codigos);
        EXPECT_EQ(e.Calculo.Elementos, segundo.at(n).Calculo.Elementos);
    }
}

// What an alignment holds that the axis has no place for is named with its count, the total first:
// an irregular line, and a curve given without its centre or radius.
TEST(LandXML_Ejes, ElementsLeftOutAreNamed) {
    QTemporaryDir dir;
    const QByteArray b = "<LandXML><Alignments><Alignment name=\"Mixta\"><CoordGeom>\n"
                         "<Line><Start>0 0</Start><End>0 100</End></Line>\n"
                         "<IrregularLine><Start>0 100</Start><End>0 150</End><PntList2D>0 100 5 120 0 150</PntList2D></IrregularLine>\n"
                         "<Curve rot=\"cw\"><Start>0 150</Start><End>10 160</End></Curve>\n"
                         "<Curve rot=\"cw\"><Start>0 170</Start><End>10 180</End></Curve>\n"
                         "</CoordGeom></Alignment></Alignments></LandXML>\n";
    const QString t = importa(Escribe_Fichero(dir, "mixta.xml", b)).join(u'|');
    EXPECT_TRUE(t.contains(QStringLiteral("Eje \"Mixta\": 3 elementos no leídos: 1 IrregularLine y 2 Curve"))) << t.toStdString();
    EXPECT_EQ(ejes_del_dibujo().size(), 1u);
}

// Alignments of any length take a few bytes each: the axes take stations while the file's
// allowance lasts (two axes of the most stations and one more a byte), in the file's order; an
// alignment past it is left out and named. The second straight of 900 km no longer fits beside the
// first, nor does the third, while the short one after them still comes in.
TEST(LandXML_Ejes, AlignmentsPastTheStationAllowanceAreNamedAndLeftOut) {
    struct Eje {
        const char* nombre;
        int largo;
    };
    QByteArray b = "<LandXML><Alignments>\n";
    int k = 0;
    for (const Eje& e : {Eje{"Largo 1", 900000}, Eje{"Corto 1", 1000}, Eje{"Largo 2", 900000}, Eje{"Largo 3", 900000}, Eje{"Corto 2", 1000}})
        b += QStringLiteral("<Alignment name=\"%1\"><CoordGeom><Line><Start>0 %2</Start><End>%3 %2</End></Line></CoordGeom></Alignment>\n")
                 .arg(QLatin1String(e.nombre))
                 .arg(10 * k++)
                 .arg(e.largo)
                 .toUtf8();
    b += "</Alignments></LandXML>\n";
    QTemporaryDir dir;
    const QString t = importa(Escribe_Fichero(dir, "largos.xml", b)).join(u'|');
    EXPECT_TRUE(t.startsWith(QStringLiteral("2 ejes sin leer, pasado el límite de estaciones de la lectura: \"Largo 2\" y \"Largo 3\"")))
        << t.toStdString();
    QStringList nombres;
    for (const auto& [n, e] : ejes_del_dibujo()) nombres << n;
    EXPECT_EQ(nombres, (QStringList{QStringLiteral("Corto 1"), QStringLiteral("Corto 2"), QStringLiteral("Largo 1")}));
}

// A second surface comes into a plan drawing of its own, named after it, and the message says so.
TEST(LandXML_Ejes, EverySurfaceComesIn) {
    const QString t = importa(Datos_lx + QStringLiteral("radios_pk.xml")).join(u'|');
    EXPECT_TRUE(t.contains(QStringLiteral("Superficie \"Proyecto\""))) << t.toStdString();
    ASSERT_EQ(Doc.NDibujos, 2);
    // The file's first drawing stays active, with the alignment and the first surface.
    EXPECT_EQ(Doc.Dibujo_Actual, 1);
    EXPECT_EQ(W.NTri, 0);
    EXPECT_EQ(ejes_del_dibujo().size(), 1u);
    const Dibujo& d = Doc.Dibujos[2];
    EXPECT_EQ(d.Nombre, QStringLiteral("Proyecto"));
    EXPECT_EQ(d.Puntos.NPuntos, 4);
    EXPECT_EQ(d.Triangulos.NTri, 1);
}

namespace {

// Command 1425 into a temporary file; its bytes.
QByteArray exporta(const QTemporaryDir& dir, const char* nombre) {
    const QString ruta = dir.filePath(QString::fromUtf8(nombre));
    Guion().ficheros.push_back(ruta);
    Ejecuta_Orden(QStringLiteral("1425"));
    return Lee_Fichero(ruta);
}

// The drawing's axes through command 1425, each laid out again from what was written and
// measured against the alignment of the same name in the original file: the largest deviation.
double vuelta(const QString& original) {
    QTemporaryDir dir;
    const QByteArray b = exporta(dir, "vuelta.xml");
    int codigo = 0;
    const QString xmllint = Herramienta(QStringLiteral("xmllint"), {QStringLiteral("--noout"), dir.filePath(QStringLiteral("vuelta.xml"))}, &codigo);
    if (!xmllint.isNull()) EXPECT_EQ(codigo, 0) << xmllint.toStdString();
    const LandXML_Lectura o = LandXML_Lee(Lee_Fichero(original)), v = LandXML_Lee(b);
    EXPECT_TRUE(v.Error.isEmpty()) << v.Error.toStdString();
    EXPECT_EQ(v.Alineaciones.size(), o.Alineaciones.size());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("<Alignment name=\"[^ \"][^\"]*\" length=\"[0-9.]+\" staStart=\"-?[0-9.]+\">"))
                    .match(QString::fromUtf8(b))
                    .hasMatch());
    double fuera = 0;
    for (const LandXML_Alineacion& a : o.Alineaciones) {
        const auto it = std::find_if(v.Alineaciones.begin(), v.Alineaciones.end(),
                                     [&](const LandXML_Alineacion& x) { return x.Nombre == a.Nombre; });
        if (it == v.Alineaciones.end()) {
            ADD_FAILURE() << "not written: " << a.Nombre.toStdString();
            continue;
        }
        EXPECT_NEAR(it->PK_Inicio, a.PK_Inicio, 1e-6);
        const double d = Alineacion_Desviacion(a, Eje_Calcula(Alineacion_Entrada(Alineacion_a_Vertices(*it), it->PK_Inicio)));
        EXPECT_LE(d, 0.001) << a.Nombre.toStdString();
        fuera = std::max(fuera, d);
    }
    return fuera;
}

} // namespace

// The files of other programs at hand: every alignment comes in within a millimetre of the file's
// own Start, End, Center and PI geometry, and the export reads back within a millimetre of the
// original file, with names, lengths and start stations, as well-formed XML.
TEST(LandXML_Ejes, RealFilesInAndOutWhole) {
    QStringList miradas;
    const QString reales = reales_lx(miradas);
    if (reales.isEmpty()) GTEST_SKIP() << "no shared data folder; looked in " << miradas.join(QStringLiteral(", ")).toStdString();
    for (const char* f : {"BC003_ALX2_Cabling_alignments.xml", "STN01_Alignment_exchange.xml"}) {
        SCOPED_TRACE(f);
        const QString ruta = reales + QLatin1String(f);
        if (!QFileInfo::exists(ruta)) GTEST_SKIP() << "no " << ruta.toStdString();
        Estado_Reiniciar();
        Dialogos_Guion_Instala();
        const QStringList avisos = importa(ruta);
        EXPECT_FALSE(avisos.join(u'|').contains(QStringLiteral("Eje \""))) << avisos.join(u'|').toStdString();
        const double dentro = comprueba_ejes(ruta);
        std::cout << f << ": largest deviation on import " << dentro * 1000 << " mm\n";

        std::cout << f << ": largest deviation after export " << vuelta(ruta) * 1000 << " mm\n";
    }
}

// A clothoid the axis holds as arcs (between two radii) goes out as those arcs and reads back
// within a millimetre of the original file.
TEST(LandXML_Ejes, ClothoidsHeldAsArcsGoOutAndBack) {
    importa(Datos_lx + QStringLiteral("espiral_entre_radios.xml"));
    std::cout << "espiral_entre_radios.xml: largest deviation after export "
              << vuelta(Datos_lx + QStringLiteral("espiral_entre_radios.xml")) * 1000 << " mm\n";
}

// The export: the header's date and time are the export's, names are not padded, both clothoids
// carry full precision, the surface is named, and the alignment's construction points (height 0,
// in no triangle) stay out of the surface's points.
TEST(LandXML_Ejes, ExportHeaderNamesAndSurfacePoints) {
    importa(Datos_lx + QStringLiteral("grupos_seguidos.xml"));
    std::vector<LandXML_Eje> ejes(1);
    for (int32_t i = 1; i <= W.NPol; ++i)
        if (W.Poli_Datos[i].Vertices[0] == -3200) {
            Eje_Entrada e;
            ASSERT_TRUE(Eje_Entrada_Poli(i, -1, Eje_Contexto_Vigente(), e));
            const Eje_Resultado r = Eje_Calcula(e);
            ejes[0] = LandXML_Eje{r.Elementos, QStringLiteral("Grupos"), 12.5, r.PK_Final - 12.5};
        }
    Punto_crea(QStringLiteral("T1"), 452010, 4539010, 0, QString(), 1);   // a survey point at height 0
    const QByteArray b =
        LandXML_Escribe(W, QString(), ejes, QDateTime(QDate(2026, 12, 13), QTime(5, 30, 7)));
    EXPECT_TRUE(b.contains(" date=\"2026-12-13\" time=\"05:30:07\" ")) << b.left(600).toStdString();
    EXPECT_TRUE(b.contains("<Alignments name=\"Ejes\">"));
    const auto m = QRegularExpression(QStringLiteral("<Alignment name=\"Grupos\" length=\"([0-9.]+)\" ")).match(QString::fromUtf8(b));
    ASSERT_TRUE(m.hasMatch()) << b.mid(b.indexOf("<Alignment "), 120).toStdString();
    EXPECT_NEAR(m.captured(1).toDouble(), 450, 1e-6);
    EXPECT_TRUE(b.contains("staStart=\"12.500000000000\">"));
    EXPECT_TRUE(b.contains("<Surface name=\"Terreno\">"));
    const QString s = QString::fromUtf8(b);
    const QRegularExpression espiral(QStringLiteral("<Spiral length=\"([0-9.]+)\" radiusEnd=\"([0-9.INF]+)\" radiusStart=\"([0-9.INF]+)\""));
    int n = 0;
    for (auto it = espiral.globalMatch(s); it.hasNext(); ++n) {
        const auto m = it.next();
        EXPECT_EQ(m.captured(1).section(u'.', 1).size(), 12) << m.captured(0).toStdString();
    }
    EXPECT_EQ(n, 4);
    const qsizetype pnts = b.indexOf("<Pnts>");
    EXPECT_EQ(b.mid(pnts).count("<P id="), 1) << "only the survey point";
}
