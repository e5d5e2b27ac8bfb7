// The Qt dialogs of the axis editors.
#include "core/numeros_texto.h"
#include "platform/editor_eje.h"
#include "shell/dialogos_qt.h"
#include "kernels/eje_calculo.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qlm {

namespace {

// Three decimals is also the precision given to Campo_Numero when the boxes are read back. The two
// must agree, or an untouched value would look edited.
QString num_eje(double v, int decimales = 3) { return Formato_Num(v, decimales); }

// A number box read with a decimal comma or point.
QLineEdit* caja_numero(double v, QWidget* padre) {
    auto* e = new QLineEdit(num_eje(v), padre);
    e->setAlignment(Qt::AlignRight);
    return e;
}

double lee_numero(const QLineEdit* e) { return Val_Punto(e->text()); }

// The station interval must be above 0: the station loops rely on it.
bool intervalo_valido(QWidget* padre, const QLineEdit* e) {
    // Called from the Ok handlers before they accept: a false answer leaves the dialog open after
    // the message, with what the user typed still in place.
    if (lee_numero(e) > 0) return true;
    QMessageBox::information(padre, QStringLiteral("Intervalo"), QStringLiteral("El intervalo debe ser mayor que 0"));
    return false;
}

// The curves of the vertices, or the fillet radii: one row per vertex, its radius (and clothoid
// length) editable on the inner rows.
class Tabla_Eje_Dialogo : public QDialog {
public:
    // The dialog keeps a reference to the caller's table and fills its cells from it; nothing is
    // written back until lee is called, so the table must outlive the dialog. The arrays are read
    // from index 1, not 0.
    Tabla_Eje_Dialogo(Tabla_Eje& t, bool curvas) : t_(t), curvas_(curvas) {
        setWindowTitle(curvas ? QStringLiteral("Curvas del eje") : QStringLiteral("Acuerdos circulares"));
        // The clothoid column exists only for curves that are not purely circular; lee repeats
        // this condition and must stay in step with it.
        const bool con_l = curvas && !t.Circular;
        QStringList cab{QStringLiteral("Vértice"), QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Ángulo"),
                        QStringLiteral("Radio")};
        if (con_l) cab << QStringLiteral("L clotoide");
        tabla_ = new QTableWidget(t.N, int(cab.size()), this);
        tabla_->setHorizontalHeaderLabels(cab);
        tabla_->verticalHeader()->hide();
        tabla_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        // The fillet table holds rows 1..N-2 for vertices 2..N-1.
        const int32_t filas = curvas ? t.N : t.N - 2;
        // With fewer than two vertices the count of fillets would be negative, so it is held at 0
        // and the loop below does not run.
        tabla_->setRowCount(std::max(0, filas));
        for (int32_t f = 0; f < filas; ++f) {
            // Here i indexes the radii and angles, and v is the vertex number. For fillets with N
            // = 5 there are three rows, and the first shows vertex 2 with X[2] and Y[2] but
            // Angulo[1] and R[1]. For curves both numbers are the same.
            const int32_t i = f + 1, v = curvas ? i : i + 1;
            // The first and last vertices of an axis have no curve, so their rows are shown
            // without an angle and with locked cells. The fillet table already leaves the ends
            // out, so all its rows are inner ones.
            const bool interior = !curvas || (i > 1 && i < t.N);
            // Clearing the editable flag does more than block typing: lee uses the flag on the
            // radius cell to tell which rows hold values.
            auto fija = [&](int c, const QString& s) {
                auto* it = new QTableWidgetItem(s);
                it->setFlags(it->flags() & ~Qt::ItemIsEditable);
                tabla_->setItem(f, c, it);
            };
            fija(0, QString::number(v));
            fija(1, num_eje(t.X[size_t(curvas ? i : i + 1)]));
            fija(2, num_eje(t.Y[size_t(curvas ? i : i + 1)]));
            fija(3, interior ? num_eje(t.Angulo[size_t(i)], 4) : QString());
            if (interior) {
                tabla_->setItem(f, 4, new QTableWidgetItem(num_eje(t.R[size_t(i)])));
                if (con_l) tabla_->setItem(f, 5, new QTableWidgetItem(num_eje(t.L[size_t(i)])));
            } else {
                fija(4, QString());
                if (con_l) fija(5, QString());
            }
        }
        auto* forma = new QFormLayout;
        intervalo_ = caja_numero(t.Intervalo, this);
        forma->addRow(curvas ? QStringLiteral("Intervalo de perfiles") : QStringLiteral("Separación de puntos del arco"),
                      intervalo_);
        if (curvas) {
            // This box exists only for curves; for fillets the pointer stays null, and lee tests
            // it before reading.
            altura_ = caja_numero(t.Altura_Rotulos, this);
            forma->addRow(QStringLiteral("Altura de rótulos (0: sin rótulos)"), altura_);
        }
        auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        connect(botones, &QDialogButtonBox::accepted, this, [this] {
            // Only the axis curves need a positive interval here; for fillets the arc point
            // spacing is accepted as typed.
            if (curvas_ && !intervalo_valido(this, intervalo_)) return;
            accept();
        });
        connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
        auto* lay = new QVBoxLayout(this);
        lay->addWidget(tabla_);
        lay->addLayout(forma);
        lay->addWidget(botones);
        resize(640, 420);
    }

