// After every command the drawing area shows what a full redraw of the same work shows, nothing
// left behind and nothing missing, and the layer list shows the work as it is.
#include "ventana_ejemplo.h"
#include "qlm_rutas.h"
#include "commands/despachador.h"
#include "view/interaccion.h"
#include "view/sel_estado.h"
#include "work/seleccion_estado.h"
#include "commands/teclado.h"
#include "work/constructores.h"
#include "core/estado.h"
#include "view/foto_estado.h"
#include "model/capa_principal.h"
#include "model/capas_actualiza.h"
#include "view/capas_estado.h"
#include "platform/dialogos.h"
#include "prueba_util.h"
#include "dibujo_pintado.h"
#include "shell/area_dibujo.h"
#include "shell/capas_panel.h"
#include "shell/f_qlm.h"
#include "shell/panel_entidades.h"
#include "shell/panel_propiedades.h"
#include "core/numeros_texto.h"
#include "view/redibujo.h"
#include "view/redibujo_ligero.h"
#include "view/transformaciones.h"

#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QTreeWidget>
#include <QWindow>
#include <functional>

using namespace qlm;

namespace {

class PantallaFresca : public Ventana_Ejemplo {
protected:
    // The drawing area as it was last painted on the screen (not painted anew for the picture).
    QImage pantalla() { return prueba::Pantalla(f); }
    // Pixels that differ between the screen as the command left it and a full redraw.
    int diferencia() {
        const QImage antes = pantalla();
        Dibuja(0, 0);
        const QImage despues = pantalla();
        const int n = prueba::Diferentes(antes, despues);
        if (n > 0 && qEnvironmentVariableIsSet("QLM_VOLCADO")) {
            static int k = 0;
            antes.save(QStringLiteral("/tmp/pf_%1_antes.png").arg(k));
            despues.save(QStringLiteral("/tmp/pf_%1_despues.png").arg(k++));
        }
        return n;
    }
    // The layer list as shown: each row's texts and check mark, the main layer's name and colour.
    QStringList capas() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        QStringList r;
        const QTreeWidget* l = f.PanelCapas->ListView1;
        for (int i = 0; i < l->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* it = l->topLevelItem(i);
            QStringList c;
            for (int k = 0; k < 5; ++k) c << it->text(k);
            c << QString::number(it->checkState(0));
            r << c.join(u'|');
        }
        const QLabel* p = f.PanelCapas->labCapaPrinc;
        r << p->text() + u'|' + p->palette().color(QPalette::WindowText).name();
        return r;
    }
    // The layer list against a refill made now.
    void capas_al_dia(const char* nombre) {
        const QStringList antes = capas();
        CAPAS_ACTUALIZA();
        EXPECT_EQ(antes.join(u'\n').toStdString(), capas().join(u'\n').toStdString()) << nombre;
    }
    // The entities panel's figures against a fresh count of the work: points, polylines,
    // triangles, texts and the photo.
    void panel_al_dia(const char* nombre) {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        const auto* const* l = f.Enti->labN;
        const auto cuenta = [](int64_t n) { return Numero_Con_Miles(n).toStdString(); };
        EXPECT_EQ(l[2]->text().toStdString(), cuenta(W.NPuntos)) << nombre;
        EXPECT_EQ(l[3]->text().toStdString(), cuenta(W.NPol)) << nombre;
        EXPECT_EQ(l[4]->text().toStdString(), cuenta(Triangulos_Cuenta(W))) << nombre;
        EXPECT_EQ(l[6]->text().toStdString(), cuenta(W.NTex)) << nombre;
        EXPECT_EQ(l[0]->text().toStdString(), Foto.Foto_Visible == -1 ? " 1" : " 0") << nombre;
    }
    void clic(double x, double y, int boton = 1) { clic_en(Pantalla_X(x), Pantalla_Y(y), boton); }
    void mueve(double x, double y) { mueve_en(Pantalla_X(x), Pantalla_Y(y)); }
    // The same at a pixel of the drawing area.
    void clic_en(double px, double py, int boton = 1) {
        mueve_en(px, py);
        f.draw->Al_Bajar(boton, 0, px, py);
        f.draw->Al_Subir(boton, 0, px, py);
    }
    void mueve_en(double px, double py) { f.draw->Al_Mover(0, 0, px, py); }
    void esc() {
        int tecla = 27, mayus = 0;
        Form_KeyDown(tecla, mayus);
    }
    // A click on the row of layer i of the layer list.
    void capa_conmuta(int32_t i) {
        Capas_Estado.Fila_Seleccionada = i;
        ListView1_MouseUp(1, 0);
    }
    // A photo under the whole drawing, with its world file, put in by the insert command.
    void foto_debajo() {
        const QString ruta = carpeta.filePath(QStringLiteral("foto.jpg"));
        QImage img(400, 300, QImage::Format_RGB32);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) img.setPixel(x, y, qRgb(x * 7 % 256, y * 5 % 256, (x + y) * 3 % 256));
        ASSERT_TRUE(img.save(ruta));
        const auto& v = W.Vista_Estado;
        const double p = (v.XMax - v.XMin) / 300;
        QFile mundo(carpeta.filePath(QStringLiteral("foto.jgw")));
        ASSERT_TRUE(mundo.open(QIODevice::WriteOnly));
        mundo.write(QStringLiteral("%1\r\n0\r\n0\r\n%2\r\n%3\r\n%4\r\n").arg(p).arg(-p).arg(v.XMin - 20).arg(v.YMax + 20).toLatin1());
        mundo.close();
        prueba::Guion().ficheros.push_back(ruta);
        Ejecuta_Orden(QStringLiteral("6021"));
        QCoreApplication::processEvents();
        ASSERT_EQ(Foto.Foto_Visible, -1);
    }
    void cada_orden();
    QTemporaryDir carpeta;
};

} // namespace

