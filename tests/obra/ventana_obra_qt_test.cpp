// The linear-work window on Qt, driven as a user would: what is typed reaches the fields the
// window's logic reads, the logic's answer is shown back, each control sends its event, the
// mode shows its own controls, and closing from the frame is the mode's cancel button.
#include "platform/ventana_obra.h"
#include "shell/dialogos_qt.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

using namespace qlm;

namespace {

// Shows the window on `f` and plays `usuario` on it once it is up; the events and the fields as
// the logic saw them are kept. The logic closes the window on the buttons in `cierran`.
struct Sesion_Ventana {
    std::vector<Evento_Obra> eventos;
    std::vector<Formulario_Obra> vistos;
    std::function<void(Formulario_Obra&, const Evento_Obra&)> responde = [](Formulario_Obra&, const Evento_Obra&) {};

    void Juega(Formulario_Obra& f, std::vector<int> cierran, const std::function<void(QWidget&)>& usuario) {
        QTimer::singleShot(0, [&] {
            QWidget* d = QApplication::activeModalWidget();
            ASSERT_NE(d, nullptr);
            usuario(*d);
        });
        Ventana_Obra_Qt()->Muestra(f, [&, cierran](Formulario_Obra& g, const Evento_Obra& e) {
            eventos.push_back(e);
            vistos.push_back(g);
            responde(g, e);
            return e.tipo == Evento_Obra::Boton && std::find(cierran.begin(), cierran.end(), e.indice) != cierran.end();
        });
    }
};

// The captions of the panels shown, top to bottom.
QStringList paneles(QWidget& d) {
    QStringList r;
    for (int i = 0; i < d.layout()->count(); ++i)
        if (auto* g = qobject_cast<QGroupBox*>(d.layout()->itemAt(i)->widget()); g && g->isVisibleTo(&d)) r << g->title();
    return r;
}

Formulario_Obra formulario(bool cubica) {
    Formulario_Obra f;
    f.Ejes = {QStringLiteral("Eje 1"), QStringLiteral("Eje 2")};
    f.Eje = 0;
    f.Acuerdos = {QStringLiteral("Clotoides"), QStringLiteral("Circulares")};
    f.Secciones = {QStringLiteral("Dos carriles")};
    f.Seccion = 0;
    f.Modo_Cubica = cubica;
    f.Rasante_Ver = cubica;
    f.Perfiles_Titulo = cubica ? QStringLiteral("4 - Perfiles Transversales (3)") : QStringLiteral("2 - Perfiles Transversales (3)");
    f.Botones_Ver.fill(true);
    for (int i = 0; i < 12; ++i) f.Botones[size_t(i)] = QStringLiteral("B%1").arg(i);
    return f;
}

} // namespace

TEST(ObraVentanaQt, CamposYEventosDeLosControles) {
    Formulario_Obra f = formulario(false);
    Sesion_Ventana s;
    // The logic's answer to a slope left: the other cut slope follows it.
    s.responde = [](Formulario_Obra& g, const Evento_Obra& e) {
        if (e.tipo == Evento_Obra::Talud_Sale) g.Taludes[1] = g.Taludes[0];
    };
    s.Juega(f, {9}, [](QWidget& d) {
        // Creating: the axis and its cross sections, numbered in the order shown.
        EXPECT_EQ(paneles(d), (QStringList{QStringLiteral("1 - Eje en planta"), QStringLiteral("2 - Perfiles Transversales (3)")}));
        // No volume controls, the create buttons and not the volume ones.
        EXPECT_FALSE(d.findChild<QCheckBox*>(QStringLiteral("Volumenes"))->isVisibleTo(&d));
        EXPECT_FALSE(d.findChild<QPushButton*>(QStringLiteral("Boton5"))->isVisibleTo(&d));
        EXPECT_TRUE(d.findChild<QPushButton*>(QStringLiteral("Boton9"))->isVisibleTo(&d));
        EXPECT_EQ(d.findChild<QPushButton*>(QStringLiteral("Boton9"))->text(), QStringLiteral("B9 "));
        auto* talud = d.findChild<QLineEdit*>(QStringLiteral("Talud0"));
        talud->setText(QStringLiteral("3/2"));
        emit talud->editingFinished();
        EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("Talud1"))->text(), QStringLiteral("3/2"));
        d.findChild<QLineEdit*>(QStringLiteral("Geo0"))->setText(QStringLiteral("25"));
        emit d.findChild<QComboBox*>(QStringLiteral("Eje"))->activated(1);
        d.findChild<QCheckBox*>(QStringLiteral("Peraltes"))->click();
        d.findChild<QPushButton*>(QStringLiteral("Boton9"))->click();
    });
    ASSERT_EQ(s.eventos.size(), 4u);
    EXPECT_EQ(s.eventos[0].tipo, Evento_Obra::Talud_Sale);
    EXPECT_EQ(s.eventos[0].indice, 0);
    EXPECT_EQ(s.vistos[0].Taludes[0], QStringLiteral("3/2"));
    EXPECT_EQ(s.eventos[1].tipo, Evento_Obra::Eje);
    EXPECT_EQ(s.eventos[1].indice, 1);
    EXPECT_EQ(s.vistos[1].Geo[0], QStringLiteral("25"));
    EXPECT_EQ(s.eventos[2].tipo, Evento_Obra::Peraltes);
    EXPECT_TRUE(s.vistos[2].Peraltes);
    EXPECT_EQ(s.eventos[3].tipo, Evento_Obra::Boton);
    EXPECT_EQ(s.eventos[3].indice, 9);
    // What the window held when it closed stays in the fields.
    EXPECT_EQ(f.Taludes[1], QStringLiteral("3/2"));
    EXPECT_EQ(f.Geo[0], QStringLiteral("25"));
}

