// DXF drawings whose block references ask for many copies, made for the tests, the benchmark and
// the fuzzing seeds: grids of references (columns and rows) mirrored in X, so that every copy is
// drawn as the block's entities, side by side or held in one another.
#pragma once

#include <QByteArray>
#include <QString>

namespace qlm::prueba {

// A block definition of `lineas` short lines (a fan about its base point, 0, 0).
inline QString Dxf_Bloque_Lineas(const QString& nombre, int lineas) {
    QString s = QStringLiteral("0\nBLOCK\n8\n0\n2\n%1\n70\n0\n10\n0\n20\n0\n30\n0\n").arg(nombre);
    for (int i = 0; i < lineas; ++i)
        s += QStringLiteral("0\nLINE\n8\nB\n10\n0\n20\n0\n30\n0\n11\n%1\n21\n%2\n31\n0\n").arg(1 + i % 7).arg(0.1 * (i % 11));
    return s + QStringLiteral("0\nENDBLK\n8\n0\n");
}

// A reference to `bloque` at (x, y), mirrored in X, as a grid of `columnas` by `filas` copies
// 10 m apart.
inline QString Dxf_Rejilla(const QString& bloque, double x, double y, int columnas, int filas) {
    return QStringLiteral("0\nINSERT\n8\nRejilla\n2\n%1\n10\n%2\n20\n%3\n30\n0\n41\n-1\n70\n%4\n71\n%5\n44\n10\n45\n10\n")
        .arg(bloque)
        .arg(x)
        .arg(y)
        .arg(columnas)
        .arg(filas);
}

// The whole file: blocks, then the model space's entities.
inline QByteArray Dxf_Fichero(const QString& bloques, const QString& entidades) {
    return (QStringLiteral("0\nSECTION\n2\nBLOCKS\n") + bloques + QStringLiteral("0\nENDSEC\n0\nSECTION\n2\nENTITIES\n") + entidades +
            QStringLiteral("0\nENDSEC\n0\nEOF\n"))
        .toLatin1();
}

// `rejillas` grids of `columnas` by `filas` mirrored copies of a block of `lineas` lines, one
// beside the other, and a line of the model space's own.
inline QByteArray Dxf_Rejillas_Espejo(int lineas, int rejillas, int columnas, int filas) {
    QString e = QStringLiteral("0\nLINE\n8\nPropia\n10\n0\n20\n-5\n30\n0\n11\n100\n21\n-5\n31\n0\n");
    for (int i = 0; i < rejillas; ++i) e += Dxf_Rejilla(QStringLiteral("B"), 1000.0 * i, 0, columnas, filas);
    return Dxf_Fichero(Dxf_Bloque_Lineas(QStringLiteral("B"), lineas), e);
}

// Grids held in one another `niveles` deep: "B1" holds `lineas` lines, "B2" a grid of `n` by `n`
// mirrored copies of "B1", and so on; the model space holds one grid of the last and a line of
// its own.
inline QByteArray Dxf_Rejillas_Anidadas(int lineas, int n, int niveles) {
    QString b = Dxf_Bloque_Lineas(QStringLiteral("B1"), lineas);
    for (int k = 2; k <= niveles; ++k)
        b += QStringLiteral("0\nBLOCK\n8\n0\n2\nB%1\n70\n0\n10\n0\n20\n0\n30\n0\n").arg(k) + Dxf_Rejilla(QStringLiteral("B%1").arg(k - 1), 0, 0, n, n) +
             QStringLiteral("0\nENDBLK\n8\n0\n");
    return Dxf_Fichero(b, QStringLiteral("0\nLINE\n8\nPropia\n10\n0\n20\n-5\n30\n0\n11\n100\n21\n-5\n31\n0\n") +
                              Dxf_Rejilla(QStringLiteral("B%1").arg(niveles), 0, 0, n, n));
}

} // namespace qlm::prueba
