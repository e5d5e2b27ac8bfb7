// What a DXF holds that is not read, as command 1311 tells it: one line per kind while they fit a
// screenful, else one line that names the most numerous kinds and counts the rest, with the total
// and the verb; kinds of long names that differ only at their end still told apart.
#include "dxf/rejillas_dxf.h"
#include "commands/dxf_importa.h"
#include "core/estado.h"
#include "core/texto_corto.h"
#include "exchange/lector_dxf.h"
#include "platform/dialogos.h"
#include "prueba_util.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// `tipos` kinds no reader knows, named by `nombre` from their number, kind k given k + 1 times when
// `crecientes`, once otherwise; with a point of the survey when `punto`.
QByteArray raras_om(int tipos, const QString& nombre, bool crecientes, bool punto) {
    QString e = punto ? QStringLiteral("0\nPOINT\n8\n0\n10\n1.5\n20\n2.5\n30\n0\n") : QString();
    for (int k = 0; k < tipos; ++k)
        for (int n = 0; n <= (crecientes ? k : 0); ++n) e += QStringLiteral("0\n") + nombre.arg(k, 5, 10, QLatin1Char('0')) + QStringLiteral("\n8\n0\n");
    return Dxf_Fichero(QString(), e);
}

// The file read by command 1311: the message of the reading.
QString importa_om(const QByteArray& bytes) {
    Estado_Reiniciar();
    Dialogos_Guion_Instala();
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("raras.dxf"));
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    Guion().ficheros.push_back(ruta);
    Guion().respuestas = {msg::RespOk, msg::RespNo};
    Leer_DXF();
    for (const auto& m : Guion().mostrados)
        if (m.titulo == QStringLiteral("Leer DXF")) return m.texto;
    return QString();
}

} // namespace

// 3,000 entities of 3,000 kinds and nothing else gave a message of 3,003 lines; 12 kinds with a
// point still fit one a line, 13 share one; kinds named in 300 characters that differ at their end
// are written short and apart, the most numerous first.
TEST(Dxf_Omitidas, LosTiposNoLeidosCabenEnUnaPantalla) {
    const QString largo = QStringLiteral("K") + QString(290, u'x') + QStringLiteral("%1");
    struct Caso {
        const char* nombre;
        QByteArray fichero;
        int lineas_tipos;                  // lines that name kinds not read
        const char* linea;                 // the first of them
    };
    const Caso casos[] = {
        {"3,000 kinds, nothing read", raras_om(3000, QStringLiteral("RARA%1"), false, false), 1,
         "3.000 entidades no leídas, de 3.000 tipos: 1 RARA00000, 1 RARA00001, 1 RARA00002, 1 RARA00003, 1 RARA00004 y 2.995 tipos más"},
        {"12 kinds and a point", raras_om(12, QStringLiteral("RARA%1"), false, true), 12, "1 entidad RARA00000 no leída"},
        {"13 kinds and a point", raras_om(13, QStringLiteral("RARA%1"), true, true), 1,
         "91 entidades no leídas, de 13 tipos: 13 RARA00012, 12 RARA00011, 11 RARA00010, 10 RARA00009, 9 RARA00008 y 8 tipos más"},
        {"20 kinds of long names", raras_om(20, largo, true, true), 1, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const QString t = importa_om(c.fichero);
        const QStringList lineas = t.split(QStringLiteral("\r\n"));
        EXPECT_LE(lineas.size(), Mensaje_Lineas) << t.left(2000).toStdString();
        for (const QString& l : lineas) EXPECT_LE(l.size(), Mensaje_Largo_Linea) << l.left(80).toStdString();
        QStringList tipos;
        for (const QString& l : lineas)
            if (l.contains(QStringLiteral(" no leída"))) tipos << l;
        ASSERT_EQ(tipos.size(), c.lineas_tipos) << t.left(2000).toStdString();
        if (c.linea) EXPECT_EQ(tipos.front().toStdString(), c.linea);
    }
    // The long kinds: the total and the verb first, five named by their head and their tail,
    // each apart, the rest counted.
    const QString t = importa_om(raras_om(20, largo, true, true));
    const QString linea = t.split(QStringLiteral("\r\n")).front();
    EXPECT_TRUE(linea.startsWith(QStringLiteral("210 entidades no leídas, de 20 tipos: 20 Kxxxxxxxxxxxxxxxxxx…xxxxxxxxxxxxxxx00019, "))) << linea.toStdString();
    EXPECT_TRUE(linea.endsWith(QStringLiteral(" y 15 tipos más"))) << linea.toStdString();
    QSet<QString> nombres;
    for (const auto& m : QRegularExpression(QStringLiteral("…x+([0-9]{5})")).globalMatch(linea)) nombres.insert(m.captured(1));
    EXPECT_EQ(nombres.size(), 5) << linea.toStdString();
}