TEST(ObraVentanaQt, CerrarDesdeElMarcoEsCancelar) {
    // In the volume mode its own controls show, and closing from the frame is button 6.
    Formulario_Obra f = formulario(true);
    Sesion_Ventana s;
    s.Juega(f, {6}, [](QWidget& d) {
        EXPECT_EQ(paneles(d), (QStringList{QStringLiteral("1 - Eje en planta"), QStringLiteral("2 - Eje en alzado (Rasante)"),
                                           QStringLiteral("3 - Secciones Tipo"), QStringLiteral("4 - Perfiles Transversales (3)"),
                                           QStringLiteral("5 - Opciones")}));
        EXPECT_TRUE(d.findChild<QCheckBox*>(QStringLiteral("Volumenes"))->isVisibleTo(&d));
        EXPECT_TRUE(d.findChild<QLineEdit*>(QStringLiteral("Desbroce"))->isVisibleTo(&d));
        EXPECT_TRUE(d.findChild<QPushButton*>(QStringLiteral("Boton5"))->isVisibleTo(&d));
        EXPECT_FALSE(d.findChild<QPushButton*>(QStringLiteral("Boton9"))->isVisibleTo(&d));
        auto* desbroce = d.findChild<QLineEdit*>(QStringLiteral("Desbroce"));
        desbroce->setText(QStringLiteral("0.3"));
        emit desbroce->textEdited(QStringLiteral("0.3"));
        d.close();
    });
    ASSERT_EQ(s.eventos.size(), 2u);
    EXPECT_EQ(s.eventos[0].tipo, Evento_Obra::Desbroce);
    EXPECT_EQ(s.vistos[0].Desbroce, QStringLiteral("0.3"));
    EXPECT_EQ(s.eventos[1].tipo, Evento_Obra::Boton);
    EXPECT_EQ(s.eventos[1].indice, 6);
}

TEST(ObraVentanaQt, SinEjesMuestraElAviso) {
    // A work with no axis yet: the list shows the logic's text instead of staying blank.
    Formulario_Obra f = formulario(false);
    f.Ejes = {QStringLiteral("No hay creada ninguna Obra Lineal")};
    f.Eje = -1;
    f.Eje_Texto = f.Ejes[0];
    Sesion_Ventana s;
    QString visto;
    s.Juega(f, {10}, [&](QWidget& d) {
        visto = d.findChild<QComboBox*>(QStringLiteral("Eje"))->currentText();
        d.close();
    });
    EXPECT_EQ(visto, QStringLiteral("No hay creada ninguna Obra Lineal"));
}

TEST(ObraVentanaQt, AbreDondeSeCerro) {
    // The window's own area opens where the store says and closing stores that same place, time
    // after time. A frame (this platform draws one of 2 px) never shifts it: the place moved to
    // before the window existed was the frame's, the place stored the frame's after it closed, and
    // where the frame stood above the area asked for the window opened higher each time.
    Formulario_Obra f = formulario(true);
    f.Top = 86 * 15;
    f.Left = 200 * 15;
    for (int vez = 0; vez < 3; ++vez) {
        Sesion_Ventana s;
        QPoint abierta;
        s.Juega(f, {6}, [&](QWidget& d) {
            abierta = d.geometry().topLeft();
            d.close();
        });
        EXPECT_EQ(abierta, QPoint(200, 86)) << "vez " << vez;
        EXPECT_EQ(f.Top, 86 * 15);
        EXPECT_EQ(f.Left, 200 * 15);
    }
}
