// A surveyor's third day, driven through the real window: an axis picked on one of its curves,
// a missed pick that says why, a listing shown as soon as it is made and on a click in the tree,
// two runs saving one work.
#include "ajustes_limpios.h"
#include "qlm_rutas.h"
#include "commands/despachador.h"
#include "core/estado.h"
#include "core/fichero_top.h"
#include "work/fichero_estado.h"
#include "work/fichero_obra.h"
#include "platform/dialogos.h"
#include "platform/editor_eje.h"
#include "prueba_util.h"
#include "road/clo_pinta.h"
#include "view/eje_cache.h"
#include "shell/area_dibujo.h"
#include "shell/f_qlm.h"
#include "shell/panel_entidades.h"
#include "view/redibujo.h"
#include "view/sel_estado.h"
#include "view/terreno_vista.h"
#include "view/interaccion.h"
#include "view/transformaciones.h"
#include "work/constructores.h"
#include "work/dibujos_obra.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

using namespace qlm;

namespace {

class TercerDia : public Ajustes_Limpios {
protected:
    void SetUp() override {
        Ajustes_Limpios::SetUp();
        ASSERT_TRUE(f.Form_Load());
        f.resize(1440, 900);
        f.show();
        QCoreApplication::processEvents();
        QApplication::setActiveWindow(&f);
    }
    void tecla(QWidget* w, int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        w->setFocus();
        QKeyEvent baja(QEvent::KeyPress, k, m), sube(QEvent::KeyRelease, k, m);
        QApplication::sendEvent(w, &baja);
        QApplication::sendEvent(w, &sube);
    }
    void mueve(double x, double y) { f.draw->Al_Mover(0, 0, Pantalla_X(x), Pantalla_Y(y)); }
    // A click at a world point, as the drawing area hands it on: move, press, release.
    void clic(double x, double y, int boton = 1) {
        const double px = Pantalla_X(x), py = Pantalla_Y(y);
        f.draw->Al_Mover(0, 0, px, py);
        f.draw->Al_Bajar(boton, 0, px, py);
        f.draw->Al_Subir(boton, 0, px, py);
    }
    void abre_ejemplo() {
        prueba::Guion().obras.push_back(QStringLiteral(QLM_RESOURCES_DIR "/Ejemplos/Levantamiento.top"));
        Ejecuta_Orden(QStringLiteral("1399"));
        QCoreApplication::processEvents();
        ASSERT_EQ(W.NPuntos, 54);
    }
    // A click on the work tree's entry of that name.
    bool clic_arbol(const QString& nombre) {
        for (QTreeWidgetItemIterator it(f.TreeView1); *it; ++it)
            if ((*it)->text(0).contains(nombre)) {
                emit f.TreeView1->itemClicked(*it, 0);
                QCoreApplication::processEvents();
                return true;
            }
        return false;
    }
    QTemporaryDir dir;
    F_qlm f;
};

QByteArray bytes_de(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Another run saves the work at `ruta`: its first drawing renamed.
QByteArray otra_sesion_guarda(const QString& ruta, const QString& nombre) {
    Top_Lectura r = Top_Fichero_Lee(ruta);
    EXPECT_TRUE(r.ok);
    r.documento.Dibujos[1].Nombre = nombre;
    QString error;
    EXPECT_TRUE(Top_Fichero_Guarda(ruta, r.documento, error)) << error.toStdString();
    return bytes_de(ruta);
}

double distancia_a_segmento(double x, double y, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay, l2 = dx * dx + dy * dy;
    const double u = l2 > 0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / l2, 0.0, 1.0) : 0.0;
    return std::hypot(x - (ax + u * dx), y - (ay + u * dy));
}

} // namespace

