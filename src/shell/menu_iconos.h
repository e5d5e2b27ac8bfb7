// The top strip under the menu tabs: the commands of the chosen main menu as icon buttons named by
// their whole captions (small three to a column with the caption at the right, large with the
// caption below), groups of sub-items under their caption, separators between groups; what the
// window has no room for folds into drop-downs that list the commands with their pictures and
// captions. Pressing a command, on the strip or in a drop-down, raises Orden with its code; the
// second button raises Menu_Icono with the button's index and code.
#pragma once

#include "commands/menu_datos.h"

#include <QMenu>
#include <QObject>
#include <QPointer>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <utility>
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
    // Caption line length of each tab (1..18) the fit reached.
    std::array<int16_t, 19> Ficha_Ancho_Texto{};
    // Drops down the commands a drop-down button of the strip holds (as a press on it does).
    void Despliega(IcoN* boton);
    // The drop-down open last (null once closed).
    QMenu* Desplegado() const { return desplegado_; }
    // The state a switch command shows (0 off, 1 on; none for a command that is no switch): a
    // drop-down ticks the switches that are on.
    std::function<std::optional<int16_t>(const QString& codigo)> Marca;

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
    std::map<IcoN*, std::vector<std::pair<int, int>>> plegadas_; // the drop-down buttons and what they hold
    QPointer<QMenu> desplegado_;
};

} // namespace qlm
