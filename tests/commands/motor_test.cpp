// Interactive commands driven end to end: a code, then clicks or typed points.
#include "arnes.h"
#include "commands/ayudas.h"
#include "commands/cruz_ventana.h"
#include "commands/iniciar.h"
#include "commands/ordenes_estado.h"
#include "commands/pasos.h"
#include "commands/seleccion_ops.h"
#include "commands/teclado.h"
#include "commands/info_rapida.h"
#include "view/aviso_herramienta.h"
#include "view/desplazamiento.h"
#include "work/en3d_estado.h"

#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {
void vertices_son(int32_t p, std::initializer_list<QPointF> esperados) {
    ASSERT_EQ(W.Poli_Datos[p].NVertices, int32_t(esperados.size()));
    int32_t v = 1;
    for (const QPointF& e : esperados) {
        // Angles use the program's own gon constant, good to a few nanometres.
        EXPECT_NEAR(Vertice(p, v).x(), e.x(), 1e-8) << "vertex " << v;
        EXPECT_NEAR(Vertice(p, v).y(), e.y(), 1e-8) << "vertex " << v;
        ++v;
    }
}
} // namespace

TEST(Motor, Linea2PConPuntosTecleadosQuedaArmada) {
    Vista_Fija();
    Ejecuta_Orden(QStringLiteral("2315"));
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("Linea 2P"));
    EXPECT_TRUE(Inter.Sts_Visible);
    EXPECT_EQ(Inter.Informa_Texto, QStringLiteral("Indica el primer punto...     "));
    Teclea(QStringLiteral("100.25,200.5"));
    EXPECT_EQ(Inter.Pto1_Pendiente, -1);
    Teclea(QStringLiteral("@10,-4"));
    ASSERT_EQ(W.NPol, 1);
    vertices_son(1, {{100.25, 200.5}, {110.25, 196.5}});
    EXPECT_EQ(W.NPuntos, 2);
    EXPECT_EQ(W.PtoZ[2], 0);
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("Linea 2P"));
    EXPECT_EQ(Inter.Pto1_Pendiente, 0);
    EXPECT_EQ(Inter.Informa_Texto, QStringLiteral("Señala el primer punto..."));
    EXPECT_EQ(Inter.Ordenes_Historial[5], QStringLiteral("Orden:  @10,-4"));
    // The next pair gives the next line.
    Clic(300, 300);
    Clic(310, 320);
    ASSERT_EQ(W.NPol, 2);
    vertices_son(2, {{300, 300}, {310, 320}});
}

TEST(Motor, Linea2PReusaPuntoConElSaltoActivo) {
    Vista_Fija();
    Punto_crea(QStringLiteral("1"), 50, 50, 7, QString(), 1);
    Captura.Cercano_Activo = -1;
    Ejecuta_Orden(QStringLiteral("2315"));
    Clic(50, 50);
    Clic(60, 60);
    ASSERT_EQ(W.NPol, 1);
    EXPECT_EQ(W.Poli_Datos[1].Vertices[1], 1);
    EXPECT_EQ(W.NPuntos, 2);
    // A typed point is delivered with the snap off: it never reuses a point.
    Teclea(QStringLiteral("50,50"));
    Teclea(QStringLiteral("70,70"));
    EXPECT_EQ(W.NPuntos, 4);
}

TEST(Motor, RectanguloPorClics) {
    Vista_Fija();
    Ejecuta_Orden(QStringLiteral("2216"));
    EXPECT_EQ(Inter.Forma_Modo, QStringLiteral("Rectan"));
    Clic(10, 5);
    Clic(0, 0);
    ASSERT_EQ(W.NPol, 1);
    vertices_son(1, {{10, 5}, {10, 0}, {0, 0}, {0, 5}, {10, 5}});
    EXPECT_EQ(W.Poli_Datos[1].Vertices[5], W.Poli_Datos[1].Vertices[1]);
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
    EXPECT_EQ(Inter.Modo_Entrada_Puntos, 0);
}

TEST(Motor, PoligonoRegularYReusoDePuntos) {
    Vista_Fija();
    for (int vez = 0; vez < 2; ++vez) {
        Guion().entradas = {QStringLiteral("4")};
        Ejecuta_Orden(QStringLiteral("2316"));
        Teclea(QStringLiteral("0,0"));
        Teclea(QStringLiteral("0,10"));
    }
    ASSERT_EQ(W.NPol, 2);
    vertices_son(1, {{0, 10}, {10, 0}, {0, -10}, {-10, 0}, {0, 10}});
    EXPECT_EQ(W.Poli_Datos[2].Vertices, W.Poli_Datos[1].Vertices);
    EXPECT_EQ(W.NPuntos, 4);
}

