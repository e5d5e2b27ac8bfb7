// Vertex lists typed as point numbers, and their compact form.
#include "model/poli_numeros.h"

#include <gtest/gtest.h>

using namespace qlm;

namespace {

// The fields of a line split at blanks, with the empty element 0.
QStringList campos(const char* linea) {
    // The empty element makes the first typed field sit at index 1. Skipping empty parts means
    // several blanks in a row never produce a field.
    return QStringList{QString()} + QString::fromUtf8(linea).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Reads a line that should be accepted. A refusal marks the test as failed, with the line and its
// error text, but the vertices are still returned and the caller goes on.
std::vector<int32_t> lista(const char* linea, bool estricto = true, int32_t npuntos = 200) {
    const auto r = Poli_Lista_Numeros(campos(linea), npuntos, estricto);
    EXPECT_TRUE(r.error.isEmpty()) << linea << ": " << r.error.toStdString();
    return r.vertices;
}

// Reads a line that should be refused and returns the message alone. An accepted line would give
// an empty text.
QString error(const char* linea, bool estricto = true, int32_t npuntos = 200) {
    return Poli_Lista_Numeros(campos(linea), npuntos, estricto).error;
}

} // namespace

TEST(Poli_Lista_Numeros, RangosYRepeticiones) {
    const auto cerrada = lista("1 - 100 1");
    // Both ends of the range are included, which makes 100 entries; the closing 1 follows 100, so
    // it is not an immediate repeat and is kept.
    ASSERT_EQ(cerrada.size(), 101u);
    EXPECT_EQ(cerrada[99], 100);
    EXPECT_EQ(cerrada[100], 1);
    // A range whose end is lower than its start counts downwards, and one with equal ends gives a
    // single vertex.
    EXPECT_EQ(lista("10 - 7"), (std::vector<int32_t>{10, 9, 8, 7}));
    EXPECT_EQ(lista("5 - 5"), (std::vector<int32_t>{5}));
    // A number equal to the one just before it is dropped, while the same number further on stays,
    // as in 3 4 3. Closed polylines depend on that.
    EXPECT_EQ(lista("3 4 4 5"), (std::vector<int32_t>{3, 4, 5}));
    EXPECT_EQ(lista("3 4 3"), (std::vector<int32_t>{3, 4, 3}));
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    EXPECT_EQ(lista("2.5 3.5"), (std::vector<int32_t>{2, 4}));
    EXPECT_EQ(lista("2,5 3"), (std::vector<int32_t>{2, 3}));
    // A dash with no number after it adds nothing, and two dashes in a row act as one.
    EXPECT_EQ(lista("5 -"), (std::vector<int32_t>{5}));
    EXPECT_EQ(lista("2 - - 4"), (std::vector<int32_t>{2, 3, 4}));
}

TEST(Poli_Lista_Numeros, ListasRechazadas) {
    EXPECT_EQ(error("- 3"), QStringLiteral("El primer punto no puede ser el comando <->"));
    // Without blanks around the dash, 5-8 is one field, so the message quotes it whole as a
    // wrongly written command.
    EXPECT_EQ(error("2 5-8"),
              QStringLiteral("Debes escribir el comando 5-8 separado de los números por espacios, ejm: <1 - 100 1>"));
    EXPECT_EQ(error("2 0"), QStringLiteral("Los números tienen que ser positivos mayores de cero: (0)"));
    EXPECT_EQ(error("2 abc"), QStringLiteral("Los números tienen que ser positivos mayores de cero: (abc)"));
    EXPECT_EQ(error("2 9", true, 8),
              QStringLiteral("Los números tienen que ser menores o igual al nº de puntos existentes que son 8"));
}

TEST(Poli_Lista_Numeros, LecturaDelEditor) {
    // With estricto false, words and zeros are passed over instead of refused. In "1 0 - 3" the
    // dropped 0 leaves 1 as the start of the range, giving 1 2 3.
    EXPECT_EQ(lista("1 abc 2", false), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(lista("1 0 - 3", false), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_TRUE(lista("0 abc", false).empty());
    // Negative numbers, numbers beyond the last point and a leading dash are still refused in this
    // mode. The limit message has its own wording, different from the strict one.
    EXPECT_EQ(error("1 -4", false), QStringLiteral("Los números tienen que ser positivos mayores de cero: (-4)"));
    EXPECT_EQ(error("1 9", false, 8),
              QStringLiteral("Los números tienen que menores o igual al nº de puntos existentes (8)"));
    EXPECT_EQ(error("- 2", false), QStringLiteral("El primer punto no puede ser el comando <->"));
}

TEST(Poli_Reduce_Lista, FormaCompacta) {
    const auto reduce = [](std::vector<int32_t> v) { return Poli_Reduce_Lista(v); };
    EXPECT_EQ(reduce({1, 2, 3, 4, 9, 8, 7}), QStringLiteral("1 - 4 9 - 7 "));
    // Two consecutive numbers are written out, since a dash would only lengthen them. Every number
    // is followed by a blank, the last one too.
    EXPECT_EQ(reduce({1, 2}), QStringLiteral("1 2 "));
    EXPECT_EQ(reduce({5, 6, 5}), QStringLiteral("5 6 5 "));
    std::vector<int32_t> v;
    for (int i = 1; i <= 100; ++i) v.push_back(i);
    v.push_back(1);
    EXPECT_EQ(reduce(v), QStringLiteral("1 - 100 1 "));
    // Read back, the compact form gives the same list.
    const auto r = Poli_Lista_Numeros(QStringList{QString()} + reduce(v).split(QLatin1Char(' '), Qt::SkipEmptyParts), 100, true);
    EXPECT_EQ(r.vertices, v);
}
