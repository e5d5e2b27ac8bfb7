// Helpers of the tests on works and their files: a temporary program folder per test and small
// works built in memory.
#pragma once

#include "core/constructores.h"
#include "core/estado.h"
#include "core/fichero_top.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qlm::prueba {

class Con_Carpeta : public testing::Test {
protected:
    void SetUp() override { qputenv("QUILOMA_DATA_DIR", dir.path().toUtf8()); }
    void TearDown() override { qunsetenv("QUILOMA_DATA_DIR"); }
    QString ruta(const QString& nombre) const { return dir.filePath(nombre); }
    QTemporaryDir dir;
};

inline QByteArray Lee_Bytes(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void Escribe_Bytes(const QString& ruta, const QByteArray& b) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

// A work of the given drawing kinds, drawing 1 active and unpacked (empty working arrays).
inline void Obra(std::initializer_list<const char*> tipos_) {
    Doc = Documento{};
    Doc.NDibujos = int32_t(tipos_.size());
    Doc.Dibujos.Redim(Doc.NDibujos);
    int32_t i = 1;
    for (const char* t : tipos_) {
        Doc.Dibujos[i].Tipo = QString::fromLatin1(t);
        Doc.Dibujos[i].Nombre = QStringLiteral("D") + QString::number(i);
        ++i;
    }
    Doc.Dibujo_Actual = 1;
}

// Writes a document to a file through the codec.
inline void Guarda_Documento(const Documento& d, const QString& ruta) {
    QByteArray b;
    QString error;
    ASSERT_TRUE(Top_Escribe(d, b, error));
    Escribe_Bytes(ruta, b);
}

} // namespace qlm::prueba
