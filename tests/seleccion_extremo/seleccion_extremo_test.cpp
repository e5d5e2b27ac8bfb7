// Picking and selection as a user meets them in the real main window: the pointer snaps to a
// point and the marker shows over the picture, two presses select by window or crossing window
// and the properties panel follows, the selection is moved by two clicks and copied and pasted
// through the drawing's right-button menu.
#include "model/captura_punto.h"
#include "commands/despachador.h"
#include "view/interaccion.h"
#include "commands/sel_copia.h"
#include "view/sel_estado.h"
#include "work/seleccion_estado.h"
#include "work/constructores.h"
#include "core/estado.h"
#include "shell/area_dibujo.h"
#include "shell/f_qlm.h"
#include "shell/panel_propiedades.h"
#include "view/transformaciones.h"

#include "obra_en_ventana.h"
#include "prueba_util.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTableView>
#include <gtest/gtest.h>

using namespace qlm;

namespace {

class Seleccion_Extremo : public Obra_En_Ventana {
protected:
    QString panel() const {
        return f.uP1 ? f.uP1->ComEnt->currentText() : QString();
    }

    // Chooses an entry of the right-button menu that the click at (x, y) opens.
    void menu(double x, double y, const QString& entrada) {
        bool elegida = false;
        const prueba::Al_Abrirse abierto([&] {
            auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!m) return false;
            for (QAction* a : m->actions())
                if (a->text() == entrada && a->isEnabled()) a->trigger(), elegida = true;
            m->close();
            return true;
        });
        clic(x, y, Qt::RightButton);
        EXPECT_TRUE(abierto.Hecho()) << "no menu opened";
        EXPECT_TRUE(elegida) << qPrintable(entrada);
    }
};

} // namespace

TEST_F(Seleccion_Extremo, ElCursorSeAgarraAlPuntoYElMarcadorSeVe) {
    const QPoint p = pixel(20, 20);        // point 2
    // The marker's border, one pick box left of the point, in the window as painted.
    const auto borde = [&] {
        QCoreApplication::processEvents();
        return f.draw->grab().toImage().pixelColor(p.x() - 6, p.y());
    };
    QTest::mouseMove(f.draw, p + QPoint(4, 0));
    EXPECT_EQ(Captura.Pto_Cercano_Actual, 2);
    ASSERT_TRUE(Captura.Marcador.Visible);
    EXPECT_GT(borde().green(), 150) << "green: the point is taken";
    EXPECT_LT(borde().red(), 100);

    QTest::mouseMove(f.draw, p);           // right on it: the quick move is armed, the marker red
    EXPECT_EQ(Captura.Pto_Mover_Rapido, 2);
    EXPECT_GT(borde().red(), 150);
    EXPECT_LT(borde().green(), 100);

    mueve(40, 40);                         // nothing near: the marker goes
    EXPECT_FALSE(Captura.Marcador.Visible);
}

TEST_F(Seleccion_Extremo, VentanaYCruceSeleccionanYElPanelLoMuestra) {
    EXPECT_TRUE(panel().isEmpty() || panel() == QStringLiteral("No hay selección"));
    // Left to right around points 1 and 2.
    clic(5, 17);
    mueve(25, 23);
    clic(25, 23);
    EXPECT_EQ(Seleccion.NSelPto, 2);
    EXPECT_EQ(Seleccion.NSelPol, 0);
    EXPECT_EQ(panel(), QStringLiteral("Puntos (2)"));

    // Right to left over the polyline's lower end: it joins with its two vertices.
    Sel_Anula();
    clic(25, 23);
    mueve(12, 5);
    clic(12, 5);
    EXPECT_EQ(Seleccion.NSelPol, 1);
    EXPECT_EQ(Seleccion.NSelPto, 3) << "point 2 and the polyline's vertices";
}

