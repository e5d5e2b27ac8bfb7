#include "platform/ventana_ascii.h"
#include "prueba_util.h"
#include "shell/icono_boton.h"

#include <QApplication>
#include <QDialog>
#include <gtest/gtest.h>
#include <vector>

using namespace qlm;

namespace {

// A model that only records the actions asked of it; 0 and 1 hide the window.
struct Modelo_Registro : Ventana_Ascii_Modelo {
    std::vector<int> acciones;
    bool oculta = false;
    bool Campo(int) const override { return false; }
    void Campo_Pon(int, bool) override {}
    int Separador() const override { return 1; }
    void Separador_Pon(int) override {}
    int Ambito() const override { return 0; }
    void Ambito_Pon(int) override {}
    QString Cuenta_Ambito(int) const override { return QStringLiteral(" 0"); }
    bool Ambito_Disponible(int k) const override { return k == 0; }
    QString Inicio() const override { return QStringLiteral("1"); }
    void Inicio_Pon(const QString&) override {}
    QString Rotulo_Previa() const override { return QString(); }
    QString Previa() const override { return QString(); }
    void Accion(int n) override {
        acciones.push_back(n);
        oculta = oculta || n == 0 || n == 1;
    }
    bool Oculta() const override { return oculta; }
    int Arriba() const override { return 1000; }
    void Arriba_Pon(int) override {}
};

} // namespace

// The four actions are the program's icon buttons, laid from the right edge leftwards touching one
// another (copy, update, export, cancel); an icon released runs the action of its index, and
// "Cancelar" closes the window.
TEST(Ventana_Ascii, IconButtonsRunTheirActions) {
    Modelo_Registro m;
    std::vector<int> orden;
    bool juntos = true;
    const prueba::Al_Abrirse pulsa([&] {
        auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dlg) return false;
        int derecha = -1;
        for (int n : {3, 2, 0, 1}) {
            auto* b = dlg->findChild<IcoN*>(QStringLiteral("IcoN1_") + QString::number(n));
            if (!b) return false;
            if (derecha >= 0 && b->geometry().left() != derecha) juntos = false;
            derecha = b->geometry().right() + 1;
            orden.push_back(n);
        }
        emit dlg->findChild<IcoN*>(QStringLiteral("IcoN1_2"))->Tocado(2, QStringLiteral("2141"));
        emit dlg->findChild<IcoN*>(QStringLiteral("IcoN1_1"))->Tocado(1, QStringLiteral("1031"));
        return true;
    });
    Ventana_Ascii_Muestra(m);
    EXPECT_EQ(orden, (std::vector<int>{3, 2, 0, 1}));
    EXPECT_TRUE(juntos);
    EXPECT_EQ(m.acciones, (std::vector<int>{2, 1}));
}

// Every button shows a picture, and each caption ends a few pixels inside its button, so the last
// one ("Cancelar") keeps off the dialog's edge.
TEST(Ventana_Ascii, EveryButtonHasAPictureAndRoomAfterItsCaption) {
    Modelo_Registro m;
    std::vector<QString> sin_imagen, justos;
    bool visto = false;
    const prueba::Al_Abrirse mira([&] {
        auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dlg) return false;
        for (int n : {3, 2, 0, 1}) {
            auto* b = dlg->findChild<IcoN*>(QStringLiteral("IcoN1_") + QString::number(n));
            if (!b) return false;
            if (b->Imagen().isNull()) sin_imagen.push_back(b->Leyenda());
            const QRect leyenda = b->Geometria().Leyenda;
            const double fin = leyenda.left() + b->Mide(b->Leyenda());
            if (b->Geometria().Alineacion != 0 || b->Geometria().Ancho - fin < 90) justos.push_back(b->Leyenda());
        }
        visto = true;
        dlg->reject();
        return true;
    });
    Ventana_Ascii_Muestra(m);
    ASSERT_TRUE(visto);
    EXPECT_TRUE(sin_imagen.empty()) << sin_imagen.front().toStdString();
    EXPECT_TRUE(justos.empty()) << justos.front().toStdString();
}
