// Every fuzzing target in the normal suite: on the seeds it starts from, and on every input that
// once broke it (crashed, threw, or held memory out of proportion to the file), kept under
// tests/data/fuzz/<target>/. A broken rule aborts this program, naming the rule.
#include "objetivo.h"
#include "qlm_rutas.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

using namespace qlm;

TEST(Fuzz, CadaLectorTieneObjetivoYSemillas) {
    QStringList nombres;
    for (const fuzz::Objetivo& o : fuzz::Objetivos()) {
        nombres << QString::fromLatin1(o.nombre);
        EXPECT_NE(o.prueba, nullptr) << o.nombre;
        ASSERT_NE(o.semillas, nullptr) << o.nombre;
        EXPECT_FALSE(o.semillas().empty()) << o.nombre;
        EXPECT_GT(o.memoria_por_byte, 0) << o.nombre;
    }
    for (const char* lector : {"obra", "obra_abrir", "obra_vista_previa", "obra_anadir", "recuperacion", "seleccion", "menu",
                              "fuentes", "ajustes", "dxf", "dxf_importa", "kml", "landxml", "landxml_importa", "nube_las", "nube_laz", "nube_e57", "aplitop",
                              "rejilla_asc", "transversales_tra", "longitudinal_lon", "foto_mundo", "claves_dibujo"})
        EXPECT_TRUE(nombres.contains(QLatin1String(lector))) << lector;
}

TEST(Fuzz, SemillasPasan) {
    for (const fuzz::Objetivo& o : fuzz::Objetivos()) {
        SCOPED_TRACE(o.nombre);
        if (!o.semillas) continue;
        for (const QByteArray& s : o.semillas()) fuzz::Ejecuta(o, s);
    }
}

TEST(Fuzz, EntradasQueRompieronAlgunaVez) {
    const QDir raiz(QStringLiteral(QLM_TEST_DATA "/fuzz"));
    int vistas = 0;
    for (const QString& nombre : raiz.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const fuzz::Objetivo* o = fuzz::Objetivo_Por_Nombre(nombre.toLatin1().constData());
        ASSERT_NE(o, nullptr) << "no target for tests/data/fuzz/" << nombre.toStdString();
        QDirIterator it(raiz.filePath(nombre), QDir::Files);
        while (it.hasNext()) {
            QFile f(it.next());
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            SCOPED_TRACE(f.fileName().toStdString());
            fuzz::Ejecuta(*o, f.readAll());
            ++vistas;
        }
    }
    EXPECT_GT(vistas, 0);
}
