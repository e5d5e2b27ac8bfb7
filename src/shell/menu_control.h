// The menu bar control `Menu011`: reads the menu file, hands the menu definition over and draws
// one tab per main menu. Tabs are numbered from 1; positions handed with the events are twips
// within the control (the left edge of the tab, where its drop-down opens). The main window
// decides what a click does (menu_principal.h).
//
// A press on a tab raises Clic; the tab whose commands fill the strip carries an arrow at its
// right, and a press on the arrow (or the right button on any tab) raises MenuP, so a drop-down
// only covers the strip when asked for. When the tabs do not fit in the width left free for
// them, two arrow buttons at its right end scroll the row a tab at a time; the marked tab is
// always brought into view, and a tab is either shown whole or not at all.
#pragma once

#include "commands/menu_datos.h"

#include <QStringList>
#include <QWidget>
#include <vector>

class QToolButton;

namespace qlm {

class Menu01 : public QWidget {
    Q_OBJECT
public:
    explicit Menu01(QWidget* padre = nullptr);

    // Reads the menu file (with the commands' pictures when their files exist); false when it
    // cannot be read. Lines not understood are kept in Avisos.
    bool Lee_Fichero(const QString& ruta);
    const QStringList& Avisos() const { return avisos_; }
    // Hands the definition read over and makes one tab per main menu (captions empty until
    // Pon_Titulo).
    void Pasa_Datos(Menu_Datos& menu);
    void Pon_Titulo(int pestana, const QString& titulo);
    // Width of the row of tabs, twips.
    int Ancho_Pestanas() const;
    // The width left free for the tabs by what stands over the control's right end, pixels: the
    // tabs close up (down to a narrow margin) so that every name shows whole within it.
    void Ancho_Libre(int pixeles);
    // The tab whose commands fill the top strip (0 none).
    void Marca_Pestana(int pestana);
    // The tab that looks opened (0 none).
    void Pulsa_Pestana(int pestana);
    void Repinta() { update(); }
    // Disabled tabs ignore the user.
    void Habilita(bool habilitada);
    void Resalta(bool resaltada);

    int Pestanas() const { return int(titulos_.size()); }
    QString Titulo(int pestana) const;
    int Marcada() const { return marcada_; }
    int Pulsada() const { return pulsada_; }
    bool Habilitada() const { return habilitada_; }
    // The tab at a point of the control (0 none) and its rectangle, pixels (empty for a tab
    // scrolled out of view).
    int Pestana_En(const QPoint& p) const;
    QRect Pestana_Rect(int pestana) const;
    // The drop arrow of the marked tab, pixels (empty when no tab is marked or it is out of view).
    QRect Flecha_Rect() const;
    // The buttons that scroll the row (shown only when the tabs do not fit).
    QWidget* Atras() const;
    QWidget* Adelante() const;
    // Left edge of a tab, twips.
    int Pestana_X(int pestana) const;
    QSize sizeHint() const override;

signals:
    void MenuP(int pestana, int x);
    void MouseMove(int pestana, int x);
    void TeclaKey(int tecla, int mayusculas);
    void Clic(int pestana, int x);
    void DbClic(int pestana, int x);
    // The wheel turned over the tabs (-1 towards the first, 1 towards the last).
    void Rueda(int paso);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    // The width of every tab, pixels.
    std::vector<int> anchos() const;
    // Where each tab lies (an empty rectangle for one out of view) and whether the row scrolls.
    struct Fila {
        std::vector<QRect> r;
        bool desplaza = false;
        int primera = 1, ultima = 0;       // the tabs in view
    };
    Fila fila() const;
    QRect rect_de(const Fila& f, int pestana) const;
    // Scrolls the row so that the tab shows; places the scroll buttons and repaints.
    void muestra(int pestana);
    void recoloca();
    Menu_Datos leido_;
    QStringList avisos_;
    QStringList titulos_;
    int marcada_ = 0, pulsada_ = 0, resaltada_ = 0;
    bool habilitada_ = true;
    int libre_ = 0;                        // pixels free for the tabs (0: the whole control)
    int desde_ = 1;                        // the first tab in view when the row scrolls
    QToolButton* atras_ = nullptr;
    QToolButton* adelante_ = nullptr;
};

} // namespace qlm
