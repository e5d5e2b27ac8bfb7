// Opening and closing the 3D view, and the work's data while it is open: saving, exporting,
// deleting, undo and autosave all see the true coordinates.
#include "commands/arnes.h"
#include "commands/bandas.h"
#include "commands/cruz_ventana.h"
#include "commands/despachador.h"
#include "commands/iniciar.h"
#include "view/interaccion.h"
#include "commands/pasos.h"
#include "view/sel_elimina.h"
#include "view/sel_estado.h"
#include "work/seleccion_estado.h"
#include "work/autoguardado.h"
#include "core/claves.h"
#include "work/deshacer.h"
#include "work/empaquetado.h"
#include "core/fichero_top.h"
#include "core/prueba_obra.h"
#include "commands/dxf_exporta.h"
#include "platform/dialogo_propiedades.h"
#include "prueba_util.h"
#include "work/en3d_estado.h"
#include "work/giro_3d.h"
#include "view/proyeccion_3d.h"
#include "view/redibujo.h"
#include "view/vista_3d.h"

#include <QFile>
#include <gtest/gtest.h>

namespace qlm {
namespace {

using prueba::Guion;

// A plan drawing of n points at (10 i, 20 i, i), texts shown.
void plano(int n, const char* tipo = "PLANTA") {
    prueba::Obra({{QString::fromLatin1(tipo), QStringLiteral("D1")}});
    for (int i = 1; i <= n; ++i) Punto_crea(QString::number(i), 10.0 * i, 20.0 * i, i, QString(), 0);
    W.Ver_Flags.Puntos_Ver() = 1;
    W.Ver_Flags.Textos_Ver() = 1;
}

void verdaderas(int n) {
    ASSERT_EQ(W.NPuntos, n);
    for (int i = 1; i <= n; ++i) {
        EXPECT_EQ(W.PtoX[i], 10.0 * i) << i;
        EXPECT_EQ(W.PtoY[i], 20.0 * i) << i;
        EXPECT_EQ(W.PtoZ[i], double(i)) << i;
    }
}

TEST(Vista3D, AbreYCierraSinCambiarNiPuntosNiVista) {
    plano(4);
    W.Vista_Estado.X0 = 3, W.Vista_Estado.Escala = 0.5, W.Vista_Estado.XMax = 77, W.Vista_Estado.K = 1;
    const Vista_Estado antes = W.Vista_Estado;
    Cursor_Ver(300, 200);                   // the cross-hair where the pointer last was
    Ejecuta_Orden(QStringLiteral("8801"));
    const auto& e = En3D_Estado;
    ASSERT_EQ(e.Activa, -1);
    EXPECT_EQ(e.Vista3D_Abierta, 1);
    EXPECT_EQ(e.Rotar_Raton, -1);
    EXPECT_FALSE(Inter.Cruz_H.Visible);     // it does not follow a drag: hidden, not left behind
    EXPECT_EQ(W.Ver_Flags.Textos_Ver(), 0);
    verdaderas(4);
    ASSERT_EQ(e.Vista_X.Limite_Superior(), 4);
    const Punto_Vista p = En3D_Proyecta(30, 60, 3);
    EXPECT_EQ(e.Vista_X[3], p.x);
    EXPECT_EQ(e.Vista_Y[3], p.y);

    Ejecuta_Orden(QStringLiteral("8861"));
    EXPECT_EQ(e.Activa, 0);
    EXPECT_EQ(e.Vista3D_Abierta, 0);
    EXPECT_EQ(e.Rotar_Raton, 0);
    EXPECT_EQ(W.Ver_Flags.Textos_Ver(), 1);
    EXPECT_EQ(W.Vista_Estado, antes);
    verdaderas(4);
    // The settings went into the drawing.
    EXPECT_EQ(Clave_Lee(QStringLiteral("3D_Si")), QStringLiteral("Si"));
    EXPECT_EQ(Clave_Lee(QStringLiteral("3D_Ej")), QStringLiteral("False"));
    // The close code does nothing while the view is closed; the open code opens it.
    Ejecuta_Orden(QStringLiteral("8861"));
    EXPECT_EQ(e.Activa, 0);
    Ejecuta_Orden(QStringLiteral("8803"));
    EXPECT_EQ(e.Activa, -1);
}

TEST(Vista3D, GuardasDeEntrada) {
    struct Caso {
        int puntos;
        const char* tipo;
        const char* mensaje;
    };
    for (const Caso c : {Caso{0, "PLANTA", "No hay puntos"}, Caso{2, "PLANTA", "No hay puntos suficientes, mínimo 3 puntos"},
                         Caso{3, "LONGITUDINAL", "Debe ser un dibujo de planta y es un LONGITUDINAL"}}) {
        plano(c.puntos, c.tipo);
        En3D_Estado = En3D_Estado_Datos{};
        Guion().mostrados.clear();
        Ejecuta_Orden(QStringLiteral("8801"));
        EXPECT_EQ(En3D_Estado.Activa, 0) << c.mensaje;
        EXPECT_EQ(En3D_Estado.Vista3D_Abierta, 0);
        ASSERT_FALSE(Guion().mostrados.empty());
        EXPECT_EQ(Guion().mostrados.back().texto, QString::fromUtf8(c.mensaje));
        // A refused entry leaves the texts shown.
        EXPECT_EQ(W.Ver_Flags.Textos_Ver(), 1);
        verdaderas(c.puntos);
    }
    // A drawing without a kind becomes a plan and opens.
    plano(3, "");
    Ejecuta_Orden(QStringLiteral("8801"));
    EXPECT_EQ(En3D_Estado.Activa, -1);
    EXPECT_EQ(Doc.Dibujos[1].Tipo, QStringLiteral("PLANTA"));
}

TEST(Vista3D, PuntoAnadidoYReentradaRapida) {
    plano(3);
    Ejecuta_Orden(QStringLiteral("8801"));
    Punto_crea(QStringLiteral("4"), 40, 80, 4, QString(), 0);
    EXPECT_EQ(W.PtoX[4], 40.0);
    Dibuja_3D_desactiva(-1);
    Dibuja_3D_activa(-1);
    const auto& e = En3D_Estado;
    EXPECT_EQ(e.Activa, -1);
    EXPECT_EQ(e.Rotar_Raton, 0);  // the quick pair leaves rotate mode off
    ASSERT_EQ(e.Vista_X.Limite_Superior(), 4);
    const Punto_Vista p = En3D_Proyecta(40, 80, 4);
    EXPECT_EQ(e.Vista_X[4], p.x);
    verdaderas(4);
}

// A solid raised from a picked polyline while the view is open is shown at once, its tops at
// their true heights; the view stays open with rotate mode off.
TEST(Vista3D, SolidoLevantadoConLaVistaAbierta) {
    plano(4);
    Arreglo<int32_t> v;
    v.Redim(5);
    for (int32_t k = 1; k <= 4; ++k) v[k] = k;
    v[5] = 1;
    Pol_crea_de_Ptos(5, v, 1);
    const int32_t base = W.NPol;
    Ejecuta_Orden(QStringLiteral("8801"));
    Respuesta_Propiedades r;
    r.valores[1] = QStringLiteral("3");
    Guion().propiedades.push_back(r);
    Inter.Orden_Actual = QStringLiteral("Crear Solido");
    Inter.Pol_Pulsada = base;
    int boton = 1, mayus = 0;
    float px = 0, py = 0;
    Paso_Clic c{0, 0, boton, mayus, px, py};
    (*Pasos().Cadena.Busca(QStringLiteral("Crear Solido")))(c);
    const auto& e = En3D_Estado;
    ASSERT_GT(W.NPuntos, 4);
    EXPECT_EQ(e.Activa, -1);
    EXPECT_EQ(e.Rotar_Raton, 0);
    ASSERT_EQ(e.Vista_X.Limite_Superior(), W.NPuntos);
    const int32_t n = W.NPuntos;
    EXPECT_EQ(e.Vista_Y[n], En3D_Proyecta(W.PtoX[n], W.PtoY[n], W.PtoZ[n]).y);
    EXPECT_GT(e.Zmax, 4.0);  // the box takes the tops in
    for (int32_t i = 1; i <= 4; ++i) EXPECT_EQ(W.PtoZ[i], double(i));
}

// Another drawing unpacked while the view is open: a plan drawing is shown in the view, any other
// kind closes it.
TEST(Vista3D, CambioDeDibujoConLaVistaAbierta) {
    prueba::Obra({{QStringLiteral("PLANTA"), QStringLiteral("A")}, {QStringLiteral("PLANTA"), QStringLiteral("B")},
                  {QStringLiteral("LONGITUDINAL"), QStringLiteral("C")}});
    for (int i = 1; i <= 3; ++i) Punto_crea(QString::number(i), 10.0 * i, 20.0 * i, i, QString(), 0);
    W.Ver_Flags.Puntos_Ver() = 1;
    Quiloma_Haz();
    for (int32_t d : {2, 3}) {
        Doc.Dibujos[d].Puntos = Doc.Dibujos[1].Puntos;
        Doc.Dibujos[d].Capas = Doc.Dibujos[1].Capas;
    }
    Ejecuta_Orden(QStringLiteral("8801"));
    ASSERT_EQ(En3D_Estado.Activa, -1);
    M_Dibujo_Pon(2, 0);
    EXPECT_EQ(En3D_Estado.Activa, -1);
    M_Dibujo_Pon(3, 0);
    EXPECT_EQ(En3D_Estado.Activa, 0);
    EXPECT_EQ(En3D_Estado.Vista3D_Abierta, 0);
}

TEST(Vista3D, LasCurvasGuardadasSiguenAlEntrar) {
    plano(3);
    W.Curvado_Datos.NCurvas = 5;
    Ejecuta_Orden(QStringLiteral("8801"));
    Ejecuta_Orden(QStringLiteral("8801"));
    EXPECT_EQ(W.Curvado_Datos.NCurvas, 5);
}

class Vista3D_Datos : public prueba::Con_Carpeta {};

TEST_F(Vista3D_Datos, ExportarYAutoguardarEscribenLasVerdaderas) {
    plano(3);
    W.Vista_Estado.X0 = 3, W.Vista_Estado.Y0 = 4, W.Vista_Estado.Escala = 0.5, W.Vista_Estado.XMax = 77;
    const Vista_Estado en_planta = W.Vista_Estado;
    Ejecuta_Orden(QStringLiteral("8801"));
    ASSERT_EQ(En3D_Estado.Activa, -1);

    // (Saving is checked with the work file's tests.) DXF points at their true places.
    Respuesta_Propiedades r;
    for (int c : {2, 3, 4, 5, 6, 7, 8}) r.valores[c] = QStringLiteral("1");
    r.valores[10] = QStringLiteral("1");
    r.valores[11] = QStringLiteral("0");
    Guion().propiedades.push_back(r);
    Guion().ficheros.push_back(ruta(QStringLiteral("v")));
    int16_t tres_d = -1;
    DXF_Exporta(tres_d);
    const QStringList lineas = QString::fromLatin1(prueba::Lee_Bytes(ruta(QStringLiteral("v.dxf")))).split(u'\n');
    QList<double> xs;
    for (qsizetype i = 0; i + 3 < lineas.size(); ++i)
        if (lineas[i].trimmed() == u"POINT")
            for (qsizetype j = i + 1; j + 1 < lineas.size() && lineas[j].trimmed() != u"0"; j += 2)
                if (lineas[j].trimmed() == u"10") xs << lineas[j + 1].trimmed().toDouble();
    EXPECT_EQ(xs, (QList<double>{10, 20, 30}));

    // The autosave copy too.
    Autoguardado();
    const Top_Lectura b = Top_Fichero_Lee(Fichero_Bak());
    ASSERT_TRUE(b.ok);
    EXPECT_EQ(b.documento.Dibujos[1].Puntos.PtoX[3], 30.0);
    // With the plan view it opens with, not the turned view of the screen.
    const Vista_Estado& v = b.documento.Dibujos[1].Visualizacion.Vista_Estado;
    EXPECT_EQ(v.X0, en_planta.X0);
    EXPECT_EQ(v.Y0, en_planta.Y0);
    EXPECT_EQ(v.Escala, en_planta.Escala);
    EXPECT_EQ(v.XMax, en_planta.XMax);
    verdaderas(3);
}

TEST(Vista3D, BorrarYDeshacerConLaVistaAbierta) {
    plano(4);
    W.Vista_Estado.X0 = 3, W.Vista_Estado.Escala = 0.5, W.Vista_Estado.K = 1;
    const Vista_Estado en_planta = W.Vista_Estado;
    Ejecuta_Orden(QStringLiteral("8801"));
    Deshacer(0);
    // Delete point 2: the others keep their true coordinates and their view positions.
    auto& s = Seleccion;
    s.NSelPto = 1;
    s.SelPto.Redim(1);
    s.SelPto[1] = 2;
    Sel_elimina(1, 0, 0, 0);
    ASSERT_EQ(W.NPuntos, 3);
    EXPECT_EQ(W.PtoX[2], 30.0);
    EXPECT_EQ(W.PtoY[3], 80.0);
    ASSERT_EQ(En3D_Estado.Vista_X.Limite_Superior(), 3);
    EXPECT_EQ(En3D_Estado.Vista_X[2], En3D_Proyecta(30, 60, 3).x);
    // Undo brings point 2 back, true, and the view shows it again, framed as it was, its texts
    // still hidden; the snapshot kept the plan view and the texts switch for closing.
    W.Vista_Estado.X0 = -7, W.Vista_Estado.Escala = 0.25;
    const Vista_Estado en_3d = W.Vista_Estado;
    Deshacer(1);
    verdaderas(4);
    EXPECT_EQ(En3D_Estado.Activa, -1);
    En3d_Pon();
    EXPECT_EQ(En3D_Estado.Vista_X[2], En3D_Proyecta(20, 40, 2).x);
    EXPECT_EQ(W.Vista_Estado.X0, en_3d.X0);
    EXPECT_EQ(W.Vista_Estado.Escala, en_3d.Escala);
    EXPECT_EQ(W.Ver_Flags.Textos_Ver(), 0);
    Quiloma_Haz();
    EXPECT_EQ(Doc.Dibujos[1].Visualizacion.Ver_Flags.Textos_Ver(), 1);
    Ejecuta_Orden(QStringLiteral("8861"));
    EXPECT_EQ(W.Vista_Estado, en_planta);
    EXPECT_EQ(W.Ver_Flags.Textos_Ver(), 1);
}

// The selection moved by two clicks with the view open: clicks snapped to points give the true
// shift between those points; a bare click, which lies in the rotated projection, is refused and
// moves nothing.
TEST(Vista3D, MoverLaSeleccionConLaVistaAbierta) {
    plano(4);
    Ejecuta_Orden(QStringLiteral("8801"));
    ASSERT_EQ(En3D_Estado.Activa, -1);
    En3D_Rotar_Raton(-1);  // clicks go to the command, not to turning the view
    auto& s = Seleccion;
    s.NSelPto = 2;
    s.SelPto.Redim(2);
    s.SelPto[1] = 1, s.SelPto[2] = 2;
    const auto& e = En3D_Estado;
    const auto en_vista = [&](int p) { prueba::Clic(e.Vista_X[p], e.Vista_Y[p]); };

    // From point 1 to a bare spot (no point near the pointer, as a move over empty ground
    // leaves it), with the snap on and off: the bare click is refused, and nothing moves.
    const auto desnudo = [&](double x, double y) {
        const double px = Pantalla_X(x), py = Pantalla_Y(y);
        Inter.Pto_Bajo_Cursor = 0;
        Raton_Baja(1, 0, px, py);
        Raton_Sube(1, 0, px, py);
    };
    for (int cercano : {-1, 0}) {
        Captura.Cercano_Activo = int16_t(cercano);
        Guion().mostrados.clear();
        Ejecuta_Orden(QStringLiteral("3012"));
        en_vista(1);
        desnudo(e.Vista_X[1] + 400, e.Vista_Y[1] - 300);
        verdaderas(4);
        ASSERT_FALSE(Guion().mostrados.empty()) << cercano;
        EXPECT_TRUE(Guion().mostrados.back().texto.startsWith(QStringLiteral("Debes capturar puntos")));
        Orden_Termina(-1);
    }

    // Snap on: from point 1 to point 3 is (20, 40) on the plan, whatever the view shows.
    Captura.Cercano_Activo = -1;
    Ejecuta_Orden(QStringLiteral("3012"));
    En3d_Pon();
    en_vista(1);
    // The rubber band starts where point 1 is drawn, not at its plan position; following the
    // pointer reads the points without copying them (the view stays as projected).
    Dos_puntos_Mueve(e.Vista_X[3], e.Vista_Y[3]);
    EXPECT_TRUE(En3D_Proyeccion_Al_Dia());
    EXPECT_NEAR(Inter.Linea_2P.X1, Pantalla_X(e.Vista_X[1]), 1e-9);
    EXPECT_NEAR(Inter.Linea_2P.Y1, Pantalla_Y(e.Vista_Y[1]), 1e-9);
    en_vista(3);
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
    EXPECT_EQ(W.PtoX[1], 30.0);
    EXPECT_EQ(W.PtoY[1], 60.0);
    EXPECT_EQ(W.PtoX[2], 40.0);
    EXPECT_EQ(W.PtoY[2], 80.0);
    EXPECT_EQ(W.PtoZ[2], 2.0) << "a plan move keeps the heights";
    EXPECT_EQ(W.PtoX[4], 40.0) << "not selected";
    // The next redraw projects the moved points again.
    EXPECT_FALSE(En3D_Proyeccion_Al_Dia());
    W.Vista_Estado.Extremos_Hechos = -1;
    Dibuja(0, 0);
    EXPECT_TRUE(En3D_Proyeccion_Al_Dia());
    EXPECT_EQ(e.Vista_X[2], En3D_Proyecta(40, 80, 2).x) << "the view shows the moved point";
}

// A selection window opened and left pending does not outlive a switch of view, either way.
TEST(Vista3D, LaVentanaDeSeleccionPendienteNoPasaDeUnaVistaAOtra) {
    plano(4);
    for (int vez = 0; vez < 2; ++vez) {
        if (vez == 1) En3D_Rotar_Raton(-1);
        Inter.Ventana_Sel_Pendiente = -1;
        Inter.Ventana_Sel.Visible = true;
        Ejecuta_Orden(QStringLiteral("8801"));
        EXPECT_EQ(En3D_Estado.Activa, vez == 0 ? -1 : 0);
        EXPECT_EQ(Inter.Ventana_Sel_Pendiente, 0) << vez;
        EXPECT_FALSE(Inter.Ventana_Sel.Visible) << vez;
    }
}

} // namespace
} // namespace qlm
