// The top strip under the menu tabs: the commands of the chosen main menu as icon buttons, laid
// out by their display types (small three to a column, large with the caption below, small with
// the caption at the right), groups of sub-items under their caption, separators between groups,
// and the captions shortened until the strip fits the window. Pressing a command raises Orden
// with its code; the second button raises Menu_Icono with the button's index and code.
#pragma once

#include "commands/menu_datos.h"

#include <QObject>
#include <array>
#include <vector>

class QWidget;

namespace qlm {

class IcoN;

class Tira_Menu : public QObject {
    Q_OBJECT
public:
    explicit Tira_Menu(QWidget* barra);
    // The buttons of main menu `tab` (nullptr: none).
    void Rellena(const Menu_Titulo* menu, int tab = 0);
    QWidget* Barra() const { return barra_; }
    // The buttons in use, in bar order (element 0 unused).
    const std::vector<IcoN*>& Iconos() const { return iconos_; }
    int Usados() const { return usados_; }
    // Caption length of each tab (1..18): 20, shortened by the fit.
    std::array<int16_t, 19> Ficha_Ancho_Texto{};

signals:
    void Orden(const QString& codigo);
    void Menu_Icono(int indice, const QString& codigo);
    void Dentro(int indice);
    void Fuera(int indice);
    // The strip was laid out again.
    void Rellenada();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    IcoN* icono(size_t i);
    QWidget* barra_;
    std::vector<IcoN*> iconos_;
    int usados_ = 0;
    const Menu_Titulo* menu_ = nullptr;
    int tab_ = 0, ancho_ = 0;
};

} // namespace qlm
