/*
 * Shows a property form as a modal Qt dialog and brings the answers back into it. A first pass
 * makes one row per field and keeps its editor at the field's own index; after OK a second pass
 * reads each editor back according to its widget type. Cancelling returns false with the form
 * untouched.
 */
#include "shell/dialogos_qt.h"

#include "platform/dialogos.h"
#include "platform/fuentes.h"
#include "platform/picture.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFont>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qlm {

bool Propiedades_Qt_Muestra(Formulario_Propiedades& f) {
    QDialog d(QApplication::activeWindow());
    d.setWindowTitle(f.titulo.isEmpty() ? QStringLiteral("Quiloma") : f.titulo);
    auto* lay = new QVBoxLayout(&d);
    auto* form = new QFormLayout;
    lay->addLayout(form);
    const QFont fija = Fuente_Qt(Familia_Mono);

    // Fields that only show text leave their entry null. The casts in the second pass then all
    // give null, and those fields keep their values.
    std::vector<QWidget*> editores(f.campos.size(), nullptr);
    for (size_t i = 0; i < f.campos.size(); ++i) {
        const auto& c = f.campos[i];
        switch (c.tipo) {
        case campo::Texto:
        case campo::Entero:
        case campo::Numero: {
            // The three kinds share a plain line edit with no check on what is typed, so a number
            // field can come back as any text.
            auto* e = new QLineEdit(c.valor, &d);
            editores[i] = e;
            form->addRow(c.etiqueta, e);
            break;
        }
        case campo::Color: {
            // A swatch button; the chosen colour travels as decimal text in its property.
            auto* e = new QPushButton(&d);
            auto pinta = [e](int32_t rgb) {
                e->setProperty("rgb", rgb);
                e->setStyleSheet(QStringLiteral("background-color: %1").arg(Color_De_RGB(rgb).name()));
            };
            pinta(c.valor.toInt());
            // The connection outlives this case block, so pinta and the label are captured by
            // value. The property holds the current colour, and a cancelled chooser gives an
            // invalid colour that leaves it alone.
            QObject::connect(e, &QPushButton::clicked, e, [e, pinta, titulo = c.etiqueta] {
                const int32_t rgb = e->property("rgb").toInt();
                const QColor q = QColorDialog::getColor(Color_De_RGB(rgb), e, titulo);
                if (q.isValid()) pinta(RGB(q.red(), q.green(), q.blue()));
            });
            editores[i] = e;
            form->addRow(c.etiqueta, e);
            break;
        }
        case campo::Valor: {
            auto* e = new QLabel(c.valor, &d);
            e->setFont(fija);
            e->setTextInteractionFlags(Qt::TextSelectableByMouse);
            form->addRow(c.etiqueta, e);
            break;
        }
        case campo::Lista:
        case campo::Lista_Texto: {
            auto* e = new QComboBox(&d);
            e->addItems(c.elementos);
            // The form counts choices from 1 and the combo box from 0: 3 selects index 2 and is
            // read back as 3. A selection of 0 becomes -1, which selects nothing, and also returns
            // as 0.
            e->setCurrentIndex(c.seleccion - 1);
            editores[i] = e;
            form->addRow(c.etiqueta, e);
            break;
        }
        case campo::Casilla: {
            auto* e = new QCheckBox(&d);
            e->setChecked(c.valor == QLatin1String("1"));
            editores[i] = e;
            form->addRow(c.etiqueta, e);
            break;
        }
        // The remaining kinds become a bold line across both columns, with the value after the
        // label if there is one.
        default: {
            auto* e = new QLabel(c.valor.isEmpty() ? c.etiqueta : c.etiqueta + QLatin1Char(' ') + c.valor, &d);
            QFont negrita = e->font();
            negrita.setBold(true);
            e->setFont(negrita);
            form->addRow(e);
            break;
        }
        }
    }
    auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    QObject::connect(botones, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(botones, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    lay->addWidget(botones);
    if (d.exec() != QDialog::Accepted) return false;

    for (size_t i = 0; i < f.campos.size(); ++i) {
        auto& c = f.campos[i];
        // Lists return their answer in seleccion, and the other editors in valor. A new kind of
        // editor needs a branch here, or its answer is not copied back.
        if (auto* e = qobject_cast<QLineEdit*>(editores[i])) c.valor = e->text();
        else if (auto* l = qobject_cast<QComboBox*>(editores[i])) c.seleccion = l->currentIndex() + 1;
        else if (auto* b = qobject_cast<QPushButton*>(editores[i])) c.valor = QString::number(b->property("rgb").toInt());
        else if (auto* k = qobject_cast<QCheckBox*>(editores[i]))
            c.valor = k->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    }
    return true;
}

} // namespace qlm
