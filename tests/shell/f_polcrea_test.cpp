// The typed polyline window driven as a user would: the polyline command opens it, orders typed
// in its box become vertices, V recalls the last order, its icons undo and end, and Esc in the
// drawing closes it, keeping its place.
#include "commands/despachador.h"
#include "view/interaccion.h"
#include "commands/teclado.h"
#include "icono_pulsado.h"
#include "model/poli_barra.h"
#include "platform/ajustes.h"
#include "prueba_util.h"
#include "shell/barra_polilinea.h"
#include "shell/icono_boton.h"
#include "shell/iconos_dibujados.h"
#include "work/constructores.h"
#include "shell/menu_control.h"
#include "view/transformaciones.h"
#include "ventana_abierta.h"

#include <QAction>
#include <QCoreApplication>
#include <QImage>
#include <QSet>
#include <QToolBar>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <gtest/gtest.h>

using namespace qlm;

namespace {

void pulsa(QWidget* w, int tecla, const QString& texto = QString(), Qt::KeyboardModifiers m = Qt::NoModifier) {
    QKeyEvent e(QEvent::KeyPress, tecla, m, texto);
    QCoreApplication::sendEvent(w, &e);
}

void teclea(QWidget* w, const QString& texto) {
    for (QChar c : texto) pulsa(w, c.toUpper().unicode(), QString(c));
}

int32_t vertices(int32_t p) { return std::as_const(W).Poli_Datos[p].NVertices; }

} // namespace

class FPolcrea : public Ventana_Abierta {
protected:
    F_polcrea* abre() {
        Ejecuta_Orden(QStringLiteral("2211"));
        QCoreApplication::processEvents();
        F_polcrea* v = Barra_Polilinea_Ventana();
        if (v) caja = v->findChild<QLineEdit*>(QStringLiteral("txtSts"));
        return v;
    }
    QLineEdit* caja = nullptr;
};

TEST_F(FPolcrea, OrdersBecomeVertices) {
    F_polcrea* v = abre();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Crear Polilínea:"));
    auto* lista = v->findChild<QListWidget*>(QStringLiteral("ListOr"));
    ASSERT_EQ(lista->count(), 5);
    EXPECT_EQ(lista->item(1)->text(), QStringLiteral("Orden: 100,100  <Coordenadas absolutas>"));
    for (int k : {0, 1, 2, 3, 4, 7, 8}) EXPECT_NE(v->findChild<IcoN*>(QStringLiteral("IcoN1_%1").arg(k)), nullptr) << k;

    // Letters never reach the box; the readout follows the typing.
    teclea(caja, QStringLiteral("10x,20"));
    EXPECT_EQ(caja->text(), QStringLiteral("10,20"));
    EXPECT_EQ(v->findChild<QLabel*>(QStringLiteral("LabelR"))->text(), QStringLiteral("Absolutas:    X = 10.000 ,   Y = 20.000"));
    pulsa(caja, Qt::Key_Return);
    ASSERT_EQ(W.NPol, 1);
    EXPECT_EQ(vertices(1), 1);
    EXPECT_TRUE(caja->text().isEmpty());
    teclea(caja, QStringLiteral("@5,0"));
    pulsa(caja, Qt::Key_Return);
    EXPECT_EQ(vertices(1), 2);
    EXPECT_EQ(W.PtoX[2], 15);
    // V brings the last order back; Enter repeats it.
    pulsa(caja, Qt::Key_V, QStringLiteral("v"));
    EXPECT_EQ(caja->text(), QStringLiteral("@5,0"));
    pulsa(caja, Qt::Key_Return);
    EXPECT_EQ(W.PtoX[3], 20);
    EXPECT_EQ(v->Ordenes_Previas[5], QStringLiteral("Orden:  @5,0"));
    EXPECT_EQ(lista->count(), 8);
    // "Inserta @" and "inserta <" edit the box only.
    Icono_Pulsa(v->findChild<IcoN*>(QStringLiteral("IcoN1_3")));
    Icono_Pulsa(v->findChild<IcoN*>(QStringLiteral("IcoN1_4")));
    EXPECT_EQ(caja->text(), QStringLiteral("@<"));
    EXPECT_EQ(vertices(1), 3);
    caja->clear();
    // "Deshacer" takes the last vertex and its point.
    Icono_Pulsa(v->findChild<IcoN*>(QStringLiteral("IcoN1_0")));
    EXPECT_EQ(vertices(1), 2);
    EXPECT_EQ(W.NPuntos, 2);

    // Esc in the drawing ends the command and closes the window, which keeps its place.
    v->move(321, 123);
    int tecla = 27, mascara = 0;
    Form_KeyDown(tecla, mascara);
    QCoreApplication::processEvents();
    EXPECT_EQ(Barra_Polilinea_Ventana(), nullptr);
    EXPECT_EQ(Inter.Punto_Crea_Modo, 0);
    EXPECT_EQ(Ajuste_Lee(QStringLiteral("Barras"), QStringLiteral("Policrea"), QStringLiteral("Left"), QString()),
              QStringLiteral("321"));
}

