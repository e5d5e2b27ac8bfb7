#include "shell/panel_obra_ventana.h"

#include "model/arbol_ordenes.h"
#include "commands/tarjeta.h"
#include "core/estado.h"
#include "model/panel_obra.h"
#include "road/panel_obra_ordenes.h"
#include "shell/f_qlm.h"
#include "shell/iconos_herramientas.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QToolButton>
#include <QVBoxLayout>
#include <optional>

namespace qlm {

namespace {

// Keeps the panel at the top right of its frame and turns a click on its text into the text's
// action.
class Panel_Obra_Filtro : public QObject {
public:
    Panel_Obra_Filtro(QWidget* marco, QGroupBox* panel, QLabel* texto) : QObject(panel), marco_(marco), panel_(panel), texto_(texto) {}

    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == texto_ && e->type() == QEvent::MouseButtonRelease) labPDF_Click();
        // The two icons explain themselves at once under the pointer, below the panel.
        if (auto* b = qobject_cast<QToolButton*>(o)) {
            if (e->type() == QEvent::Enter) IcoN1_Dentro(b);
            if (e->type() == QEvent::Leave) {
                Tarjeta.Visible = false;
                Ventana().Interaccion_Refresca();
            }
        }
        // Placed again when the frame resizes, and sized again when the panel shows or its text
        // changes while it is shown.
        if ((o == marco_ && e->type() == QEvent::Resize) || (o == panel_ && e->type() == QEvent::Show) ||
            (o == panel_ && e->type() == QEvent::LayoutRequest) || (o == texto_ && e->type() == QEvent::Resize))
            coloca();
        return false;
    }

    void coloca() {
        // The frame's title counts too (a styled frame's size hint leaves it out).
        panel_->resize(panel_->sizeHint().expandedTo(panel_->minimumSizeHint()));
        // After a wider text (the listings' progress line) the row of buttons can keep the places
        // it had in the wider panel: it is laid out afresh then (only then, as that asks for one
        // more pass of this placing).
        if (QLayout* l = panel_->layout())
            for (auto* b : panel_->findChildren<QToolButton*>())
                if (b->isVisibleTo(panel_) && !panel_->rect().contains(b->geometry())) {
                    l->invalidate();
                    l->activate();
                    break;
                }
        panel_->move(std::max(0, marco_->width() - panel_->width() - 20), 10);
        panel_->raise();
    }

private:
    void IcoN1_Dentro(QToolButton* b) {
        const int n = b->objectName().right(1).toInt();
        const QString clase = Doc.NDibujos >= 1 ? Doc.Dibujos[Doc.Dibujo_Actual].Tipo : QString();
        const bool rojo = panel_->styleSheet().contains(QStringLiteral("rgb(255, 0, 0)"));
        const std::optional<Tip_Obra> t = IcoN1_Tip(clase, n, rojo, Sesion.Eje_Actual);
        if (t) {
            // In the window's central area, where the card floats.
            auto* ventana = qobject_cast<QMainWindow*>(panel_->window());
            QWidget* lienzo = ventana && ventana->centralWidget() ? ventana->centralWidget() : panel_->window();
            const QPoint p = b->mapTo(lienzo, QPoint(0, 0));
            const QPoint bajo = panel_->mapTo(lienzo, QPoint(0, panel_->height()));
            Tarjeta.Titulo = t->Titulo;
            Tarjeta.Orden = t->Orden;
            Tarjeta.Texto = t->Texto;
            // The panel's icons run no command: no number, and no picture of the last command hovered.
            Tarjeta.Numero.clear();
            Tarjeta.Imagen.clear();
            Tarjeta.Ilustracion.clear();
            Tarjeta.Left = p.x() * 15.0 - Tarjeta.Width + 150;
            Tarjeta.Top = bajo.y() * 15.0 + 50;
            Tarjeta.Height = 1885;
        }
        Tarjeta.Visible = t.has_value();
        Ventana().Interaccion_Refresca();
    }

    QWidget* marco_;
    QGroupBox* panel_;
    QLabel* texto_;
};

// A colour number (red lowest) as a style sheet colour.
QString color_estilo(int32_t rgb) {
    return QStringLiteral("background-color: rgb(%1, %2, %3)").arg(rgb & 0xFF).arg((rgb >> 8) & 0xFF).arg((rgb >> 16) & 0xFF);
}

} // namespace

void F_qlm::Control_Fondo(const QString& nombre, int32_t rgb) {
    QWidget* c = findChild<QWidget*>(nombre);
    if (!c) return;
    // The colour the control's style names is replaced; a control without one gets it.
    static const QRegularExpression fondo(QStringLiteral("background-color:\\s*rgb\\([^)]*\\)"));
    QString estilo = c->styleSheet();
    if (estilo.contains(fondo)) estilo.replace(fondo, color_estilo(rgb));
    else estilo = color_estilo(rgb);
    if (estilo != c->styleSheet()) c->setStyleSheet(estilo);
}

void F_qlm::Control_Consejo(const QString& nombre, const QString& texto) {
    QWidget* c = findChild<QWidget*>(nombre);
    if (!c) return;
    c->setToolTip(texto);
    // A text with a tip answers a click: the pointer says so.
    c->setCursor(texto.isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
}

void Panel_Obra_Ventana_Crea(QWidget* marco) {
    auto* panel = new QGroupBox(marco);
    panel->setObjectName(QStringLiteral("FraPDF"));
    panel->setStyleSheet(QStringLiteral("QGroupBox { background-color: rgb(255, 0, 0); color: white; font-weight: bold; }"
                                        "QLabel { color: white; font-family: monospace; }"));
    auto* texto = new QLabel(panel);
    texto->setObjectName(QStringLiteral("labPDF"));
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    const std::pair<const char*, int> iconos[] = {{"Contraer", 1}, {"Cerrar", 2}};
    for (const auto& [t, n] : iconos) {
        auto* b = new QToolButton(panel);
        b->setObjectName(QStringLiteral("IcoN1_Obra_%1").arg(n));
        b->setText(QString::fromUtf8(t));
        QObject::connect(b, &QToolButton::clicked, b, [n = n] {
            Tarjeta.Visible = false;
            IcoN1_Tocado(n);
        });
        botones->addWidget(b);
    }
    auto* lay = new QVBoxLayout(panel);
    lay->addLayout(botones);
    lay->addWidget(texto);
    auto* filtro = new Panel_Obra_Filtro(marco, panel, texto);
    for (auto* b : panel->findChildren<QToolButton*>()) b->installEventFilter(filtro);
    marco->installEventFilter(filtro);
    panel->installEventFilter(filtro);
    texto->installEventFilter(filtro);
    panel->hide();
}

} // namespace qlm
