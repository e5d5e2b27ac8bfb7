/*
 * Checks the bounds, resizing, error and copy rules of Arreglo, whose size is given as its highest
 * index, so -1 means sized but with no slots.
 */
#include "core/arreglo.h"

#include <gtest/gtest.h>

using qlm::Arreglo;
using qlm::ErrorVB;

TEST(Arreglo, NeverSizedIsDistinctFromEmpty) {
    Arreglo<int> a;
    EXPECT_FALSE(a.Dimensionado());
    EXPECT_EQ(a.Limite_Superior(), -1);
    a.Redim(-1);
    EXPECT_TRUE(a.Dimensionado());
    EXPECT_EQ(a.Limite_Superior(), -1);
    // Both report an upper bound of -1, yet equality still tells a sized empty array from a
    // never-sized one.
    EXPECT_FALSE(a == Arreglo<int>());
    a.Erase();
    EXPECT_FALSE(a.Dimensionado());
    EXPECT_TRUE(a == Arreglo<int>());
}

TEST(Arreglo, RedimFreshAndPreserve) {
    Arreglo<int> a;
    a.Redim(3);
    a[3] = 7;
    a.Redim_Preserve(5);
    EXPECT_EQ(a.Limite_Superior(), 5);
    EXPECT_EQ(a[3], 7);
    // Growing from 3 to 5 adds slots 4 and 5, value-initialised to 0.
    EXPECT_EQ(a[5], 0);
    a.Redim_Preserve(2);
    EXPECT_EQ(a.Limite_Superior(), 2);
    a.Redim(4);
    EXPECT_EQ(a[2], 0);
}

TEST(Arreglo, OutOfRangeRaisesError9) {
    Arreglo<int> a;
    try {
        (void)a[0];
        FAIL();
    } catch (const ErrorVB& e) {
        EXPECT_EQ(e.numero, 9);
        EXPECT_EQ(e.descripcion, QStringLiteral("Subíndice fuera del intervalo"));
    }
    a.Redim(2);
    EXPECT_THROW((void)a[3], ErrorVB);
    EXPECT_THROW((void)a[-1], ErrorVB);
    EXPECT_NO_THROW((void)a[2]);
    // -1 is the lowest bound Redim accepts.
    EXPECT_THROW(a.Redim(-2), ErrorVB);
}

TEST(Arreglo, CopyIsSharedUntilWritten) {
    Arreglo<double> a;
    a.Redim(1000);
    a[10] = 1.5;
    Arreglo<double> b = a;
    EXPECT_TRUE(b.Comparte_Con(a));
    // Writing through b separates its storage first, so a keeps 1.5.
    b[10] = 2.5;
    EXPECT_FALSE(b.Comparte_Con(a));
    EXPECT_EQ(a[10], 1.5);
    EXPECT_EQ(b[10], 2.5);
}
