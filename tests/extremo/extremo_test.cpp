// The program as a user drives it: the main window comes up, commands are chosen, points are given
// by mouse clicks on the drawing area and typed into the coordinate box, and the drawing is
// undone and redone.
#include "commands/despachador.h"
#include "view/interaccion.h"
#include "core/estado.h"
#include "view/papel.h"
#include "platform/picture.h"
#include "shell/area_dibujo.h"
#include "shell/f_qlm.h"
#include "view/transformaciones.h"

#include "shell/ventana_abierta.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace qlm;

namespace {

class Extremo : public Ventana_Abierta {
protected:
    // A click as the hand makes it: the pointer comes to the pixel, presses and releases there.
    void clic(int x, int y) {
        const QPoint p(x, y);
        QTest::mouseMove(f.draw, p);
        QTest::mousePress(f.draw, Qt::LeftButton, Qt::NoModifier, p);
        QTest::mouseRelease(f.draw, Qt::LeftButton, Qt::NoModifier, p);
    }

    // A point typed into the coordinate box and entered.
    void teclea(const QString& texto) {
        ASSERT_TRUE(f.txtSts->isVisible()) << "the coordinate box is hidden";
        QTest::keyClicks(f.txtSts, texto);
        QTest::keyClick(f.txtSts, Qt::Key_Return);
    }

    QPointF mundo(int x, int y) const { return {Papel_a_Dibujo_X(x), Papel_a_Dibujo_Y(y)}; }

    QPointF vertice(int32_t p, int32_t v) const {
        const int32_t i = W.Poli_Datos[p].Vertices[v];
        return {W.PtoX[i], W.PtoY[i]};
    }

    void vertices_son(int32_t p, std::initializer_list<QPointF> esperados) const {
        ASSERT_LE(p, W.NPol);
        ASSERT_EQ(W.Poli_Datos[p].NVertices, int32_t(esperados.size()));
        int32_t v = 1;
        for (const QPointF& e : esperados) {
            EXPECT_NEAR(vertice(p, v).x(), e.x(), 1e-6) << "polyline " << p << " vertex " << v;
            EXPECT_NEAR(vertice(p, v).y(), e.y(), 1e-6) << "polyline " << p << " vertex " << v;
            ++v;
        }
    }
};

} // namespace

TEST_F(Extremo, LineaRectanguloYCirculoPorClicsYTecleadosDeshechosYRehechos) {
    // "Linea 2P": one line by two clicks, then one by two typed points; the command stays armed.
    Ejecuta_Orden(QStringLiteral("2315"));
    clic(100, 600);
    clic(300, 500);
    ASSERT_EQ(W.NPol, 1);
    vertices_son(1, {mundo(100, 600), mundo(300, 500)});
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("Linea 2P"));
    teclea(QStringLiteral("5,60"));
    teclea(QStringLiteral("@20,5"));
    ASSERT_EQ(W.NPol, 2);
    vertices_son(2, {{5, 60}, {25, 65}});

    // Rectangles: by two clicks on the diagonal, then typed.
    Ejecuta_Orden(QStringLiteral("2216"));
    clic(400, 400);
    QTest::mouseMove(f.draw, QPoint(460, 350));
    // While the pair is open the box follows the pointer over the picture.
    bool caja = false;
    for (const auto& s : f.draw->Pic().Superpuestos()) caja = caja || s.tipo == Superpuesto::Caja;
    EXPECT_TRUE(caja);
    clic(500, 300);
    ASSERT_EQ(W.NPol, 3);
    const QPointF a = mundo(400, 400), b = mundo(500, 300);
    vertices_son(3, {a, {a.x(), b.y()}, b, {b.x(), a.y()}, a});
    EXPECT_TRUE(f.draw->Pic().Superpuestos().empty());
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
    Ejecuta_Orden(QStringLiteral("2216"));
    teclea(QStringLiteral("20,20"));
    teclea(QStringLiteral("30,28"));
    ASSERT_EQ(W.NPol, 4);
    vertices_son(4, {{20, 20}, {20, 28}, {30, 28}, {30, 20}, {20, 20}});

    // Circles by centre and radius point: clicked, then typed (polar: 5 m towards the east).
    Ejecuta_Orden(QStringLiteral("2311"));
    clic(500, 150);
    clic(550, 150);
    ASSERT_EQ(W.NPol, 5);
    EXPECT_EQ(W.Poli_Datos[5].Vertices[0], 2);
    vertices_son(5, {mundo(500, 150), mundo(550, 150)});
    Ejecuta_Orden(QStringLiteral("2311"));
    teclea(QStringLiteral("45,45"));
    teclea(QStringLiteral("5<100"));
    ASSERT_EQ(W.NPol, 6);
    EXPECT_EQ(W.Poli_Datos[6].Vertices[0], 2);
    vertices_son(6, {{45, 45}, {50, 45}});

    // Undo takes back one command at a time; redo brings them back.
    Ejecuta_Orden(QStringLiteral("1002"));
    EXPECT_EQ(W.NPol, 5);
    Ejecuta_Orden(QStringLiteral("1002"));
    EXPECT_EQ(W.NPol, 4);
    Ejecuta_Orden(QStringLiteral("1002"));
    EXPECT_EQ(W.NPol, 3);
    Ejecuta_Orden(QStringLiteral("1003"));
    Ejecuta_Orden(QStringLiteral("1003"));
    EXPECT_EQ(W.NPol, 5);
    Ejecuta_Orden(QStringLiteral("1003"));
    ASSERT_EQ(W.NPol, 6);
    vertices_son(6, {{45, 45}, {50, 45}});

    // Whoever wants to look at it: QLM_CAPTURA names the picture file of the window.
    if (const QString ruta = qEnvironmentVariable("QLM_CAPTURA"); !ruta.isEmpty()) {
        QCoreApplication::processEvents();
        f.grab().save(ruta);
    }
}
