#include "shell/cajas_dist_ang.h"

#include "commands/ayudas.h"
#include "model/dos_punen.h"
#include "view/interaccion.h"
#include "shell/area_dibujo.h"
#include "shell/f_qlm.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>

namespace qlm {

namespace {

// Keys of a box: blank, Enter and Esc go to the boxes' logic; other keys type.
class Teclas_Caja : public QObject {
public:
    Teclas_Caja(F_qlm& v, QLineEdit* caja, int indice) : QObject(caja), v_(v), caja_(caja), indice_(indice) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != caja_ || e->type() != QEvent::KeyPress) return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        int ascii = 0;
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) ascii = 13;
        else if (k->key() == Qt::Key_Escape) ascii = 27;
        else if (k->key() == Qt::Key_Space) ascii = 32;
        else return false;
        if (ascii == 13) {
            // The point goes where the boxes say, whatever the pointer measured since.
            Inter.Texto_Distancia = v_.TxtDist->text();
            Inter.Texto_Angulo = v_.txtAng->text();
            v_.draw->setFocus();
        }
        Dist_Ang_Tecla(indice_, ascii);
        if (ascii == 32) {
            QLineEdit* otra = indice_ == 0 ? v_.txtAng : v_.TxtDist;
            otra->raise();
            otra->setFocus();
            otra->selectAll();
        }
        return true;
    }

private:
    F_qlm& v_;
    QLineEdit* caja_;
    int indice_;
};

void caja_centra(QLineEdit* c, double x, double y) {
    c->move(int(x - c->width() / 2.0), int(y - c->height() / 2.0));
}

} // namespace

void Cajas_Dist_Ang_Conecta(F_qlm& v) {
    int indice = 0;
    for (QLineEdit* c : {v.TxtDist, v.txtAng}) {
        // Over the drawing, out of the coordinate strip's row.
        c->setParent(v.draw);
        c->setFixedWidth(c->fontMetrics().horizontalAdvance(QStringLiteral("00000.0000")) + 10);
        c->hide();
        c->installEventFilter(new Teclas_Caja(v, c, indice));
        QObject::connect(c, &QLineEdit::textEdited, c, [indice](const QString& t) {
            (indice == 0 ? Inter.Texto_Distancia : Inter.Texto_Angulo) = t;
        });
        ++indice;
    }
}

void Cajas_Dist_Ang_Refresca(F_qlm& v) {
    if (!v.TxtDist || !v.txtAng || v.TxtDist->parent() != v.draw) return;
    const auto& I = Inter;
    const auto& m = Medida;
    // A pair open with the boxes switched on, once the rubber line has placed them.
    const bool ver = I.Goma_Forma == 0 && I.Modo_Entrada_Puntos == -1 && I.Pto1_Pendiente == -1 &&
                     m.Dist_Caja_X > -10000 && m.Dibujo_Limpio == 0;
    for (QLineEdit* c : {v.TxtDist, v.txtAng}) {
        if (c->isVisible() != ver) c->setVisible(ver);
    }
    if (!ver) return;
    caja_centra(v.TxtDist, m.Dist_Caja_X, m.Dist_Caja_Y);
    caja_centra(v.txtAng, m.Ang_Caja_X, m.Ang_Caja_Y);
    // What the user is typing stays.
    if (I.Dist_Ang_Tecleado < 2) {
        if (!v.TxtDist->hasFocus() && v.TxtDist->text() != I.Texto_Distancia) v.TxtDist->setText(I.Texto_Distancia);
        if (!v.txtAng->hasFocus() && v.txtAng->text() != I.Texto_Angulo) v.txtAng->setText(I.Texto_Angulo);
    }
}

} // namespace qlm
