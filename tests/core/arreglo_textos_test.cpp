#include "core/arreglo.h"

#include <QList>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

using qlm::Arreglo;
using qlm::ErrorVB;

namespace {

// Each slot as the plain array of QStrings would hold it, nullness included.
void igual_al_modelo(const Arreglo<QString>& a, const QList<QString>& m, int paso) {
    ASSERT_EQ(a.Tamano(), m.size()) << paso;
    for (int32_t i = 0; i < a.Tamano(); ++i) {
        const QString s = a[i];
        ASSERT_EQ(s, m[i]) << "paso " << paso << " slot " << i;
        ASSERT_EQ(s.isNull(), m[i].isNull()) << "paso " << paso << " slot " << i;
        ASSERT_EQ(a.Es_Nulo(i), m[i].isNull());
        ASSERT_TRUE(a.Vista_De(i) == m[i]) << "paso " << paso << " slot " << i;
        ASSERT_EQ(a.Vista_De(i).isNull(), m[i].isNull());
    }
}

} // namespace

// Random writes of every kind, copies that are then written on both sides, shrinking and
// growing: the array holds what an array of QStrings would, and its buffer stays bounded.
TEST(ArregloTextos, HaceLoQueUnArregloDeQStrings) {
    const std::vector<QString> muestras{QString(),
                                        QStringLiteral(""),
                                        QStringLiteral("A12"),
                                        QStringLiteral("12.0"),
                                        QStringLiteral(" 7"),
                                        QStringLiteral("0"),
                                        QStringLiteral("007"),
                                        QStringLiteral("999999999"),
                                        QStringLiteral("1000000000"),   // one digit too many for a slot
                                        QStringLiteral("-5"),
                                        QStringLiteral("١٢"),         // digits, but not ASCII ones
                                        QStringLiteral("BORDE"),
                                        QStringLiteral("€ Año Ÿ ñ"),
                                        QStringLiteral("**Arbol"),
                                        QString(40000, u'x'),   // beyond a one-character length
                                        QString(70000, u'y')};  // beyond the file's 16-bit count
    std::mt19937 g(7);
    const auto muestra = [&] { return muestras[g() % muestras.size()]; };

    Arreglo<QString> a;
    QList<QString> m;
    a.Redim(50);
    m = QList<QString>(51);
    Arreglo<QString> copia;
    QList<QString> copia_m;
    for (int paso = 0; paso < 6000; ++paso) {
        const int32_t i = int32_t(g() % uint32_t(m.size()));
        const int32_t j = int32_t(g() % uint32_t(m.size()));
        switch (g() % 10) {
        case 0: case 1: { const QString s = muestra(); a[i] = s; m[i] = s; break; }
        case 2: a[i] += QStringLiteral("+"); m[i] += QStringLiteral("+"); break;
        case 3: a[i].clear(); m[i].clear(); break;
        case 4: a[i] = a[j]; m[i] = m[j]; break;
        case 5: a[i] = std::as_const(a)[j].left(2); m[i] = m[j].left(2); break;
        case 9: { const QString s = QString::number(g() % 2000); a[i] = s; m[i] = s; break; }
        case 6: copia = a; copia_m = m; break;
        case 7:
            if (copia.Tamano() > 0) {
                const int32_t k = int32_t(g() % uint32_t(copia.Tamano()));
                copia[k] = muestra();
                copia_m[k] = copia[k];
                a[i].clear();
                m[i].clear();
            }
            break;
        case 8: {
            const int32_t ub = 20 + int32_t(g() % 60);
            a.Redim_Preserve(ub);
            m.resize(ub + 1);
            break;
        }
        }
        if (paso % 97 == 0) {
            igual_al_modelo(a, m, paso);
            igual_al_modelo(copia, copia_m, paso);
        }
    }
    igual_al_modelo(a, m, -1);
    igual_al_modelo(copia, copia_m, -1);

    // What the slots point at, counted once per slot, bounds the buffer (after rewrites galore):
    // it is compacted before a write once it holds twice that, so one text more may lie beyond.
    qsizetype vivos = 0;
    for (const QString& s : std::as_const(m)) vivos += s.size() + 2;
    EXPECT_LE(a.Caracteres_Guardados(), 2 * vivos + 4096 + 70002);
}

// A copy shares storage until one side writes; equality compares texts (null equals empty, as
// between QStrings) and tells a never-sized array from a sized empty one.
TEST(ArregloTextos, CopiaCompartidaIgualdadYErrores) {
    Arreglo<QString> a;
    EXPECT_FALSE(a.Dimensionado());
    EXPECT_THROW((void)std::as_const(a)[0], ErrorVB);
    a.Redim(-1);
    EXPECT_TRUE(a.Dimensionado());
    EXPECT_FALSE(a == Arreglo<QString>());
    for (int k = 0; k < 1000; ++k) a.Anade(QString::number(k));
    Arreglo<QString> b = a;
    EXPECT_TRUE(b.Comparte_Con(a));
    EXPECT_TRUE(a == b);
    b[10] = QStringLiteral("diez");
    EXPECT_FALSE(b.Comparte_Con(a));
    EXPECT_EQ(std::as_const(a)[10], QStringLiteral("10"));
    EXPECT_FALSE(a == b);
    b[10] = QStringLiteral("10");
    EXPECT_TRUE(a == b);
    a[5] = QString();
    b[5] = QStringLiteral("");
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(std::as_const(a)[5].isNull());
    EXPECT_FALSE(std::as_const(b)[5].isNull());
    EXPECT_THROW(a[1000] = QStringLiteral("x"), ErrorVB);
    EXPECT_THROW((void)a.Vista_De(-1), ErrorVB);

    // The kernels' view walks it like a span.
    const auto v = a.Datos();
    EXPECT_EQ(v.size(), 1000u);
    EXPECT_EQ(std::find(v.begin(), v.end(), QStringLiteral("999")) - v.begin(), 999);
}
