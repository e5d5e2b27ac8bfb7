// The command list and the command finder as the running program shows them: a table of the
// commands (number, caption, menu, shortcut, help), filtered as the user types; a double click
// or Enter on a row runs that command.
#include "shell/dialogos_qt.h"
#include "platform/lista_ordenes_textos.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qlm {

namespace {

// Whether every word of the search appears in one of the row's texts (letter case and accents
// do not count).
QString plano(const QString& t) {
    QString r = t.normalized(QString::NormalizationForm_D);
    r.remove(QRegularExpression(QStringLiteral("\\p{Mn}")));
    return r.toLower();
}

} // namespace

QString Dialogos_Qt::Lista_Ordenes(const Peticion_Ordenes& p) {
    const Lista_Ordenes_Textos& tx = Lista_Ordenes_Textos_De(p.idioma);
    QDialog d(QApplication::activeWindow());
    d.setWindowTitle(p.titulo);
    d.resize(860, 560);
    auto* lay = new QVBoxLayout(&d);
    auto* buscar = new QLineEdit(&d);
    buscar->setPlaceholderText(tx.buscar);
    buscar->setClearButtonEnabled(true);
    lay->addWidget(buscar);
    auto* tabla = new QTableWidget(int(p.ids.size()), 5, &d);
    tabla->setHorizontalHeaderLabels({tx.numero, tx.orden, tx.menu, tx.tecla, tx.ayuda});
    tabla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabla->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabla->setSelectionMode(QAbstractItemView::SingleSelection);
    tabla->verticalHeader()->hide();
    auto campo = [](const QStringList& l, int i) { return i < l.size() ? l[i] : QString(); };
    std::vector<QString> textos;
    for (int i = 0; i < p.ids.size(); ++i) {
        auto* id = new QTableWidgetItem(p.ids[i]);
        if (size_t(i) < p.imagenes.size() && !p.imagenes[size_t(i)].isNull())
            id->setIcon(QIcon(QPixmap::fromImage(p.imagenes[size_t(i)])));
        tabla->setItem(i, 0, id);
        tabla->setItem(i, 1, new QTableWidgetItem(campo(p.titulos, i)));
        tabla->setItem(i, 2, new QTableWidgetItem(campo(p.menus, i)));
        tabla->setItem(i, 3, new QTableWidgetItem(campo(p.teclas, i)));
        tabla->setItem(i, 4, new QTableWidgetItem(campo(p.ayudas, i)));
        textos.push_back(plano(QStringList{p.ids[i], campo(p.titulos, i), campo(p.menus, i), campo(p.teclas, i),
                                           campo(p.ayudas, i)}
                                   .join(u' ')));
    }
    tabla->resizeColumnsToContents();
    tabla->horizontalHeader()->setStretchLastSection(true);
    lay->addWidget(tabla, 1);
    auto* cuenta = new QLabel(&d);
    lay->addWidget(cuenta);
    auto filtra = [&] {
        const QStringList palabras = plano(buscar->text()).split(u' ', Qt::SkipEmptyParts);
        int vistas = 0;
        for (int i = 0; i < tabla->rowCount(); ++i) {
            bool ve = true;
            for (const QString& w : palabras) ve = ve && textos[size_t(i)].contains(w);
            tabla->setRowHidden(i, !ve);
            vistas += ve;
        }
        cuenta->setText(tx.cuenta.arg(vistas));
        // While searching, the row Enter runs is always one that is shown: the first match when
        // none is chosen or the one chosen is filtered out, so a search of a single match runs it.
        const int actual = tabla->currentRow();
        if (!palabras.isEmpty() && (actual < 0 || tabla->isRowHidden(actual))) {
            int primera = -1;
            for (int i = 0; i < tabla->rowCount() && primera < 0; ++i)
                if (!tabla->isRowHidden(i)) primera = i;
            if (primera >= 0) tabla->setCurrentCell(primera, 0);
            else tabla->setCurrentCell(-1, -1);
        }
    };
    QObject::connect(buscar, &QLineEdit::textChanged, &d, filtra);
    filtra();
    auto* botones = new QDialogButtonBox(QDialogButtonBox::Close, &d);
    QPushButton* ejecutar = botones->addButton(tx.ejecutar, QDialogButtonBox::AcceptRole);
    ejecutar->setDefault(true);  // Enter in the search box runs the row shown current
    lay->addWidget(botones);
    QObject::connect(botones, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    QObject::connect(ejecutar, &QPushButton::clicked, &d, &QDialog::accept);
    QObject::connect(tabla, &QTableWidget::cellDoubleClicked, &d, &QDialog::accept);
    if (p.buscar) buscar->setFocus();
    if (d.exec() != QDialog::Accepted) return QString();
    const int fila = tabla->currentRow();
    return fila >= 0 && !tabla->isRowHidden(fila) ? p.ids[fila] : QString();
}

} // namespace qlm
