// The menu control `Menu011`: the strip of main-menu tabs fed from the menu definition, and the
// command buttons of the chosen tab shown in the horizontal bar below it, in as many rows as the
// bar's width needs. Clicking the chosen tab again drops its commands as a menu, and so does any
// tab while the horizontal bar is hidden, so every command stays within reach. Pressing a
// command raises Orden with its code; a command with sub-commands opens their list.
#pragma once

#include "shell/menu_datos.h"

#include <QWidget>

class QMenu;
class QTabBar;
class QLayout;

namespace qlm {

class Menu_Control : public QWidget {
    Q_OBJECT
public:
    explicit Menu_Control(QWidget* barra, QWidget* padre = nullptr);

    // Takes the definition and builds the tabs (the first one chosen).
    void Carga(const Menu_Definicion& menu);
    const Menu_Definicion& Datos() const { return menu_; }
    int Pestana() const;
    // Chooses a tab, wrapping round at both ends (the mouse wheel over the menu steps through them).
    void Pestana_Pon(int i);
    void Pestana_Paso(int paso);
    // A click on tab i: the chosen tab, or any tab while the bar is hidden, drops its menu;
    // another tab is chosen and fills the bar.
    void Pestana_Clic(int i);
    // Drops the commands of tab i as a menu under the tab; the menu shown last (or null).
    void Despliega(int i);
    QMenu* Desplegable() const { return desplegable_; }
    // Locks (false) or unlocks the menu.
    void Bloquear1(bool habilitado);

signals:
    void Orden(const QString& codigo);

protected:
    void wheelEvent(QWheelEvent* e) override;

private:
    void botones_rellena();
    Menu_Definicion menu_;
    QTabBar* pestanas_ = nullptr;
    QWidget* barra_ = nullptr;             // the horizontal bar that shows the tab's commands
    QLayout* fila_ = nullptr;
    QMenu* desplegable_ = nullptr;
};

} // namespace qlm
