// What a finished step must not leave behind on the screen: the cross-hair where the pointer was
// last seen once it is off the drawing, and counts of the entities panel that belong to an
// earlier picture or an earlier work.
#include "ventana_ejemplo.h"
#include "qlm_rutas.h"
#include "commands/despachador.h"
#include "commands/info_rapida.h"
#include "commands/teclado.h"
#include "core/codigos_orden.h"
#include "core/estado.h"
#include "core/numeros_texto.h"
#include "platform/dialogos.h"
#include "prueba_util.h"
#include "shell/area_dibujo.h"
#include "shell/f_qlm.h"
#include "shell/interaccion_vista.h"
#include "shell/panel_entidades.h"
#include "view/interaccion.h"
#include "view/desplazamiento.h"
#include "view/redibujo.h"
#include "view/sel_estado.h"
#include "view/terreno_vista.h"
#include "view/transformaciones.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <functional>
#include <vector>

using namespace qlm;

namespace {

class Rastros : public Ventana_Ejemplo {
protected:
    void asienta() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }
    // Events until `listo` holds (at most 5 s): the shell looks again under the pointer only once
    // the redraw a command started has finished, which a loaded machine may not reach in three turns.
    template <class F> void asienta_hasta(F listo) {
        asienta();
        QElapsedTimer t;
        t.start();
        while (!listo() && t.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    void mueve_en(double px, double py) { f.draw->Al_Mover(0, 0, px, py); }
    void clic_en(double px, double py) {
        mueve_en(px, py);
        f.draw->Al_Bajar(1, 0, px, py);
        f.draw->Al_Subir(1, 0, px, py);
    }
    // Real time for the hover panel's timer to fire: until the panel shows (at most 5 s), or
    // 50 ms when it must not.
    void descansa(bool hasta_verlo = false) {
        f.timerInf->start();
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < (hasta_verlo ? 5000 : 50) && !(hasta_verlo && Info.Visible))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    void sale() {
        QEvent e(QEvent::Leave);
        QCoreApplication::sendEvent(f.draw, &e);
    }
    // Pixels of the cross-hair's grey along the row of (x, y) that the drawing area shows over its
    // picture: the overlay as the screen has it.
    int cruz_en_pantalla(int x, int y) {
        asienta();
        const QImage pantalla = f.draw->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage& dibujo = f.draw->Pic().Imagen();
        const QRgb gris = qRgb(200, 200, 200);
        int n = 0;
        for (int i = x - 45; i <= x + 45; ++i) {
            if (i < 0 || i >= pantalla.width() || i >= dibujo.width() || y < 0 || y >= pantalla.height()) continue;
            n += pantalla.pixel(i, y) == gris && (dibujo.pixel(i, y) & 0xFFFFFF) != (gris & 0xFFFFFF);
        }
        return n;
    }
    // One step of the mouse wheel over the drawing at the pointer: up (in) or down (out).
    void rueda(bool dentro) {
        const QPointF c(Puntero.Raton_X, Puntero.Raton_Y);
        QWheelEvent e(c, f.draw->mapToGlobal(c), QPoint(), QPoint(0, dentro ? 120 : -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(f.draw, &e);
        asienta();
    }
    // The number an entities panel row shows, whatever its thousands mark.
    long long fila(int i) {
        asienta();
        QString t = f.Enti->labN[i]->text();
        t.remove(u'.').remove(u' ');
        return t.toLongLong();
    }
};

// A message box that reads the entities panel while it is up.
class Guion_Que_Mira : public Dialogos_Guion {
public:
    F_qlm* ventana = nullptr;
    QStringList triangulos;
    int Mensaje(const QString& texto, int estilo, const QString& titulo) override {
        QCoreApplication::processEvents();
        triangulos << ventana->Enti->labN[4]->text();
        return Dialogos_Guion::Mensaje(texto, estilo, titulo);
    }
};

} // namespace

// A point deleted with a click: once the pointer leaves the drawing, the cross-hair (and the hover
// panel) stay gone through the end of the command, an undo and the work saved and opened again.
TEST_F(Rastros, TheCrossGoesWithThePointerAndStaysGone) {
    Ejecuta_Orden(QString(Cod::Borrar_puntos));
    const double px = Pantalla_X(W.PtoX[10]), py = Pantalla_Y(W.PtoY[10]);
    clic_en(px, py);
    ASSERT_EQ(W.NPuntos, 53);
    // Off any point the cross follows the pointer: the check sees it.
    const int cx = int(px) + 60, cy = int(py) + 40;
    mueve_en(cx, cy);
    ASSERT_TRUE(Inter.Cruz_H.Visible);
    ASSERT_GT(cruz_en_pantalla(cx, cy), 40);
    sale();
    EXPECT_EQ(cruz_en_pantalla(cx, cy), 0);
    // The hover panel of a point the pointer rested on goes with the pointer as well, and no rest
    // begun before it left brings it back.
    const double qx = Pantalla_X(W.PtoX[11]), qy = Pantalla_Y(W.PtoY[11]);
    mueve_en(qx, qy);
    f.timerInf->setInterval(1);
    descansa(true);
    ASSERT_TRUE(Info.Visible);
    sale();
    EXPECT_FALSE(Info.Visible);
    int tecla = 27, mayus = 0;
    Form_KeyDown(tecla, mayus);
    EXPECT_FALSE(Inter.Cruz_H.Visible) << "command ended";
    EXPECT_EQ(cruz_en_pantalla(cx, cy), 0) << "command ended";
    Ejecuta_Orden(QString(Cod::Deshacer));
    ASSERT_EQ(W.NPuntos, 54);
    EXPECT_FALSE(Inter.Cruz_H.Visible) << "undo";
    EXPECT_EQ(cruz_en_pantalla(cx, cy), 0) << "undo";
    descansa();
    EXPECT_FALSE(Info.Visible) << "undo";
    QTemporaryDir d;
    const QString ruta = d.filePath(QStringLiteral("obra.top"));
    prueba::Guion().ficheros.push_back(ruta);
    Ejecuta_Orden(QString(Cod::Guardar_como));
    prueba::Guion().ficheros.push_back(ruta);
    Ejecuta_Orden(QString(Cod::Abrir));
    ASSERT_EQ(W.NPuntos, 54);
    EXPECT_FALSE(Inter.Cruz_H.Visible) << "reopened";
    EXPECT_EQ(cruz_en_pantalla(cx, cy), 0) << "reopened";
    // Back over the drawing, the cross is where the pointer is.
    mueve_en(cx, cy);
    EXPECT_TRUE(Inter.Cruz_H.Visible);
}

// While the model's result box is up, the panel already counts the new triangles; a new work
// shows no terrain count of the old one.
TEST_F(Rastros, PanelCountsDuringTheResultBoxAndAfterANewWork) {
    auto mira = std::make_unique<Guion_Que_Mira>();
    mira->ventana = &f;
    Guion_Que_Mira* g = mira.get();
    Dialogos_Pon(std::move(mira));
    Ejecuta_Orden(QString(Cod::Calcular_MDT));
    ASSERT_GT(W.NTri, 0);
    ASSERT_EQ(g->triangulos.size(), 1);
    EXPECT_EQ(g->triangulos[0].toStdString(), Numero_Con_Miles(W.NTri + 1).toStdString());
    EXPECT_GT(fila(5), 0);
    // The terrain row, written by the painters in a redraw that changes nothing else on the
    // panel, reads as the panel's own rows do.
    Dibuja(0, 0);
    EXPECT_EQ(f.Enti->labN[5]->text().toStdString(), Numero_Con_Miles(Terreno_Vista.NVertices_Mostrados).toStdString());
    g->respuestas.push_back(msg::RespNo);
    Ejecuta_Orden(QString(Cod::Nuevo));
    ASSERT_EQ(W.NPuntos, 0);
    EXPECT_EQ(fila(4), 0);
    EXPECT_EQ(fila(5), 0);
}

// The pointer rests beside a point, inside its pick box, and the panel describes it. Two wheel steps
// in about the pointer take the point out of the box: the panel and the point's marker go, as a
// move would take them; two steps out bring the point back under the pointer, described again.
TEST_F(Rastros, TheHoverFollowsTheViewAfterAWheelStep) {
    const Trabajo& w = W;
    const int32_t p = 11;
    const double px = Pantalla_X(w.PtoX[p]) + 4, py = Pantalla_Y(w.PtoY[p]);
    mueve_en(px, py);
    ASSERT_EQ(Inter.Pto_Bajo_Cursor, p);
    f.timerInf->setInterval(1);
    descansa(true);
    ASSERT_TRUE(Info.Visible);
    ASSERT_TRUE(Info.LabI[0].Caption.startsWith(u"Punto"));
    ASSERT_TRUE(Captura.Marcador.Visible);
    rueda(true);
    rueda(true);
    EXPECT_NE(Inter.Pto_Bajo_Cursor, p);
    EXPECT_FALSE(Info.Visible && Info.LabI[0].Caption.startsWith(u"Punto")) << Info.LabI[0].Caption.toStdString();
    EXPECT_FALSE(Captura.Marcador.Visible);
    rueda(false);
    rueda(false);
    EXPECT_EQ(Inter.Pto_Bajo_Cursor, p);
    ASSERT_TRUE(Captura.Marcador.Visible);
    // The marker stands on the point where the new view draws it.
    EXPECT_NEAR(Captura.Marcador.X, Pantalla_X(w.PtoX[p]), 0.5);
    descansa(true);
    EXPECT_TRUE(Info.Visible);
    EXPECT_TRUE(Info.LabI[0].Caption.startsWith(u"Punto"));
}

// The pointer rests on a point and the status line describes it. An edit of that very point under
// the resting pointer (deleted, which closes up the points' numbers; moved by typed increments;
// renamed; marked as a station) leaves the status line as a move there would: never the point that
// took the deleted one's number, nor its old place or name.
TEST_F(Rastros, TheStatusLineFollowsAnEditUnderTheRestingPointer) {
    auto& g = prueba::Guion();
    const struct {
        const char* nombre;
        int32_t punto;
        std::function<void()> edita;
    } casos[] = {
        {"delete", 10, [] { Ejecuta_Orden(QString(Cod::Borrar_puntos)); }},
        {"increments", 11,
         [&] {
             g.propiedades.push_back({false, {{3, QStringLiteral("25")}, {4, QStringLiteral("0")}, {5, QStringLiteral("1")}}});
             Ejecuta_Orden(QString(Cod::Incrementar_punto));
         }},
        {"rename", 12,
         [&] {
             g.entradas.push_back(QStringLiteral("BASE1"));
             Ejecuta_Orden(QString(Cod::Cambiar_nombre));
         }},
        {"station mark", 13, [] { Ejecuta_Orden(QString(Cod::Marca_de_estacion)); }},
    };
    auto estado = [&] {
        QStringList r;
        for (int k = 0; k < 3; ++k) r << f.LabXYZ[k]->text();
        r << QString::number(Inter.Pto_Bajo_Cursor);
        return r.join(u'|').toStdString();
    };
    for (const auto& c : casos) {
        const Trabajo& w = W;
        const double px = Pantalla_X(w.PtoX[c.punto]), py = Pantalla_Y(w.PtoY[c.punto]);
        mueve_en(px, py);
        ASSERT_EQ(Inter.Pto_Bajo_Cursor, c.punto) << c.nombre;
        const std::string sobre_el = estado();
        c.edita();
        f.draw->Al_Bajar(1, 0, px, py);
        f.draw->Al_Subir(1, 0, px, py);
        asienta_hasta([&] { return estado() != sobre_el; });
        const std::string leido = estado();
        EXPECT_NE(leido, sobre_el) << c.nombre;
        mueve_en(px, py);
        EXPECT_EQ(leido, estado()) << c.nombre;
        int tecla = 27, mayus = 0;
        Form_KeyDown(tecla, mayus);
    }
    EXPECT_EQ(W.NPuntos, 53);
}

// The hover panel up on a point after two wheel steps in; "Ver todo" changes the view under the
// resting pointer: the panel, the marker and the status line follow as a move would.
TEST_F(Rastros, TheHoverFollowsAViewChangedByACommand) {
    const Trabajo& w = W;
    const int32_t p = 11;
    mueve_en(Pantalla_X(w.PtoX[p]) + 60, Pantalla_Y(w.PtoY[p]) + 40);
    rueda(true);
    rueda(true);
    const double px = Pantalla_X(w.PtoX[p]) + 2, py = Pantalla_Y(w.PtoY[p]);
    mueve_en(px, py);
    ASSERT_EQ(Inter.Pto_Bajo_Cursor, p);
    f.timerInf->setInterval(1);
    descansa(true);
    ASSERT_TRUE(Info.Visible);
    Ejecuta_Orden(QString(Cod::Ver_todo));
    asienta_hasta([&] { return Inter.Pto_Bajo_Cursor != p; });
    const int32_t bajo = Inter.Pto_Bajo_Cursor;
    const QString estado = f.LabXYZ[0]->text();
    const bool marca = Captura.Marcador.Visible;
    EXPECT_NE(bajo, p);
    mueve_en(px, py);
    EXPECT_EQ(bajo, Inter.Pto_Bajo_Cursor);
    EXPECT_EQ(estado.toStdString(), f.LabXYZ[0]->text().toStdString());
    EXPECT_EQ(marca, Captura.Marcador.Visible);
}

// The hover boxes with a layer row and a row below it (the terrain's triangle beneath the one
// described; a point among two with the rule and the F5 hint): at the panel's own font and at
// larger ones no two of their texts, nor the swatch, share a pixel, and the frame holds them all.
TEST_F(Rastros, HoverBoxRowsStayApartAtAnyFont) {
    Ejecuta_Orden(QString(Cod::Calcular_MDT));
    ASSERT_GT(W.NTri, 1);
    auto mdt = [] { Informa_MDT(100, 0, 5, 1); };
    auto punto = [] {
        Inter.Ptos_Candidatos_Lista.Redim(2);
        Inter.Ptos_Candidatos_Lista[1] = 3, Inter.Ptos_Candidatos_Lista[2] = 4;
        Inter.Ptos_Candidatos_Indice = 1;
        Punto_Informa(3, 2);
    };
    const struct {
        const char* nombre;
        std::function<void()> llena;
        int fila_baja;                     // the label of the row under the layer's
    } casos[] = {{"terrain", mdt, 7}, {"two points", punto, 7}};
    for (const auto& c : casos) {
        c.llena();
        ASSERT_TRUE(Info.LabI[6].Visible && Info.LabI[size_t(c.fila_baja)].Visible && Info.ahaCap_Visible) << c.nombre;
        Info.Left = 100, Info.Top = 100;
        for (int alto : {11, 16, 24}) {
            QFont filas = Info_Fuente_Filas(), titulo = Info_Fuente_Titulo();
            filas.setPixelSize(alto);
            titulo.setPixelSize(alto + 2);
            const Info_Disposicion d = Info_Dispone(Info, titulo, filas);
            std::vector<std::pair<int, QRectF>> r;
            for (int i = 0; i < 9; ++i)
                if (Info.LabI[size_t(i)].Visible && !Info.LabI[size_t(i)].Caption.trimmed().isEmpty()) r.emplace_back(i, d.caja[size_t(i)]);
            r.emplace_back(9, d.muestra);
            for (size_t a = 0; a < r.size(); ++a) {
                EXPECT_TRUE(d.marco.contains(r[a].second)) << c.nombre << " " << alto << " px, item " << r[a].first;
                for (size_t b = a + 1; b < r.size(); ++b)
                    EXPECT_FALSE(r[a].second.intersects(r[b].second))
                        << c.nombre << " " << alto << " px, items " << r[a].first << " and " << r[b].first;
            }
            if (Info.LinInf_Visible)
                for (const auto& [i, q] : r) EXPECT_FALSE(q.top() <= d.linea_y && d.linea_y <= q.bottom()) << c.nombre << " rule over " << i;
        }
    }
}
