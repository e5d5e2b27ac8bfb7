/*
 * Checks the small stores and helpers the rest of the core leans on. Named values are packed as
 * key and value pairs into one string: Claves_Lee and Claves_Guarda work on a string passed in,
 * while Clave_Lee and Clave_Guarda apply the same scheme to the name of data layer 0. The later
 * tests cover the line recorders, array bounds, the unpacking of a saved mode, and colour
 * conversion. Much of this state is global, so each test of the layer store first sets the name it
 * starts from.
 */
#include "core/claves.h"
#include "core/colores.h"
#include "core/estado.h"
#include "core/utilidades.h"
#include "platform/sistema.h"

#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>

using namespace qlm;

namespace {
// Makes sure layer 0 exists and returns its live name, not a copy. Redim(0) sets the highest index
// to 0, which leaves one element.
QString& capa0() {
    if (W.Capa_Datos.Limite_Superior() < 0) W.Capa_Datos.Redim(0);
    return W.Capa_Datos[0].Nombre;
}
} // namespace

TEST(Claves, FreshNameBecomesThePhotoKey) {
    capa0() = QStringLiteral("0");
    // Reading is not passive: a bare name holding no keys is rewritten as the value of Foto, even
    // when another key was asked for. An empty name is left empty.
    EXPECT_EQ(Clave_Lee(QStringLiteral("3D_Si")), QString());
    EXPECT_EQ(capa0(), QStringLiteral("Foto 0"));
    EXPECT_EQ(Clave_Lee(QStringLiteral("Foto")), QStringLiteral("0"));
    EXPECT_EQ(Clave_Lee_Numero(QStringLiteral("Nada")), 0);
    capa0() = QString();
    EXPECT_EQ(Clave_Lee(QStringLiteral("Foto")), QString());
    EXPECT_EQ(capa0(), QString());
}

TEST(Claves, WriteAppendsThenReplacesInPlace) {
    capa0() = QStringLiteral("Foto 0");
    Clave_Guarda(QStringLiteral("3D_Rx"), QStringLiteral("1 5"));
    // Two blanks part the pairs and one parts a key from its value, so a blank inside a value is
    // stored as "#": "1 5" becomes "1#5".
    EXPECT_EQ(capa0(), QStringLiteral("Foto 0  3D_Rx 1#5"));
    EXPECT_EQ(Clave_Lee(QStringLiteral("3D_Rx")), QStringLiteral("1 5"));
    Clave_Guarda(QStringLiteral("Tierras"), QStringLiteral("1"));
    Clave_Guarda(QStringLiteral("3D_Rx"), QStringLiteral("2,5"));
    EXPECT_EQ(Clave_Lee(QStringLiteral("3D_Rx")), QStringLiteral("2,5"));
    // The decimal comma is understood when a value is read as a number.
    EXPECT_DOUBLE_EQ(Clave_Lee_Numero(QStringLiteral("3D_Rx")), 2.5);
    EXPECT_EQ(Clave_Lee(QStringLiteral("Tierras")), QStringLiteral("1"));
    EXPECT_EQ(Clave_Lee(QStringLiteral("Foto")), QStringLiteral("0"));
    // The blank after 2,5 shows that nothing of the old value trails behind, and the order below
    // that the pair was not moved to the end.
    EXPECT_TRUE(capa0().startsWith(QStringLiteral("Foto 0  3D_Rx 2,5 ")));
    EXPECT_LT(capa0().indexOf(QStringLiteral("3D_Rx")), capa0().indexOf(QStringLiteral("Tierras")));
}

