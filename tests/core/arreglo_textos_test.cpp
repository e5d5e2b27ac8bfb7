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
        switch (g() % 11) {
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
        case 10: {
            // Slots 1..k in a new order (slot 0 and those after k keep theirs).
            std::vector<int32_t> o(size_t(1 + g() % uint32_t(m.size())));
            for (size_t k = 0; k < o.size(); ++k) o[k] = int32_t(k);
            std::shuffle(o.begin() + 1, o.end(), g);
            a.Permuta(o);
            const QList<QString> antes = m;
            for (size_t k = 1; k < o.size(); ++k) m[qsizetype(k)] = antes[o[k]];
            break;
        }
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
    // A new order naming a slot beyond the last changes nothing.
    const Arreglo<QString> antes = a;
    EXPECT_THROW(a.Permuta(std::vector<int32_t>{0, 2, 1000}), ErrorVB);
    EXPECT_THROW(a.Permuta(std::vector<int32_t>(1002, 1)), ErrorVB);
    EXPECT_TRUE(a.Comparte_Con(antes));

    // The kernels' view walks it like a span.
    const auto v = a.Datos();
    EXPECT_EQ(v.size(), 1000u);
    EXPECT_EQ(std::find(v.begin(), v.end(), QStringLiteral("999")) - v.begin(), 999);
}

// An array of null texts alone keeps no slots. Every kind of change, begun from one, gives what
// an array of QStrings would: a write builds the slots, taking out or opening slots, growing and
// shrinking keep the count alone; a copy of it matches another of as many nulls, and equals an
// array with slots holding the same nulls (but not empty texts).
TEST(ArregloTextos, SinCasillasMientrasTodoEsNulo) {
    std::mt19937 g(3);
    for (int ronda = 0; ronda < 300; ++ronda) {
        Arreglo<QString> a;
        const int32_t n = 1 + int32_t(g() % 20);
        a.Redim(n - 1);
        ASSERT_TRUE(a.Sin_Casillas());
        QList<QString> m(n);
        Arreglo<QString> llena;   // the same nulls, in slots
        for (int32_t k = 0; k < n; ++k) llena.Anade(QStringLiteral("x"));
        for (int32_t k = 0; k < n; ++k) llena[k] = QString();
        ASSERT_FALSE(llena.Sin_Casillas());
        EXPECT_TRUE(a == llena);
        const Arreglo<QString> copia = a;
        EXPECT_TRUE(copia.Comparte_Con(a));

        const int32_t i = int32_t(g() % uint32_t(n));
        switch (ronda % 9) {
        case 0: a[i] = QStringLiteral("7"); m[i] = QStringLiteral("7"); break;
        case 1: a[i] = QStringLiteral(""); m[i] = QStringLiteral(""); break;
        case 2: a[i] = QString(); break;                                    // a null written stays null
        case 3: a.Copia_De(i, llena, 0); break;
        case 4: {
            const std::vector<int32_t> quita{i};
            a.Quita(quita);
            m.remove(i);
            break;
        }
        case 5: {
            const std::vector<int32_t> abre{i, n};
            a.Abre(abre);
            m.insert(i, QString());
            m.insert(n, QString());
            break;
        }
        case 6: a.Redim_Preserve(n + 3); m.resize(n + 4); break;
        case 7: a.Anade(QStringLiteral("BORDE")); m.append(QStringLiteral("BORDE")); break;
        case 8: a.Anade_Repite(i); m.append(QString()); break;
        }
        igual_al_modelo(a, m, ronda);
        igual_al_modelo(copia, QList<QString>(n), ronda);
        const bool solo_nulos = std::all_of(m.cbegin(), m.cend(), [](const QString& s) { return s.isNull(); });
        EXPECT_EQ(a.Sin_Casillas(), solo_nulos && !m.isEmpty()) << ronda;
        // Equality takes a null text for an empty one, as between QStrings.
        const bool vacios = std::all_of(m.cbegin(), m.cend(), [](const QString& s) { return s.isEmpty(); });
        EXPECT_EQ(a == copia, vacios && m.size() == n) << ronda;
        EXPECT_EQ(a.Comparte_Con(copia), solo_nulos && m.size() == n) << ronda;
        // A write through the kernels' writable view builds the slots.
        if (a.Tamano() > 0) {
            a.Datos_Escritura()[0] = QStringLiteral("0");
            m[0] = QStringLiteral("0");
            igual_al_modelo(a, m, ronda);
        }
    }
}

// Slots filled from keys: each slot holds its key's text (key 0 a null text, a text of digits kept
// as a number, an empty one not null), slots of one key share its characters, and a key out of
// range throws with the array left as it was; the same on one thread and on several.
TEST(Arreglo_Textos, LlenaPorClaves) {
    const auto texto = [](int32_t c, char16_t* b) -> qsizetype {
        if (c == 7) return 0;
        const QString t = c % 2 ? QStringLiteral("C") + QString::number(c) : QString::number(c);
        std::copy(t.utf16(), t.utf16() + t.size(), b);
        return t.size();
    };
    for (const size_t n : {size_t(9), size_t(300000)}) {
        std::vector<int32_t> claves(n);
        for (size_t i = 0; i < n; ++i) claves[i] = i % 5 == 0 ? 0 : int32_t((i * 7919) % 50000);
        claves[1] = 7, claves[2] = Arreglo<QString>::kClaves_Texto - 1;
        Arreglo<QString> a;
        a.Llena_Por_Claves(claves, texto);
        ASSERT_EQ(a.Limite_Superior(), int32_t(n));
        EXPECT_TRUE(a[0].isNull());
        for (size_t i = 0; i < n; ++i) {
            const int32_t c = claves[i];
            const QString esperado = c == 0 ? QString() : c == 7 ? QStringLiteral("") : c % 2 ? QStringLiteral("C") + QString::number(c) : QString::number(c);
            ASSERT_EQ(a[int32_t(i + 1)], esperado) << i;
            ASSERT_EQ(a[int32_t(i + 1)].isNull(), esperado.isNull()) << i;
        }
        // As many characters as the distinct texts take, not one copy a slot.
        EXPECT_LT(a.Caracteres_Guardados(), 50000 * 8);
        const Arreglo<QString> antes = a;
        claves[n / 2] = Arreglo<QString>::kClaves_Texto;
        EXPECT_ANY_THROW(a.Llena_Por_Claves(claves, texto));
        EXPECT_TRUE(a == antes);
    }
}