TEST_F(Seleccion_Extremo, MoverPorDosClicsYCopiarPegarPorElMenu) {
    clic(5, 17);
    mueve(25, 23);
    clic(25, 23);
    ASSERT_EQ(Seleccion.NSelPto, 2);

    Ejecuta_Orden(QStringLiteral("3012"));
    clic(60, 60);
    clic(62, 61);                          // the pair moves the selection by (2, 1)
    EXPECT_NEAR(W.PtoX[1], 12, 1e-6);
    EXPECT_NEAR(W.PtoY[2], 21, 1e-6);
    EXPECT_NEAR(W.PtoX[3], 30, 1e-6) << "not selected";
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());

    menu(70, 70, QStringLiteral("Copiar"));
    EXPECT_EQ(Copia.Sel_Copia_Datos.Puntos.NPuntos, 2);
    menu(70, 70, QStringLiteral("Pegar con Cooodenadas Originales "));
    ASSERT_EQ(W.NPuntos, 7);
    EXPECT_NEAR(W.PtoX[6], 12, 1e-6);
    EXPECT_NEAR(W.PtoY[7], 21, 1e-6);
}

TEST_F(Seleccion_Extremo, GirarPorClicsYBorrarLaSeleccion) {
    clic(5, 17);
    mueve(25, 23);
    clic(25, 23);
    ASSERT_EQ(Seleccion.NSelPto, 2);

    // Turn about point 1's place: reference due north, final click due east.
    Ejecuta_Orden(QStringLiteral("3014"));
    clic(10, 20);
    clic(10, 40);
    clic(40, 20);
    EXPECT_NEAR(W.PtoX[2], 10, 1e-6);
    EXPECT_NEAR(W.PtoY[2], 10, 1e-6) << "10 m east of the centre becomes 10 m south of it";
    EXPECT_EQ(Seleccion.NSelPto, 2) << "the turn keeps the selection";

    // Delete: the two points go, the polyline keeps its two vertices under their new numbers.
    Ejecuta_Orden(QStringLiteral("3083"));
    ASSERT_EQ(W.NPuntos, 3);
    ASSERT_EQ(W.NPol, 1);
    EXPECT_EQ(W.PtoNum[W.Poli_Datos[1].Vertices[1]], QStringLiteral("4"));
    EXPECT_EQ(W.PtoNum[W.Poli_Datos[1].Vertices[2]], QStringLiteral("5"));
    EXPECT_EQ(Seleccion.NSelPto, 0);
    EXPECT_EQ(panel(), QStringLiteral("No hay selección"));
}

TEST_F(Seleccion_Extremo, ElLocalizadorDePuntosLlevaLaVistaAlPuntoElegido) {
    Ejecuta_Orden(QStringLiteral("2143"));
    ASSERT_NE(f.EnfocaPto, nullptr);
    auto* tabla = f.EnfocaPto->findChild<QTableView*>(QStringLiteral("Tabla"));
    ASSERT_NE(tabla, nullptr);
    ASSERT_EQ(tabla->model()->rowCount(), 5);
    EXPECT_EQ(tabla->model()->index(2, 1).data().toString(), QStringLiteral("3"));
    // A point far outside the view: choosing its row centres the view on it, scale kept.
    W.PtoX[3] = 5000, W.PtoY[3] = 7000;
    tabla->setCurrentIndex(tabla->model()->index(2, 0));
    const auto& v = W.Vista_Estado;
    EXPECT_DOUBLE_EQ(v.Escala, 0.1);
    EXPECT_LT(v.X0, 5000);
    EXPECT_GT(v.X0 + v.Ancho_Pantalla * v.Escala, 5000);

    // Cells are edited in place; a bad value is refused with a message and changes nothing.
    QAbstractItemModel* m = tabla->model();
    EXPECT_TRUE(m->setData(m->index(1, 2), QStringLiteral("12,5")));
    EXPECT_EQ(W.PtoX[2], 12.5);
    EXPECT_TRUE(m->setData(m->index(1, 1), QStringLiteral("P2")));
    EXPECT_EQ(W.PtoNum[2], QStringLiteral("P2"));
    EXPECT_FALSE(m->setData(m->index(1, 3), QStringLiteral("doce")));
    EXPECT_FALSE(m->setData(m->index(1, 6), QStringLiteral("Ninguna")));
    EXPECT_EQ(W.PtoY[2], 20);
    EXPECT_EQ(W.PtoCapa[2], 1);
    EXPECT_EQ(prueba::Guion().Textos().size(), 2);
    EXPECT_EQ(m->index(1, 2).data().toString(), QStringLiteral("12.500"));
    f.EnfocaPto->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(f.EnfocaPto, nullptr);
    // The drawing's right-button menu opens it too, from the point under the cursor.
    Captura.Cercano_Activo = -1;
    mueve(10, 20);
    menu(10, 20, QStringLiteral("Propiedades del Punto nº1 <Puntos>"));
    EXPECT_NE(f.EnfocaPto, nullptr);
}