TEST(Claves, KeysMatchWholeWordsAtKeyPositionsOnly) {
    // A photo path that holds other keys' characters neither hides nor breaks them.
    QString s = QStringLiteral("Foto /obras/3D_Rx/Foto_2.jpg");
    // The path contains the characters 3D_Rx, but they do not stand where a pair begins, so the
    // key counts as absent.
    EXPECT_EQ(Claves_Lee(s, QStringLiteral("3D_Rx")), QString());
    s = Claves_Guarda(s, QStringLiteral("3D_Rx"), QStringLiteral("7"));
    s = Claves_Guarda(s, QStringLiteral("P_Hch"), QStringLiteral("Si"));
    EXPECT_EQ(Claves_Lee(s, QStringLiteral("Foto")), QStringLiteral("/obras/3D_Rx/Foto_2.jpg"));
    EXPECT_EQ(Claves_Lee(s, QStringLiteral("3D_Rx")), QStringLiteral("7"));
    // A key that is the tail of another (or of a value) is not that other.
    EXPECT_EQ(Claves_Lee(QStringLiteral("Foto x  P_Hch Si"), QStringLiteral("Hch")), QString());
    EXPECT_EQ(Claves_Lee(QStringLiteral("Foto Tierras  Tierras 1"), QStringLiteral("Tierras")), QStringLiteral("1"));
    // An empty value keeps the pairs after it in place.
    s = Claves_Guarda(QStringLiteral("Foto a"), QStringLiteral("P_Inv"), QString());
    s = Claves_Guarda(s, QStringLiteral("P_Par"), QStringLiteral("5"));
    // An empty value and a missing key both read as an empty string, so a caller cannot tell them
    // apart this way.
    EXPECT_EQ(Claves_Lee(s, QStringLiteral("P_Inv")), QString());
    EXPECT_EQ(Claves_Lee(s, QStringLiteral("P_Par")), QStringLiteral("5"));
}

TEST(Claves, HashAndPercentInAValueComeBackWhole) {
    const QString ruta = QStringLiteral("/obras/Fase #2/100% hecho/orto.jpg");
    // Since "#" stands for a blank, a real "#" needs another stored form; the path has a blank, a
    // "#" and a "%" so that mixing them up would show.
    const QString s = Claves_Guarda(QStringLiteral("Foto x"), QStringLiteral("Foto"), ruta);
    EXPECT_EQ(Claves_Lee(s, QStringLiteral("Foto")), ruta);
    // Stores written before: "#" is a blank and a lone "%" is itself.
    EXPECT_EQ(Claves_Lee(QStringLiteral("Foto /obras/Fase#2/100%/a.jpg"), QStringLiteral("Foto")),
              QStringLiteral("/obras/Fase 2/100%/a.jpg"));
}

TEST(Lineas, RecordersGrowAndRespectTheSwitch) {
    Linea_Lista_Anade(0, 0, 1, 1, 5);
    EXPECT_EQ(Lineas.Lineas_Lista.N, 0); // not recording
    Lineas_Registro_Pon(-1);
    // Lists presized to 100 by a caller still take the 101st segment and more.
    for (auto* a : {&Lineas.Lineas_Lista.X1, &Lineas.Lineas_Lista.Y1, &Lineas.Lineas_Lista.X2, &Lineas.Lineas_Lista.Y2})
        a->Redim(100);
    // Redim(100) makes 100 the last valid index. Lines are filed from index 1, so the 101st is the
    // first to need more room, in all five arrays.
    Lineas.Lineas_Lista.Color.Redim(100);
    for (int i = 1; i <= 150; ++i) Linea_Lista_Anade(i, 0, i, 1, i);
    EXPECT_EQ(Lineas.Lineas_Lista.N, 150);
    EXPECT_EQ(Lineas.Lineas_Registro, -1);
    EXPECT_EQ(Lineas.Lineas_Lista.X1[101], 101);
    EXPECT_EQ(Lineas.Lineas_Lista.Color[150], 150);
    Lineas_Registro_Pon(0);
    // The second recorder takes its line although the switch was just set to 0.
    Linea_Lista_Anade2(1, 2, 3, 4, 5, 6, 7);
    EXPECT_EQ(Lineas.Lineas_Lista2.N, 1);
    EXPECT_EQ(Lineas.Lineas_Lista2.B[1], 6);
}

