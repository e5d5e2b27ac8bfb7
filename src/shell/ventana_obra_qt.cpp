// The linear-work window on Qt: five numbered panels and the button row of the mode. Every user
// action writes the fields back, lets the window's logic answer and shows the fields again.
#include "platform/ventana_obra.h"
#include "shell/dialogos_qt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qlm {

namespace {

// Keeps no copy of the data: the widgets show the form f_, and each connected signal ends in
// evento(), which runs lee(), the handler and muestra() in that order. A value the logic corrects
// is therefore on screen as soon as the handler returns.
class Ventana_Obra_Dialogo : public QDialog {
public:
    // Builds the widgets of both modes whatever the mode is; muestra() then hides those not in
    // use, so lee() can read them without checking for null. The form is kept by reference and
    // must outlive the dialog.
    Ventana_Obra_Dialogo(Formulario_Obra& f, const Atiende_Obra& atiende) : f_(f), atiende_(atiende) {
        auto* raiz = new QVBoxLayout(this);
        raiz_ = raiz;
        // 1 - Eje en planta
        auto* p1 = panel(raiz, QStringLiteral("1 - Eje en planta"));
        eje_ = new QComboBox;
        acuerdo_ = new QComboBox;
        acuerdo_->setEditable(true);
        p1->addWidget(eje_, 0, 0, 1, 3);
        p1->addWidget(new QLabel(QStringLiteral("Tipo")), 1, 0);
        p1->addWidget(acuerdo_, 1, 1);
        p1->addWidget(boton(0), 1, 2);
        rotular_ = new QCheckBox(QStringLiteral("Rotular Eje"));
        altura_planta_ = new QLineEdit;
        lab_rot_ = new QLabel(QStringLiteral("Altura Rotulac."));
        p1->addWidget(rotular_, 2, 0);
        p1->addWidget(lab_rot_, 2, 1);
        p1->addWidget(altura_planta_, 2, 2);
        p1->addWidget(boton(11), 3, 2);
        // 2 - Eje en alzado (Rasante)
        p2_ = new QGroupBox(QStringLiteral("2 - Eje en alzado (Rasante)"));
        auto* l2 = new QHBoxLayout(p2_);
        lab_ras_ = new QLabel;
        rasante_ = new QComboBox;
        l2->addWidget(lab_ras_);
        l2->addWidget(rasante_, 1);
        raiz->addWidget(p2_);
        // 3 - Secciones Tipo
        p3_ = new QGroupBox;
        auto* l3 = new QGridLayout(p3_);
        seccion_ = new QComboBox;
        l3->addWidget(seccion_, 0, 0, 1, 2);
        l3->addWidget(boton(4), 0, 2);
        l3->addWidget(boton(8), 0, 3);
        const char* taludes[] = {"Desmonte Izq", "Desmonte Dch", "Terraplén Izq", "Terraplén Dch"};
        for (int i = 0; i < 4; ++i) {
            talud_[i] = new QLineEdit;
            // Label and field pairs, two to a row: i = 3 gives row 1 + 3 / 2 = 2, the label in
            // column 2 and the field in column 3. Row 0 is taken by the list and its buttons.
            l3->addWidget(new QLabel(QString::fromUtf8(taludes[i])), 1 + i / 2, (i % 2) * 2);
            l3->addWidget(talud_[i], 1 + i / 2, (i % 2) * 2 + 1);
            // Sent on Enter or when the field loses the focus, not at each key, so the logic gets
            // a finished text; i tells it which of the four fields was left.
            connect(talud_[i], &QLineEdit::editingFinished, this, [this, i] { evento({Evento_Obra::Talud_Sale, i}); });
        }
        raiz->addWidget(p3_);
        // 4 - Perfiles Transversales
        p4_ = new QGroupBox;
        auto* l4 = new QGridLayout(p4_);
        const char* geo[] = {"Intérvalo", "Pk. origen", "Ancho Izq.", "Ancho Dch"};
        for (int i = 0; i < 4; ++i) {
            geo_[i] = new QLineEdit;
            l4->addWidget(new QLabel(QString::fromUtf8(geo[i])), i / 2, (i % 2) * 2);
            l4->addWidget(geo_[i], i / 2, (i % 2) * 2 + 1);
        }
        singulares_ = new QCheckBox(QStringLiteral("Añadir en ptos singulares"));
        singulares_->setToolTip(QStringLiteral("Añade perfiles por los puntos singulares del Eje"));
        l4->addWidget(singulares_, 2, 0, 1, 2);
        l4->addWidget(boton(1), 2, 2);
        altura_perfiles_ = new QLineEdit;
        l4->addWidget(new QLabel(QStringLiteral("Altura Rotulac")), 3, 0);
        l4->addWidget(altura_perfiles_, 3, 1);
        guitarra_ = new QCheckBox(QStringLiteral("Guitarra"));
        volumenes_ = new QCheckBox(QStringLiteral("Volúmenes"));
        l4->addWidget(guitarra_, 3, 2);
        l4->addWidget(volumenes_, 3, 3);
        l4->addWidget(boton(3), 4, 2);
        l4->addWidget(boton(7), 4, 3);
        raiz->addWidget(p4_);
        // 5 - Opciones
        auto* p5 = panel(raiz, QStringLiteral("5 - Opciones"));
        // panel() hands back only the grid, whose parent widget is the group box; the box is
        // needed later, since muestra() hides the whole panel.
        p5_ = qobject_cast<QGroupBox*>(p5->parentWidget());
        lab_des_ = new QLabel(QStringLiteral("Altura Desbroce"));
        desbroce_ = new QLineEdit;
        p5->addWidget(lab_des_, 0, 0);
        p5->addWidget(desbroce_, 0, 1);
        peraltes_ = new QCheckBox(QStringLiteral("Aplicar Peraltes"));
        p5->addWidget(peraltes_, 1, 0);
        const char* peralte[] = {"Peralte ", "Bombeo existente", "SobreAncho", "Distancia de transición (si no hay Clotoide)"};
        for (int i = 0; i < 4; ++i) {
            peralte_[i] = new QLineEdit;
            lab_peralte_[i] = new QLabel(QString::fromUtf8(peralte[i]));
            p5->addWidget(lab_peralte_[i], 2 + i, 0);
            p5->addWidget(peralte_[i], 2 + i, 1);
            connect(peralte_[i], &QLineEdit::editingFinished, this, [this, i] { evento({Evento_Obra::Peralte_Sale, i}); });
        }
        sobreancho_ = new QCheckBox(QStringLiteral("SobreAncho ambos lados"));
        p5->addWidget(sobreancho_, 6, 0, 1, 2);
        // The buttons of the mode.
        auto* fila = new QHBoxLayout;
        mdt_ = new QCheckBox(QStringLiteral("Generar MDT Modificado"));
        fila->addWidget(mdt_);
        fila->addStretch(1);
        // Both closing pairs are made here, 5 and 6 for the volume mode, 9 and 10 for the other;
        // muestra() leaves at most one pair visible.
        for (int i : {5, 6, 9, 10}) fila->addWidget(boton(i));
        raiz->addLayout(fila);

        // activated comes from a choice of the user and not from setCurrentIndex(), so refilling
        // the lists does not call the logic again. The index travels in the event because lee()
        // does not copy it to the form.
        connect(eje_, qOverload<int>(&QComboBox::activated), this, [this](int i) { evento({Evento_Obra::Eje, i}); });
        connect(acuerdo_, qOverload<int>(&QComboBox::activated), this, [this](int i) { evento({Evento_Obra::Acuerdo, i}); });
        connect(seccion_, qOverload<int>(&QComboBox::activated), this, [this](int i) { evento({Evento_Obra::Seccion, i}); });
        // clicked, unlike toggled, is not sent by setChecked(), so muestra() can set the boxes
        // without starting a new event. Boxes with no connection are simply read by lee() at the
        // next event.
        connect(rotular_, &QCheckBox::clicked, this, [this] { evento({Evento_Obra::Rotular, 0}); });
        connect(peraltes_, &QCheckBox::clicked, this, [this] { evento({Evento_Obra::Peraltes, 0}); });
        // Answered at each key, unlike the fields that wait for editingFinished. setText() does
        // not send textEdited, so writing the value back in muestra() does not loop.
        connect(desbroce_, &QLineEdit::textEdited, this, [this] { evento({Evento_Obra::Desbroce, 0}); });
        // Named after the fields they show, for those who drive the window from outside.
        const std::pair<QWidget*, const char*> nombres[] = {
            {eje_, "Eje"},           {acuerdo_, "Acuerdo"},     {rasante_, "Rasante"},     {seccion_, "Seccion"},
            {rotular_, "Rotular"},   {singulares_, "Singulares"}, {guitarra_, "Guitarra"}, {volumenes_, "Volumenes"},
            {peraltes_, "Peraltes"}, {sobreancho_, "Sobreancho"}, {mdt_, "Mdt"},           {altura_planta_, "Altura_Planta"},
            {altura_perfiles_, "Altura_Perfiles"}, {desbroce_, "Desbroce"}};
        for (const auto& [w, n] : nombres) w->setObjectName(QString::fromLatin1(n));
        for (int i = 0; i < 4; ++i) {
            talud_[i]->setObjectName(QStringLiteral("Talud%1").arg(i));
            geo_[i]->setObjectName(QStringLiteral("Geo%1").arg(i));
            peralte_[i]->setObjectName(QStringLiteral("Peralte%1").arg(i));
        }
        // No button is made for index 2, so its entry stays null.
        for (int i = 0; i < 12; ++i)
            if (botones_[i]) botones_[i]->setObjectName(QStringLiteral("Boton%1").arg(i));
        // Has to come before adjustSize(): captions, texts and hidden panels decide the size the
        // window needs in this mode.
        muestra();
        // Placed and kept by its client area, at the size it opens with: a position moved to
        // before the window exists is the frame's, and a window manager that sets the client
        // there puts the frame a title bar higher, where the next opening then started.
        adjustSize();
        // The form holds the position at 15 units per pixel: a Left of 3000 opens at x = 200, and
        // lee() writes 200 back as 3000, so reopening does not shift the window.
        setGeometry(QRect(QPoint(f_.Left / 15, f_.Top / 15), size()));
    }