// The steps, each followed by the comparison with a full redraw.
void PantallaFresca::cada_orden() {
    auto& g = prueba::Guion();
    const double x0 = W.PtoX[1], y0 = W.PtoY[1];
    struct Paso {
        const char* nombre;
        std::function<void()> hace;
        std::function<void()> comprueba = {};
    };
    // A dimension over the coloured terrain by its three clicks: the measured points, then the
    // place of its line.
    const auto cota = [&](const char* codigo) {
        Ejecuta_Orden(QString::fromLatin1(codigo));
        mueve_en(559, 471);
        clic_en(560, 470);
        mueve_en(679, 501);
        clic_en(680, 500);
        mueve_en(640, 450);
        clic_en(620, 440);
    };
    int32_t camino = 1;
    while (W.Capa_Datos[W.Poli_Datos[camino].Capa].Nombre != QStringLiteral("Camino")) ++camino;
    const auto goma_desde_primer_punto = [&] {
        const auto& l = Inter.Linea_2P;
        ASSERT_TRUE(l.Visible);
        EXPECT_NEAR(l.X1, Pantalla_X(x0 + 10), 1);
        EXPECT_NEAR(l.Y1, Pantalla_Y(y0 + 10), 1);
    };
    const std::vector<Paso> pasos = {
        {"layers inverted", [] { Ejecuta_Orden(QStringLiteral("2462")); }},
        {"layers inverted back", [] { Ejecuta_Orden(QStringLiteral("2462")); }},
        {"main layer switched off",
         [&] {
             g.respuestas.push_back(msg::RespSi);
             capa_conmuta(1);
         }},
        // Its points come back at once, and its name is no longer shown as off.
        {"main layer switched on", [&] { capa_conmuta(1); }},
        {"typed point",
         [&] {
             g.entradas.push_back(QStringLiteral("%1 %2 700").arg(x0 + 7, 0, 'f', 3).arg(y0 + 9, 0, 'f', 3));
             Ejecuta_Orden(QStringLiteral("2115"));
         }},
        {"polyline by clicks ended with the right button",
         [&] {
             Ejecuta_Orden(QStringLiteral("2211"));
             clic(x0 + 20, y0 + 20);
             clic(x0 + 40, y0 + 20);
             clic(x0 + 40, y0 + 40);
             clic(x0 + 60, y0 + 60, 2);
         }},
        // A red layer made current: the list shows it, and the scale bar keeps its white numbers.
        {"layer created",
         [&] {
             g.propiedades.push_back({false, {{1, QStringLiteral("Rojo")}, {2, QString::number(255)}}});
             Ejecuta_Orden(QStringLiteral("2411"));
             ASSERT_EQ(W.Capa_Datos[W.CapaActual].Nombre, QStringLiteral("Rojo"));
         }},
        // A point of the new layer on a line of the road, and that layer switched off: the line
        // under the point is whole again.
        {"point typed on a line",
         [&] {
             const auto& p = W.Poli_Datos[camino];
             const int32_t a = p.Vertices[1], b = p.Vertices[2];
             g.entradas.push_back(QStringLiteral("%1 %2 700")
                                      .arg((W.PtoX[a] + W.PtoX[b]) / 2, 0, 'f', 3)
                                      .arg((W.PtoY[a] + W.PtoY[b]) / 2, 0, 'f', 3));
             Ejecuta_Orden(QStringLiteral("2115"));
         }},
        {"layer of that point switched off", [&] { capa_conmuta(W.CapaActual); }},
        {"and on again", [&] { capa_conmuta(W.CapaActual); }},
        // The rubber line of an open pair still starts at its first point after the view changed.
        {"rubber line through a wheel zoom",
         [&] {
             Ejecuta_Orden(QStringLiteral("2315"));
             clic(x0 + 10, y0 + 10);
             mueve(x0 + 30, y0 + 25);
             f.draw->Al_Rueda(120);
         },
         goma_desde_primer_punto},
        {"rubber line through a zoom to all", [] { Ejecuta_Orden(QStringLiteral("1814")); }, goma_desde_primer_punto},
        {"line by two clicks", [&] { clic(x0 + 30, y0 + 25); }},
        {"line ended with Esc", [&] { esc(); }},
        // The points a height range selects are marked while the deletion is asked, and stay
        // marked when it is refused.
        {"points selected by heights, deletion refused",
         [&] {
             g.propiedades.push_back({false, {{6, QStringLiteral("650")}, {7, QStringLiteral("640")}}});
             g.respuestas.push_back(msg::RespNo);
             Ejecuta_Orden(QStringLiteral("2128"));
             ASSERT_GT(Seleccion.NSelPto, 0);
         }},
        // Neither the pair that gave the radius nor the marks of the selection the command
        // dropped are left on the picture.
        {"circle by centre and radius",
         [&] {
             Ejecuta_Orden(QStringLiteral("2311"));
             clic(x0 + 50, y0 + 10);
             clic(x0 + 58, y0 + 16);
         }},
        // A command that redraws lightly keeps the grid a full redraw shows.
        {"grid switched on", [] { Ejecuta_Orden(QStringLiteral("1864")); }},
        {"rectangle by two clicks",
         [&] {
             Ejecuta_Orden(QStringLiteral("2216"));
             clic(x0 + 70, y0 + 30);
             clic(x0 + 80, y0 + 36);
         }},
        {"terrain model computed", [] { Ejecuta_Orden(QStringLiteral("2611")); }},
        // The preview number of a dimension goes with the command that made it.
        {"horizontal dimension", [&] { cota("2392"); }},
        {"vertical dimension", [&] { cota("2393"); }},
        {"aligned dimension", [&] { cota("2391"); }},
        {"text written",
         [&] {
             Ejecuta_Orden(QStringLiteral("2351"));
             clic_en(450, 300);
             esc();
         }},
        // The texts scaled are not painted out in the background colour over what lies under them.
        {"texts of a layer scaled",
         [&] {
             Ejecuta_Orden(QStringLiteral("2381"));
             mueve_en(300, 200);
             clic_en(452, 298);
         }},
        {"scaling ended with Esc", [&] { esc(); }},
        {"all texts scaled", [] { Ejecuta_Orden(QStringLiteral("2382")); }},
        {"text mirrored",
         [&] {
             Ejecuta_Orden(QStringLiteral("2574"));
             clic_en(452, 298);
         }},
        {"mirroring ended with Esc", [&] { esc(); }},
        {"text aligned",
         [&] {
             Ejecuta_Orden(QStringLiteral("2577"));
             clic_en(600, 470);
             clic_en(452, 298);
             mueve_en(700, 150);            // off the texts, which the pick marks
         }},
        {"aligning ended with Esc", [&] { esc(); }},
    };
    for (const auto& [nombre, paso, comprueba] : pasos) {
        paso();
        capas_al_dia(nombre);
        panel_al_dia(nombre);
        // The properties panel shows the selection as it is.
        if (Seleccion.NSelPto == 0 && Seleccion.NSelPol == 0 && Seleccion.NSelTex == 0)
            EXPECT_EQ(f.uP1->ComEnt->currentText().toStdString(), "No hay selección") << nombre;
        EXPECT_EQ(diferencia(), 0) << nombre;
        if (comprueba) comprueba();
        if (Inter.Orden_Actual.isEmpty()) {
            EXPECT_FALSE(Inter.Linea_2P.Visible) << nombre;
            EXPECT_FALSE(Inter.Linea_Par.Visible) << nombre;
            for (const auto& l : Inter.Lineas_Guia) EXPECT_FALSE(l.Visible) << nombre;
            EXPECT_TRUE(f.draw->Pic().Superpuestos().empty()) << nombre;
        }

    }
    // The pointer leaves the drawing for the menu: the cross-hair does not stay behind.
    f.draw->Al_Mover(0, 0, 100, 100);
    ASSERT_TRUE(Inter.Cruz_H.Visible);
    QEvent sale(QEvent::Leave);
    QCoreApplication::sendEvent(f.draw, &sale);
    EXPECT_FALSE(Inter.Cruz_H.Visible);
    EXPECT_FALSE(Inter.Cruz_V.Visible);
}

