/*
 * Checks the progress bar's step arithmetic, the Inicia/Termina bracket around a long process, and
 * the pause and abort checks made inside it. The fixture installs a recording window, so calls
 * made by the process code end up as plain fields that the tests compare. State is shared through
 * the globals Proceso, Sesion and Inter and through the stored Termina setting, so the order of
 * calls within a test matters. A test that opens a bracket also closes it.
 */
#include "view/interaccion.h"
#include "core/estado.h"
#include "work/proceso.h"
#include "platform/ajustes.h"
#include "platform/cede.h"
#include "prueba_util.h"
#include "work/ventana.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <gtest/gtest.h>

using namespace qlm;

namespace {

// Records what the bracket does to the window.
struct Ventana_Registro : IVentana {
    QString xyz[4];
    bool barra = false, controles = true, espera = false, pantalla = false;
    // Starting at -1 keeps a range or value that was never set apart from a real 0.
    int minimo = -1, maximo = -1, valor = -1;
    void Etiqueta_XYZ_Pon(int i, const QString& t) override { xyz[i] = t; }
    void Progreso_Ver(bool v) override { barra = v; }
    void Progreso_Rango(int a, int b) override { minimo = a; maximo = b; }
    void Progreso_Valor(int v) override { valor = v; }
    void Controles_Activa(bool a) override { controles = a; }
    void Puntero_Espera(bool e) override { espera = e; }
    void Puntero_Pantalla_Espera(bool e) override { pantalla = e; }
};

struct Proceso_Prueba : testing::Test {
    Ventana_Registro v;
    void SetUp() override {
        Ventana_Pon(&v);
        Cede_Gancho_Pon([] {});
    }
    void TearDown() override {
        // The installed pointer refers to a member of this fixture, so it must be withdrawn before
        // the fixture is destroyed, or later code would call through a dangling window.
        Ventana_Pon(nullptr);
        Cede_Gancho_Pon(nullptr);
    }
    static QString termina() {
        // The default "?" keeps a setting that was never stored distinct from a stored "0" or "1".
        return Ajuste_Lee(QStringLiteral("Quiloma"), QStringLiteral("Proceso"), QStringLiteral("Termina"), QStringLiteral("?"));
    }
};

} // namespace

TEST(Progreso_Paso, Table) {
    struct C { int32_t n; int16_t partes, autom; int32_t paso; int16_t partes_fin; };
    // Each row gives count, requested parts and automatic flag, then the expected step and the
    // parts as rewritten through the reference. 100 in 20 parts gives step 5. With the flag at -1,
    // 5000 gives step 5 and 1001 parts (5000/5 + 1), while 20000 keeps its 7 parts with step 2857,
    // the whole part of 20000/7. Zero and negative counts still give a step of 1, so a loop can
    // divide by it.
    const C casos[] = {
        {100, 20, 0, 5, 20}, {100, 2, 0, 11, 2}, {3, 10, 0, 1, 2}, {-5, 10, 0, 1, 1}, {5000, 7, -1, 5, 1001},
        {0, 0, 0, 1, 1},     {20000, 7, -1, 2857, 7},
    };
    for (const auto& c : casos) {
        int16_t p = c.partes;
        EXPECT_EQ(Progreso_Paso(c.n, p, c.autom), c.paso) << c.n << " " << c.partes;
        EXPECT_EQ(p, c.partes_fin) << c.n << " " << c.partes;
    }
}

TEST_F(Proceso_Prueba, BarMaximum) {
    int16_t p = 20;
    Progreso_Paso(100, p, 0);
    // The maximum is the whole part of count/step, plus one: 100/5 + 1 = 21, then 100/11 + 1 = 10,
    // then 3/1 + 1 = 4.
    EXPECT_EQ(v.maximo, 21);
    p = 2;
    Progreso_Paso(100, p, 0);
    EXPECT_EQ(v.maximo, 10);
    p = 10;
    Progreso_Paso(3, p, 0);
    EXPECT_EQ(v.maximo, 4);
    EXPECT_TRUE(v.barra);
}

