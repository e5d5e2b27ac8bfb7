// Helpers of the tests on works and their files: a temporary program folder per test and small
// works built in memory.
#pragma once

#include "work/constructores.h"
#include "work/empaquetado.h"
#include "core/estado.h"
#include "core/fichero_top.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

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

// A work of the given (kind, name) drawings, drawing `activo` active and unpacked.
inline void Obra(const std::vector<std::pair<QString, QString>>& dibujos, int32_t activo = 1) {
    Doc = Documento{};
    Doc.NDibujos = int32_t(dibujos.size());
    Doc.Dibujos.Redim(Doc.NDibujos);
    for (int32_t i = 1; i <= Doc.NDibujos; ++i) {
        Doc.Dibujos[i].Tipo = dibujos[size_t(i - 1)].first;
        Doc.Dibujos[i].Nombre = dibujos[size_t(i - 1)].second;
    }
    Doc.Dibujo_Actual = activo;
    int16_t q = 0;
    Quiloma_Lee1(q);
}

// Kinds and names of drawings 1..NDibujos, as "KIND:name".
inline QStringList Obra_Lista() {
    QStringList r;
    for (int32_t i = 1; i <= Doc.NDibujos; ++i) r << Doc.Dibujos[i].Tipo + u':' + Doc.Dibujos[i].Nombre;
    return r;
}

} // namespace qlm::prueba
