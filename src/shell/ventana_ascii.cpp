/*
 * Shows the options and preview of an ASCII point export in a modal dialog over a
 * Ventana_Ascii_Modelo, which holds the state. A click on an option writes to the model and calls
 * refresca, which sets the widgets from the model again, so the screen shows what the model
 * accepted. Buttons and shortcut keys go through accion, which runs a numbered action of the model
 * and closes the dialog once the model reports itself hidden. While the dialog is open the model
 * also holds a progress callback into it, which Ventana_Ascii_Muestra takes away afterwards.
 */
#include "platform/ventana_ascii.h"

#include "core/numeros_texto.h"
#include "platform/fuentes.h"
#include "shell/icono_boton.h"
#include "core/codigos_orden.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

namespace qlm {

namespace {

class Ventana_Ascii_Dialogo : public QDialog {
public:
    explicit Ventana_Ascii_Dialogo(Ventana_Ascii_Modelo& m) : m_(m) {
        setWindowTitle(QStringLiteral("Esportar Puntos ASCII"));
        setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
        auto* principal = new QVBoxLayout(this);
        auto* arriba = new QHBoxLayout;
        principal->addLayout(arriba);

        auto* elementos = new QGroupBox(QStringLiteral("Elementos"));
        auto* ge = new QGridLayout(elementos);
        static const char* campos[] = {"Número", "Nombre", "X", "Y", "Z", "Código", "Capa",
                                       "Nº  secuencial empezando por el"};
        // k is the field number the model receives, so the captions must stay in the model's
        // order.
        for (int k = 0; k < 8; ++k) {
            campos_[k] = new QCheckBox(QString::fromUtf8(campos[k]));
            // clicked fires for the user's action and not for setChecked, so refresca can set the
            // box without coming back here.
            connect(campos_[k], &QCheckBox::clicked, this, [this, k](bool v) { m_.Campo_Pon(k, v), refresca(); });
        }
        inicio_ = new QLineEdit;
        inicio_->setMaximumWidth(80);
        // Typing only stores the value; the preview is not rebuilt at each keystroke.
        connect(inicio_, &QLineEdit::textEdited, this, [this](const QString& t) { m_.Inicio_Pon(t); });
        // Return stores the text, runs action 2, the same as the Actualizar button, and shows the
        // result.
        connect(inicio_, &QLineEdit::returnPressed, this, [this] { m_.Inicio_Pon(inicio_->text()), m_.Accion(2), refresca(); });
        // Field 7 shares the top row with its start value. Fields 0 to 3 fill rows 1 to 4 on the
        // left and 4 to 6 fill rows 1 to 3 on the right, so k = 5 lands on row 2.
        ge->addWidget(campos_[7], 0, 0);
        ge->addWidget(inicio_, 0, 1);
        for (int k = 0; k < 4; ++k) ge->addWidget(campos_[k], k + 1, 0);
        for (int k = 4; k < 7; ++k) ge->addWidget(campos_[k], k - 3, 1);
        arriba->addWidget(elementos);

        auto* separador = new QGroupBox(QStringLiteral("Separador"));
        auto* gs = new QVBoxLayout(separador);
        static const char* seps[] = {"Espacios", "Comas (,)", "Punto y coma (;)", "Tabuladores (Tab)", "Columnas"};
        for (int k = 0; k < 5; ++k) {
            seps_[k] = new QRadioButton(QString::fromUtf8(seps[k]));
            gs->addWidget(seps_[k]);
            connect(seps_[k], &QRadioButton::clicked, this, [this, k] { m_.Separador_Pon(k), refresca(); });
        }
        arriba->addWidget(separador);

        auto* puntos = new QGroupBox(QStringLiteral("Puntos"));
        auto* gp = new QGridLayout(puntos);
        static const char* ambitos[] = {"Todos", "Selecciondos", "En Capas Activas", "En Polilíneas Activas"};
        for (int k = 0; k < 4; ++k) {
            ambitos_[k] = new QRadioButton(QString::fromUtf8(ambitos[k]));
            cuentas_[k] = new QLabel;
            gp->addWidget(ambitos_[k], k, 0);
            gp->addWidget(cuentas_[k], k, 1);
            connect(ambitos_[k], &QRadioButton::clicked, this, [this, k] { m_.Ambito_Pon(k), refresca(); });
        }
        arriba->addWidget(puntos);

        rotulo_ = new QLabel;
        principal->addWidget(rotulo_);
        previa_ = new QPlainTextEdit;
        previa_->setReadOnly(true);
        previa_->setLineWrapMode(QPlainTextEdit::NoWrap);
        previa_->setFont(Fuente_Qt(Familia_Mono));
        previa_->setMinimumSize(620, 300);
        principal->addWidget(previa_);
        auto* progreso = new QHBoxLayout;
        barra_ = new QProgressBar;
        barra_->setTextVisible(false);
        avance_ = new QLabel;
        progreso->addWidget(barra_, 1);
        progreso->addWidget(avance_);
        principal->addLayout(progreso);
        barra_->hide();
        avance_->hide();
        // The model calls this with k done out of n; an n of zero or less hides the bar and its
        // label. The lambda captures the dialog, so it must not be called once the dialog is gone.
        m_.Avance = [this](int32_t k, int32_t n) {
            barra_->setVisible(n > 0);
            avance_->setVisible(n > 0);
            if (n <= 0) return;
            // The maximum goes first, because a progress bar ignores a value beyond its current
            // range.
            barra_->setMaximum(n);
            barra_->setValue(k);
            avance_->setText(Texto_Millares(double(k)) + QStringLiteral(" de ") + Texto_Millares(double(n)));
        };

        // The program's icon buttons, each grown to its caption, laid from the right edge leftwards
        // touching one another; a released icon runs the action of its index.
        auto* botones = new QHBoxLayout;
        botones->setSpacing(0);
        botones->addStretch();
        static const char* acciones[] = {"Copiar al portapapeles", "Actualizar", "Exportar a Fichero", "Cancelar"};
        static const char* imagenes[] = {Cod::Maximos_y_minimos, Cod::Editor_de_puntos, "1030", "1031"};
        // Action number of each button from left to right, parallel to the captions: 3 copies, 2
        // updates, 0 exports and 1 cancels. keyPressEvent uses the same 0 and 1.
        static const int numeros[] = {3, 2, 0, 1};
        for (int k = 0; k < 4; ++k) {
            auto* b = new IcoN(numeros[k], this);
            b->setObjectName(QStringLiteral("IcoN1_") + QString::number(numeros[k]));
            b->Prop(22, QString::fromLatin1(imagenes[k]), QString::fromUtf8(acciones[k]), true);
            // The export's key names no picture of its own: it shows the point export's.
            if (b->Imagen().isNull()) b->ImagHaz(Icono_Imagen(QString::fromLatin1(Cod::Exportar_puntos_ASCII), true));
            b->setFixedSize(b->size());
            connect(b, &IcoN::Tocado, this, [this](int indice, const QString&) { accion(indice); });
            botones->addWidget(b);
        }
        principal->addLayout(botones);
        // Keeps the focus out of inicio_ at the start, since Return there updates the preview
        // instead of exporting.
        previa_->setFocus();
        refresca();
        // The model keeps the top position at 15 units per pixel: 3000 gives y = 200, and done
        // multiplies by 15 on the way back.
        move(x(), m_.Arriba() / 15);
    }

protected:
    void keyPressEvent(QKeyEvent* e) override {
        // Escape runs the model's cancel action instead of QDialog's own reject, so the model
        // learns of it.
        if (e->key() == Qt::Key_Escape) return accion(1);
        // These keys export, except while the start value has the focus, where Return has its own
        // meaning.
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space) &&
            !inicio_->hasFocus())
            return accion(0);
        QDialog::keyPressEvent(e);
    }
    // Accepting, rejecting and the close button all end here, so the position is stored however
    // the dialog closes. It is read before the base call hides the window.
    void done(int r) override {
        m_.Arriba_Pon(y() * 15);
        QDialog::done(r);
    }

private:
    // The model decides when to close: an action that leaves it visible just refreshes the widgets
    // and keeps the dialog open.
    void accion(int n) {
        m_.Accion(n);
        refresca();
        if (m_.Oculta()) accept();
    }
    void refresca() {
        for (int k = 0; k < 8; ++k) campos_[k]->setChecked(m_.Campo(k));
        inicio_->setEnabled(m_.Campo(7));
        // setText moves the cursor to the end, so equal text is left alone to avoid disturbing
        // someone who is typing.
        if (inicio_->text() != m_.Inicio()) inicio_->setText(m_.Inicio());
        // An exclusive radio button ignores being unchecked while it is the checked one; checking
        // the matching button is what clears it.
        for (int k = 0; k < 5; ++k) seps_[k]->setChecked(m_.Separador() == k);
        for (int k = 0; k < 4; ++k) {
            ambitos_[k]->setChecked(m_.Ambito() == k);
            ambitos_[k]->setEnabled(m_.Ambito_Disponible(k));
            cuentas_[k]->setEnabled(m_.Ambito_Disponible(k));
            cuentas_[k]->setText(m_.Cuenta_Ambito(k));
        }
        rotulo_->setText(m_.Rotulo_Previa());
        // Setting the text again would lose the user's scroll position, so the last text shown is
        // kept and the box is refilled only when it differs.
        if (m_.Previa() != previa_texto_) {
            previa_texto_ = m_.Previa();
            previa_->setPlainText(previa_texto_);
        }
    }

    Ventana_Ascii_Modelo& m_;
    QCheckBox* campos_[8]{};
    QRadioButton* seps_[5]{};
    QRadioButton* ambitos_[4]{};
    QLabel* cuentas_[4]{};
    QLineEdit* inicio_ = nullptr;
    QLabel* rotulo_ = nullptr;
    QPlainTextEdit* previa_ = nullptr;
    QProgressBar* barra_ = nullptr;
    QLabel* avance_ = nullptr;
    QString previa_texto_;
};

} // namespace

// Avance still refers to d after exec returns, so it is cleared before d is destroyed at the end
// of the function.
void Ventana_Ascii_Muestra(Ventana_Ascii_Modelo& m) {
    Ventana_Ascii_Dialogo d(m);
    d.exec();
    m.Avance = nullptr;
}

} // namespace qlm
