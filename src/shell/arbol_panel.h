// The work tree's widgets: the tree control TreeView1, its "Eliminar" check box and the three
// labels above it. They show the tree model of the drawings (Arbol_Estado) and hand clicks, keys,
// ticks and the right button back to the tree's procedures.
#pragma once

#include <QObject>
#include <QIcon>
#include <map>

class QCheckBox;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace qlm {

class Arbol_Panel : public QObject {
    Q_OBJECT
public:
    Arbol_Panel(QTreeWidget* arbol, QCheckBox* casillas, QLabel* lab_arbol, QLabel* lab_clase, QLabel* lab_d,
                QObject* padre);

    // Rebuilds the widget from the model: nodes, pictures, ticks, colours, selection, labels.
    void Rellena();
    void Etiquetas();
    void Selecciona(const QString& clave);
    // Pops up the context menu composed in the model at a position of the tree.
    void Menu_Muestra(double x, double y);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QIcon imagen(int indice);
    void marcas_refleja();

    QTreeWidget* arbol_;
    // The tree's viewport, kept apart: its events still reach the filter while the tree is being
    // destroyed, when the tree can no longer be asked for it.
    QWidget* vista_ = nullptr;
    QCheckBox* casillas_;
    QLabel *lab_arbol_, *lab_clase_, *lab_d_;
    std::map<int, QIcon> imagenes_;
    bool rellenando_ = false;
};

} // namespace qlm
