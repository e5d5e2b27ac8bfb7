// A message's list and names: a few named, the rest counted, the head, the total and the tail
// kept within a line; long names kept short and still apart; numbers past 15 digits written short.
#include "core/numeros_texto.h"
#include "core/texto_corto.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace qlm;

namespace {

QStringList nombres_tc(int n, const QString& molde) {
    QStringList l;
    for (int i = 0; i < n; ++i) l << molde.arg(i, 2, 10, QLatin1Char('0'));
    return l;
}

} // namespace

TEST(Mensaje_Lista, NombraUnosPocosYCuentaElResto) {
    const QString largo(120, u'x');
    struct Caso {
        QString cabeza;
        QStringList partes;
        int64_t total;
        QString cola;
        Lista_Resto resto;
        QString linea;
    };
    const Caso casos[] = {
        {QStringLiteral("2 ejes: "), {QStringLiteral("A"), QStringLiteral("B")}, -1, {}, {}, QStringLiteral("2 ejes: A y B")},
        {QStringLiteral("7 ejes: "), nombres_tc(7, QStringLiteral("E%1")), -1, QStringLiteral("."), {}, QStringLiteral("7 ejes: E00, E01, E02, E03, E04 y 2 más.")},
        // Only the first five kept by the reader, the total given.
        {QStringLiteral("3.000 entidades: "), nombres_tc(5, QStringLiteral("T%1")), 3000, {}, {QStringLiteral("tipo más"), QStringLiteral("tipos más")},
         QStringLiteral("3.000 entidades: T00, T01, T02, T03, T04 y 2.995 tipos más")},
        {QStringLiteral("6: "), nombres_tc(5, QStringLiteral("T%1")), 6, {}, {QStringLiteral("tipo más"), QStringLiteral("tipos más")},
         QStringLiteral("6: T00, T01, T02, T03, T04 y 1 tipo más")},
        // Fewer named where five would pass the line; one always, cut to what the line leaves it.
        {QStringLiteral("3 largos: "), {largo, largo, largo}, -1, QStringLiteral(" (fin)"), {}, QStringLiteral("3 largos: ") + largo + QStringLiteral(", ") + largo + QStringLiteral(" y 1 más (fin)")},
        {QString(250, u'c'), {largo, largo}, -1, {}, {}, QString(250, u'c') + Nombre_Corto(largo, 120 - (250 + 120 + 8 - 300)) + QStringLiteral(" y 1 más")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linea.left(40).toStdString());
        const QString l = Mensaje_Lista(c.cabeza, c.partes, c.total, c.cola, c.resto);
        EXPECT_EQ(l.toStdString(), c.linea.toStdString());
        EXPECT_LE(l.size(), Mensaje_Largo_Linea);
    }
}

// Forty names that part only after their 40th character, at their end or in their middle, and
// thirty that part in their head: each written in 40 characters and no two alike.
TEST(Nombres_Cortos, LosNombresLargosSiguenDistintos) {
    const QString cabeza = QStringLiteral("Alineación de la variante de población norte, ");
    for (const QStringList& nombres : {nombres_tc(40, cabeza + QStringLiteral("tramo %1")),
                                       nombres_tc(40, cabeza + QStringLiteral("tramo %1 del enlace con la carretera comarcal")),
                                       nombres_tc(30, QStringLiteral("%1 ") + QString(60, u'z')) + nombres_tc(3, QStringLiteral("corto %1"))}) {
        SCOPED_TRACE(nombres.front().toStdString());
        const QStringList cortos = Nombres_Cortos(nombres);
        ASSERT_EQ(cortos.size(), nombres.size());
        for (const QString& c : cortos) EXPECT_LE(c.size(), Mensaje_Largo_Nombre) << c.toStdString();
        EXPECT_EQ(QSet<QString>(cortos.begin(), cortos.end()).size(), nombres.size()) << cortos.join(u'|').toStdString();
    }
    // A short name stays as it is, a control character becomes a blank; a long one keeps its head
    // and its tail.
    EXPECT_EQ(Nombres_Cortos({QStringLiteral("Eje\n1")}), QStringList{QStringLiteral("Eje 1")});
    EXPECT_EQ(Nombre_Corto(cabeza + QStringLiteral("tramo 07")), cabeza.left(19) + u'…' + (cabeza + QStringLiteral("tramo 07")).right(20));
}

TEST(Formato_Num_Mensaje, MasDeQuinceCifrasEnFormaGeneral) {
    for (const auto& [v, t] : {std::pair{452050.25, "452050.250"}, {-1e12 + 0.5, "-999999999999.500"}, {1e300, "1E+300"},
                               {-1e13, "-10000000000000"}, {1.5e20, "1.5E+20"}, {0.0, "0.000"}})
        EXPECT_EQ(Formato_Num_Mensaje(v, 3).toStdString(), t) << v;
}
