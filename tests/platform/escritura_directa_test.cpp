// A file written straight to the disk holds exactly the bytes given, whatever the sizes of the
// pieces, and a file that cannot be written says so.
#include "platform/escritura_directa.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

using namespace qlm;

namespace {
// The writes' size in these tests: a few blocks.
constexpr size_t Piezas = 4096 * 5;
} // namespace

TEST(Escritura_Directa, GuardaLosBytesDadosEnPiezasDeCualquierTamano) {
    QTemporaryDir dir;
    uint64_t semilla = 7;
    // Pieces around the block and the gathering buffer: empty, one byte, a block either way, more
    // than the buffer at once; totals ending inside a block and at its end.
    const std::vector<std::vector<size_t>> casos = {
        {},
        {1},
        {4096},
        {4095, 1, 4097, 0, 3},
        {Piezas + 3, 1, Piezas - 4, 2 * Piezas + 5, 4096},
    };
    for (size_t k = 0; k < casos.size(); ++k) {
        size_t total = 0;
        for (size_t n : casos[k]) total += n;
        std::string esperado(total, '\0');
        for (char& c : esperado) {
            semilla = semilla * 6364136223846793005u + 1442695040888963407u;
            c = char(semilla >> 56);
        }
        const QByteArray ruta = dir.filePath(QStringLiteral("f%1").arg(k)).toLocal8Bit();
        const int fd = ::open(ruta.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        {
            Escritura_Directa e(fd, Piezas);
            size_t desde = 0;
            for (size_t n : casos[k]) {
                EXPECT_TRUE(e.Escribe(esperado.data() + desde, n));
                desde += n;
            }
            EXPECT_TRUE(e.Cierra());
            EXPECT_EQ(e.Escritos(), int64_t(esperado.size()));
        }
        // The file is handed back as it was opened, its position at its end.
        EXPECT_EQ(::lseek(fd, 0, SEEK_CUR), off_t(esperado.size()));
        EXPECT_EQ(::fcntl(fd, F_GETFL) & O_DIRECT, 0);
        ASSERT_EQ(::write(fd, "fin", 3), 3);
        ::close(fd);
        QFile f(QString::fromLocal8Bit(ruta));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll().toStdString() == esperado + "fin") << "case " << k;
    }
}

TEST(Escritura_Directa, UnFicheroQueNoSePuedeEscribirFalla) {
    QTemporaryDir dir;
    const QByteArray ruta = dir.filePath(QStringLiteral("solo_lectura")).toLocal8Bit();
    const int crea = ::open(ruta.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(crea, 0);
    ::close(crea);
    const int fd = ::open(ruta.constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const std::string datos(Piezas * 2, 'x');
    Escritura_Directa e(fd, Piezas);
    e.Escribe(datos.data(), datos.size());
    EXPECT_FALSE(e.Cierra());
    EXPECT_NE(e.Error(), 0);
    ::close(fd);
}
