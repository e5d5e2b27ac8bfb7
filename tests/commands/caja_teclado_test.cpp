/*
 * Drives the coordinate box, the key handler, the drawing aids and the dragging of a control with
 * scripted input, and checks the state they leave behind. Text typed in the box is parsed,
 * resolved against a base point and kept in the order history. Keys go through a handler whose
 * result depends on what is active at that moment, so several tests need their steps in the order
 * written. Commands run by their numeric code, and the answers and messages of their dialogs pass
 * through the object that Guion() returns.
 */
#include "arnes.h"
#include "commands/ayudas.h"
#include "commands/comandos_tabla.h"
#include "commands/iniciar.h"
#include "commands/mueve_control.h"
#include "commands/ordenes_estado.h"
#include "platform/ajustes.h"
#include "view/redibujo.h"
#include "view/desplazamiento.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

// Reading and resolving are checked apart: Lee_Coordenadas turns the text into a type and two
// numbers, and Coordenadas_Punto applies the base and says whether there is a point to deliver.
TEST(CajaCoordenadas, Gramatica) {
    struct Caso {
        const char* texto;
        const char* tipo;
        double a, b;
        bool entrega;
        double x, y; // from the base (100, 200)
    };
    // Angles run 400 to the turn from the Y axis towards X, so X takes the sine and Y the cosine:
    // "10<0" goes from (100, 200) to (100, 210). Keep the rounded constant: at 100 it gives a
    // cosine near -2e-10, and 25 times that is about -5e-9, more than the 1e-9 tolerance below.
    const double s = std::sin(100 * 6.283185308 / 400), c = std::cos(100 * 6.283185308 / 400);
    // Only the first separator splits the numbers: "1,2,3" reads as 1 and 23, and "x=4;y=5", with
    // no comma or blank, as 45 and 0. A leading blank does not split. A zero distance or a zero
    // relative step delivers no point, but absolute "0,0" does. Polar entries start from the base
    // even when labelled absolute.
    const Caso casos[] = {
        {"12.5,7", "@ Absolutas", 12.5, 7, true, 12.5, 7},
        {"12.5 7", "@ Absolutas", 12.5, 7, true, 12.5, 7},
        {" 3", "@ Absolutas", 3, 0, true, 3, 0},
        {"@3,-4", "@ Relativas", 3, -4, true, 103, 196},
        {"25<100", "< Absolutas", 25, 100, true, 100 + 25 * s, 200 + 25 * c},
        {"10<0", "< Absolutas", 10, 0, true, 100, 210},
        {"@10<100", "< Relativas", 10, 100, true, 100 + 10 * s, 200 + 10 * c},
        {"1,2,3", "@ Absolutas", 1, 23, true, 1, 23},
        {"1,5", "@ Absolutas", 1, 5, true, 1, 5},
        {"@0,0", "@ Relativas", 0, 0, false, 0, 0},
        {"0<50", "< Absolutas", 0, 50, false, 0, 0},
        {"0,0", "@ Absolutas", 0, 0, true, 0, 0},
        {"x=4;y=5", "@ Absolutas", 45, 0, true, 45, 0},
    };
    for (const Caso& k : casos) {
        const Lectura_Coordenadas l = Lee_Coordenadas(QString::fromUtf8(k.texto));
        EXPECT_EQ(l.Tipo, QString::fromUtf8(k.tipo)) << k.texto;
        EXPECT_DOUBLE_EQ(l.A, k.a) << k.texto;
        EXPECT_DOUBLE_EQ(l.B, k.b) << k.texto;
        double x = 0, y = 0;
        EXPECT_EQ(Coordenadas_Punto(l, 100, 200, x, y), k.entrega) << k.texto;
        // Rows that deliver no point have no expected position, so their x and y are not compared.
        if (k.entrega) {
            EXPECT_NEAR(x, k.x, 1e-9) << k.texto;
            EXPECT_NEAR(y, k.y, 1e-9) << k.texto;
        }
    }
    EXPECT_EQ(Lee_Coordenadas(QStringLiteral("@3,-4")).Texto,
              QStringLiteral("Realativas:  Incremento en X = 3.000,   en Y= -4.000"));
    EXPECT_EQ(Lee_Coordenadas(QStringLiteral("25<100")).Texto,
              QStringLiteral("Absolutas:    Distancia = 25.000 ,    Acimut = 100.00000"));
}

