// What the long-process bracket does to the main window: progress bar, coordinate labels, locked
// controls and the hourglass.
#include "shell/area_dibujo.h"
#include "shell/f_qlm.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QStatusBar>
#include <QTreeWidget>

namespace qlm {

QProgressBar* F_qlm::Barra() {
    if (!ProgressBar1) {
        ProgressBar1 = new QProgressBar(this);
        ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
        ProgressBar1->setMaximumWidth(240);
        ProgressBar1->hide();
        statusBar()->addPermanentWidget(ProgressBar1);
    }
    return ProgressBar1;
}

QLabel* F_qlm::Etiqueta_XYZ(int i) {
    if (!LabXYZ[i]) {
        for (int k = 0; k < 4; ++k) {
            if (LabXYZ[k]) continue;
            LabXYZ[k] = new QLabel(this);
            LabXYZ[k]->setObjectName(QStringLiteral("LabXYZ%1").arg(k));
            statusBar()->addPermanentWidget(LabXYZ[k]);
        }
    }
    return LabXYZ[i];
}

void F_qlm::Etiqueta_XYZ_Pon(int i, const QString& t) {
    if (i >= 0 && i < 4) Etiqueta_XYZ(i)->setText(t);
}

void F_qlm::Progreso_Ver(bool ver) { Barra()->setVisible(ver); }

void F_qlm::Progreso_Rango(int minimo, int maximo) { Barra()->setRange(minimo, maximo); }

void F_qlm::Progreso_Valor(int valor) {
    QProgressBar* b = Barra();
    b->setValue(std::clamp(valor, b->minimum(), b->maximum()));
}

void F_qlm::Controles_Activa(bool activa) {
    menuBar()->setEnabled(activa);
    TreeView1->setEnabled(activa);
    Capas_Lista->setEnabled(activa);
    draw->setEnabled(activa);
}

void F_qlm::Puntero_Espera(bool espera) {
    if (espera) setCursor(Qt::WaitCursor);
    else unsetCursor();
}

void F_qlm::Puntero_Pantalla_Espera(bool espera) {
    if (espera == Pantalla_Espera_) return;
    Pantalla_Espera_ = espera;
    if (espera) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
}

void F_qlm::Text1_Oculta() { Text1->hide(); }

} // namespace qlm