    // Closing from the frame is "Cancelar".
    void reject() override {
        // QDialog::reject() is not called, so the window stays open unless the handler answers
        // true to this button, just as if it had been pressed. Escape comes this way too.
        if (!cerrando_) evento({Evento_Obra::Boton, f_.Modo_Cubica ? 6 : 10});
    }

private:
    QGridLayout* panel(QVBoxLayout* raiz, const QString& titulo) {
        auto* g = new QGroupBox(titulo);
        raiz->addWidget(g);
        return new QGridLayout(g);
    }

    // Call it once per index, from 0 to 11: a second call would replace the pointer in botones_,
    // and muestra() would no longer update the first button. The caption stays empty until
    // muestra() sets it.
    QPushButton* boton(int i) {
        botones_[i] = new QPushButton;
        connect(botones_[i], &QPushButton::clicked, this, [this, i] { evento({Evento_Obra::Boton, i}); });
        return botones_[i];
    }

    // Refills the list from the form, so what stays chosen is what the logic accepted, not what
    // the user picked; an elegido of -1 leaves nothing chosen.
    static void lista(QComboBox* c, const QStringList& items, int elegido) {
        // Emptying and filling move the current index on their own, and those passing values must
        // not be signalled.
        const QSignalBlocker b(c);
        c->clear();
        c->addItems(items);
        c->setCurrentIndex(elegido);
    }

