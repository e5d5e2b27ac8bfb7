// The layer frame of the main window: its caption, the main-layer indicator (name, line sample,
// width and colour buttons) and the layer list ListView1 with its pop-up menu Mn_Capas. The rows
// and the indicator come from Capas_Estado; clicks and keys go to the layer list's procedures.
#pragma once

#include <QWidget>
#include <cstdint>

class QFrame;
class QLabel;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

namespace qlm {

class IcoN;

class Capas_Panel : public QWidget {
    Q_OBJECT
public:
    explicit Capas_Panel(QWidget* padre = nullptr);

    QLabel* labCapas = nullptr;            // the frame's caption (a double click folds the frame)
    QLabel* labCapaPrinc = nullptr;        // the main layer's name
    QFrame* linPrinc = nullptr;            // line sample in the main layer's colour and width
    IcoN* Ico2_36 = nullptr;        // width of the main layer (1822)
    IcoN* Ico2_37 = nullptr;        // colour of the main layer (2461), shown as a swatch
    QTreeWidget* ListView1 = nullptr;      // one row per layer
    QMenu* Mn_Capas = nullptr;             // the list's pop-up menu

    // Rebuilds the rows and the indicator from Capas_Estado.
    void Rellena();
    // One row's icon, check mark and swatch, and selects it; 0: every row's icon and check mark.
    void Fila_Refresca(int32_t fila);
    void Principal_Refresca();

    // The picture of an icon index of the list (30, 31, 33, 34, 35, 36).
    static QIcon Icono(int indice);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void menu_construye();
    void menu_muestra(const QPoint& global);
    void fila_pinta(QTreeWidgetItem* it, int32_t fila);
    bool rellenando_ = false;
};

} // namespace qlm
