#include "view/interaccion.h"
#include "view/pintura_servicios.h"
#include "view/obra_vista_servicios.h"
#include "view/sel_estado.h"
#include "work/seleccion_estado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "work/fichero_estado.h"
#include "platform/picture.h"
#include "prueba_util.h"
#include "view/obra_lineal_estado.h"
#include "work/ventana.h"
#include "view/marcas.h"
#include "work/pintores_estado.h"
#include "view/redibujo.h"
#include "view/redibujo_ligero.h"
#include "view/transformaciones.h"
#include "work/vista.h"
#include "view/zoom.h"
#include "vista_prueba.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <map>

using namespace qlm;

namespace {

// Records what the redraw does to the window.
struct Ventana_Registro : IVentana {
    std::map<QString, bool> visibles;
    std::map<QString, QString> textos;
    QStringList* orden = nullptr;   // where the colour scale shown is noted, beside the services
    int laterales = 0;              // refreshes of the side panel
    void Control_Visible(const QString& n, bool v) override {
        visibles[n] = v;
        if (orden && v && n == QLatin1String("fraColor")) *orden << QStringLiteral("escala_color");
    }
    void Lateral_Actualiza(const QString&) override { ++laterales; }
    void Control_Texto(const QString& n, const QString& t) override { textos[n] = t; }
};

// Puts the services back as they were when the test ends.
struct Servicios_Guarda {
    Servicios_Obra_Vista obra = Obra_Vista_Servicios();
    Servicios_Pintura pintura = Pintura_Servicios();
    ~Servicios_Guarda() {
        Obra_Vista_Servicios() = obra;
        Pintura_Servicios() = pintura;
    }
};

struct Redibujo : testing::Test {
    Ventana_Registro ven;
    Servicios_Guarda guarda;
    QStringList orden;
    void SetUp() override { Ventana_Pon(&ven); }
    void TearDown() override { Ventana_Pon(nullptr); }

    // Each service notes its name and the step the redraw was in.
    void registra() {
        auto nota = [this](const char* n) { orden << QStringLiteral("%1@%2").arg(QLatin1String(n), Vista.Redibujo_Paso.trimmed()); };
        Obra_Vista_Servicios().Panel_Obra_Pon = [=](bool) { nota("FRA_Pdef"); };
        Pintura_Servicios().Dibuja_Cuadricula = [=](Picture&) { nota("cuadricula"); };
        Obra_Vista_Servicios().Clo_CREAR = [=] { nota("obra_lineal"); };
    }

    void terreno() {
        prueba::Dibujo_Nuevo();
        prueba::Punto_Vista(0, 0, 10);
        prueba::Punto_Vista(100, 0, 12);
        prueba::Punto_Vista(0, 80, 14);
        W.NTri = 1;
        W.Tri1.Redim(1); W.Tri2.Redim(1); W.Tri3.Redim(1);
        for (int t = 0; t <= 1; ++t) {
            W.Tri1[t] = 1; W.Tri2[t] = 2; W.Tri3[t] = 3;
        }
        auto& tf = W.Ver_Flags.Terreno;
        tf.MDT_Ver = 1;
        tf.Curvas_Ver = 1;
        tf.MDT_Coloreado = 0;
        tf.Curvas_Metodo = 1;
        tf.Mapa_Pendientes = 1;
        W.Ver_Flags.Cuadricula.Cuadricula_Ver() = 1;
        Pic_Dibujo().Redimensiona(400, 300);
    }
};

} // namespace

TEST_F(Redibujo, PasosEnSuOrden) {
    terreno();
    registra();
    Vista.Escala_Color_Ver = -1;
    Vista_Refresca();
    orden.clear();
    Dibuja(0, 0);
    const QStringList esperado = {"FRA_Pdef@4", "cuadricula@29"};
    EXPECT_EQ(orden, esperado);
    EXPECT_TRUE(ven.textos[QStringLiteral("LabXYZ3")].startsWith(QStringLiteral("T= ")));
    EXPECT_EQ(Sesion.Redibujando, 0);
    // The light redraw paints them in the same order, without the panels.
    orden.clear();
    Dibuja_1(0);
    for (QString& o : orden) o = o.section(QLatin1Char('@'), 0, 0);
    EXPECT_EQ(orden, (QStringList{"FRA_Pdef", "cuadricula"}));
}