TEST(CajaCoordenadas, HistorialArrobaYRecuperar) {
    Vista_Fija();
    // Six entries overfill the slots checked: the newest sits at 5 and older ones move down, so
    // slot 1 holds the second entry.
    for (int i = 1; i <= 6; ++i) Teclea(QStringLiteral("%1,%1").arg(i));
    EXPECT_EQ(Inter.Ordenes_Historial[1], QStringLiteral("Orden:  2,2"));
    EXPECT_EQ(Inter.Ordenes_Historial[5], QStringLiteral("Orden:  6,6"));
    EXPECT_TRUE(Inter.Sts_Texto.isEmpty());
    // Key 86 brings back the last entry without its "Orden:  " prefix.
    Sts_Tecla_Baja(86, 0);
    EXPECT_EQ(Inter.Sts_Texto, QStringLiteral("6,6"));
    Inter.Sts_Texto.clear();
    // False means the character itself must not go into the box. The letter a, in either case,
    // switches the leading @ on and off instead.
    EXPECT_FALSE(Sts_Tecla_Pulsa('a'));
    EXPECT_EQ(Inter.Sts_Texto, QStringLiteral("@"));
    Sts_Tecla_Pulsa('A');
    EXPECT_EQ(Inter.Sts_Texto, QString());
    EXPECT_FALSE(Sts_Tecla_Pulsa('q'));
    EXPECT_TRUE(Sts_Tecla_Pulsa('7'));
    // Enter in an empty box does nothing.
    Sts_Tecla_Baja(13, 0);
    EXPECT_EQ(Inter.Ordenes_Historial[5], QStringLiteral("Orden:  6,6"));
}

TEST(CajaCoordenadas, RelativaSinPuntoPrevioSeRechaza) {
    Vista_Fija();
    Ejecuta_Orden(QStringLiteral("2315"));
    Teclea(QStringLiteral("@5,5"));
    EXPECT_EQ(Guion().Textos(), QStringList{QStringLiteral("La primera orden no puede ser realtiva")});
    EXPECT_EQ(Inter.Pto1_Pendiente, 0);
    // The refused text stays in the box, so the user can correct it.
    EXPECT_EQ(Inter.Sts_Texto, QStringLiteral("@5,5"));
}

TEST(Teclado, EscEnCascada) {
    Vista_Fija();
    Ejecuta_Orden(QStringLiteral("2315"));
    Puntero.Modo_Zoom_Clic = 1;
    // Both arguments are passed by reference, since the handler may rewrite them. With the click
    // zoom armed, this first Esc leaves the command running; the next one ends it.
    int k = 27, m = 0;
    Form_KeyDown(k, m);
    EXPECT_EQ(m, 15);
    EXPECT_EQ(k, 27);
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("Linea 2P"));
    EXPECT_EQ(Tecla(27), 0);
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
    EXPECT_EQ(Ajuste_Lee(QStringLiteral("Quiloma"), QStringLiteral("Control"), QStringLiteral("Abortarlo"), QString()),
              QStringLiteral("Si"));
    // With no command left, Esc stops a redraw in progress and the key comes back as 27 instead of
    // 0.
    Sesion.Redibujando = -1;
    EXPECT_EQ(Tecla(27), 27);
    EXPECT_EQ(Sesion.Redibujando, 0);
    EXPECT_EQ(Inter.Mover_Repetido, -1);
}

TEST(Teclado, DesplazamientosDeLaVista) {
    Vista_Fija();
    W.Vista_Estado.Escala = 2;
    EXPECT_EQ(Tecla(33), 0);
    EXPECT_DOUBLE_EQ(W.Vista_Estado.Y0, -400); // 2 × 100 px × 2 m
    // 100 / 3 rounds to 33 px, and at 2 m per pixel that is 66 m.
    Tecla(100, 3);
    EXPECT_DOUBLE_EQ(W.Vista_Estado.X0, -66);  // a third of 100 px, rounded
    Tecla(75);
    EXPECT_DOUBLE_EQ(W.Vista_Estado.Y0, -399);
}

TEST(Teclado, EspacioRepiteYCtrlQInforma) {
    Vista_Fija();
    Ejecuta_Orden(QStringLiteral("2216"));
    Orden_Termina(0);
    // With the strip hidden, space repeats the last command even though it has already ended.
    Inter.Sts_Visible = false;
    EXPECT_EQ(Tecla(32), 0);
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("Rectangulo"));
    EXPECT_EQ(Tecla(32), 0); // the strip is shown now: the focus goes to it
    EXPECT_TRUE(Inter.Sts_Foco);
    Tecla(81, 2);
    ASSERT_EQ(Guion().informes.size(), 1u);
    EXPECT_TRUE(Guion().informes[0].mensaje.startsWith(QStringLiteral("Form_KeyDown en 0 key=8100 - Error nº 6")));
}