// A polyline made an axis with a circular curve at its corner: the linear work's pick (5106)
// takes it under the pointer on the middle of the curve, metres inside the tangent polygon, as on
// a straight; a click on nothing says why and the command waits for another.
TEST_F(TercerDia, LinearWorkPicksTheAxisOnItsCurve) {
    abre_ejemplo();
    Ejecuta_Orden(QStringLiteral("2611"));
    QCoreApplication::processEvents();
    ASSERT_GT(W.NTri, 0);
    auto& eje = Dialogos_Eje_Guion_Instala();
    const double x0 = W.PtoX[1], y0 = W.PtoY[1];
    Ejecuta_Orden(QStringLiteral("2211"));
    clic(x0 + 20, y0);
    clic(x0 + 80, y0);
    clic(x0 + 80, y0 + 60);
    clic(x0 + 100, y0 + 60, 2);
    QCoreApplication::processEvents();
    const int32_t p = W.NPol;
    ASSERT_EQ(W.Poli_Datos[p].NVertices, 3);
    eje.conversiones.push_back([](Conversion_Eje& k) {
        k.Tipo = 1;
        k.Uniforme = 0;
        return true;
    });
    Ejecuta_Orden(QStringLiteral("5105"));
    clic(x0 + 50, y0);
    QCoreApplication::processEvents();
    tecla(f.draw, Qt::Key_Escape);
    ASSERT_EQ(W.Poli_Datos[p].Vertices[0], -3200);

    // The station of the drawn axis farthest from its tangent polygon: the middle of the curve.
    Eje_Entrada e;
    ASSERT_TRUE(Eje_Entrada_Poli(p, 0, Eje_Contexto_Vigente(), e));
    const Eje_Cache_Entrada* k = Eje_Cache_Busca(e);
    ASSERT_TRUE(k && k->Resultado && k->Resultado->Valido);
    const auto& t = k->Resultado->Estaciones;
    double xc = 0, yc = 0, lejos = 0;
    for (int32_t i = 1; i <= t.N; ++i) {
        const double x = t.Fila[i].X, y = t.Fila[i].Y;
        const double d = std::min(distancia_a_segmento(x, y, x0 + 20, y0, x0 + 80, y0),
                                  distancia_a_segmento(x, y, x0 + 80, y0, x0 + 80, y0 + 60));
        if (d > lejos) lejos = d, xc = x, yc = y;
    }
    ASSERT_GT(lejos, 10 * W.Vista_Estado.Escala) << "the curve lies ten pixels inside the corner";

    auto& g = prueba::Guion();
    g.mostrados.clear();
    Ejecuta_Orden(QStringLiteral("5106"));
    ASSERT_EQ(Inter.Orden_Actual, QStringLiteral("Obra Lineal"));
    clic(x0 - 500, y0 - 500);
    ASSERT_FALSE(g.Textos().isEmpty());
    EXPECT_EQ(g.Textos().back(), QStringLiteral("No hay ninguna polilínea en el punto señalado"));
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("Obra Lineal"));
    mueve(xc, yc);
    EXPECT_EQ(Captura.Pol_Senalada, p);
    mueve((xc + x0 + 80) / 2, (yc + y0) / 2);
    EXPECT_EQ(Captura.Pol_Senalada, 0) << "between the curve and the corner nothing is taken";
    tecla(f.draw, Qt::Key_Escape);
}

// A listing made into a document of the work (as the road listings make theirs) shows its text at
// once, and again on a click on its entry in the tree, whether it is the active drawing already
// or the user comes back to it from the plan.
TEST_F(TercerDia, ListingShowsAtOnceAndOnAClickInTheTree) {
    abre_ejemplo();
    const QString nombre = QStringLiteral("Volúmenes de Tierra - Eje 1");
    const QString texto = QStringLiteral("VOLUMENES DE TIERRA\r\n   PK      DESMONTE   TERRAPLEN\r\n   0.000     0.00       0.00\r\n");
    M_crea_Doc(texto, nombre);
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.Text1->isVisible()) << "made";
    EXPECT_TRUE(f.Text1->toPlainText().contains(QStringLiteral("DESMONTE")));
    ASSERT_TRUE(clic_arbol(nombre));
    EXPECT_TRUE(f.Text1->isVisible()) << "clicked while active";
    ASSERT_TRUE(clic_arbol(QStringLiteral("Levantamiento")));
    EXPECT_FALSE(f.Text1->isVisible()) << "the plan";
    ASSERT_TRUE(clic_arbol(nombre));
    EXPECT_TRUE(f.Text1->isVisible()) << "clicked from the plan";
    EXPECT_TRUE(f.Text1->toPlainText().contains(QStringLiteral("DESMONTE")));
}

// A listing holds no entities: shown after a drawing with polylines, contours and a block, the
// entities panel counts none of them, not those of the drawing shown before.
TEST_F(TercerDia, ListingClearsTheEntityCountsOfTheDrawingBefore) {
    abre_ejemplo();
    const int32_t n = W.NPuntos;
    Punto_crea(QStringLiteral("B1"), W.PtoX[1], W.PtoY[1], 0, QStringLiteral("**BLOQUE"), 1);
    Pol_crea_2_Vertices(1, 2, 1);
    Pol_crea_2_Vertices(2, n + 1, 1);
    Dibuja(0, 0);
    QCoreApplication::processEvents();
    Panel_Entidades& p = *f.Enti;
    Terreno_Vista.NVertices_Mostrados = 1346;   // as the contour painters leave it
    ASSERT_NE(p.labN[7]->text().trimmed(), QStringLiteral("0")) << "the block";
    ASSERT_FALSE(p.LabPol->text().isEmpty()) << "the polylines' vertices";

    const std::pair<QLabel*, const char*> vacios[] = {{p.labN[2], "points"}, {p.labN[3], "polylines"},
                                                      {p.labN[5], "contours"}, {p.labN[6], "texts"},
                                                      {p.labN[7], "blocks"}};
    auto sin_entidades = [&](const char* como) {
        ASSERT_TRUE(f.Text1->isVisible()) << como;
        for (auto [l, que] : vacios) EXPECT_EQ(l->text().trimmed(), QStringLiteral("0")) << como << ": " << que;
        EXPECT_TRUE(p.LabPol->text().isEmpty()) << como << ": " << p.LabPol->text().toStdString();
    };
    const QString nombre = QStringLiteral("Volúmenes Eje 1");
    M_crea_Doc(QStringLiteral("VOLUMENES DE TIERRA\r\n   0.000     0.00\r\n"), nombre);
    QCoreApplication::processEvents();
    sin_entidades("made");
    // Back to the plan, whose counts return, and to the listing from the work tree.
    ASSERT_TRUE(clic_arbol(QStringLiteral("Levantamiento")));
    ASSERT_FALSE(p.LabPol->text().isEmpty()) << "the plan";
    Terreno_Vista.NVertices_Mostrados = 1346;
    ASSERT_TRUE(clic_arbol(nombre));
    sin_entidades("clicked from the plan");
}