TEST_F(Proceso_Prueba, BracketLocksAndUnlocksEvenOnError) {
    // Storing 1 first makes the later "0" prove that opening the bracket rewrites the setting.
    Ajuste_Guarda(QStringLiteral("Quiloma"), QStringLiteral("Proceso"), QStringLiteral("Termina"), 1);
    try {
        Proceso_En_Curso p(QStringLiteral("Calculando"));
        EXPECT_EQ(Sesion.Proceso_Ocupado, -1);
        EXPECT_EQ(Proceso.Proceso_Estado, QStringLiteral("Activado"));
        EXPECT_EQ(v.xyz[0], QStringLiteral("Calculando"));
        EXPECT_FALSE(v.controles);
        EXPECT_TRUE(v.barra);
        EXPECT_TRUE(v.pantalla);
        EXPECT_EQ(termina(), QStringLiteral("0"));
        // Unwinding destroys p before the handler runs, so the checks after the catch see what its
        // destructor restored.
        throw ErrorVB(11, QStringLiteral("División por cero"));
    } catch (const ErrorVB&) {
    }
    EXPECT_EQ(Sesion.Proceso_Ocupado, 0);
    EXPECT_EQ(Proceso.Proceso_Estado, QString());
    EXPECT_TRUE(v.controles);
    EXPECT_FALSE(v.barra);
    EXPECT_FALSE(v.pantalla);
    EXPECT_EQ(v.xyz[0], QString());
    // Termina alone (no Inicia) unlocks and clears all the same.
    v.controles = false;
    v.xyz[1] = QStringLiteral("x");
    Termina();
    EXPECT_TRUE(v.controles);
    EXPECT_EQ(v.xyz[1], QString());
}

TEST_F(Proceso_Prueba, FinEndsThePendingCommand) {
    Inter.Orden_Actual = QStringLiteral("Linea 2P");
    Inicia(QStringLiteral("Calculando"));
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("Linea 2P"));
    Termina();
    // With -1 as second argument Inicia also clears the pending command; the call above, without
    // it, left the command alone.
    Inicia(QStringLiteral("Calculando"), -1);
    EXPECT_EQ(Inter.Orden_Actual, QString());
    EXPECT_EQ(Proceso.Proceso_Estado, QStringLiteral("Activado"));
    EXPECT_EQ(Sesion.Proceso_Ocupado, -1);
    Termina();
}

TEST_F(Proceso_Prueba, EscThenDeclineThenAbort) {
    auto& g = prueba::Guion();
    Inicia(QStringLiteral("Filtrando"));
    // Running: never asks, never reads the setting.
    EXPECT_EQ(Proceso_Pausa(QStringLiteral("Filtro"), 120, 4500, -1), 0);
    EXPECT_EQ(v.xyz[1], QStringLiteral(" 120 de  4500"));
    EXPECT_TRUE(g.mostrados.empty());

    // Esc reaches the process through the application, whatever widget has the key.
    QWidget w;
    // The widget is unrelated to the process: sendEvent runs the filters installed on the
    // application object before delivering to the receiver, so the key is noticed there.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&w, &esc);
    EXPECT_EQ(Proceso.Proceso_Estado, QStringLiteral("Pausado"));

    // The reply is queued before the call because the question is answered from the script.
    // Declining returns 0 and sets the state back to "Activado", so the check at 121 asks nothing
    // and the count of shown messages stays at 1.
    g.respuestas.push_back(msg::RespNo);
    EXPECT_EQ(Proceso_Pausa(QStringLiteral("Filtro"), 120, 4500, -1), 0);
    ASSERT_EQ(g.mostrados.size(), 1u);
    EXPECT_EQ(g.mostrados[0].texto, QStringLiteral("¿Quieres abortar el proceso en curso  120 de  4500 ?"));
    EXPECT_EQ(g.mostrados[0].titulo, QStringLiteral("Filtro"));
    EXPECT_EQ(g.mostrados[0].estilo, msg::SiNoCancelar | msg::Critico);
    EXPECT_EQ(Proceso.Proceso_Estado, QStringLiteral("Activado"));
    EXPECT_EQ(Proceso_Pausa(QStringLiteral("Filtro"), 121, 4500, -1), 0);
    EXPECT_EQ(g.mostrados.size(), 1u);

    Proceso_Esc();
    EXPECT_EQ(Proceso_Pausa(QStringLiteral("Filtro"), 130, 4500, 0), -1); // no question when not asked
    g.respuestas.push_back(msg::RespSi);
    // The unasked check left the pause standing, so this one can still ask; a yes returns -1 and
    // stores "1" in the setting.
    EXPECT_EQ(Proceso_Pausa(QStringLiteral("Filtro"), 130, 4500, -1), -1);
    EXPECT_EQ(termina(), QStringLiteral("1"));
    Termina();
    // Outside a bracket the confirmed abort still stops later checks, until the next Inicia.
    EXPECT_EQ(Proceso_Pausa(QStringLiteral("Otro"), 1, 2, 0), -1);
    Inicia(QStringLiteral("Nuevo"));
    Termina();
    EXPECT_EQ(Proceso_Pausa(QStringLiteral("Otro"), 1, 2, 0), 0);
    // Esc outside a process does nothing.
    Proceso_Esc();
    EXPECT_EQ(Proceso.Proceso_Estado, QString());
}

TEST(T_Tiempo, FollowsTheClock) {
    // The fake clock stands 1234 past 2^32, so the expected result shows that only the low 32 bits
    // are kept.
    Reloj_Fuente_Pon([] { return int64_t(4294967296LL + 1234); });
    EXPECT_EQ(T_Tiempo(), 1234);
    Reloj_Fuente_Pon(nullptr);
}
