#include "commands/despachador.h"
#include "core/estado.h"
#include "formatos/formatos_prueba.h"
#include "prueba_util.h"
#include "puntos/dibujo_prueba.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

// Command 1413 writes every point, whatever is selected or off, to a workbook that openpyxl (when
// installed) reads back; the workbook is then handed to the system to open. Without points, the
// message and no file.
TEST(Excel, PointsReadBackByOpenpyxl) {
    QTemporaryDir dir;
    auto& g = Guion();
    Ejecuta_Orden(QStringLiteral("1413"));
    EXPECT_TRUE(g.Textos().contains(QStringLiteral("No hay Puntos")));
    EXPECT_TRUE(g.peticiones_fichero.empty());

    Dibujo_Puntos({{1234.5, 567.25, 12}, {-10.125, 8, 100.5}});
    W.PtoNum[2] = QStringLiteral("Año-2");
    W.PtoCod[1] = QStringLiteral("EJE");
    W.PtoCapa[2] = 2;   // a layer that is off
    g.ficheros.push_back(dir.filePath(QStringLiteral("puntos")));
    Ejecuta_Orden(QStringLiteral("1413"));
    const QString ruta = dir.filePath(QStringLiteral("puntos.xlsx"));
    ASSERT_TRUE(QFile::exists(ruta));
    ASSERT_EQ(g.urls.size(), 1);
    const QString python = Python_Con(QStringLiteral("openpyxl"));
    if (python.isEmpty()) GTEST_SKIP() << "openpyxl no está instalado";
    QProcess p;
    p.start(python, {QStringLiteral("-c"), QStringLiteral("import openpyxl,sys\n"
                                                          "h=openpyxl.load_workbook(sys.argv[1])['Puntos']\n"
                                                          "for f in h.iter_rows(values_only=True): print('|'.join('' if v is None else str(v) for v in f))\n"),
                     ruta});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QStringList l = QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(l.size(), 3) << p.readAllStandardError().toStdString();
    EXPECT_EQ(l[0], QStringLiteral("Número|X|Y|Z|Código"));
    EXPECT_EQ(l[1], QStringLiteral("1|1234.5|567.25|12|EJE"));
    EXPECT_EQ(l[2], QStringLiteral("Año-2|-10.125|8|100.5|C2"));
}
