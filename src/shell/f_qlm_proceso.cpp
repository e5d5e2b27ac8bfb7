// What the long-process bracket does to the main window: progress bar, coordinate labels, locked
// controls and the hourglass.
#include "shell/area_dibujo.h"
#include "shell/f_qlm.h"
#include "shell/menu_control.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTreeWidget>

namespace qlm {

void F_qlm::Etiqueta_XYZ_Pon(int i, const QString& t) {
    // Only the labels 0 to 3 exist; any other index is dropped without a message.
    if (i >= 0 && i < 4) LabXYZ[i]->setText(t);
}

void F_qlm::Progreso_Ver(bool ver) { ProgressBar1->setVisible(ver); }

void F_qlm::Progreso_Rango(int minimo, int maximo) { ProgressBar1->setRange(minimo, maximo); }

void F_qlm::Progreso_Valor(int valor) {
    QProgressBar* b = ProgressBar1;
    // QProgressBar ignores a value outside its range, so the clamp keeps the bar moving: with a
    // range of 0 to 100, a value of 130 shows as 100.
    b->setValue(std::clamp(valor, b->minimum(), b->maximum()));
}

void F_qlm::Controles_Activa(bool activa) {
    Menu011->Habilita(activa);
    CooBarH1->setEnabled(activa);
    CooBarV1->setEnabled(activa);
    TreeView1->setEnabled(activa);
    Capas_Lista->setEnabled(activa);
    draw->setEnabled(activa);
}

void F_qlm::Puntero_Espera(bool espera) {
    if (espera) setCursor(Qt::WaitCursor);
    else unsetCursor();
}

void F_qlm::Puntero_Pantalla_Espera(bool espera) {
    // Qt stacks override cursors, so each set needs one restore. A repeated request changes
    // nothing; otherwise two calls with true and one with false would leave the hourglass on.
    if (espera == Pantalla_Espera_) return;
    Pantalla_Espera_ = espera;
    if (espera) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
}

void F_qlm::Text1_Oculta() { Text1->hide(); }

} // namespace qlm