TEST_F(PantallaFresca, EachCommandLeavesTheScreenAsAFullRedraw) { cada_orden(); }

// The terrain model computed shows its coloured bands under the survey: the points still show
// where they showed, and the points and texts stay switched on.
TEST_F(PantallaFresca, TheModelIsDrawnUnderTheSurvey) {
    Dibuja(0, 0);
    const QImage antes = pantalla();
    Ejecuta_Orden(QStringLiteral("2611"));
    ASSERT_GT(W.NTri, 0);
    EXPECT_EQ(W.Ver_Flags.Puntos_Ver(), 1);
    EXPECT_EQ(W.Ver_Flags.Textos_Ver(), 1);
    const QImage despues = pantalla();
    int vistos = 0, iguales = 0;
    for (int32_t i = 1; i <= W.NPuntos; ++i) {
        const QPoint q(int(Pantalla_X(W.PtoX[i])), int(Pantalla_Y(W.PtoY[i])));
        if (!antes.rect().contains(q)) continue;
        ++vistos;
        iguales += antes.pixel(q) == despues.pixel(q);
    }
    ASSERT_GT(vistos, 40);
    EXPECT_GE(iguales, vistos * 9 / 10);
}

// With a photo under the drawing the view takes in the photo, and the clicks of the dimensions
// fall on the stream: the polyline picked under them and its highlight leave no trace either.
TEST_F(PantallaFresca, EachCommandLeavesTheScreenAsAFullRedrawOverAPhoto) {
    foto_debajo();
    panel_al_dia("photo inserted");
    cada_orden();
}

