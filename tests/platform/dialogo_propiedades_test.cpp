/*
 * Follows a property form from building it to reading it back. Fields are numbered from 1 as they
 * are added, Mostrar runs the form, and Lee gives each value as text. The scripted tests queue
 * answers in prueba::Guion(), which also records the forms shown, while the last test opens the
 * real Qt dialog and works its widgets while it is modal.
 */
#include "platform/dialogo_propiedades.h"
#include "shell/dialogos_qt.h"
#include "prueba_util.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace qlm;

namespace {

// A form with one field of every kind; returns the dialog ready to show.
Dialogo_Propiedades formulario_completo() {
    Dialogo_Propiedades d;
    d.Titulo(QStringLiteral("Prueba:"));
    d.Anade_Campo(campo::Texto, QStringLiteral("Nombre"), QStringLiteral("Planta_1"));  // 1
    d.Anade_Campo(campo::Valor, QStringLiteral("Puntos "), QStringLiteral("12"));       // 2
    const int l = d.Anade_Campo(campo::Lista, QStringLiteral("Elige"));                 // 3
    d.Anade_Elemento(l, QStringLiteral("uno"));
    d.Anade_Elemento(l, QStringLiteral("dos"));
    d.Anade_Elemento(l, QStringLiteral("tres"));
    // Items count from 1, so this picks "uno"; a selection of 0 means none.
    d.Selecciona(l, 1);
    d.Anade_Campo(campo::Casilla, QStringLiteral("añadir MDT:"), QStringLiteral("Si"));  // 4
    d.Anade_Campo(campo::Rotulo, QStringLiteral("Seleciona Dibujo:"));                   // 5
    d.Seccion(-1);
    return d;
}

} // namespace

TEST(Dialogo_Propiedades, SinRespuestaDevuelveLoMostrado) {
    auto d = formulario_completo();
    d.Mostrar();
    EXPECT_FALSE(d.Cancelado());
    EXPECT_EQ(d.Lee(1), "Planta_1");
    EXPECT_EQ(d.Lee(2), "12");
    EXPECT_EQ(d.Lee(3), "1");
    // The check box was given "Si" but reads back as "1", just as the list gives its item number
    // and not its text.
    EXPECT_EQ(d.Lee(4), "1");
    EXPECT_EQ(d.Lee(6), "");   // a field that does not exist
    EXPECT_EQ(d.Lee(0), "");
    ASSERT_EQ(prueba::Guion().formularios.size(), 1u);
    EXPECT_EQ(prueba::Guion().formularios[0].titulo, "Prueba:");
    // campos is indexed from 0, so campos[2] is field 3, the list.
    EXPECT_EQ(prueba::Guion().formularios[0].campos[2].elementos.size(), 3);
}

TEST(Dialogo_Propiedades, RespuestaGuionadaYCancelacion) {
    // Answers are used in order, one per Mostrar: the cancel flag, then pairs of field number and
    // value.
    prueba::Guion().propiedades.push_back({false, {{1, QStringLiteral("Otro")}, {3, QStringLiteral("3")}, {4, QStringLiteral("0")}}});
    prueba::Guion().propiedades.push_back({true, {}});
    auto d = formulario_completo();
    d.Mostrar();
    EXPECT_EQ(d.Lee(1), "Otro");
    EXPECT_EQ(d.Lee(3), "3");
    EXPECT_EQ(d.Lee(4), "0");

    auto c = formulario_completo();
    c.Mostrar();
    EXPECT_TRUE(c.Cancelado());
    EXPECT_FALSE(c.Aceptado());
    // A cancelled form still reads as it was filled in.
    EXPECT_EQ(c.Lee(1), "Planta_1");
}

TEST(Dialogo_Propiedades, CasillaYListaFueraDeRango) {
    Dialogo_Propiedades d;
    const int l = d.Anade_Campo(campo::Lista, QStringLiteral("L"));
    d.Selecciona(l, 1);                      // no items yet: nothing selected
    EXPECT_EQ(d.Lee(l), "0");
    struct Caso { const char* defecto; const char* leido; };
    for (const Caso& c : {Caso{"1", "1"}, {"-1", "1"}, {"Si", "1"}, {"True", "1"}, {"Verdadero", "1"},
                          {"No", "0"}, {"0", "0"}, {"", "0"}}) {
        Dialogo_Propiedades k;
        k.Anade_Campo(campo::Casilla, QStringLiteral("c"), QString::fromUtf8(c.defecto));
        EXPECT_EQ(k.Lee(1), c.leido) << c.defecto;
    }
}

// The Qt dialog reads back what the user set in its widgets.
TEST(Dialogo_Propiedades, DialogoQtDevuelveLosControles) {
    auto d = formulario_completo();
    Formulario_Propiedades f = d.Formulario();
    {
        const prueba::Al_Abrirse acepta([] {
            auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dlg) return false;
            // findChild returns the first match, here the edit box of "Nombre" and not that of
            // "Puntos ".
            dlg->findChild<QLineEdit*>()->setText(QStringLiteral("Cambiado"));
            dlg->findChild<QComboBox*>()->setCurrentIndex(1);
            dlg->findChild<QCheckBox*>()->setChecked(false);
            dlg->accept();
            return true;
        });
        // The callback must be in place before this call, which returns only once the dialog is
        // closed.
        ASSERT_TRUE(Propiedades_Qt_Muestra(f));
    }
    EXPECT_EQ(f.campos[0].valor, "Cambiado");
    // The combo box counts from 0 and seleccion from 1, so index 1 comes back as 2.
    EXPECT_EQ(f.campos[2].seleccion, 2);
    EXPECT_EQ(f.campos[3].valor, "0");

    // The accepting hook ended with its block, leaving this one to answer the second dialog.
    const prueba::Al_Abrirse rechaza([] {
        auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dlg) dlg->reject();
        return dlg != nullptr;
    });
    EXPECT_FALSE(Propiedades_Qt_Muestra(f));
}
