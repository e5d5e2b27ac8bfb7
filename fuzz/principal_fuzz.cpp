// The libFuzzer entry of a fuzzing program (built by scripts/fuzz, one program per target). The
// program runs headless with its settings and data in folders of its own. With QLM_SEMILLAS set
// to a folder it writes its target's seeds there and ends.
#include "objetivo.h"

#include "app/servicios.h"
#include "platform/dialogos.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void escribe_semillas(const qlm::fuzz::Objetivo& o, const QString& carpeta) {
    QDir().mkpath(carpeta);
    int k = 0;
    for (const QByteArray& s : o.semillas ? o.semillas() : std::vector<QByteArray>{}) {
        QFile f(QDir(carpeta).filePath(QStringLiteral("semilla_%1").arg(++k)));
        if (f.open(QIODevice::WriteOnly)) f.write(s);
    }
    std::printf("%s: %d semillas en %s\n", o.nombre, k, qPrintable(carpeta));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QTemporaryDir carpeta;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QUILOMA_CONFIG_DIR", carpeta.path().toUtf8());
    qputenv("QUILOMA_DATA_DIR", carpeta.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", carpeta.path().toUtf8());
    static int argc_qt = 1;
    static char nombre[] = "quiloma_fuzz";
    static char* argv_qt[] = {nombre, nullptr};
    static QApplication app(argc_qt, argv_qt);
    // The program's wiring, with the scripted dialogs in place of the window's.
    qlm::Servicios_Conecta();
    qlm::Dialogos_Guion_Instala();
    if (qlm::fuzz::Objetivos().size() != 1 || !qlm::fuzz::Objetivos().front().prueba) {
        std::fprintf(stderr, "a fuzzing program links exactly one target\n");
        std::exit(2);
    }
    const QString semillas = qEnvironmentVariable("QLM_SEMILLAS");
    if (!semillas.isEmpty()) {
        escribe_semillas(qlm::fuzz::Objetivos().front(), semillas);
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n) {
    qlm::fuzz::Ejecuta(qlm::fuzz::Objetivos().front(), QByteArray(reinterpret_cast<const char*>(datos), qsizetype(n)));
    return 0;
}
