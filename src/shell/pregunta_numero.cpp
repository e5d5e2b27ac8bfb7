// The number question of the coordinate strip: the question and a proposed number in the strip at
// the bottom of the window; the user edits the number there and accepts it with Enter or leaves
// it with Esc, while the rest of the window waits.
#include "shell/f_qlm.h"

#include "view/interaccion.h"
#include "core/numeros_texto.h"
#include "shell/area_dibujo.h"
#include "shell/disposicion.h"
#include "shell/menu_control.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>

namespace qlm {

namespace {

// Enter and Esc in the strip's box end the question (exit code 0 accepted, 1 cancelled) before
// the coordinate box's own keys see them.
class Teclas_Pregunta : public QObject {
public:
    Teclas_Pregunta(QLineEdit* caja, QEventLoop& bucle) : caja_(caja), bucle_(bucle) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != caja_ || e->type() != QEvent::KeyPress) return false;
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) bucle_.exit(0);
        else if (k == Qt::Key_Escape) bucle_.exit(1);
        else return false;
        return true;
    }

private:
    QLineEdit* caja_;
    QEventLoop& bucle_;
};

// The number as the user reads and writes it: the user's decimal separator, no group separator.
QLocale local_sin_grupos() {
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l;
}

double lee_numero(const QString& texto) {
    bool ok = false;
    const double v = local_sin_grupos().toDouble(texto.trimmed(), &ok);
    return ok ? v : Val_Punto(texto);
}

} // namespace

double F_qlm::A_Imput_Numero_R1(double numero, const QString& pregunta, bool* cancelado) {
    // A window the user cannot see cannot be answered: the question goes to an input box.
    if (!isVisible() || !picSts) return IVentana::A_Imput_Numero_R1(numero, pregunta, cancelado);
    if (cancelado) *cancelado = true;
    if (numero_espera_) return 0; // one question at a time
    Geo.picSts.Left = 0;
    Geo.picSts.Top = Geo.coolStatus.Top - Geo.picSts.Height;
    Geo.picSts.Width = Geo.coolStatus.Width;
    const Rect_T& g = Geo.picSts;
    picSts->setGeometry(Twips_Px(g.Left), Twips_Px(g.Top), Twips_Px(g.Width), Twips_Px(g.Height));
    // The strip shows what the engine state says: the question takes it over while it waits.
    auto& I = Inter;
    const bool visible = I.Sts_Visible;
    const QString etiqueta = I.Sts_Etiqueta, texto = I.Sts_Texto;
    I.Sts_Visible = true;
    I.Sts_Etiqueta = pregunta;
    I.Sts_Texto = local_sin_grupos().toString(numero, 'g', 15);
    Interaccion_Refresca();
    txtSts->setFocus();
    txtSts->selectAll();
    // Only the strip answers meanwhile: a click on the drawing or a menu command would start
    // something else under the question.
    QList<QPointer<QWidget>> cerrados;
    for (QWidget* w : {static_cast<QWidget*>(fraLateral), static_cast<QWidget*>(CooBarH1),
                       static_cast<QWidget*>(CooBarV1), static_cast<QWidget*>(FraArbol), static_cast<QWidget*>(draw)})
        if (w && w->isEnabled()) {
            w->setEnabled(false);
            cerrados << w;
        }
    Menu011->Habilita(false);

    QEventLoop bucle;
    Teclas_Pregunta teclas(txtSts, bucle);
    qApp->installEventFilter(&teclas);
    numero_espera_ = &bucle;
    const bool acepta = bucle.exec() == 0;
    numero_espera_ = nullptr;
    qApp->removeEventFilter(&teclas);
    const QString respuesta = txtSts->text();

    for (const QPointer<QWidget>& w : cerrados)
        if (w) w->setEnabled(true);
    Menu011->Habilita(true);
    I.Sts_Visible = visible;
    I.Sts_Etiqueta = etiqueta;
    I.Sts_Texto = texto;
    Interaccion_Refresca();
    if (!acepta) return 0;
    if (cancelado) *cancelado = false;
    return lee_numero(respuesta);
}

} // namespace qlm