// The first time it opens the window hides none of the points drawn (here all but the drawing's
// lower left corner hold points) and stays off the menu; a click on it says it took no vertex;
// once closed it opens where it was left.
TEST_F(FPolcrea, FirstOpensWhereItHidesNoPointThenWhereItWasLeft) {
    const QWidget* d = f.findChild<QWidget*>(QStringLiteral("draw"));
    ASSERT_NE(d, nullptr);
    const QRect libre(0, d->height() - 380, 620, 380);
    std::vector<QPoint> puntos;
    for (int px = 5; px < d->width(); px += 25)
        for (int py = 5; py < d->height(); py += 25) {
            if (libre.contains(px, py)) continue;
            Punto_crea(QString(), XrOr(px), YrOr(py), 0, QString(), 1);
            puntos.push_back(d->mapToGlobal(QPoint(Pantalla_X(W.PtoX[W.NPuntos]), Pantalla_Y(W.PtoY[W.NPuntos]))));
        }
    F_polcrea* v = abre();
    ASSERT_NE(v, nullptr);
    const QRect tapa = v->frameGeometry();
    int tapados = 0;
    for (const QPoint& p : puntos) tapados += tapa.contains(p);
    EXPECT_EQ(tapados, 0) << v->x() << "," << v->y();
    EXPECT_GT(v->y(), f.Menu011->mapToGlobal(QPoint(0, f.Menu011->height())).y());

    // A click on its list, where the drawing would be, is no vertex and says so.
    auto* lista = v->findChild<QListWidget*>(QStringLiteral("ListOr"));
    QMouseEvent pulsa_lista(QEvent::MouseButtonPress, QPointF(20, 20), lista->viewport()->mapToGlobal(QPointF(20, 20)),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(lista->viewport(), &pulsa_lista);
    EXPECT_EQ(W.NPol, 0);
    EXPECT_TRUE(v->findChild<QLabel*>(QStringLiteral("LabelR"))->text().contains(QStringLiteral("no es un vértice")));

    const QRect zona(d->mapToGlobal(QPoint(0, 0)), d->size());
    v->move(zona.left() + 40, zona.top() + 50);
    BPol().descargaBarra();
    v = abre();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->pos(), QPoint(zona.left() + 40, zona.top() + 50));
}

// Of the places it may open, the first that covers fewest points: the side panel, then the
// drawing's corners.
TEST(FPolcreaLugar, FewestPointsCovered) {
    const QRect area(0, 0, 800, 600), panel(800, 0, 300, 600);
    const QSize t(500, 300);
    EXPECT_EQ(Polcrea_Lugar(area, panel, t, {}), QPoint(800 + 299 - 12 - 500, 12));
    EXPECT_EQ(Polcrea_Lugar(area, QRect(), t, {}), QPoint(800 - 1 - 12 - 500, 12));
    // Points under the panel's place and the upper corners: the lower right corner is free.
    const std::vector<QPoint> arriba = {{600, 100}, {100, 100}, {450, 150}};
    EXPECT_EQ(Polcrea_Lugar(area, panel, t, arriba), QPoint(800 - 1 - 12 - 500, 600 - 1 - 12 - 300));
}

