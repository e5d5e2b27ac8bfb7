/*
 * Checks how a window's state and position are saved to the settings and restored from them. A
 * fake window supplies what the savers read and records what the loaders set. The full,
 * main-window and short loaders are run on the same entries because they differ in defaults, range
 * checks and handling of unreadable values. The tests share PERFIL/Pos, so what one stores is
 * still there for the next.
 */
#include "platform/ajustes.h"
#include "platform/posicion.h"

#include <gtest/gtest.h>

using namespace qlm;

namespace {
// The initial values differ from every default and stored value used below, so finding one
// unchanged shows that the loader left it alone.
struct Forma_Falsa : Forma_Ventana {
    int estado = 0, top = 11, left = 22, width = 333, height = 444;
    bool maximizada = false;
    int Estado() const override { return estado; }
    void Maximiza() override { maximizada = true; }
    int Top() const override { return top; }
    int Left() const override { return left; }
    int Width() const override { return width; }
    int Height() const override { return height; }
    void Pon_Top(int v) override { top = v; }
    void Pon_Left(int v) override { left = v; }
    void Pon_Width(int v) override { width = v; }
    void Pon_Height(int v) override { height = v; }
};
const QString P = QStringLiteral("PERFIL"), S = QStringLiteral("Pos");
// Stores raw text past the savers, so a test can plant a state or a malformed number.
void pon(const char* clave, const QString& v) { Ajuste_Guarda(P, S, QString::fromLatin1(clave), v); }
} // namespace

TEST(Posicion, FirstRunDefaults) {
    Forma_Falsa f;
    // A form never saved (other tests of this program save under PERFIL/Pos).
    Form_Posicion_Lee(f, P, QStringLiteral("Pos_Nunca_Guardada"), 133, 67, 533, 267);
    EXPECT_EQ(f.top, 133);
    EXPECT_EQ(f.left, 67);
    EXPECT_EQ(f.width, 533);
    EXPECT_EQ(f.height, 267);
    Forma_Falsa m;
    Form_Posicion_Lee_Principal(m, QStringLiteral("Quiloma"), QStringLiteral("Inicio1"));
    EXPECT_EQ(m.top, 100);
    EXPECT_EQ(m.left, 100);
    EXPECT_EQ(m.width, 333); // its design size
    Forma_Falsa c;
    Form_Posicion_Lee_Corta(c, QStringLiteral("Barras"), QStringLiteral("Policrea"));
    EXPECT_EQ(c.top, 100);
    EXPECT_EQ(c.left, 100);
}

TEST(Posicion, StateAndRoundTripInPixelsBeyond16Bits) {
    Forma_Falsa f;
    // Above 32767, the largest signed 16-bit value, so a narrowing on either path would show.
    f.top = 40000;
    f.left = 3000;
    f.width = 2500;
    f.height = 1400;
    Form_Posicion_Guarda(f, P, S);
    EXPECT_EQ(Ajuste_Lee(P, S, QStringLiteral("Estado"), QString()), QStringLiteral("0"));
    Forma_Falsa g;
    Form_Posicion_Lee(g, P, S, 1, 1, 1, 1);
    EXPECT_EQ(g.top, 40000);
    EXPECT_EQ(g.width, 2500);
    // Closing maximised writes only the state and keeps the last normal position.
    f.estado = 2;
    // Must not reach the settings: Top is still 40000 after this save.
    f.top = 5;
    Form_Posicion_Guarda(f, P, S);
    EXPECT_EQ(Ajuste_Lee(P, S, QStringLiteral("Estado"), QString()), QStringLiteral("2"));
    EXPECT_EQ(Ajuste_Lee(P, S, QStringLiteral("Top"), QString()), QStringLiteral("40000"));
    Forma_Falsa h;
    Form_Posicion_Lee(h, P, S, 1, 1, 1, 1);
    EXPECT_TRUE(h.maximizada);
    EXPECT_EQ(h.top, 11); // position not read
    // Minimised: keeps its design position.
    pon("Estado", QStringLiteral("1"));
    Forma_Falsa k;
    Form_Posicion_Lee_Principal(k, P, S);
    EXPECT_FALSE(k.maximizada);
    EXPECT_EQ(k.top, 11);
    f.estado = 0;
    Form_Posicion_Guarda_Corta(f, QStringLiteral("Barras"), QStringLiteral("Policrea"));
    // The short save writes no Width, so the "-" default comes back.
    EXPECT_EQ(Ajuste_Lee(QStringLiteral("Barras"), QStringLiteral("Policrea"), QStringLiteral("Width"), QStringLiteral("-")),
              QStringLiteral("-"));
}

TEST(Posicion, OffScreenGuardAndFailures) {
    // The previous test left Estado at 1, with which the main loader does not read the position.
    pon("Estado", QStringLiteral("0"));
    struct C { const char* top; int esperado; };
    // The main and short loaders keep -100 and 25000 but turn -500 and 30000 into 100. The full
    // loader has no such limit at 40000, as the round trip above shows.
    for (const C& c : {C{"30000", 100}, C{"-500", 100}, C{"-100", -100}, C{"25000", 25000}}) {
        pon("Top", QString::fromLatin1(c.top));
        Forma_Falsa m, k;
        Form_Posicion_Lee_Principal(m, P, S);
        Form_Posicion_Lee_Corta(k, P, S);
        EXPECT_EQ(m.top, c.esperado) << c.top;
        EXPECT_EQ(k.top, c.esperado) << c.top;
    }
    // Text that is no number makes the full loader set both top and left to 1000, though only Top
    // is malformed; the short one falls back to 100 for both.
    pon("Top", QStringLiteral("abc"));
    Forma_Falsa f, m, k;
    Form_Posicion_Lee(f, P, S, 1, 1, 1, 1);
    Form_Posicion_Lee_Principal(m, P, S);
    Form_Posicion_Lee_Corta(k, P, S);
    EXPECT_EQ(f.top, 1000);
    EXPECT_EQ(f.left, 1000);
    EXPECT_EQ(m.top, 1000);
    EXPECT_EQ(k.top, 100);
    EXPECT_EQ(k.left, 100);
}
