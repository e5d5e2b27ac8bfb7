// A surveyor's second day, driven through the real window: another work opened from an unsaved
// one, a saved work that asks nothing, an axis made of a polyline just drawn, a DXF drawing that
// shows once read, the icon bar customiser left with Esc.
#include "ajustes_limpios.h"
#include "qlm_rutas.h"
#include "commands/despachador.h"
#include "view/interaccion.h"
#include "work/constructores.h"
#include "core/estado.h"
#include "work/fichero_estado.h"
#include "core/fichero_top.h"
#include "work/nuevo_trabajo.h"
#include "platform/ajustes.h"
#include "platform/dialogo_fichero.h"
#include "platform/dialogos.h"
#include "platform/editor_eje.h"
#include "prueba_util.h"
#include "shell/area_dibujo.h"
#include "shell/barras_iconos.h"
#include "shell/f_qlm.h"
#include "shell/personaliza_iconos.h"
#include "view/transformaciones.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace qlm;

namespace {

const QString Ejemplo_Segundo_Dia = QStringLiteral(QLM_RESOURCES_DIR "/Ejemplos/Levantamiento.top");

QByteArray bytes_segundo_dia(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class SegundoDia : public Ajustes_Limpios {
protected:
    void SetUp() override {
        Ajustes_Limpios::SetUp();
        ASSERT_TRUE(f.Form_Load());
        f.resize(1440, 900);
        f.show();
        QCoreApplication::processEvents();
        QApplication::setActiveWindow(&f);
    }
    // A key pressed and released on a control that has the focus.
    void tecla(QWidget* w, int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        w->setFocus();
        QKeyEvent baja(QEvent::KeyPress, k, m), sube(QEvent::KeyRelease, k, m);
        QApplication::sendEvent(w, &baja);
        QApplication::sendEvent(w, &sube);
    }
    // A click at a world point, as the drawing area hands it on: move, press, release.
    void clic(double x, double y, int boton = 1) {
        const double px = Pantalla_X(x), py = Pantalla_Y(y);
        f.draw->Al_Mover(0, 0, px, py);
        f.draw->Al_Bajar(boton, 0, px, py);
        f.draw->Al_Subir(boton, 0, px, py);
    }
    void abre_ejemplo() {
        prueba::Guion().obras.push_back(Ejemplo_Segundo_Dia);
        Ejecuta_Orden(QStringLiteral("1399"));
        QCoreApplication::processEvents();
        ASSERT_EQ(W.NPuntos, 54);
    }
    QTemporaryDir dir;
    F_qlm f;
};

} // namespace

// Saving is no change: Ctrl+N at once asks nothing. From an unsaved work Ctrl+O asks the usual
// question with a question mark, and its "Sí" offers the work's folder, not the file opened.
TEST_F(SegundoDia, SaveThenNewAsksNothingAndOpenNeverOffersTheFileOpened) {
    auto& g = prueba::Guion();
    abre_ejemplo();
    Punto_crea(QStringLiteral("55"), W.PtoX[1] + 5, W.PtoY[1] + 5, 0, QString(), 1);
    g.ficheros.push_back(dir.filePath(QStringLiteral("ladera")));
    tecla(f.draw, Qt::Key_S, Qt::ControlModifier);
    const QString ladera = dir.filePath(QStringLiteral("ladera.Top"));
    ASSERT_TRUE(QFile::exists(ladera));
    g.mostrados.clear();
    tecla(f.draw, Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(g.Textos().isEmpty()) << g.Textos().join(u'|').toStdString();
    ASSERT_EQ(W.NPuntos, 0);

    // A new work of one typed point, never saved; the file to open is yesterday's.
    const QByteArray antes = bytes_segundo_dia(ladera);
    g.entradas.push_back(QStringLiteral("10 20 30"));
    Ejecuta_Orden(QStringLiteral("2115"));
    ASSERT_EQ(W.NPuntos, 1);
    g.respuestas.push_back(msg::RespSi);
    g.ficheros.push_back(dir.filePath(QStringLiteral("nueva")));
    g.ficheros.push_back(ladera);
    const size_t pedidos = g.peticiones_fichero.size();
    tecla(f.draw, Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(g.Textos(), QStringList{QStringLiteral("¿Quieres guardar los cambios?")});
    for (const auto& m : g.mostrados)
        if (m.tipo == u"mensaje") EXPECT_EQ(m.estilo, msg::SiNoCancelar + msg::Pregunta);
    ASSERT_EQ(g.peticiones_fichero.size(), pedidos + 2);
    const Inicio_Fichero inicio = Fichero_Inicio(g.peticiones_fichero[pedidos]);
    EXPECT_EQ(QFileInfo(inicio.carpeta).absoluteFilePath(), QFileInfo(dir.path()).absoluteFilePath());
    EXPECT_TRUE(inicio.nombre.isEmpty()) << inicio.nombre.toStdString();
    EXPECT_EQ(bytes_segundo_dia(ladera), antes);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("nueva.Top"))));
    EXPECT_EQ(W.NPuntos, 55);
    EXPECT_EQ(Fichero_Estado.Ruta, ladera);
}

