// The top strip under the menu tabs: the commands of the chosen main menu as buttons, in as many
// rows as the strip's width needs, so no caption is ever squeezed. A command with sub-commands
// opens their list. Pressing a command raises Orden with its code.
#pragma once

#include "shell/menu_datos.h"

#include <QObject>

class QLayout;
class QWidget;

namespace qlm {

class Tira_Menu : public QObject {
    Q_OBJECT
public:
    explicit Tira_Menu(QWidget* barra);
    // The buttons of a main menu (nullptr: none).
    void Rellena(const Menu_Titulo* menu);
    QWidget* Barra() const { return barra_; }

signals:
    void Orden(const QString& codigo);

private:
    QWidget* barra_;
    QLayout* fila_;
};

} // namespace qlm