// Esc in the order box cancels as Esc in the drawing does: the command ends, the window goes.
TEST_F(FPolcrea, EscInTheWindowEndsTheCommand) {
    F_polcrea* v = abre();
    ASSERT_NE(v, nullptr);
    teclea(caja, QStringLiteral("100,100"));
    pulsa(caja, Qt::Key_Return);
    pulsa(caja, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(Barra_Polilinea_Ventana(), nullptr);
    EXPECT_EQ(Inter.Punto_Crea_Modo, 0);
}

TEST_F(FPolcrea, FirstOrderNotRelativeAndHistoryOfFive) {
    F_polcrea* v = abre();
    ASSERT_NE(v, nullptr);
    pulsa(caja, Qt::Key_Return);
    EXPECT_EQ(v->findChild<QListWidget*>(QStringLiteral("ListOr"))->count(), 5) << "Enter on an empty box";
    for (const char* t : {"@10,10", "@20<50"}) {
        caja->setText(QString::fromLatin1(t));
        pulsa(caja, Qt::Key_Return);
        const auto& m = prueba::Guion().mostrados;
        ASSERT_FALSE(m.empty());
        EXPECT_EQ(m.back().texto, QStringLiteral("La primera orden no puede ser realtiva"));
        EXPECT_EQ(m.back().titulo, QStringLiteral("crear Polilínea"));
        EXPECT_EQ(caja->text(), QString::fromLatin1(t));
    }
    EXPECT_EQ(W.NPol, 0);
    for (int i = 1; i <= 6; ++i) {
        caja->setText(QString::number(i) + QStringLiteral(",1"));
        pulsa(caja, Qt::Key_Return);
    }
    EXPECT_EQ(vertices(1), 6);
    EXPECT_EQ(v->Ordenes_Previas[1], QStringLiteral("Orden:  2,1"));
    EXPECT_EQ(v->Ordenes_Previas[5], QStringLiteral("Orden:  6,1"));
    EXPECT_EQ(v->findChild<QListWidget*>(QStringLiteral("ListOr"))->count(), 11);

    // "Terminar" cancels the command and closes the window; the polyline stays.
    Icono_Pulsa(v->findChild<IcoN*>(QStringLiteral("IcoN1_8")));
    QCoreApplication::processEvents();
    EXPECT_EQ(Barra_Polilinea_Ventana(), nullptr);
    EXPECT_EQ(W.NPol, 1);
    EXPECT_EQ(vertices(1), 6);
}

// Every button shows the window's own picture: a key missing from the drawings would leave a
// tool-bar button blank or an icon with the stand-in page.
TEST_F(FPolcrea, EveryButtonHasItsOwnPicture) {
    F_polcrea* v = abre();
    ASSERT_NE(v, nullptr);
    auto* barra = v->findChild<QToolBar*>(QStringLiteral("ToolbarPol"));
    ASSERT_NE(barra, nullptr);
    ASSERT_EQ(barra->actions().size(), 13);
    QSet<size_t> vistas;
    for (QAction* a : barra->actions()) {
        const QImage i = a->icon().pixmap(16, 16).toImage();
        EXPECT_FALSE(i.isNull()) << a->objectName().toStdString();
        vistas.insert(qHashBits(i.constBits(), size_t(i.sizeInBytes())));
    }
    EXPECT_EQ(vistas.size(), 13) << "two buttons share a picture";
    const QImage sustituto = Icono_Dibujado_Sustituto();
    for (int k : {0, 1, 2, 3, 4, 7, 8}) {
        const QImage i = v->findChild<IcoN*>(QStringLiteral("IcoN1_%1").arg(k))->Imagen();
        EXPECT_FALSE(i.isNull()) << k;
        EXPECT_NE(i, sustituto) << k;
    }
}