TEST(Teclado, CodigosDeTeclasQt) {
    struct C { int qt; Qt::KeyboardModifiers m; int vk; };
    // The keypad modifier decides the code: 4 gives 52 on the main row and 100 on the keypad.
    const C casos[] = {{Qt::Key_A, {}, 65},          {Qt::Key_Z, {}, 90},          {Qt::Key_F5, {}, 116},
                       {Qt::Key_Escape, {}, 27},     {Qt::Key_PageUp, {}, 33},     {Qt::Key_Delete, {}, 46},
                       {Qt::Key_4, Qt::KeypadModifier, 100}, {Qt::Key_Plus, Qt::KeypadModifier, 107},
                       {Qt::Key_Minus, Qt::KeypadModifier, 109}, {Qt::Key_Space, {}, 32}, {Qt::Key_4, {}, 52}};
    for (const C& c : casos) EXPECT_EQ(Tecla_VK(c.qt, c.m), c.vk) << c.qt;
}

TEST(Ayudas, InterruptoresYPasoDeLaReja) {
    Obra_Un_Dibujo(); // the grid commands redraw the drawing
    Capa_Anade(QStringLiteral("0"), -1, 0, 0); // a drawing without layers would first ask for one
    Ejecuta_Orden(QStringLiteral("1866"));
    EXPECT_EQ(Captura.Cercano_Activo, -1);
    Ejecuta_Orden(QStringLiteral("1862"));
    EXPECT_EQ(Captura.Modo_Cercano, -1);
    EXPECT_FALSE(Captura.Panel_Cercana);
    Ejecuta_Orden(QStringLiteral("1868"));
    EXPECT_EQ(Captura.Modo_Cercano, 0);
    EXPECT_TRUE(Captura.Panel_Cercana);
    EXPECT_EQ(Captura.Cercano_Activo, -1); // switching the marker off keeps the snap
    Inter.Intervalo_Reja = 0;
    // The decimal comma is accepted, and the panel shows the step with a point.
    Guion().entradas = {QStringLiteral("2,5")};
    Ejecuta_Orden(QStringLiteral("1865"));
    ASSERT_EQ(Guion().mostrados.size(), 1u);
    EXPECT_DOUBLE_EQ(Inter.Intervalo_Reja, 2.5);
    EXPECT_EQ(Inter.Panel_Reja_Texto, QStringLiteral("Reja 2.5m"));
    EXPECT_TRUE(Captura.Panel_Reja);
    // A negative step is refused and the former one stays.
    Guion().entradas = {QStringLiteral("-1")};
    Ejecuta_Orden(QStringLiteral("1865"));
    EXPECT_DOUBLE_EQ(Inter.Intervalo_Reja, 2.5);
    // The grid drawn by the redraws keeps the step the user typed.
    Dibuja(0, 0);
    EXPECT_DOUBLE_EQ(Inter.Intervalo_Reja, 2.5);
}

TEST(Ayudas, CajasDeDistanciaYAngulo) {
    EXPECT_TRUE(Inter.Dist_Visible);
    Ejecuta_Orden(QStringLiteral("1891"));
    EXPECT_FALSE(Inter.Dist_Visible);
    EXPECT_EQ(Inter.Goma_Forma, -1);
    EXPECT_EQ(Inter.Lineas_Guia[1].Y1, -1000);
    Ejecuta_Orden(QStringLiteral("1891"));
    EXPECT_TRUE(Inter.Dist_Visible);
    // The space is not accepted as a character, yet the call leaves the boxes marked as typed in.
    EXPECT_FALSE(Dist_Ang_Tecla(0, 32));
    EXPECT_EQ(Inter.Dist_Ang_Tecleado, 1);
    EXPECT_EQ(Inter.Dist_Foco, 1);
}

TEST(MueveControl, ArrastreConDesplazamientoEnTwips) {
    QPoint cursor(100, 50);
    Raton_Pantalla_Fuente_Pon([&] { return cursor; });
    Control_Posicion c{1200, 600};
    int b = 1, f = 2;
    Mueve_CtrlSeleccionar(b, c); // 1500 - 1200 = 300, 750 - 600 = 150 twips into the control
    cursor = QPoint(110, 50);
    // The grab offset is kept: 110 px are 1650 twips, less 300 gives 1350, and 750 less 150 leaves
    // Top at 600.
    Mueve_CtrlMover(b, f, c);
    EXPECT_EQ(c.Left, 1350);
    EXPECT_EQ(c.Top, 600);
    // Button 2 does not drag; otherwise Left would become 7500 - 300 = 7200.
    int derecho = 2;
    cursor = QPoint(500, 500);
    Mueve_CtrlMover(derecho, f, c);
    EXPECT_EQ(c.Left, 1350);
}
