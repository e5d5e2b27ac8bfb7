// The customiser of the user icon bars (frame `fra_Ico` over the drawing area): every command of
// the menus as a node with a check box; each tick rebuilds the bar being edited and stores it.
// Its buttons close it and save or load a horizontal bar as a "*.BAR" file.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QFrame;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace qlm {

class Barras_Iconos;

class Personaliza_Iconos : public QObject {
    Q_OBJECT
public:
    Personaliza_Iconos(QWidget* lienzo, Barras_Iconos* barras);

    // Opens the customiser of the horizontal (true) or vertical bar. Asked again while it is
    // shown, it closes.
    void Abre(bool horizontal);
    // The close button.
    void Cierra();
    bool Abierto() const;
    // The codes of the ticked nodes, in tree order.
    QStringList Marcados() const;
    // The node of a key ("S2315", "A3000", ...), or null.
    QTreeWidgetItem* Nodo(const QString& clave) const;

    QFrame* fra_Ico = nullptr;
    QLabel* Titulo = nullptr;
    QTreeWidget* TreeView2 = nullptr;
    QPushButton* cmdCerrar = nullptr;
    QPushButton* cmdBarra[2] = {};

private:
    void rellena();
    void marca();
    void al_marcar(QTreeWidgetItem* nodo);
    Barras_Iconos* barras_;
    QWidget* lienzo_;
    bool ocupado_ = false;
};

// True when the command of a node's key is on the horizontal (or vertical) user bar.
int16_t Comando_En_Barra(const QString& clave, bool horizontal);

} // namespace qlm