TEST(Motor, CirculosYArco) {
    Vista_Fija();
    Ejecuta_Orden(QStringLiteral("2311"));
    Teclea(QStringLiteral("0,0"));
    Teclea(QStringLiteral("3,4"));
    Ejecuta_Orden(QStringLiteral("2312"));
    Teclea(QStringLiteral("0,0"));
    Teclea(QStringLiteral("3,4"));
    ASSERT_EQ(W.NPol, 2);
    EXPECT_EQ(W.Poli_Datos[1].Vertices[0], 2);
    EXPECT_EQ(W.Poli_Datos[2].Vertices[0], 4);
    EXPECT_EQ(W.Poli_Datos[2].Vertices[1], W.Poli_Datos[1].Vertices[1]);
    // The arc keeps the second click in the middle and orders the ends by azimuth.
    for (auto clics : {std::array<QString, 3>{"10,0", "0,10", "-10,0"}, std::array<QString, 3>{"-10,0", "0,10", "10,0"}}) {
        Ejecuta_Orden(QStringLiteral("2314"));
        Teclea(clics[0]);
        Teclea(clics[1]);
        EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("Arco 3Ps"));
        EXPECT_EQ(Inter.Forma_Modo, QStringLiteral("Arco3P"));
        Teclea(clics[2]);
        EXPECT_EQ(W.Poli_Datos[W.NPol].Vertices[0], 3);
        vertices_son(W.NPol, {{10, 0}, {0, 10}, {-10, 0}});
    }
    // The same spot twice makes no circle.
    Ejecuta_Orden(QStringLiteral("2311"));
    Teclea(QStringLiteral("5,5"));
    Teclea(QStringLiteral("5,5"));
    EXPECT_EQ(W.NPol, 4);
}

TEST(Motor, ForzarYOrto) {
    Vista_Fija();
    W.Vista_Estado.X0 = -50;
    W.Vista_Estado.Y0 = -50;
    Inter.Intervalo_Reja = 0; // taken as 5
    Ejecuta_Orden(QStringLiteral("1869"));
    ASSERT_EQ(Captura.Forzar_Activo, -1);
    Ejecuta_Orden(QStringLiteral("2315"));
    Clic(-7.5 + 0.5, 12.4);  // pixel rounding lands on -7 → -10; 12 → 10
    EXPECT_DOUBLE_EQ(Inter.Pto1_X, -10);
    EXPECT_DOUBLE_EQ(Inter.Pto1_Y, 10);
    Ejecuta_Orden(QStringLiteral("1869"));
    Ejecuta_Orden(QStringLiteral("1863"));
    ASSERT_EQ(Captura.Orto_Activo, -1);
    Clic(-6, 17); // |dx| 4 < |dy| 7: vertical through the first point
    vertices_son(1, {{-10, 10}, {-10, 17}});
    Clic(0, 0);
    Clic(4, 3);   // horizontal
    Clic(10, 10);
    Clic(13, 13); // a tie gives the vertical
    vertices_son(2, {{0, 0}, {4, 0}});
    vertices_son(3, {{10, 10}, {10, 13}});
}

TEST(Motor, NadaMientrasSeDespachaORedibuja) {
    Vista_Fija();
    Ejecuta_Orden(QStringLiteral("2315"));
    Inter.Hover_Visible = true;
    Sesion.Orden_Ocupado = -1;
    Clic(1, 1);
    Sesion.Orden_Ocupado = 0;
    Sesion.Redibujando = -1;
    Clic(1, 1);
    Sesion.Redibujando = 0;
    EXPECT_EQ(Inter.Pto1_Pendiente, 0);
    EXPECT_TRUE(Inter.Hover_Visible);
}

TEST(Motor, UnErrorEnUnPasoDejaElMotorUsable) {
    Vista_Fija();
    Pasos().Par.Pon({QStringLiteral("Paso_Que_Falla")}, [](Paso_Clic&) { W.Poli_Datos[99].Capa = 1; });
    Ejecuta_Orden(QStringLiteral("2315"));
    Inter.Orden_Actual = QStringLiteral("Paso_Que_Falla");
    Clic(1, 1);
    Clic(2, 2);
    ASSERT_EQ(Guion().informes.size(), 1u);
    EXPECT_TRUE(Guion().informes[0].mensaje.startsWith(QStringLiteral("Draw_MouseUp Paso_Que_Falla - Error nº 9")));
    Ejecuta_Orden(QStringLiteral("2315"));
    Clic(1, 1);
    Clic(2, 2);
    EXPECT_EQ(W.NPol, 1);
}