TEST_F(Redibujo, LoteYDocumento) {
    terreno();
    Vista_Refresca();
    registra();
    Sesion.Lote_Dibujos = -1;
    Dibuja(0, 0);
    EXPECT_EQ(orden, QStringList{"FRA_Pdef@4"});
    Sesion.Lote_Dibujos = 0;
    orden.clear();
    Doc.Dibujos[1].Tipo = tipos::Otros;
    Fichero_Estado.Texto_Documento = QStringLiteral("Volúmenes de Tierra - Eje 1\r\n");
    ven.laterales = 0;
    Dibuja(0, 0);
    EXPECT_EQ(orden, QStringList{"FRA_Pdef@4"});
    EXPECT_TRUE(ven.visibles[QStringLiteral("Text1")]);
    EXPECT_EQ(Sesion.Redibujando, 0);
    // The panel counts the document's entities, not those of the drawing shown before.
    EXPECT_EQ(ven.laterales, 1);
    // A document without a text that holds entities shows them.
    Fichero_Estado.Texto_Documento.clear();
    orden.clear();
    Dibuja(0, 0);
    EXPECT_FALSE(ven.visibles[QStringLiteral("Text1")]);
    EXPECT_TRUE(orden.contains(QStringLiteral("cuadricula@29"))) << orden.join(u' ').toStdString();
}

TEST_F(Redibujo, FalloDeUnPasoSeInformaConSuEtiqueta) {
    terreno();
    Vista_Refresca();
    Pintura_Servicios().Dibuja_Cuadricula = [](Picture&) { throw ErrorVB(11, QStringLiteral("División por cero")); };
    Dibuja(0, 0);
    ASSERT_FALSE(prueba::Guion().informes.empty());
    EXPECT_TRUE(prueba::Guion().informes.back().mensaje.contains(
        QStringLiteral("Dibuja en 29         - Error nº 11: División por cero")))
        << prueba::Guion().informes.back().mensaje.toStdString();
    EXPECT_EQ(ven.textos[QStringLiteral("LabXYZ3")], QStringLiteral("T= x"));
    EXPECT_EQ(Sesion.Redibujando, 0);
    EXPECT_EQ(Sesion.Redibujo_Cancelar, 0);
}

TEST_F(Redibujo, EscalaSinFijarSeReajusta) {
    terreno();
    W.Vista_Estado.Escala = -1.0;
    Dibuja(0, 0);
    EXPECT_GT(W.Vista_Estado.Escala, 0);
    EXPECT_EQ(W.Vista_Estado.Factor_Zoom, 1.0);
}

TEST_F(Redibujo, ComprobacionDeAlineaciones) {
    prueba::Dibujo_Nuevo();
    Doc.NDibujos = 4;
    Doc.Dibujos.Redim_Preserve(4);
    Doc.Dibujos[2] = {};
    Doc.Dibujos[2].Tipo = tipos::Planta;
    Doc.Dibujos[2].Nombre = QStringLiteral("Replanteo");
    Doc.Dibujos[3] = Doc.Dibujos[2];
    Doc.Dibujos[4].Tipo = tipos::Longitudinal;
    Doc.Dibujos[4].Nombre = QStringLiteral("Rasante Obra Lineal");
    Sesion.Eje_Actual = 0;
    Comprueba_Ali();                       // no axis: only the grade line is renamed
    EXPECT_EQ(Doc.Dibujos[2].Nombre, QStringLiteral("Replanteo"));
    EXPECT_EQ(Doc.Dibujos[4].Nombre, QStringLiteral("Rasante Eje 1"));
    prueba::Punto_Vista(0, 0);
    prueba::Punto_Vista(1, 1);
    prueba::Polilinea_Vista(1, 2, -3001);
    Comprueba_Ali();
    EXPECT_EQ(Doc.Dibujos[2].Nombre, QStringLiteral("Replanteo Eje 1"));
    EXPECT_EQ(Doc.Dibujos[3].Nombre, QStringLiteral("Replanteo"));
}

// The linear work of a plan with an axis is regenerated by the full redraw only after it changed.
TEST_F(Redibujo, ObraLinealSoloSiCambio) {
    terreno();
    prueba::Polilinea_Vista(1, 2, -3001);
    Vista_Refresca();
    int regeneraciones = 0;
    Obra_Vista_Servicios().Clo_CREAR = [&] { ++regeneraciones; };
    Obra_Lineal.Obra_Lineal_Cambiada = -1;
    Dibuja(0, 0);
    Dibuja(0, 0);
    EXPECT_EQ(regeneraciones, 1);
    Obra_Lineal.Obra_Lineal_Cambiada = -1;
    Dibuja(0, 0);
    EXPECT_EQ(regeneraciones, 2);
}