// Two runs with one work open: a save over the work's file that another run saved since this one
// opened or last saved it asks first. "No" keeps the other run's file, "Guardar como" writes
// elsewhere, "Sí" writes over; a save over the run's own last save asks nothing.
TEST_F(TercerDia, SaveOverAWorkAnotherRunSavedAsksFirst) {
    auto& g = prueba::Guion();
    const QString pregunta = QStringLiteral("El fichero ha cambiado en el disco desde que se abrió: ¿sobrescribirlo?");
    abre_ejemplo();
    g.ficheros.push_back(dir.filePath(QStringLiteral("ladera")));
    tecla(f.draw, Qt::Key_S, Qt::ControlModifier);
    const QString ladera = dir.filePath(QStringLiteral("ladera.Top"));
    ASSERT_TRUE(QFile::exists(ladera));
    Punto_crea(QStringLiteral("55"), W.PtoX[1] + 5, W.PtoY[1] + 5, 0, QString(), 1);
    g.mostrados.clear();
    tecla(f.draw, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(g.Textos().isEmpty()) << g.Textos().join(u'|').toStdString();

    const QByteArray suya = otra_sesion_guarda(ladera, QStringLiteral("Otra sesión"));
    Punto_crea(QStringLiteral("56"), W.PtoX[1] + 9, W.PtoY[1] + 9, 0, QString(), 1);
    g.respuestas.push_back(msg::RespNo);
    tecla(f.draw, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(g.Textos(), QStringList{pregunta});
    // Enter keeps the other run's work: "No" is the default button.
    ASSERT_FALSE(g.mostrados.empty());
    EXPECT_TRUE(g.mostrados.back().estilo & msg::Boton2) << g.mostrados.back().estilo;
    EXPECT_EQ(bytes_de(ladera), suya);

    g.mostrados.clear();
    g.respuestas.push_back(msg::RespCancelar);   // the third button, "Guardar como"
    g.ficheros.push_back(dir.filePath(QStringLiteral("mia")));
    tecla(f.draw, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(g.Textos(), QStringList{pregunta});
    EXPECT_EQ(bytes_de(ladera), suya);
    const QString mia = dir.filePath(QStringLiteral("mia.Top"));
    ASSERT_TRUE(QFile::exists(mia));
    EXPECT_EQ(QFileInfo(Fichero_Estado.Ruta), QFileInfo(mia));
    EXPECT_EQ(Top_Fichero_Lee(mia).documento.Dibujos[1].Puntos.NPuntos, 56);

    const QByteArray suya2 = otra_sesion_guarda(mia, QStringLiteral("Otra sesión"));
    g.mostrados.clear();
    g.respuestas.push_back(msg::RespSi);
    tecla(f.draw, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(g.Textos(), QStringList{pregunta});
    const Top_Lectura r = Top_Fichero_Lee(mia);
    EXPECT_NE(r.documento.Dibujos[1].Nombre, QStringLiteral("Otra sesión"));
    EXPECT_EQ(r.documento.Dibujos[1].Puntos.NPuntos, 56);
    g.mostrados.clear();
    tecla(f.draw, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(g.Textos().isEmpty()) << g.Textos().join(u'|').toStdString();

    // Opened, then saved by the other run: the same question.
    ASSERT_EQ(Fichero_Carga(ladera, 0), -1);
    const QByteArray suya3 = otra_sesion_guarda(ladera, QStringLiteral("Tercera"));
    Punto_crea(QStringLiteral("57"), W.PtoX[1] + 12, W.PtoY[1] + 12, 0, QString(), 1);
    g.mostrados.clear();
    g.respuestas.push_back(msg::RespNo);
    tecla(f.draw, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(g.Textos(), QStringList{pregunta});
    EXPECT_EQ(bytes_de(ladera), suya3);
}
