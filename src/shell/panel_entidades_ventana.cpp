// The entities panel on the main window: placed in its frame of the side column, its clicks sent
// to the panel's runner or to the dispatcher, and its refresh on the window's request; the named
// controls the painters and commands write to (counts, status labels, lists, panel icons).
#include "shell/f_qlm.h"
#include "shell/barras_iconos.h"
#include "shell/icono_boton.h"

#include "commands/despachador.h"
#include "commands/lateral_ordenes.h"
#include "shell/navegacion.h"
#include "shell/panel_entidades.h"
#include "core/numeros_texto.h"

#include <QGroupBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QSet>
#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>
#include <cmath>
#include "shell/icono_boton.h"
#include "shell/iconos_fijos.h"

namespace qlm {

void F_qlm::Enti_Conecta() {
    Enti = new Panel_Entidades(FraEnti);
    Enti->move(0, Twips_Px(300));
    Enti->Pon_Escala(cmbEscala);
    Enti->Pon_Color(cmbColor);
}

void F_qlm::Lateral_Actualiza(const QString&) {
    if (Enti) Enti->Lateral_Actualiza();
    // The horizontal bar's switches follow the same state.
    if (Iconos) Iconos->Activa_Iconos_H();
    Iconos_Fijos_Marca();
}

namespace {

// Marks of the drawing that this window draws over the picture from the interaction state instead
// of keeping a control for each (the snap marker, the hover panel's cross and lines, the text over
// the drawing). Every redraw, an edit's repaint of its area too, hides them by these names: with no
// widget to find, each would walk the window's whole widget tree for nothing.
bool sin_control(const QString& nombre) {
    static const QSet<QString> nombres = {QStringLiteral("ShpPun"), QStringLiteral("labTxt"), QStringLiteral("LinC0"),
                                          QStringLiteral("LinC1"),  QStringLiteral("LinC2"),  QStringLiteral("ShpC0"),
                                          QStringLiteral("ShpC1")};
    return nombres.contains(nombre);
}

} // namespace

QWidget* F_qlm::control_(const QString& nombre) {
    if (sin_control(nombre)) return nullptr;
    // Every redraw writes its time and counts here: a walk of the window's whole widget tree each
    // time would cost more than the write.
    QPointer<QWidget>& c = controles_[nombre];
    auto en_ventana = [this](const QObject* o) {
        while (o && o != this) o = o->parent();
        return o != nullptr;
    };
    if (!c || c->objectName() != nombre || !en_ventana(c)) c = findChild<QWidget*>(nombre);
    return c;
}

void F_qlm::Exageracion_Pon(double k) {
    const QSignalBlocker s(Slider2);
    Slider2->setValue(int(std::lround(k)));
    Control_Texto(QStringLiteral("Combo1"), QStringLiteral("EV: x") + QString::number(k, 'g', 15));
}

void F_qlm::Control_Texto(const QString& nombre, const QString& texto) {
    // Labels (the panel's counts, the status bar), editable lists and frames with a title.
    QWidget* c = control_(nombre);
    bool cuenta = false;
    const qlonglong n = nombre.startsWith(QLatin1String("labN")) ? texto.toLongLong(&cuenta) : 0;
    // A count of the entities panel written by a painter reads as the panel writes its own.
    if (auto* l = qobject_cast<QLabel*>(c)) l->setText(cuenta ? Numero_Con_Miles(int64_t(n)) : texto);
    else if (auto* g = qobject_cast<QGroupBox*>(c)) g->setTitle(texto);
    else if (auto* b = qobject_cast<QComboBox*>(c)) {
        // A list shows an item of its own when it has one; an editable list takes any text.
        const QSignalBlocker s(b);
        const int i = b->findText(texto);
        if (i >= 0) b->setCurrentIndex(i);
        else if (b->isEditable()) b->setEditText(texto);
        else if (nombre == QLatin1String("Combo1") && EV_De_Texto(texto) > 0) {
            // An exaggeration the list does not offer (the 3D view's x30) joins it in its place.
            int k = 0;
            while (k < b->count() && EV_De_Texto(b->itemText(k)) < EV_De_Texto(texto)) ++k;
            b->insertItem(k, texto);
            b->setCurrentIndex(k);
        }
        else if (nombre == QLatin1String("cmbCAD") && !texto.isEmpty()) {
            // The CAD product chosen by a command joins the list of products shown.
            b->addItem(texto);
            b->setCurrentIndex(b->count() - 1);
        }
    }
    else if (c) c->setToolTip(texto);
}

void F_qlm::Control_Progreso(const QString& nombre, int valor, int maximo) {
    if (auto* b = qobject_cast<QProgressBar*>(control_(nombre))) {
        b->setRange(0, std::max(maximo, 1));
        b->setValue(std::clamp(valor, 0, std::max(maximo, 1)));
    }
}

void F_qlm::Control_Visible(const QString& nombre, bool visible) {
    if (QWidget* c = control_(nombre)) c->setVisible(visible);
}

void F_qlm::Icono_Visible(int n, bool visible) {
    const auto it = Ico2.find(n);
    if (it != Ico2.end()) it->second->setVisible(visible);
}

void F_qlm::Icono_Pulsado(int n, bool pulsado) {
    const auto it = Ico2.find(n);
    if (it != Ico2.end()) Ico2_Fija(it->second, pulsado);
}

} // namespace qlm
