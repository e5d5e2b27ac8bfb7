// Key X, the singular points' listing ("P.Singulares"), on the shipped linear work opened in the
// real window: straight after opening it prints the crossfall every section is built with, the
// same text as after the superelevation drawing (key B) or another command.
#include "shell/area_dibujo.h"
#include "ventana_ejemplo.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QStringList>

using namespace qlm;

namespace {

class Singulares_Tecla : public Ventana_Con_Ejemplo {
protected:
    void SetUp() override {
        Ventana_Con_Ejemplo::SetUp();
        Abre(QStringLiteral("Obra Lineal.top"));
    }

    // A key pressed over the drawing, as the user presses it.
    void pulsa(Qt::Key tecla, const QString& texto) {
        QKeyEvent pulsada(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
        QApplication::sendEvent(f.draw, &pulsada);
        QKeyEvent soltada(QEvent::KeyRelease, tecla, Qt::NoModifier, texto);
        QApplication::sendEvent(f.draw, &soltada);
        QCoreApplication::processEvents();
    }

    // The listing key X shows.
    QString listado() {
        const size_t antes = prueba::Guion().mostrados.size();
        pulsa(Qt::Key_X, QStringLiteral("x"));
        EXPECT_EQ(prueba::Guion().mostrados.size(), antes + 1);
        if (prueba::Guion().mostrados.size() != antes + 1) return {};
        EXPECT_EQ(prueba::Guion().mostrados.back().titulo, QStringLiteral("P.Singulares"));
        return prueba::Guion().mostrados.back().texto;
    }
};

} // namespace

TEST_F(Singulares_Tecla, LaMismaNadaMasAbrirQueTrasOtraOrden) {
    const QString abierto = listado();
    // The section lines (the last block) carry the side and both crossfalls: the example is boxed
    // at 8 %, and its first section lies on a straight at the 2 % crown.
    QStringList secciones;
    for (const QString& l : abierto.split(QStringLiteral("\r\n\r\n")).back().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        secciones << l.simplified();
    ASSERT_EQ(secciones.size(), 36);
    for (const QString& l : secciones) EXPECT_EQ(l.count(u' '), 3) << l.toStdString();
    EXPECT_EQ(secciones.front(), QStringLiteral("0.000 Dch -2.000 -2.000"));
    EXPECT_TRUE(secciones.contains(QStringLiteral("120.000 Izq -8.000 8.000")));

    pulsa(Qt::Key_B, QStringLiteral("b"));
    EXPECT_EQ(listado(), abierto);
}