// A polyline just drawn by clicks becomes an axis whether it is picked mid-segment or on one of
// its vertices (a point of the work); a click on nothing says why nothing was taken.
TEST_F(SegundoDia, AxisOfAPolylineJustDrawn) {
    abre_ejemplo();
    auto& eje = Dialogos_Eje_Guion_Instala();
    const double x0 = W.PtoX[1], y0 = W.PtoY[1];
    // A polyline of three vertices whose first leg runs east at height y.
    const auto dibuja = [&](double y) {
        Ejecuta_Orden(QStringLiteral("2211"));
        clic(x0 + 20, y);
        clic(x0 + 60, y);
        clic(x0 + 60, y + 40);
        clic(x0 + 100, y + 40, 2);
        QCoreApplication::processEvents();
        return W.NPol;
    };
    struct Caso {
        const char* que;
        double x, y;
    };
    for (const Caso& c : {Caso{"mid-segment", x0 + 40, y0 + 20}, Caso{"on a vertex", x0 + 60, y0 + 100}}) {
        const int32_t p = dibuja(c.y);
        ASSERT_GE(W.Poli_Datos[p].NVertices, 3) << c.que;
        eje.conversiones.push_back([](Conversion_Eje& k) {
            k.Tipo = 1;
            k.Uniforme = 0;
            return true;
        });
        const size_t vistas = eje.conversiones_vistas.size();
        Ejecuta_Orden(QStringLiteral("5105"));
        clic(c.x, c.y);
        QCoreApplication::processEvents();
        EXPECT_EQ(eje.conversiones_vistas.size(), vistas + 1) << c.que;
        EXPECT_EQ(W.Poli_Datos[p].Vertices[0], -3200) << c.que;
        tecla(f.draw, Qt::Key_Escape);
    }

    // Nothing under the click: the prompt stays and a message says why.
    auto& g = prueba::Guion();
    g.mostrados.clear();
    Ejecuta_Orden(QStringLiteral("5105"));
    clic(x0 - 500, y0 - 500);
    ASSERT_FALSE(g.Textos().isEmpty());
    EXPECT_TRUE(g.Textos().back().contains(QStringLiteral("polilínea"))) << g.Textos().back().toStdString();
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("Eje_Crea"));
}

// Esc closes the icon bar customiser, from its tree or from one of its buttons, and gives the
// window back.
TEST_F(SegundoDia, EscClosesTheBarCustomiser) {
    for (bool desde_arbol : {true, false}) {
        Ejecuta_Orden(QStringLiteral("1871"));
        Personaliza_Iconos* p = f.Iconos->Personaliza();
        ASSERT_TRUE(p && p->Abierto());
        tecla(desde_arbol ? static_cast<QWidget*>(p->TreeView2) : p->cmdBarra[0], Qt::Key_Escape);
        EXPECT_FALSE(p->Abierto()) << desde_arbol;
        EXPECT_TRUE(f.CooBarH1->isEnabled());
    }
}

namespace {

// A small plan at UTM coordinates, with a block drawn about its own origin and inserted twice.
const char* const Dxf_Utm_Segundo_Dia = R"(0
SECTION
2
BLOCKS
0
BLOCK
8
0
2
Pozo
70
0
10
0.0
20
0.0
30
0.0
0
CIRCLE
8
0
10
0.0
20
0.0
30
0.0
40
0.5
0
ENDBLK
8
0
0
ENDSEC
0
SECTION
2
ENTITIES
0
LINE
8
Bordes
10
445000.0
20
4480000.0
30
600.0
11
445120.0
21
4480060.0
31
605.0
0
LINE
8
Bordes
10
445120.0
20
4480060.0
30
605.0
11
445060.0
21
4480110.0
31
603.0
0
INSERT
8
Pozos
2
Pozo
10
445050.0
20
4480020.0
30
0.0
0
INSERT
8
Pozos
2
Pozo
10
445100.0
20
4480070.0
30
0.0
0
ENDSEC
0
EOF
)";

} // namespace

// After a DXF drawing is read the view frames it: its lines fill the drawing area, whatever the
// drawing's blocks hold about their own origin.
TEST_F(SegundoDia, DxfImportFitsTheDrawingRead) {
    const QString ruta = dir.filePath(QStringLiteral("plano.dxf"));
    {
        QFile fd(ruta);
        ASSERT_TRUE(fd.open(QIODevice::WriteOnly));
        fd.write(QByteArray(Dxf_Utm_Segundo_Dia).replace("\n", "\r\n"));
    }
    auto& g = prueba::Guion();
    g.ficheros.push_back(ruta);
    g.respuestas.assign(4, msg::RespNo);
    Ejecuta_Orden(QStringLiteral("1311"));
    QCoreApplication::processEvents();
    ASSERT_GT(W.NPol, 0) << g.Textos().join(u'|').toStdString();
    const QRect area = f.draw->rect();
    // Both ends of the drawing's diagonal are on the screen, and the drawing spans a fair part of it.
    const QPoint a(Pantalla_X(445000), Pantalla_Y(4480000)), b(Pantalla_X(445120), Pantalla_Y(4480110));
    EXPECT_TRUE(area.contains(a)) << a.x() << "," << a.y() << " scale " << W.Vista_Estado.Escala;
    EXPECT_TRUE(area.contains(b)) << b.x() << "," << b.y();
    EXPECT_GT(std::max(std::abs(b.x() - a.x()) / double(area.width()), std::abs(b.y() - a.y()) / double(area.height())),
              0.5);
}
