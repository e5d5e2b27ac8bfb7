#include "commands/aplitop.h"
#include "commands/despachador.h"
#include "core/estado.h"
#include "formatos/formatos_prueba.h"
#include "model/capas_crea.h"
#include "puntos/dibujo_prueba.h"
#include "view/eje_ajustes.h"
#include "view/eje_estado.h"
#include "view/obra_lineal_estado.h"
#include "platform/ajustes.h"
#include "platform/dialogo_propiedades.h"
#include "prueba_util.h"
#include "qlm_rutas.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// A row of the road program's files: an ignored first piece and the values, two blanks apart.
QByteArray fila(std::initializer_list<const char*> v) {
    QByteArray l = " ";
    for (const char* x : v) l += QByteArray("  ") + x;
    return l + "\r\n";
}

} // namespace

// Straight, clothoid, arc, clothoid, straight: the axis runs through the first straight's start,
// the vertex of the two straights (coded with the arc's radius and the clothoid's A² / R) and the
// last end; the other points lie on the hidden layer.
TEST(Aplitop, AxisFile) {
    QTemporaryDir dir;
    QString ruta = Escribe_Fichero(dir, "via.EJE",
                                   "Eje de prueba\r\n" + fila({"0", "0", "0", "0", "0", "0"}) + fila({"100", "100", "0", "0", "60", "0"}) +
                                       fila({"124", "130", "2", "0", "0", "150"}) + fila({"170", "170", "2", "0", "60", "0"}) +
                                       fila({"200", "200", "0", "0", "0", "0"}) + fila({"310", "300", "50", "0", "0", "0"}));
    QString curva;
    Aplitop_Leer_Eje(ruta, curva);
    ASSERT_TRUE(Guion().informes.empty()) << Guion().informes[0].mensaje.toStdString();
    EXPECT_EQ(curva, QStringLiteral("Clo"));
    ASSERT_EQ(W.NPol, 1);
    const Poli_Datos& p = W.Poli_Datos[1];
    EXPECT_EQ(p.Vertices[0], -3200);
    ASSERT_EQ(p.NVertices, 3);
    const int32_t v = p.Vertices[2];
    EXPECT_EQ(W.PtoNum[v], QStringLiteral("Vértice"));
    EXPECT_DOUBLE_EQ(W.PtoX[v], 200);
    EXPECT_EQ(W.PtoCod[v], QStringLiteral("R=150.000 L=24.000"));
    EXPECT_DOUBLE_EQ(W.PtoY[p.Vertices[3]], 50);
    EXPECT_EQ(W.Capa_Datos[W.PtoCapa[p.Vertices[1]]].Nombre, QStringLiteral("Alineacion"));
    EXPECT_EQ(W.Capa_Datos[Capa_Numero(QStringLiteral("Ptos_Especiales"))].Activa, 0);
    EXPECT_EQ(Doc.Dibujos[Doc.Dibujo_Actual].Nombre, QStringLiteral("via.EJE"));

    QString vacio = Escribe_Fichero(dir, "vacio.eje", "1 2 3\r\n");
    Aplitop_Leer_Eje(vacio, curva);
    EXPECT_TRUE(vacio.isEmpty());
    EXPECT_EQ(Guion().Textos().last(), QStringLiteral("No encuentro puntos"));
}