TEST_F(Seleccion_Extremo, ElLocalizadorDePolilineasEditaSoloAlModificar) {
    // Locate mode: the vertices are shown, not edited.
    Ejecuta_Orden(QStringLiteral("2242"));
    ASSERT_EQ(Inter.Orden_Actual, QStringLiteral("Polilineas_Enfoca"));
    mueve(15.1, 30);
    clic(15.1, 35);
    ASSERT_NE(f.EnfocaPol, nullptr);
    auto* tabla = f.EnfocaPol->findChild<QTableView*>(QStringLiteral("Tabla"));
    ASSERT_NE(tabla, nullptr);
    EXPECT_FALSE(tabla->model()->setData(tabla->model()->index(0, 2), QStringLiteral("16")));
    EXPECT_EQ(f.EnfocaPol->findChild<QPushButton*>(QStringLiteral("Quitar_Vertice")), nullptr);
    f.EnfocaPol->close();
    QCoreApplication::processEvents();

    // Modify mode: a vertex's point is written back; the last two vertices cannot be taken out.
    Ejecuta_Orden(QStringLiteral("2241"));
    mueve(15.1, 30);
    clic(15.1, 35);
    ASSERT_NE(f.EnfocaPol, nullptr);
    tabla = f.EnfocaPol->findChild<QTableView*>(QStringLiteral("Tabla"));
    EXPECT_TRUE(tabla->model()->setData(tabla->model()->index(0, 2), QStringLiteral("16")));
    EXPECT_EQ(W.PtoX[4], 16);
    auto* quitar = f.EnfocaPol->findChild<QPushButton*>(QStringLiteral("Quitar_Vertice"));
    ASSERT_NE(quitar, nullptr);
    tabla->setCurrentIndex(tabla->model()->index(0, 0));
    quitar->click();
    EXPECT_EQ(W.Poli_Datos[1].NVertices, 2);
    EXPECT_EQ(prueba::Guion().Textos().size(), 1);
    f.EnfocaPol->close();
}

TEST_F(Seleccion_Extremo, LaPolilineaBajoElCursorSeTomaConElClicYConF5F7) {
    // Hovering while idle highlights the polyline; the press puts it in the selection.
    mueve(15.1, 30);
    EXPECT_EQ(Captura.Pol_Senalada, 1);
    mueve(40, 40);
    EXPECT_EQ(Captura.Pol_Senalada, 0) << "nothing under the cursor: the highlight goes";
    clic(15.1, 30);
    EXPECT_EQ(Seleccion.NSelPol, 1);
    Sel_Anula();

    // The locator command completes on a click on the polyline.
    Ejecuta_Orden(QStringLiteral("2242"));
    ASSERT_EQ(Inter.Orden_Actual, QStringLiteral("Polilineas_Enfoca"));
    clic(15.1, 35);
    ASSERT_NE(f.EnfocaPol, nullptr);
    EXPECT_EQ(f.EnfocaPol->windowTitle(), QStringLiteral("Enfocar Polilinea: 1"));
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
    f.EnfocaPol->close();
    QCoreApplication::processEvents();

    // A click off every polyline ends the command with nothing opened.
    Ejecuta_Orden(QStringLiteral("2242"));
    clic(40, 40);
    EXPECT_EQ(f.EnfocaPol, nullptr);
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());

    // Two polylines cross under the cursor: F5 moves the pick to the second, F7 accepts it.
    Punto_crea(QStringLiteral("6"), 5, 30, 0, QString(), 1);
    Punto_crea(QStringLiteral("7"), 25, 30, 0, QString(), 1);
    Pol_crea_2_Vertices(6, 7, 1);
    Ejecuta_Orden(QStringLiteral("2241"));
    mueve(15, 30);
    EXPECT_EQ(Captura.Pol_Senalada, 1);
    QTest::keyClick(f.draw, Qt::Key_F5);
    EXPECT_EQ(Captura.Pol_Senalada, 2);
    QTest::keyClick(f.draw, Qt::Key_F7);
    ASSERT_NE(f.EnfocaPol, nullptr);
    EXPECT_EQ(f.EnfocaPol->windowTitle(), QStringLiteral("Enfocar Polilinea: 2"));
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
    f.EnfocaPol->close();
}