// Whichever redraw ran last, the stake-out labels of the axis lie over the colour scale.
TEST_F(Redibujo, LabelsOverTheColourScaleInBothRedraws) {
    terreno();
    prueba::Polilinea_Vista(1, 2, -3001);
    Vista_Refresca();
    registra();
    Obra_Vista_Servicios().Replanteo_Eje_Dibuja = [this] { orden << QStringLiteral("replanteo"); };
    Obra_Vista_Servicios().Clo_Rasante_Hay = [] { return true; };
    W.Ver_Flags.Terreno.MDT_Coloreado = 1;  // the scale shows over a coloured model
    ven.orden = &orden;
    Obra_Lineal.Obra_Lineal_Ver = -1;
    Vista.Escala_Color_Ver = -1;
    auto cola = [this] {
        QStringList r;
        for (const QString& o : orden)
            if (o.startsWith(u"escala_color") || o == u"replanteo") r << o.section(u'@', 0, 0);
        return r;
    };
    orden.clear();
    Dibuja(0, 0);
    EXPECT_EQ(cola(), (QStringList{"escala_color", "replanteo"}));
    orden.clear();
    Dibuja_1(0);
    EXPECT_EQ(cola(), (QStringList{"escala_color", "replanteo"}));
    Obra_Lineal = {};
}

// The full redraw marks the selected points over what it painted.
TEST_F(Redibujo, MarcaLaSeleccion) {
    terreno();
    Vista_Refresca();
    const int x = Pantalla_X(100.0), y = Pantalla_Y(0.0);
    EXPECT_NE(Pic_Dibujo().Point(x, y), 0xFFBC00);
    Seleccion.SelPto.Redim(1);
    Seleccion.SelPto[1] = 2;
    Seleccion.NSelPto = 1;
    Dibuja(0, 0);
    EXPECT_EQ(Pic_Dibujo().Point(x, y), 0xFFBC00);
}

// A small drawing rendered offscreen: the origin mark and the reference marks land where the
// view puts them.
TEST_F(Redibujo, MarcasEnSuSitio) {
    prueba::Dibujo_Nuevo();
    prueba::Punto_Vista(-50, -50);
    prueba::Punto_Vista(50, 50);
    Picture& pic = Pic_Dibujo();
    pic.Redimensiona(200, 200);
    Captura.Panel_Reja = true;
    Vista_Refresca();
    const int x0 = Pantalla_X(0.0), y0 = Pantalla_Y(0.0);
    EXPECT_EQ(pic.Point(x0 + 30, y0), Color_QB(15));   // the X arm of the origin mark
    EXPECT_EQ(pic.Point(x0, y0 - 30), Color_QB(15));   // the Y arm
    EXPECT_EQ(Inter.Intervalo_Reja, 20);               // 50 px are 27.5 units: the snap step
}

// The panel's count of points drawn belongs to the drawing just painted, not to the one before.
TEST_F(Redibujo, PuntosDibujadosDelDibujoPintado) {
    prueba::Dibujo_Nuevo();
    W.NCapas = 2;
    W.Capa_Datos.Redim_Preserve(2);
    W.Capa_Datos[2].Nombre = QStringLiteral("Apagada");
    W.Capa_Datos[2].Activa = 0;
    for (int i = 0; i < 4; ++i) prueba::Punto_Vista(10.0 * i, 5.0 * i, 0, i == 3 ? 2 : 1);
    W.Ver_Flags.Puntos_Ver() = 1;
    Pic_Dibujo().Redimensiona(300, 200);
    auto& v = W.Vista_Estado;
    v.Escala = 0.2, v.X0 = -5, v.Y0 = -5, v.K = 1, v.Extremos_Hechos = -1;
    const QString etiqueta = QStringLiteral("labN1");
    struct Caso {
        int32_t previo;                    // what the painting before left behind
        int32_t capa_ultimo;               // layer of the last point (2 is off)
        int32_t puntos_ver;
        const char* esperado;
    };
    for (const Caso& c : {Caso{2000, 2, 1, " 3"}, Caso{2, 1, 1, ""}, Caso{3, 2, 0, ""}}) {
        Pintores.Ptos_Visibles = c.previo;
        W.PtoCapa[4] = int16_t(c.capa_ultimo);
        W.Ver_Flags.Puntos_Ver() = c.puntos_ver;
        Dibuja(0, 0);
        EXPECT_EQ(ven.textos[etiqueta], QString::fromLatin1(c.esperado)) << c.previo;
    }
}