// A light redraw clears the picture and with it the highlight of the polyline under the pointer:
// the next move draws it afresh instead of toggling off one that is gone.
TEST_F(PantallaFresca, ALightRedrawForgetsTheHighlightedPolyline) {
    Captura.Pol_Senalada = 1;
    Dibuja_1(0);
    EXPECT_EQ(Captura.Pol_Senalada, 0);
}

// The scale bar lies under the points and stays through a light redraw, in the same corner.
TEST_F(PantallaFresca, ScaleBarUnderThePointsAndKeptByALightRedraw) {
    Dibuja(0, 0);
    const QImage entero = pantalla();
    Dibuja_1(0);
    const QImage ligero = pantalla();
    // Where the full redraw put the bar's blue boxes, with room for its labels and ticks: the
    // same in both.
    QRect barra;
    for (int y = 0; y < entero.height(); ++y)
        for (int x = 0; x < entero.width(); ++x)
            if (entero.pixel(x, y) == qRgb(0, 0, 255)) barra |= QRect(x, y, 1, 1);
    ASSERT_FALSE(barra.isEmpty());
    barra = barra.adjusted(-4, -20, 4, 12).intersected(entero.rect());
    int n = 0;
    for (int y = barra.top(); y <= barra.bottom(); ++y)
        for (int x = barra.left(); x <= barra.right(); ++x) n += entero.pixel(x, y) != ligero.pixel(x, y);
    EXPECT_LT(n, 40);
    int azul = 0;
    for (int y = barra.top(); y <= barra.bottom(); ++y)
        for (int x = barra.left(); x <= barra.right(); ++x) azul += ligero.pixel(x, y) == qRgb(0, 0, 255);
    EXPECT_GT(azul, 100);
}