    // To be called once, after the dialog was accepted. It writes straight into the caller's
    // table, which is why a cancelled dialog leaves that table unchanged.
    void lee() {
        const bool con_l = curvas_ && !t_.Circular;
        for (int f = 0; f < tabla_->rowCount(); ++f) {
            const QTableWidgetItem* r = tabla_->item(f, 4);
            // The end vertices have a locked radius cell and are skipped, so their entries in R
            // and L keep what they had.
            if (!r || !(r->flags() & Qt::ItemIsEditable)) continue;
            const size_t i = size_t(f + 1);
            // A cell left as shown keeps its value with all its digits, not the three shown.
            const auto lee_celda = [](const QTableWidgetItem* c, double& v) { v = Campo_Numero(c->text(), v, 3); };
            lee_celda(r, t_.R[i]);
            // The constructor fills column 5 whenever it makes an editable radius cell and con_l
            // holds, so the item exists here.
            if (con_l) lee_celda(tabla_->item(f, 5), t_.L[i]);
        }
        t_.Intervalo = lee_numero(intervalo_);
        if (altura_) t_.Altura_Rotulos = lee_numero(altura_);
    }

private:
    Tabla_Eje& t_;
    bool curvas_;
    QTableWidget* tabla_ = nullptr;
    QLineEdit* intervalo_ = nullptr;
    QLineEdit* altura_ = nullptr;
};

// The conversion of a polyline into an axis: the kind of curves and their values, with the
// station settings of the linear work.
class Conversion_Dialogo : public QDialog {
public:
    // Tipo has two meanings: on entry it says what was found in the polyline, from 0 to 3, and
    // after lee it holds the button chosen, from 0 to 2. The two scales differ, so the value
    // written back must not be read as a finding.
    explicit Conversion_Dialogo(Conversion_Eje& c) : c_(c) {
        setWindowTitle(QStringLiteral("Convertir polilínea en eje"));
        const char* hallado[] = {"Los vértices no tienen curvas.", "Los vértices tienen radios.",
                                 "La polilínea sólo tiene dos vértices.", "Los vértices tienen clotoides."};
        auto* lay = new QVBoxLayout(this);
        // The range test protects the index into the four texts; another value simply shows no
        // description.
        if (c.Tipo >= 0 && c.Tipo <= 3) lay->addWidget(new QLabel(QString::fromUtf8(hallado[c.Tipo]), this));
        grupo_ = new QButtonGroup(this);
        const char* tipos[] = {"Arcos con clotoides", "Arcos circulares", "Sin curvas"};
        for (int k = 0; k < 3; ++k) {
            auto* b = new QRadioButton(QString::fromUtf8(tipos[k]), this);
            // The button's id is its position in tipos, and lee stores it as the result, so
            // reordering the captions would change the values the caller receives.
            grupo_->addButton(b, k);
            lay->addWidget(b);
        }
        // Clothoids found (3) select button 0, radios found (1) select button 1 and two vertices
        // (2) select button 2. Vertices without curves, and any other value, start on button 0.
        const int inicial = c.Tipo == 3 ? 0 : c.Tipo == 1 ? 1 : c.Tipo == 2 ? 2 : 0;
        grupo_->button(inicial)->setChecked(true);
        uniforme_ = new QCheckBox(QStringLiteral("Los mismos valores en todos los vértices (si no, ajustados a cada uno)"), this);
        lay->addWidget(uniforme_);
        auto* forma = new QFormLayout;
        auto caja = [&](double v) {
            auto* e = caja_numero(v, this);
            // A value of -1 means that each vertex uses its own. It is shown as an empty box with
            // a hint, so the user never sees or types the marker.
            if (v == -1) e->setPlaceholderText(QStringLiteral("el de cada vértice")), e->clear();
            return e;
        };
        r_c_ = caja(c.R_c);
        l_c_ = caja(c.L_c);
        r_a_ = caja(c.R_a);
        intervalo_ = caja_numero(c.Intervalo, this);
        altura_ = caja_numero(c.Altura, this);
        izq_ = caja_numero(c.Desplado_Izqu, this);
        dcha_ = caja_numero(c.Desplado_Dcha, this);
        forma->addRow(QStringLiteral("Radio con clotoides"), r_c_);
        forma->addRow(QStringLiteral("Longitud de clotoide"), l_c_);
        forma->addRow(QStringLiteral("Radio del arco circular"), r_a_);
        forma->addRow(QStringLiteral("Intervalo de perfiles"), intervalo_);
        forma->addRow(QStringLiteral("Altura de rótulos"), altura_);
        forma->addRow(QStringLiteral("Desplazada izquierda"), izq_);
        forma->addRow(QStringLiteral("Desplazada derecha"), dcha_);
        lay->addLayout(forma);
        auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        connect(botones, &QDialogButtonBox::accepted, this, [this] {
            if (intervalo_valido(this, intervalo_)) accept();
        });
        connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
        lay->addWidget(botones);
    }

