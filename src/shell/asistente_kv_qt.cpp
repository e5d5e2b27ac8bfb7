// The Qt dialog of the vertical-curve assistant.
#include "core/numeros_texto.h"
#include "platform/asistente_kv.h"
#include "shell/dialogos_qt.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace qlm {

namespace {

// One row per vertex: its station, elevation and Kv editable (no Kv at the ends), with the grade
// that leaves it and the length of its curve worked out as the user types.
class Asistente_Kv_Dialogo : public QDialog {
public:
    explicit Asistente_Kv_Dialogo(Tabla_Kv& t) : t_(t) {
        setWindowTitle(QStringLiteral("Acuerdos Parabólicos:"));
        const QStringList cab{QStringLiteral("Vértice"), QStringLiteral("PK"), QStringLiteral("Cota"),
                              QStringLiteral("Kv"), QStringLiteral("Pendiente %"), QStringLiteral("Longitud")};
        // A negative N gives an empty table. Rows count from 0 and the vertices of Tabla_Kv from
        // 1, hence the i - 1 throughout.
        tabla_ = new QTableWidget(std::max(0, t.N), int(cab.size()), this);
        tabla_->setHorizontalHeaderLabels(cab);
        tabla_->verticalHeader()->hide();
        tabla_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        for (int32_t i = 1; i <= t.N; ++i) {
            const int f = i - 1;
            fija(f, 0, QString::number(i));
            tabla_->setItem(f, 1, new QTableWidgetItem(Formato_Num(t.X[size_t(i)], 3)));
            tabla_->setItem(f, 2, new QTableWidgetItem(Formato_Num(t.Y[size_t(i)], 3)));
            // A curve needs a grade on both sides, so with N = 3 only vertex 2 gets an editable
            // Kv.
            if (i > 1 && i < t.N) tabla_->setItem(f, 3, new QTableWidgetItem(Formato_Num(t.Kv[size_t(i)], 0)));
            else fija(f, 3, QString());
            fija(f, 4, QString());
            fija(f, 5, QString());
        }
        // Must follow the filling loop, because recalcula uses the cells of columns 4 and 5
        // without testing that they exist. It comes before the connection, so filling the table
        // triggers no recalculation.
        recalcula();
        connect(tabla_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* it) {
            if (it->column() >= 1 && it->column() <= 3) recalcula();
        });
        auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        connect(botones, &QDialogButtonBox::accepted, this, [this] {
            // The only place where the caller's table is written. Cancel or closing the window
            // leaves it as it was.
            lee(t_);
            accept();
        });
        connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
        auto* caja = new QVBoxLayout(this);
        caja->addWidget(new QLabel(QStringLiteral("Estaciones, cotas y Kv de los vértices de la rasante"), this));
        caja->addWidget(tabla_);
        caja->addWidget(botones);
        resize(640, 420);
    }

private:
    void fija(int f, int c, const QString& s) {
        auto* it = new QTableWidgetItem(s);
        it->setFlags(it->flags() & ~Qt::ItemIsEditable);
        tabla_->setItem(f, c, it);
    }

    // A cell without an item counts as 0.
    double valor(int f, int c) const {
        const QTableWidgetItem* it = tabla_->item(f, c);
        return it ? Val_Punto(it->text()) : 0;
    }

    // Takes every value from the cell text, and sets Kv to 0 at both ends whatever the table held
    // there.
    void lee(Tabla_Kv& t) const {
        for (int32_t i = 1; i <= t.N; ++i) {
            t.X[size_t(i)] = valor(i - 1, 1);
            t.Y[size_t(i)] = valor(i - 1, 2);
            t.Kv[size_t(i)] = i > 1 && i < t.N ? valor(i - 1, 3) : 0;
        }
    }

    // Reads the cells into a local table, so half-typed values never reach t_ while the user is
    // still editing.
    void recalcula() {
        Tabla_Kv t = t_;
        lee(t);
        // setText would emit itemChanged for each result cell, so the table's signals stay blocked
        // until this function returns.
        const QSignalBlocker bloqueo(tabla_);
        auto pendiente = [&](int32_t i) {
            const double dx = t.X[size_t(i + 1)] - t.X[size_t(i)];
            // Two vertices at the same station would divide by zero, so their grade is taken as 0.
            // Callers pass i below N, since vertex i + 1 is read.
            return dx == 0 ? 0.0 : (t.Y[size_t(i + 1)] - t.Y[size_t(i)]) / dx;
        };
        for (int32_t i = 1; i <= t.N; ++i) {
            tabla_->item(i - 1, 4)->setText(i < t.N ? Formato_Num(100 * pendiente(i), 3) : QString());
            QString largo;
            // The length is the change of grade times Kv, made positive for crests and sags alike.
            // With stations 0, 100, 200, elevations 10, 12, 11 and Kv 2000, the grades are 0.02
            // and -0.01, so the length is 0.03 * 2000 = 60.
            if (i > 1 && i < t.N) largo = Formato_Num(std::fabs((pendiente(i - 1) - pendiente(i)) * t.Kv[size_t(i)]), 2);
            tabla_->item(i - 1, 5)->setText(largo);
        }
    }

    // A reference to the caller's table, which must outlive the dialog.
    Tabla_Kv& t_;
    QTableWidget* tabla_ = nullptr;
};

class Servicio_Kv_Qt : public Servicio_Kv {
public:
    bool Asistente(Tabla_Kv& t) override {
        Asistente_Kv_Dialogo d(t);
        // exec blocks until the dialog closes, so d and its reference to t are never used after
        // this call.
        return d.exec() == QDialog::Accepted;
    }
};

} // namespace

std::unique_ptr<Servicio_Kv> Dialogos_Kv_Qt() { return std::make_unique<Servicio_Kv_Qt>(); }

} // namespace qlm