TEST(Utilidades, SmallHelpers) {
    Arreglo<int> a;
    EXPECT_EQ(Limite_Superior(a, 0), -1);
    // With -1 as second argument an empty array gives 0 instead of -1, so a result of 0 does not
    // prove that element 0 exists.
    EXPECT_EQ(Limite_Superior(a, -1), 0);
    a.Redim(-1);
    EXPECT_EQ(Limite_Superior(a, 0), -1);
    EXPECT_EQ(Limite_Superior(a, -1), 0);
    a.Redim(4);
    EXPECT_EQ(Limite_Superior(a, -1), 4);
    int32_t x = 1, y = 2;
    Intercambia(x, y);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 1);

    struct C { int16_t guardado, modo, interruptor; };
    // In the cases ending in 5 the tens are the mode and the 5 turns the switch on: 25 gives 2 and
    // -1, 45 gives 4 and -1, 5 gives 0 and -1. A plain 3 stays 3 with the switch off, and 7 falls
    // back to 0.
    for (const C& c : {C{25, 2, -1}, C{3, 3, 0}, C{7, 0, 0}, C{45, 4, -1}, C{5, 0, -1}}) {
        W.Ver_Flags.Terreno.MDT_Metodo = c.guardado;
        // Overwrites the saved number with the mode, so the packed form is gone after one call.
        // The switch is not reset between cases; the 3 after the 25 shows that it is also cleared.
        Estado_Paso();
        EXPECT_EQ(W.Ver_Flags.Terreno.MDT_Metodo, c.modo) << c.guardado;
        EXPECT_EQ(W.MDT_Color_Por_Pol, c.interruptor) << c.guardado;
    }
    EXPECT_EQ(Sistema_Bits(), QStringLiteral("64"));
    // Needs a running QGuiApplication and replaces whatever text the clipboard held.
    Portapapeles_Pon_Texto(QStringLiteral("1 2 3"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("1 2 3"));
}

TEST(Colores, RampCadNumbersAndContrast) {
    struct R { int i, r, g, b; };
    // Indexes do not map to distinct colours: 0 and 2 both give black, so an index cannot be
    // recovered from its colour.
    for (const R& c : {R{0, 0, 0, 0}, R{2, 0, 0, 0}, R{3, 255, 200, 0}, R{30, 50, 0, 255}, R{60, 200, 255, 0},
                       R{100, 255, 255, 0}, R{12, 255, 0, 0}, R{41, 0, 255, 255}})
        EXPECT_EQ(Color_Indice_RGB(c.i), Color_RGB(c.r, c.g, c.b)) << c.i;
    // The usual CAD palette has pure red at both 1 and 10; 10 is the one expected.
    EXPECT_EQ(Vcadd(Color_RGB(255, 0, 0)), 10);
    EXPECT_EQ(Vcadd(Color_RGB(0, 0, 255)), 5);
    EXPECT_EQ(Vcadd(Color_RGB(255, 255, 0)), 2);
    EXPECT_EQ(Vcadd(Color_RGB(48, 52, 48)), 250);
    EXPECT_EQ(Vcadd(Color_RGB(1, 2, 3)), 7);
    EXPECT_EQ(Color_Contrario(0, 0), Color_Blanco);
    EXPECT_EQ(Color_Contrario(Color_Blanco, Color_Blanco), 0);
    // Equal arguments do not always bring a change: 0 with 0 gives white and white with white
    // gives 0, but 255 with 255 stays 255.
    EXPECT_EQ(Color_Contrario(255, 255), 255);
    EXPECT_EQ(Color_Contrario(0, Color_Gris_Fondo), Color_Blanco);
    EXPECT_EQ(Color_Contrario(Color_Gris_Fondo, Color_Gris_Fondo), Color_Blanco);
    EXPECT_EQ(Color_Contrario(Color_Blanco, 255), 255);
}