// A measure no drawing can hold (an infinity, or so large that differences of it overflow) refuses
// the file with the row it is in, before a drawing is added or anything of the file is made; a
// point code that looks like such a number is only a code.
TEST(Aplitop, DesmedidoNumbersRefuseTheFileBeforeAnythingIsMade) {
    QTemporaryDir dir;
    const QByteArray recta = fila({"0", "1000", "300", "0", "0", "0", "60", "0"});
    struct Caso { const char* nombre; QByteArray bytes; std::function<void(QString&)> lee; const char* pieza; };
    const Caso casos[] = {
        {"via.eje", recta + fila({"100", "1e308", "300", "0", "0", "0", "60", "0"}),
         [](QString& r) { QString c; Aplitop_Leer_Eje(r, c); }, "1e308"},
        {"via.ras", fila({"0", "100", "0", "0", "0"}) + fila({"250", "1e300", "0", "0", "0"}),
         [](QString& r) { Aplitop_Leer_Ras(r, 0); }, "1e300"},
        {"via.tra", fila({"20", "-1e13", "100", "EJE"}),
         [](QString& r) { double i = 0, a = 0, b = 0; Aplitop_Leer_TRA(r, 0, i, a, b); }, "-1e13"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Guion().informes.clear();
        const int32_t dibujos = Doc.NDibujos, puntos = W.NPuntos;
        QString ruta = Escribe_Fichero(dir, c.nombre, c.bytes);
        c.lee(ruta);
        ASSERT_EQ(Guion().informes.size(), 1u);
        const QString fila_mala = QString::number(QByteArray(c.nombre) == "via.tra" ? 1 : 2);
        EXPECT_TRUE(Guion().informes[0].mensaje.contains(QStringLiteral("la fila ") + fila_mala +
                                                         QStringLiteral(" de datos tiene un número desmedido: ") + QLatin1String(c.pieza)))
            << Guion().informes[0].mensaje.toStdString();
        EXPECT_EQ(Doc.NDibujos, dibujos);
        EXPECT_EQ(W.NPuntos, puntos);
    }
    Guion().informes.clear();
    const int32_t antes = W.NPuntos;
    double i = 0, a = 0, b = 0;
    Aplitop_Leer_TRA(Escribe_Fichero(dir, "codigo.tra", fila({"20", "-5", "100", "1e999"}) + fila({"20", "5", "101", "1e999"})), 0, i, a,
                     b);
    EXPECT_TRUE(Guion().informes.empty()) << Guion().informes[0].mensaje.toStdString();
    ASSERT_GE(W.NPuntos, antes + 2);
    EXPECT_EQ(W.PtoCod[antes + 1], QStringLiteral("1e999"));
}

// The grade line: decimal commas, Kv only when above 0, a polyline of kind -2 in "Rasante Eje 1".
TEST(Aplitop, GradeLineFile) {
    QTemporaryDir dir;
    Aplitop_Leer_Ras(Escribe_Fichero(dir, "via.ras", fila({"0", "100,50", "0", "0", "0"}) + fila({"250", "104,25", "3500", "0", "0"}) +
                                                         fila({"300", "105", "-20", "0", "0"}) + "corta 1 2\r\n"),
                     0);
    EXPECT_EQ(Doc.Dibujos[Doc.Dibujo_Actual].Nombre, QStringLiteral("Rasante Eje 1"));
    EXPECT_EQ(Doc.Dibujos[Doc.Dibujo_Actual].Tipo, tipos::Longitudinal);
    ASSERT_EQ(W.NPuntos, 3);
    EXPECT_DOUBLE_EQ(W.PtoY[1], 100.5);
    EXPECT_EQ(W.PtoCod[1], QString());
    EXPECT_EQ(W.PtoCod[2], QStringLiteral("Kv=3500.00"));
    EXPECT_EQ(W.PtoCod[3], QString());
    ASSERT_EQ(W.NPol, 1);
    EXPECT_EQ(W.Poli_Datos[1].Vertices[0], -2);
    EXPECT_EQ(W.Capa_Datos[W.Poli_Datos[1].Capa].Nombre, QStringLiteral("Rasante"));
}

// Cross sections at 0, 20 and 40 (a section is a run of one station): named points, a polyline
// per section, the perimeter of kind -200, the gap and widths, and the schematic axis.
TEST(Aplitop, CrossSectionFile) {
    QTemporaryDir dir;
    QByteArray b;
    for (const char* pk : {"0", "20", "40"})
        for (const char* d : {"-5", "0", "6,5"}) b += fila({pk, d, "100", "TN"});
    double intervalo = 0, izquierda = 0, derecha = 0;
    Aplitop_Leer_TRA(Escribe_Fichero(dir, "via.tra", b), 0, intervalo, izquierda, derecha);
    EXPECT_DOUBLE_EQ(intervalo, 20);
    EXPECT_DOUBLE_EQ(izquierda, 6.5);
    EXPECT_DOUBLE_EQ(derecha, 5);
    ASSERT_EQ(W.NPuntos, 11);
    EXPECT_EQ(W.PtoNum[1], QStringLiteral("0+000"));
    EXPECT_EQ(W.PtoNum[2], QStringLiteral("PK=0+000"));
    EXPECT_EQ(W.PtoNum[9], QStringLiteral("0+040"));
    EXPECT_EQ(W.PtoCod[4], QStringLiteral("TN"));
    ASSERT_EQ(W.NPol, 5);
    const Poli_Datos& per = W.Poli_Datos[4];
    EXPECT_EQ(per.Vertices[0], -200);
    ASSERT_EQ(per.NVertices, 7);
    const std::vector<int32_t> esperado = {1, 4, 7, 9, 6, 3, 1};
    for (int32_t j = 1; j <= 7; ++j) EXPECT_EQ(per.Vertices[j], esperado[size_t(j - 1)]) << j;
    EXPECT_EQ(W.Poli_Datos[5].Vertices[0], -3200);
    EXPECT_DOUBLE_EQ(W.PtoX[11], 40);
}

// Command 1426 with the axis and its cross sections beside it (found whatever the case of the
// extension): a new work, the axis read, the sections placed along it and triangulated, the axis
// made axis 1 with its arc kept and its interval and widths kept in the work's road data.
TEST(Aplitop, ImportCommandFindsTheFilesBesideTheAxis) {
    QTemporaryDir dir;
    Dibujo_Puntos({});
    const QString eje = Escribe_Fichero(dir, "via.eje",
                                        fila({"0", "1000", "0", "0", "0", "0"}) + fila({"300", "1000", "300", "0", "0", "100"}) +
                                            fila({"457", "1100", "400", "0", "0", "0"}) + fila({"757", "1400", "400", "0", "0", "0"}));
    QByteArray t;
    for (const char* pk : {"10", "30", "50"})
        for (const char* d : {"-4", "0", "4"}) t += fila({pk, d, "100", "TN"});
    Escribe_Fichero(dir, "via.TRA", t);
    auto& g = Guion();
    g.propiedades.push_back({false, {{1, QStringLiteral("1")}, {2, QStringLiteral("1")}, {3, QStringLiteral("0")}}});
    g.respuestas.push_back(msg::RespNo);   // the work in memory is not saved
    g.ficheros.push_back(eje);
    Ejecuta_Orden(QStringLiteral("1426"));
    ASSERT_TRUE(g.informes.empty()) << g.informes[0].mensaje.toStdString();
    EXPECT_EQ(g.peticiones_fichero.size(), 1u);
    int32_t ejes = 0, poli_eje = 0;
    for (int32_t i = 1; i <= W.NPol; ++i)
        if (W.Poli_Datos[i].Vertices[0] == -3001) ++ejes, poli_eje = i;
    ASSERT_EQ(ejes, 1);
    // An axis of arcs only keeps its radius through the linear work (no curves would clear it).
    EXPECT_EQ(Eje_Estado.Obra_Tipo_Acuerdo, 2);
    EXPECT_TRUE(W.PtoCod[W.Poli_Datos[poli_eje].Vertices[2]].startsWith(QStringLiteral("R=100"))) << W.PtoCod[W.Poli_Datos[poli_eje].Vertices[2]].toStdString();
    EXPECT_GT(W.NTri, 0);
    // The section at station 30, 4 m to the left of an axis running north along X = 1000.
    bool hallado = false;
    for (int32_t i = 1; i <= W.NPuntos; ++i)
        hallado = hallado || (std::fabs(W.PtoX[i] - 996) < 1e-6 && std::fabs(W.PtoY[i] - 30) < 1e-6);
    EXPECT_TRUE(hallado);
    EXPECT_DOUBLE_EQ(Ranura_DATOS1(105).Y, 20);
    EXPECT_DOUBLE_EQ(Ranura_DATOS1(106).X, 4);
    EXPECT_DOUBLE_EQ(Ranura_DATOS1(106).Y2, 4);
}

namespace {

// The example road shipped with the program: a straight north along X = 1000, a 100 m arc between
// clothoids of A 60 and a straight east; sections every 20 m, 10 m to each side; a grade line of
// three vertices. Copied, since the import writes nothing beside the files but may be given them.
struct Obra_Aplitop {
    QTemporaryDir dir;
    QString eje;
    Obra_Aplitop() {
        const QDir ejemplo(QStringLiteral(QLM_RESOURCES_DIR "/Ejemplos/Aplitop"));
        for (const QString& n : ejemplo.entryList(QDir::Files)) QFile::copy(ejemplo.filePath(n), dir.filePath(n));
        eje = dir.filePath(QStringLiteral("Carretera.eje"));
    }
};

int32_t dibujos_tipo(const QString& tipo) {
    int32_t n = 0;
    for (int32_t i = 1; i <= Doc.NDibujos; ++i) n += Doc.Dibujos[i].Tipo == tipo;
    return n;
}

} // namespace

// The whole import: a new work with the axis as axis 1 of a linear work fitted with clothoids, its
// interval and widths (the other axis settings kept, not zeroed), superelevation on and no
// stripping in the work's road data, the grade line read into the axis's longitudinal drawing, the
// chosen typical section added to the work, the plan shown with the point switch as it was.
TEST(Aplitop, ImportBuildsTheLinearWorkWithItsTypicalSection) {
    Obra_Aplitop o;
    Dibujo_Puntos({});
    const int32_t puntos_ver = W.Ver_Flags.Puntos_Ver();
    auto& g = Guion();
    g.propiedades.push_back({false, {{1, QStringLiteral("1")}, {2, QStringLiteral("1")}, {3, QStringLiteral("1")}, {4, QStringLiteral("3")}}});
    g.respuestas.push_back(msg::RespNo);
    g.ficheros.push_back(o.eje);
    Ejecuta_Orden(QStringLiteral("1426"));
    ASSERT_TRUE(g.informes.empty()) << g.informes[0].mensaje.toStdString();
    EXPECT_EQ(g.peticiones_fichero.size(), 1u);
    EXPECT_EQ(Ajuste_Lee(QStringLiteral("Quiloma"), QStringLiteral("Aplitop"), QStringLiteral("Sec"), 0).toInt(), 3);
    EXPECT_EQ(Eje_Estado.Obra_Tipo_Acuerdo, 1);
    EXPECT_EQ(Sesion.Eje_Actual, 1);
    const Eje_Ajustes_Datos a = Eje_Ajustes_Vigentes();
    EXPECT_DOUBLE_EQ(a.Intervalo, 20);
    EXPECT_DOUBLE_EQ(a.Ancho_Izq, 10);
    EXPECT_DOUBLE_EQ(a.Ancho_Drc, 10);
    EXPECT_EQ(a.Color_Eje, 65280);
    EXPECT_DOUBLE_EQ(a.Altura, 1);
    EXPECT_DOUBLE_EQ(Ranura_DATOS1(120).Altura, 1);
    EXPECT_DOUBLE_EQ(Ranura_DATOS1(120).Ancla_Y, 0);
    EXPECT_GT(dibujos_tipo(tipos::Perfil), 10);
    EXPECT_EQ(dibujos_tipo(tipos::Seccion), 1);
    EXPECT_EQ(Obra_Lineal.Obra_Lineal_Ver, -1);
    EXPECT_EQ(Doc.Dibujos[Doc.Dibujo_Actual].Tipo, tipos::Planta);
    EXPECT_EQ(W.Ver_Flags.Puntos_Ver(), puntos_ver);
    // The line read is the axis's only grade line, with its vertical curve.
    int32_t rasante = 0;
    for (int32_t i = 1; i <= Doc.NDibujos; ++i)
        if (Doc.Dibujos[i].Nombre == QStringLiteral("Rasante Eje 1")) rasante = i;
    ASSERT_GT(rasante, 0);
    const Dibujo& r = Doc.Dibujos[rasante];
    std::vector<int32_t> vertices;
    for (int32_t p = 1; p <= r.Polilineas.NPol; ++p) {
        const Poli_Datos& pol = r.Polilineas.Poli_Datos[p];
        EXPECT_NE(pol.Vertices[0], -2);
        if (pol.Vertices[0] == -400) vertices.push_back(pol.NVertices);
    }
    EXPECT_EQ(vertices, std::vector<int32_t>{3});
}

// A remembered typical section beyond the library falls back to none; a cancelled dialog imports
// nothing and starts no new work.
TEST(Aplitop, ImportDialogDefaultsAndCancel) {
    Dibujo_Puntos({{1, 2, 3}});
    Ajuste_Guarda(QStringLiteral("Quiloma"), QStringLiteral("Aplitop"), QStringLiteral("Sec"), 9);
    auto& g = Guion();
    g.propiedades.push_back({true, {}});
    Ejecuta_Orden(QStringLiteral("1426"));
    ASSERT_EQ(g.formularios.size(), 1u);
    const Formulario_Propiedades& f = g.formularios[0];
    EXPECT_EQ(f.titulo, QStringLiteral("Importar Ficheros de Aplitop:"));
    ASSERT_EQ(f.campos.size(), 4u);
    EXPECT_EQ(f.campos[3].elementos.size(), 4);
    EXPECT_EQ(f.campos[3].elementos[0], QStringLiteral("0 - Sin Sección Tipo"));
    EXPECT_EQ(f.campos[3].seleccion, 1);
    EXPECT_TRUE(g.peticiones_fichero.empty());
    EXPECT_EQ(W.NPuntos, 1);
}

// Only the axis ticked: no new work is started (no question), the axis goes into a plan drawing of
// its own beside the work's, and neither terrain model nor linear work is made.
TEST(Aplitop, ImportOfTheAxisAlone) {
    Obra_Aplitop o;
    Dibujo_Puntos({{1, 2, 3}});
    auto& g = Guion();
    g.propiedades.push_back({false, {{1, QStringLiteral("1")}, {2, QStringLiteral("0")}, {3, QStringLiteral("0")}}});
    g.ficheros.push_back(o.eje);
    Ejecuta_Orden(QStringLiteral("1426"));
    ASSERT_TRUE(g.informes.empty()) << g.informes[0].mensaje.toStdString();
    EXPECT_TRUE(g.Textos().isEmpty());
    EXPECT_EQ(dibujos_tipo(tipos::Planta), 2);
    EXPECT_EQ(Doc.Dibujos[Doc.Dibujo_Actual].Nombre, QStringLiteral("Carretera.eje"));
    EXPECT_EQ(W.Poli_Datos[W.NPol].Vertices[0], -3200);
    EXPECT_LE(W.NTri, 0);
    EXPECT_EQ(dibujos_tipo(tipos::Perfil), 0);
}

// Only the cross sections ticked: they are read along a straight axis of their own, which becomes
// axis 1 with its linear work (no curves to fit).
TEST(Aplitop, ImportOfTheSectionsAlone) {
    Obra_Aplitop o;
    Dibujo_Puntos({});
    auto& g = Guion();
    g.propiedades.push_back({false, {{1, QStringLiteral("0")}, {2, QStringLiteral("1")}, {3, QStringLiteral("0")}}});
    g.respuestas.push_back(msg::RespNo);
    g.ficheros.push_back(o.dir.filePath(QStringLiteral("Carretera.tra")));
    Ejecuta_Orden(QStringLiteral("1426"));
    ASSERT_TRUE(g.informes.empty()) << g.informes[0].mensaje.toStdString();
    int32_t eje = 0;
    for (int32_t i = 1; i <= W.NPol; ++i)
        if (W.Poli_Datos[i].Vertices[0] == -3001) eje = i;
    ASSERT_GT(eje, 0);
    EXPECT_EQ(W.Poli_Datos[eje].NVertices, 2);
    EXPECT_EQ(Eje_Estado.Obra_Tipo_Acuerdo, 0);
    EXPECT_GT(dibujos_tipo(tipos::Perfil), 30);
}

// Only the grade line ticked: it goes into a longitudinal drawing of its own as read (kind -2),
// since the work may already hold its axis's grade line.
TEST(Aplitop, ImportOfTheGradeLineAlone) {
    Obra_Aplitop o;
    Dibujo_Puntos({{1, 2, 3}});
    auto& g = Guion();
    g.propiedades.push_back({false, {{1, QStringLiteral("0")}, {2, QStringLiteral("0")}, {3, QStringLiteral("1")}}});
    g.ficheros.push_back(o.dir.filePath(QStringLiteral("Carretera.ras")));
    Ejecuta_Orden(QStringLiteral("1426"));
    ASSERT_TRUE(g.informes.empty()) << g.informes[0].mensaje.toStdString();
    EXPECT_EQ(Doc.Dibujos[Doc.Dibujo_Actual].Nombre, QStringLiteral("Rasante Eje 1"));
    ASSERT_EQ(W.NPol, 1);
    EXPECT_EQ(W.Poli_Datos[1].Vertices[0], -2);
    EXPECT_EQ(W.Poli_Datos[1].NVertices, 3);
}

// The road program's files hold at most 2000 rows: a file of 2000 is read whole, one of 2001 is
// refused with an error that names the limit, before any of its points is made.
TEST(Aplitop, FilesOfMoreThan2000RowsAreRefusedWhole) {
    QTemporaryDir dir;
    const auto filas = [](int n, int valores) {
        QByteArray b;
        for (int i = 0; i < n; ++i) {
            const QByteArray pk = QByteArray::number(i * 20);
            b += valores == 4 ? fila({pk.constData(), "0", "100", "TN"}) : fila({pk.constData(), pk.constData(), "100", "0", "0", "0"});
        }
        return b;
    };
    struct Caso {
        const char* nombre;
        int valores;
        std::function<void(const QString&)> lee;
    } casos[] = {
        {"Aplitop_Leer_Eje", 6, [](QString r) { QString c; Aplitop_Leer_Eje(r, c); }},
        {"Aplitop_Leer_Ras", 6, [](const QString& r) { Aplitop_Leer_Ras(r, 0); }},
        {"Aplitop_Leer_TRA", 4, [](const QString& r) { double a = 0, b = 0, c = 0; Aplitop_Leer_TRA(r, 0, a, b, c); }},
    };
    for (const auto& c : casos) {
        for (int n : {2000, 2001}) {
            Estado_Reiniciar();
            Dialogos_Guion_Instala();
            c.lee(Escribe_Fichero(dir, "via.txt", filas(n, c.valores)));
            const auto& inf = Guion().informes;
            if (n == 2000) {
                EXPECT_TRUE(inf.empty()) << c.nombre;
                EXPECT_GT(W.NPuntos, 0) << c.nombre;
            } else {
                ASSERT_EQ(inf.size(), 1u) << c.nombre;
                EXPECT_TRUE(inf[0].mensaje.startsWith(QString::fromLatin1(c.nombre) + QStringLiteral(" - Error nº 9: ")))
                    << inf[0].mensaje.toStdString();
                EXPECT_TRUE(inf[0].mensaje.contains(QStringLiteral("más de 2000 filas"))) << inf[0].mensaje.toStdString();
                EXPECT_EQ(W.NPuntos, 0) << c.nombre;
            }
        }
    }
}
