// The main window: drawing area, side panel, status bar.
#pragma once

#include "shell/ventana.h"

#include <QMainWindow>

class QLabel;
class QSplitter;
class QTreeWidget;
class QListWidget;
class QPlainTextEdit;
class QLineEdit;
class QProgressBar;

namespace qlm {

class Area_Dibujo;

class F_qlm : public QMainWindow, public IVentana {
    Q_OBJECT
public:
    explicit F_qlm(QWidget* padre = nullptr);
    ~F_qlm() override;

    Area_Dibujo* draw = nullptr;           // the drawing area
    QTreeWidget* TreeView1 = nullptr;      // the work tree
    QListWidget* Capas_Lista = nullptr;    // the layer list
    QLabel* Etiqueta_Estado = nullptr;     // status caption
    QSplitter* Divisor = nullptr;
    QPlainTextEdit* Text1 = nullptr;       // the text of document (OTROS) drawings
    QProgressBar* ProgressBar1 = nullptr;  // progress of long processes (made on first use)
    QLabel* LabXYZ[4] = {};                // coordinate box labels (made on first use)

    QWidget* picSts = nullptr;             // the coordinate strip: prompt, box and reading
    QLabel* LabSts = nullptr;
    QLineEdit* txtSts = nullptr;
    QLabel* LabelR = nullptr;

    // IVentana
    void Capas_Lista_Rellena() override;
    void Titulo_Pon(const QString& t) override;
    void Estado_Texto_Pon(const QString& t) override;
    void Dibujo_Refresca() override;
    Picture* Dibujo_Picture() override;
    void Text1_Pon(const QString& t) override;
    bool Text1_Lee(QString& t) override;
    void Arbol_Rellena() override;
    void Interaccion_Refresca() override;
    void Panel_Texto_Pon(const QString& clave, const QString& texto) override;
    // The long-process bracket (f_qlm_proceso.cpp).
    void Etiqueta_XYZ_Pon(int indice, const QString& t) override;
    void Progreso_Ver(bool ver) override;
    void Progreso_Rango(int minimo, int maximo) override;
    void Progreso_Valor(int valor) override;
    void Controles_Activa(bool activa) override;
    void Puntero_Espera(bool espera) override;
    void Puntero_Pantalla_Espera(bool espera) override;
    void Text1_Oculta() override;

private:
    QProgressBar* Barra();
    QLabel* Etiqueta_XYZ(int indice);
    bool Pantalla_Espera_ = false;
};

} // namespace qlm