TEST(Motor, BotonDerechoRepiteTrasSeleccionarYDejaElZoom) {
    Vista_Fija();
    Ejecuta_Orden(QStringLiteral("2216"));
    Orden_Termina(0);
    Inter.Sel_Repite_Orden = -1;
    Clic(5, 5, 2);
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("Rectangulo"));
    Puntero.Modo_Zoom_Clic = 1;
    Puntero.Puntero_Previo = 7;
    Clic(5, 5, 2);
    EXPECT_EQ(Puntero.Modo_Zoom_Clic, 0);
    EXPECT_EQ(Inter.Puntero, 7);
}

TEST(Motor, DistanciaYAnguloTecleados) {
    Vista_Fija();
    Ejecuta_Orden(QStringLiteral("2315"));
    Teclea(QStringLiteral("100,100"));
    // The last mouse position level with the first point: azimuth a + 100.
    Inter.Texto_Distancia = QStringLiteral("12,5");
    Inter.Texto_Angulo = QStringLiteral("0");
    Inter.Pto2_Y = Inter.Pto1_Y;
    Dist_Ang_Tecla(1, 13);
    ASSERT_EQ(W.NPol, 1);
    vertices_son(1, {{100, 100}, {112, 100}});
}

TEST(Motor, TerminaConZoomYPan) {
    Vista_Fija();
    Ejecuta_Orden(QStringLiteral("2315"));
    Teclea(QStringLiteral("1,1"));
    Puntero.Modo_Zoom_Clic = 2;
    Orden_Termina(0);
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("Linea 2P"));
    EXPECT_EQ(Inter.Pto1_Pendiente, -1);
    Puntero.Modo_Mano = -1;
    Orden_Termina(0);
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("Linea 2P"));
    Puntero.Modo_Zoom_Clic = 3;
    Orden_Termina(0);
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
    EXPECT_EQ(Captura.Pto_Cercano_Actual, -1);
    EXPECT_EQ(Inter.Pto_Bajo_Cursor, -1);
    EXPECT_EQ(Inter.Goma_Limpia, -1);
    EXPECT_FALSE(Inter.Sts_Visible);
}

TEST(Motor, VentanaDeSeleccionCruceOVentana) {
    Vista_Fija();
    Raton_Mueve(0, 0, 100, 100);
    Raton_Baja(1, 0, 100, 100);
    EXPECT_EQ(Inter.Ventana_Sel_Pendiente, -1);
    Raton_Mueve(0, 0, 100, 50); // straight up: a crossing
    EXPECT_TRUE(Inter.Ventana_Sel.Visible);
    EXPECT_EQ(Inter.Ventana_Sel.Estilo_Borde, 3);
    EXPECT_EQ(Inter.Ventana_Sel.Color_Relleno, 0x4000);
    Raton_Mueve(0, 0, 150, 150);
    EXPECT_EQ(Inter.Ventana_Sel.Estilo_Borde, 1);
    EXPECT_EQ(Inter.Ventana_Sel.Color_Relleno, 0x400000);
    EXPECT_DOUBLE_EQ(Inter.Ventana_Sel.Width, 50);
    EXPECT_DOUBLE_EQ(Inter.Ventana_Sel.Top, 100);
    EXPECT_EQ(Tecla(27), 27); // Esc closes the window and is not consumed
    EXPECT_EQ(Inter.Ventana_Sel_Pendiente, 0);
    EXPECT_FALSE(Inter.Ventana_Sel.Visible);

    // A window given up when the prompt is cleared (the end of a point's quick move) leaves no
    // box on the screen.
    Raton_Baja(1, 0, 100, 100);
    Raton_Mueve(0, 0, 150, 150);
    ASSERT_TRUE(Inter.Ventana_Sel.Visible);
    Informa_Limpia2();
    EXPECT_EQ(Inter.Ventana_Sel_Pendiente, 0);
    EXPECT_FALSE(Inter.Ventana_Sel.Visible);
}

TEST(Motor, LineaDeGomaYCruz) {
    Vista_Fija();
    Ejecuta_Orden(QStringLiteral("2315"));
    Clic(10, 10);
    Raton_Mueve(0, 0, 40, 1000 - 30);
    EXPECT_TRUE(Inter.Linea_2P.Visible);
    EXPECT_EQ(Inter.Linea_2P.X1, 10);
    EXPECT_EQ(Inter.Linea_2P.Y1, 990);
    EXPECT_EQ(Inter.Linea_2P.X2, 40);
    EXPECT_EQ(Inter.Linea_2P.Y2, 970);
    EXPECT_EQ(Inter.Cruz_H.X1, -10);
    EXPECT_EQ(Inter.Cruz_V.Y2, 1020);
    // Button -1 redraws at the last position with the aids as they are now: orto switched on
    // turns the line level at once.
    Ejecuta_Orden(QStringLiteral("1863"));
    EXPECT_TRUE(Inter.Linea_2P.Visible);
    EXPECT_EQ(Inter.Linea_2P.X2, 40);
    EXPECT_EQ(Inter.Linea_2P.Y2, 990);
}