    void lee() {
        // An empty box turns back into -1, the reverse of what the constructor did, so a box left
        // blank still means each vertex's own value. This applies to the two radii and the
        // clothoid length only.
        auto valor = [](const QLineEdit* e) { return e->text().trimmed().isEmpty() ? -1.0 : lee_numero(e); };
        c_.Tipo = grupo_->checkedId();
        // The flag is stored as -1 for checked and 0 for not, so it should be tested against 0
        // rather than compared with 1.
        c_.Uniforme = uniforme_->isChecked() ? -1 : 0;
        c_.R_c = valor(r_c_);
        c_.L_c = valor(l_c_);
        c_.R_a = valor(r_a_);
        c_.Intervalo = lee_numero(intervalo_);
        c_.Altura = lee_numero(altura_);
        c_.Desplado_Izqu = lee_numero(izq_);
        c_.Desplado_Dcha = lee_numero(dcha_);
    }

private:
    Conversion_Eje& c_;
    QButtonGroup* grupo_;
    QCheckBox* uniforme_;
    QLineEdit *r_c_, *l_c_, *r_a_, *intervalo_, *altura_, *izq_, *dcha_;
};

// The service holds no data: each request builds its dialog, blocks until it closes and returns
// false on cancel, with the caller's object untouched.
class Qt_Eje : public Servicio_Eje {
public:
    bool Tabla_Curvas(Tabla_Eje& t) override { return tabla(t, true); }
    bool Tabla_Acuerdos(Tabla_Eje& t) override { return tabla(t, false); }

    bool Conversion_Pide(Conversion_Eje& c) override {
        Conversion_Dialogo d(c);
        if (d.exec() != QDialog::Accepted) return false;
        d.lee();
        return true;
    }

    // The code is both input and output: the radius and length are taken from it, shown for
    // editing and put back into the same string. The point number only appears in the title.
    bool Vertice_Edita(QString& codigo, int32_t punto) override {
        double R = 0, L = 0;
        Eje_RL_Lee(codigo, R, L);
        QDialog d(QApplication::activeWindow());
        d.setWindowTitle(QStringLiteral("Curva del vértice (punto %1)").arg(punto));
        auto* forma = new QFormLayout(&d);
        auto* r = caja_numero(R, &d);
        auto* l = caja_numero(L, &d);
        forma->addRow(QStringLiteral("Radio"), r);
        forma->addRow(QStringLiteral("Longitud de clotoide"), l);
        auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
        QObject::connect(botones, &QDialogButtonBox::accepted, &d, &QDialog::accept);
        QObject::connect(botones, &QDialogButtonBox::rejected, &d, &QDialog::reject);
        forma->addRow(botones);
        if (d.exec() != QDialog::Accepted) return false;
        // A curve left as shown keeps its code as it came, with every digit: an imported axis's
        // curves that meet end to end would overlap with their values at three decimals.
        const double nr = Campo_Numero(r->text(), R, 3), nl = Campo_Numero(l->text(), L, 3);
        // The exact comparison works because an untouched box returns the original number itself
        // and not one parsed from its rounded text. The answer is still true, since the user
        // accepted, but the code is not rewritten.
        if (nr == R && nl == L) return true;
        // The other tokens of the code stay; the curve is written anew.
        QStringList fichas;
        // Tokens containing R= or L= are dropped and the others keep their order, joined by single
        // spaces. From "A R=100 L=20 B" the tokens A and B remain, and the new curve goes after
        // them.
        for (const QString& f : codigo.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            if (!f.contains(QLatin1String("R=")) && !f.contains(QLatin1String("L="))) fichas << f;
        // When neither value is above 0 no curve is added, so typing 0 in both boxes removes it
        // from the vertex. If just one is positive, a negative other is written as 0.
        if (nr > 0 || nl > 0) fichas << Eje_Codigo_Curva(std::max(0.0, nr), std::max(0.0, nl));
        codigo = fichas.join(QLatin1Char(' '));
        return true;
    }

private:
    // Both tables share this path; the flag picks the columns, the row numbering and the interval
    // check inside the dialog.
    bool tabla(Tabla_Eje& t, bool curvas) {
        Tabla_Eje_Dialogo d(t, curvas);
        if (d.exec() != QDialog::Accepted) return false;
        d.lee();
        return true;
    }
};

} // namespace

// Each call makes a new service and passes its ownership to the caller.
std::unique_ptr<Servicio_Eje> Dialogos_Eje_Qt() { return std::make_unique<Qt_Eje>(); }

} // namespace qlm