    void muestra() {
        setWindowTitle(f_.Titulo);
        lista(eje_, f_.Ejes, f_.Eje);
        // With no axis chosen the list shows the text the logic gives ("No hay creada ninguna
        // Obra Lineal"): the list takes no typing, so that text is picked among its entries.
        if (f_.Eje < 0) {
            // The blocker inside lista() has already gone, so this change needs its own.
            // findText() gives -1 for a text that is not in the list, which leaves nothing chosen.
            const QSignalBlocker b(eje_);
            if (eje_->isEditable()) eje_->setEditText(f_.Eje_Texto);
            else eje_->setCurrentIndex(eje_->findText(f_.Eje_Texto));
        }
        lista(acuerdo_, f_.Acuerdos, f_.Acuerdo);
        acuerdo_->setEnabled(f_.Acuerdo_Activo);
        rotular_->setChecked(f_.Rotular);
        altura_planta_->setText(f_.Altura_Planta);
        altura_planta_->setEnabled(f_.Altura_Planta_Activa);
        lab_rot_->setEnabled(f_.Altura_Planta_Activa);
        p2_->setVisible(f_.Rasante_Ver);
        lab_ras_->setText(f_.Rasante_Estado);
        lista(rasante_, f_.Rasantes, f_.Rasantes.isEmpty() ? -1 : 0);
        p3_->setTitle(f_.Secciones_Titulo);
        lista(seccion_, f_.Secciones, f_.Seccion);
        for (int i = 0; i < 4; ++i) {
            talud_[i]->setText(f_.Taludes[size_t(i)]);
            talud_[i]->setEnabled(f_.Taludes_Activos);
            geo_[i]->setText(f_.Geo[size_t(i)]);
            peralte_[i]->setText(f_.Peralte[size_t(i)]);
            peralte_[i]->setEnabled(f_.Peralte_Campos);
            lab_peralte_[i]->setEnabled(f_.Peralte_Campos);
        }
        p4_->setTitle(f_.Perfiles_Titulo);
        // Creating shows the axis and its cross sections alone, the sections panel second (as its
        // caption says); the volume mode shows the five panels in their order.
        const bool crea = !f_.Modo_Cubica;
        p3_->setVisible(!crea);
        p5_->setVisible(!crea);
        raiz_->removeWidget(p4_);
        // With p4_ taken out, the order is panel 1, p2_, p3_, p5_ and the button row. Position 1
        // puts it right after panel 1, position 3 between p3_ and p5_. Removing it first keeps
        // these positions the same at each call.
        raiz_->insertWidget(crea ? 1 : 3, p4_);
        singulares_->setChecked(f_.Singulares);
        altura_perfiles_->setText(f_.Altura_Perfiles);
        guitarra_->setChecked(f_.Guitarra);
        volumenes_->setChecked(f_.Volumenes);
        // These need hiding one by one: guitarra_ and volumenes_ sit in p4_, which both modes
        // show, and mdt_ is in the button row, outside any panel.
        for (QWidget* w : std::initializer_list<QWidget*>{guitarra_, volumenes_, desbroce_, lab_des_, mdt_}) w->setVisible(f_.Modo_Cubica);
        desbroce_->setText(f_.Desbroce);
        peraltes_->setChecked(f_.Peraltes);
        peraltes_->setEnabled(f_.Peraltes_Activo);
        sobreancho_->setChecked(f_.Sobreancho_Ambos);
        sobreancho_->setEnabled(f_.Peralte_Campos);
        mdt_->setChecked(f_.Mdt_Modificado);
        for (int i = 0; i < 12; ++i) {
            if (!botones_[i]) continue;
            botones_[i]->setText(f_.Botones[size_t(i)] + u' ');
            // Both conditions must hold: in the volume mode button 9 stays hidden even if
            // Botones_Ver asks for it, while button 4 depends on Botones_Ver alone.
            const bool del_modo = (i == 5 || i == 6) ? f_.Modo_Cubica : (i == 9 || i == 10) ? !f_.Modo_Cubica : true;
            botones_[i]->setVisible(f_.Botones_Ver[size_t(i)] && del_modo);
        }
    }

