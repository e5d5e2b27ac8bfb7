// The menu control `Menu011`: the strip of main-menu tabs fed from the menu definition, and the
// command buttons of the chosen tab shown in the horizontal bar below it. Pressing a command
// raises Orden with its code; a command with sub-commands opens their list.
#pragma once

#include "shell/menu_datos.h"

#include <QWidget>

class QTabBar;
class QHBoxLayout;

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
    QHBoxLayout* fila_ = nullptr;
};

} // namespace qlm
