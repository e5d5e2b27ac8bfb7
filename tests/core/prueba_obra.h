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
#include <cstring>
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

// A work of one drawing holding every counted kind, each count distinct, written by the codec.
inline QByteArray Obra_Con_Cuentas() {
    Documento d;
    d.NDibujos = 1;
    d.Dibujo_Actual = 1;
    d.Dibujos.Redim(1);
    Dibujo& x = d.Dibujos[1];
    x.Tipo = QStringLiteral("PLANTA");
    Conjunto_Puntos& p = x.Puntos;
    p.NPuntos = 7;
    p.PtoNum.Redim(7); p.PtoX.Redim(7); p.PtoY.Redim(7); p.PtoZ.Redim(7);
    p.PtoCod.Redim(7); p.PtoTxt.Redim(7); p.PtoCapa.Redim(7);
    for (int32_t i = 1; i <= 7; ++i) p.PtoNum[i] = QString::number(i), p.PtoX[i] = 100 + i, p.PtoCapa[i] = 1;
    Conjunto_Triangulos& t = x.Triangulos;
    t.NTri = 5;
    t.Tri1.Redim(5); t.Tri2.Redim(5); t.Tri3.Redim(5);
    x.Polilineas.NPol = 3;
    x.Polilineas.Poli_Datos.Redim(3);
    const int32_t vertices[] = {9, 10, 14};
    for (int32_t i = 1; i <= 3; ++i) {
        Poli_Datos& l = x.Polilineas.Poli_Datos[i];
        l.NVertices = vertices[i - 1];
        l.Vertices.Redim(l.NVertices);
        l.Capa = 1;
    }
    x.Textos.NTex = 2;
    x.Textos.Texto_Datos.Redim(2);
    x.Textos.Texto_Datos[1].Texto = QStringLiteral("uno");
    x.Textos.Texto_Datos[2].Texto = QStringLiteral("dos");
    x.Capas.NCapas = 4;
    x.Capas.CapaActual = 1;
    x.Capas.Capa_Datos.Redim(4);
    x.Curvado_Datos.NCurvas = 6;
    x.Curvado_Datos.Curvas.Redim(6);
    for (int32_t i = 1; i <= 6; ++i) {
        Curva_Nivel& c = x.Curvado_Datos.Curvas[i];
        c.NVertices = 10 + 5 * i;
        c.Vertices.Redim(c.NVertices);
    }
    QByteArray b;
    QString error;
    EXPECT_TRUE(Top_Escribe(d, b, error)) << error.toStdString();
    return b;
}

// The counts of Obra_Con_Cuentas's drawing.
struct Cuenta_Obra {
    const char* que;
    int32_t n;
    qsizetype salto;     // bytes between the count and its table's descriptor
    const char* nombre;  // what the reader's message calls what it counts
    int32_t minimo;      // the least count a work holds
};
inline constexpr Cuenta_Obra Cuentas_Obra[] = {
    {"points", 7, 0, "puntos", 0},
    {"triangles", 5, 0, "triángulos", -1},
    {"polylines", 3, 0, "polilíneas", 0},
    {"a polyline's vertices", 10, 0, "vértices", 0},
    {"texts", 2, 0, "textos", 0},
    {"layers", 4, 4, "capas", 0},
    {"contours", 6, 48, "curvas", 0},
    {"a contour's vertices", 25, 0, "vértices", 0},
};

// Where the count `n` stands that `salto` bytes later is followed by the descriptor of its array
// of n+1 elements; -1 unless there is exactly one such place.
inline qsizetype Cuenta_En(const QByteArray& b, int32_t n, qsizetype salto) {
    const auto en = [&b](qsizetype o, auto v) {
        std::memcpy(&v, b.constData() + o, sizeof(v));
        return v;
    };
    qsizetype hallado = -1;
    for (qsizetype o = 0; o + 4 + salto + 10 <= b.size(); ++o) {
        if (en(o, int32_t()) != n) continue;
        const qsizetype d = o + 4 + salto;
        if (en(d, uint16_t()) != 1 || en(d + 2, int32_t()) != n + 1 || en(d + 6, int32_t()) != 0) continue;
        if (hallado >= 0) return -1;
        hallado = o;
    }
    return hallado;
}

} // namespace qlm::prueba