    // Copies what the user may have typed or ticked since the last event, so the handler decides
    // on current values even for fields that send no signal.
    void lee() {
        f_.Eje_Texto = eje_->currentText();
        f_.Rotular = rotular_->isChecked();
        f_.Altura_Planta = altura_planta_->text();
        for (int i = 0; i < 4; ++i) {
            f_.Taludes[size_t(i)] = talud_[i]->text();
            f_.Geo[size_t(i)] = geo_[i]->text();
            f_.Peralte[size_t(i)] = peralte_[i]->text();
        }
        f_.Singulares = singulares_->isChecked();
        f_.Altura_Perfiles = altura_perfiles_->text();
        f_.Guitarra = guitarra_->isChecked();
        f_.Volumenes = volumenes_->isChecked();
        f_.Desbroce = desbroce_->text();
        f_.Peraltes = peraltes_->isChecked();
        f_.Sobreancho_Ambos = sobreancho_->isChecked();
        f_.Mdt_Modificado = mdt_->isChecked();
        // Taken at each event, the closing one included, so the form ends with the place where the
        // window was last.
        f_.Top = geometry().y() * 15;
        f_.Left = geometry().x() * 15;
    }

    // The single way to the logic. An event that arrives while the handler is still running, or
    // after closing has begun, is dropped and not queued.
    void evento(const Evento_Obra& e) {
        if (cerrando_ || ocupado_) return;
        ocupado_ = true;
        lee();
        const bool cierra = atiende_(f_, e);
        ocupado_ = false;
        if (cierra) {
            // Set before done(), because hiding the window can take the focus from a field and
            // send another editingFinished.
            cerrando_ = true;
            done(QDialog::Accepted);
            return;
        }
        muestra();
    }

    Formulario_Obra& f_;
    Atiende_Obra atiende_;
    bool cerrando_ = false, ocupado_ = false;
    QComboBox *eje_, *acuerdo_, *rasante_, *seccion_;
    QCheckBox *rotular_, *singulares_, *guitarra_, *volumenes_, *peraltes_, *sobreancho_, *mdt_;
    QLineEdit *altura_planta_, *altura_perfiles_, *desbroce_;
    QLineEdit* talud_[4];
    QLineEdit* geo_[4];
    QLineEdit* peralte_[4];
    QLabel *lab_rot_, *lab_ras_, *lab_des_;
    QLabel* lab_peralte_[4];
    QVBoxLayout* raiz_;
    QGroupBox *p2_, *p3_, *p4_, *p5_;
    // Zeroed so that an index without a button can be told apart by its null pointer.
    QPushButton* botones_[12] = {};
};

class Servicio_Obra_Qt : public Servicio_Ventana_Obra {
public:
    void Muestra(Formulario_Obra& f, const Atiende_Obra& atiende) override {
        // exec() returns only when the window has closed, so the references to f stay valid
        // throughout. Its result is not needed: the outcome is already in the form.
        Ventana_Obra_Dialogo v(f, atiende);
        v.exec();
    }
};

} // namespace

std::unique_ptr<Servicio_Ventana_Obra> Ventana_Obra_Qt() { return std::make_unique<Servicio_Obra_Qt>(); }

} // namespace qlm
