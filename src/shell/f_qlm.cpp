#include "shell/f_qlm.h"

#include "core/estado.h"
#include "shell/area_dibujo.h"

#include <QLabel>
#include <QListWidget>
#include <QSplitter>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qlm {

F_qlm::F_qlm(QWidget* padre) : QMainWindow(padre) {
    setObjectName(QStringLiteral("F_qlm"));
    setWindowTitle(QStringLiteral("Quiloma"));
    resize(1200, 800);

    Divisor = new QSplitter(Qt::Horizontal, this);
    auto* panel = new QWidget(Divisor);
    auto* lay = new QVBoxLayout(panel);
    lay->setContentsMargins(2, 2, 2, 2);
    TreeView1 = new QTreeWidget(panel);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    lay->addWidget(TreeView1, 2);
    Capas_Lista = new QListWidget(panel);
    Capas_Lista->setObjectName(QStringLiteral("Capas_Lista"));
    lay->addWidget(Capas_Lista, 1);
    draw = new Area_Dibujo(Divisor);
    Divisor->addWidget(panel);
    Divisor->addWidget(draw);
    Divisor->setStretchFactor(0, 0);
    Divisor->setStretchFactor(1, 1);
    Divisor->setSizes({220, 980});
    setCentralWidget(Divisor);

    Etiqueta_Estado = new QLabel(this);
    statusBar()->addWidget(Etiqueta_Estado, 1);

    Ventana_Pon(this);
}

F_qlm::~F_qlm() {
    if (&Ventana() == static_cast<IVentana*>(this)) Ventana_Pon(nullptr);
}

void F_qlm::Capas_Lista_Rellena() {
    Capas_Lista->clear();
    Capas_Lista->addItem(QStringLiteral("Puntos"));
    for (int32_t i = 1; i <= W.NCapas && i <= W.Capa_Datos.Limite_Superior(); ++i)
        Capas_Lista->addItem(W.Capa_Datos[i].Nombre);
}

void F_qlm::Titulo_Pon(const QString& t) { setWindowTitle(t); }
void F_qlm::Estado_Texto_Pon(const QString& t) { Etiqueta_Estado->setText(t); }
void F_qlm::Dibujo_Refresca() { draw->update(); }
Picture* F_qlm::Dibujo_Picture() { return &draw->Pic(); }

} // namespace qlm
