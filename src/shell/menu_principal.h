// The main menu on the main window: the tabs' captions, what a click on a tab does (select the
// tab, whose commands then fill the top strip, or drop its menu), the drop-down `fr_menu` of
// item buttons with the three most recent files in the first menu, the sub-item bar `fr_Sub` of
// an item with sub-items, the tip card of an item, and QuitaMenu, which closes them for the
// rest of the window. Positions handed in are twips and taken in the window's central area;
// the drop-downs are windows of their own so that they show above the tool windows.
#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <array>

class QFrame;
class QTimer;
class QWidget;

namespace qlm {

class Boton_Menu;
class Menu01;
class Tira_Menu;

// Recent file n as the first menu shows it: the first three characters of the path, "...",
// the separator and the file name ("C:\Obras\calle.top" gives "C:\...\calle.top").
QString Reciente_Corto(const QString& ruta);

class Menu_Ventana : public QObject {
    Q_OBJECT
public:
    Menu_Ventana(Menu01* control, Tira_Menu* tira, QWidget* area, QObject* padre);

    // Gives every tab its caption from the menu definition.
    void Menu_Principal();
    // The control's events: a click selects the tab or drops its menu; a double click and
    // MenuP drop it; a move over the tabs carries an open drop-down along; a key closes it.
    void Menu011_Clic(int pestana, int x);
    void Menu011_DbClic(int pestana, int x);
    void Menu011_MenuP(int pestana, int x);
    void Menu011_MouseMove(int pestana, int x);
    void Menu011_TeclaKey(int tecla, int mayusculas);
    // Fills the drop-down with the items of a main menu.
    void Menu_crea(int menu);
    // A drop-down item pressed: an item with sub-items opens them; any other runs its command.
    void IcoM_Tocado(int boton, const QString& codigo);
    // Closes the drop-down and the sub-item bar.
    void QuitaMenu();
    // The sub-item bar of the menu item with a command code, at a place of the window.
    void Sub_menu(int codigo, int left, int top);

    // The pointer over the item buttons, the sub-item bar's delay and its buttons.
    void IcoM_Dentro(int boton);
    void IcoM_Fuera(int boton);
    void Timer3_Timer();
    void Menu_Sub_Crea(const QString& codigo);
    void IcoB_Dentro(int boton);
    void IcoB_Tocado(int boton, const QString& codigo);
    // The pointer moved over the top strip: everything of the menu closes.
    void CooBarH1_MouseMove();
    // The commands of a main menu fill the top strip.
    void Menu_iconos(int menu, int bandera);
    // The recent files changed: the first menu's items take their names, and the strip is laid
    // out again when it shows that menu.
    void Recientes_Refresca();

    // The place of the drop-down or the sub-item bar in the area's coordinates (they are windows
    // of their own), and moving one there.
    QPoint Lugar(const QWidget* marco) const;
    void Lugar_Pon(QWidget* marco, QPoint lugar) const;

    QFrame* fr_menu = nullptr;
    QFrame* fr_Sub = nullptr;
    std::array<Boton_Menu*, 29> IcoM{};    // 1..28
    std::array<Boton_Menu*, 27> IcoB{};    // 1..26
    QTimer *Timer2 = nullptr, *Timer3 = nullptr, *Timesub = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void tip_muestra();
    void oculta_marcos();
    Menu01* control_;
    Tira_Menu* tira_;
    QWidget* area_;
    bool filtro_ = false;
    QString ayuda_clave_;                  // the code whose card the tip timer shows
    QString subopcion_clave_;              // the sub-bar button the pointer entered last
};

} // namespace qlm
