// The real main window with clicks given at world points, and a small plan work in it: points 1
// to 3 in a row at y = 20 m and a polyline from (15, 10) to (15, 50) (points 4 and 5).
#pragma once

#include "work/constructores.h"
#include "core/estado.h"
#include "shell/area_dibujo.h"
#include "shell/panel_propiedades.h"
#include "view/transformaciones.h"

#include "shell/ventana_abierta.h"

#include <QTest>

#include <algorithm>

class Clics_En_Ventana : public Ventana_Abierta {
protected:
    // The properties panel floats over the drawing: it is kept to the right, clear of the work.
    void SetUp() override {
        Ventana_Abierta::SetUp();
        if (f.uP1) f.uP1->move(std::max(0, f.draw->width() - f.uP1->width()), 0);
    }

    QPoint pixel(double x, double y) const { return QPoint(int(qlm::Pantalla_X(x)), int(qlm::Pantalla_Y(y))); }

    void mueve(double x, double y) { QTest::mouseMove(f.draw, pixel(x, y)); }

    // A click as the hand makes it: the pointer comes to the spot, presses and releases there.
    void clic(QPoint p, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mouseMove(f.draw, p);
        QTest::mousePress(f.draw, b, Qt::NoModifier, p);
        QTest::mouseRelease(f.draw, b, Qt::NoModifier, p);
    }
    void clic(double x, double y, Qt::MouseButton b = Qt::LeftButton) { clic(pixel(x, y), b); }
};

class Obra_En_Ventana : public Clics_En_Ventana {
protected:
    void SetUp() override {
        Clics_En_Ventana::SetUp();
        using namespace qlm;
        Doc.NDibujos = 1;
        Doc.Dibujos.Redim(1);
        Doc.Dibujos[1].Tipo = tipos::Planta;
        Doc.Dibujo_Actual = 1;
        Capa_Anade(QStringLiteral("0"), -1, 0, 0);
        W.Ver_Flags.Puntos_Ver() = 1;
        W.Ver_Flags.Polilineas_Ver = 1;
        Vista_Conocida();  // the work above was set up after the window's view
        for (int i = 0; i < 3; ++i) Punto_crea(QString::number(i + 1), 10 + 10 * i, 20, 0, QString(), 1);
        Punto_crea(QStringLiteral("4"), 15, 10, 0, QString(), 1);
        Punto_crea(QStringLiteral("5"), 15, 50, 0, QString(), 1);
        Pol_crea_2_Vertices(4, 5, 1);
    }
};