TEST(Motor, DeshacerYRehacerUnaFigura) {
    Obra_Un_Dibujo();
    Vista_Fija();
    Punto_crea(QStringLiteral("1"), 50, 50, 0, QString(), 1);
    Ejecuta_Orden(QStringLiteral("2216")); // the snapshot before the command: one point, no polyline
    Teclea(QStringLiteral("0,0"));
    Teclea(QStringLiteral("10,5"));
    ASSERT_EQ(W.NPol, 1);
    Ejecuta_Orden(QStringLiteral("1001"));  // records the drawing with the rectangle
    Ejecuta_Orden(QStringLiteral("1002"));
    EXPECT_EQ(W.NPol, 0);
    EXPECT_EQ(W.NPuntos, 1);
    Ejecuta_Orden(QStringLiteral("1003"));
    ASSERT_EQ(W.NPol, 1);
    EXPECT_EQ(W.Poli_Datos[1].NVertices, 5);
}

// The polyline built by clicks: each click after the first adds a segment to one polyline.
TEST(Motor, PolilineaPorClics) {
    Vista_Fija();
    Ejecuta_Orden(QStringLiteral("2211"));
    Clic(0, 0);
    Clic(10, 0);
    Clic(10, 10);
    Clic(0, 10);
    ASSERT_EQ(W.NPol, 1);
    vertices_son(1, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    EXPECT_EQ(W.Poli_Datos[1].Capa, 1);
    EXPECT_EQ(W.NPuntos, 4);
}

// The polyline pick mark hides the cross-hair only while it shows; the user's switch is what
// the exit saves.
TEST(Motor, LaMarcaDePolilineaOcultaLaCruzSinTocarLaPreferencia) {
    Obra_Un_Dibujo();
    Vista_Fija();
    W.Ver_Flags.Polilineas_Ver = 1;
    Captura.Cercano_Activo = -1;
    Punto_crea(QStringLiteral("1"), 100, 100, 0, QString(), 1);
    Punto_crea(QStringLiteral("2"), 300, 100, 0, QString(), 1);
    Pol_crea_2_Vertices(1, 2, 1);
    Raton_Mueve(0, 0, Pantalla_X(500), Pantalla_Y(500));
    ASSERT_TRUE(Inter.Cruz_H.Visible);

    Ejecuta_Orden(QStringLiteral("2242"));
    ASSERT_TRUE(Captura.Marca_Pol_Visible);
    Raton_Mueve(0, 0, Pantalla_X(200), Pantalla_Y(101));
    EXPECT_FALSE(Inter.Cruz_H.Visible);
    EXPECT_FALSE(Inter.Cruz_V.Visible);
    EXPECT_EQ(Captura.Cursor_Activo, -1) << "the hover hides the lines, the preference stays";
    Tecla(27);
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
    EXPECT_TRUE(Inter.Cruz_H.Visible && Inter.Cruz_V.Visible) << "the end of the command shows them again";

    // The switch itself changes the preference: the end of a command leaves the lines off.
    Cursor(0);
    EXPECT_EQ(Captura.Cursor_Activo, 0);
    EXPECT_FALSE(Inter.Cruz_H.Visible);
    Ejecuta_Orden(QStringLiteral("2242"));
    Tecla(27);
    EXPECT_FALSE(Inter.Cruz_H.Visible);
    Cursor(-1);
    EXPECT_TRUE(Inter.Cruz_H.Visible);
}

// A polyline being drawn ends with the right button, with Enter, or with Enter on the empty
// coordinate box, keeping what was drawn; the next click starts nothing.
TEST(Motor, PolilineaTerminaConBotonDerechoOIntro) {
    const std::vector<std::pair<const char*, std::function<void()>>> formas = {
        {"right button", [] { Clic(20, 20, 2); }},
        {"Enter", [] { EXPECT_EQ(Tecla(13), 0); }},
        {"Enter on the empty box", [] { Teclea(QString()); }},
    };
    for (const auto& [nombre, termina] : formas) {
        Estado_Reiniciar();
        Vista_Fija();
        Ejecuta_Orden(QStringLiteral("2211"));
        Clic(0, 0);
        Clic(10, 0);
        Clic(10, 10);
        termina();
        EXPECT_TRUE(Inter.Orden_Actual.isEmpty()) << nombre;
        ASSERT_EQ(W.NPol, 1) << nombre;
        EXPECT_EQ(W.Poli_Datos[1].NVertices, 3) << nombre;
        Clic(50, 50);
        EXPECT_EQ(W.NPol, 1) << nombre;
        EXPECT_EQ(W.NPuntos, 3) << nombre;
    }
    // Idle, Enter is left to the focused control.
    EXPECT_EQ(Tecla(13), 13);
}

// The presses of a command's clicks open no selection window: drawing lines across points selects
// none of them, and one Esc ends the command.
TEST(Motor, LosClicsDeUnaOrdenNoAbrenVentanaDeSeleccion) {
    for (const char* codigo : {"2315", "2211"}) {
        Estado_Reiniciar();
        Vista_Fija();
        Punto_crea(QStringLiteral("1"), 5, 5, 0, QString(), 1);
        Punto_crea(QStringLiteral("2"), 6, 4, 0, QString(), 1);
        Ejecuta_Orden(QString::fromLatin1(codigo));
        Clic(0, 0);
        Clic(10, 10);
        Clic(20, 0);
        EXPECT_EQ(Seleccion.NSelPto, 0) << codigo;
        EXPECT_EQ(Inter.Ventana_Sel_Pendiente, 0) << codigo;
        int k = 27, m = 0;
        Form_KeyDown(k, m);
        EXPECT_TRUE(Inter.Orden_Actual.isEmpty()) << codigo;
        EXPECT_GE(W.NPol, 1) << codigo;
    }
}

// The view tools wait for the user as the click commands do and say what for beside the cursor
// (they only changed the pointer): over a pending line the tool's prompt shows, and when the tool
// ends the line's prompt shows again.
TEST(Motor, LasHerramientasDeVistaDicenLoQueEsperan) {
    const struct {
        const char* codigo;
        const char* aviso;
    } casos[] = {{"1811", "Indica dónde acercar..."},
                 {"1812", "Indica dónde alejar..."},
                 {"1815", "Arrastra el dibujo para desplazarlo..."}};
    for (const auto& c : casos) {
        Estado_Reiniciar();
        Vista_Fija();
        Ejecuta_Orden(QStringLiteral("2315"));
        const QString linea = Informa_Mostrado().trimmed();
        ASSERT_EQ(linea, QStringLiteral("Indica el primer punto..."));
        Ejecuta_Orden(QString::fromLatin1(c.codigo));
        EXPECT_EQ(Informa_Mostrado().toStdString(), c.aviso) << c.codigo;
        Info.Tag_Visible = false;
        Raton_Mueve(0, 0, 300, 300);
        EXPECT_TRUE(Info.Tag_Visible) << c.codigo;
        // The right button (a zoom) or the end of the command (the hand) ends the tool alone.
        if (Puntero.Modo_Zoom_Clic > 0) Clic(300, 300, 2);
        else Orden_Termina(0);
        EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("Linea 2P")) << c.codigo;
        EXPECT_EQ(Informa_Mostrado().trimmed().toStdString(), linea.toStdString()) << c.codigo;
    }

    // The zoom window asks for its first corner, then for the other one; done, it says nothing.
    Estado_Reiniciar();
    Vista_Fija();
    Ejecuta_Orden(QStringLiteral("1813"));
    EXPECT_EQ(Informa_Mostrado().toStdString(), "indica comienzo ventana...");
    Clic(100, 100);
    EXPECT_EQ(Informa_Mostrado().toStdString(), "indica final ventana...");
    Clic(200, 150);
    EXPECT_EQ(Puntero.Modo_Zoom_Ventana, 0);
    EXPECT_TRUE(Informa_Mostrado().isEmpty());

    // The 3D view's hand: on, it says what a drag does; off, it says nothing.
    Estado_Reiniciar();
    Vista_Fija();
    for (int i = 0; i < 3; ++i) Punto_crea(QString(), 10.0 * i, 5.0 * (i % 2), 1, QString(), 1);
    En3D_Estado.Activa = -1;
    En3D_Estado.Rotar_Raton = 0;
    Ejecuta_Orden(QStringLiteral("8869"));
    ASSERT_EQ(En3D_Estado.Rotar_Raton, -1);
    EXPECT_EQ(Informa_Mostrado().toStdString(), "Arrastra para girar la vista 3D...");
    Ejecuta_Orden(QStringLiteral("8869"));
    EXPECT_TRUE(Informa_Mostrado().isEmpty());
}
