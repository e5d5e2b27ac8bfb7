// The typed polyline window ("Crear Polilínea:"): beside the drawing while a polyline is drawn
// vertex by vertex. Orders typed in its box ("100,100", "@10,10", "20<150", "@20<50") become
// the next vertex, its icons and tool bar send their keys to the polyline bar logic; it keeps the
// last five orders and lists every order entered.
#pragma once

#include "commands/caja_coordenadas.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QMainWindow;
class QToolBar;

namespace qlm {

class F_polcrea : public QWidget {
    Q_OBJECT
public:
    explicit F_polcrea(QWidget* dueno);
    ~F_polcrea() override;

    // Reads the order box into the order and the readout (the coordinate box's reading: "@"
    // relative, "<" polar, "," a separator); an empty box changes nothing.
    void Calcula();
    const Lectura_Coordenadas& Orden() const { return orden_; }
    // The last five orders, newest at 5, each "Orden:  " and the order (1..5; 0 unused).
    QString Ordenes_Previas[6];
    // Whether the "AnulaPuntos" button is down, and setting it.
    bool Anula_Puntos() const;
    void Anula_Puntos_Pon(bool abajo);
    // True when no placement was stored yet: the window has never been closed.
    bool Sin_Lugar() const { return sin_lugar_; }

signals:
    void Tool(const QString& tecla);
    void CreaPunto(const QString& modo, double valor_1, double valor_2);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    // A click on the window's own ground or on its list of orders: the window says it took no
    // vertex, rather than swallowing a click meant for the drawing behind it.
    void mousePressEvent(QMouseEvent* e) override;

private:
    // A key-down in the box or the window; true when it was used.
    bool tecla_(QKeyEvent* e);
    void intro_();
    void clic_fuera_();
    void icono_(int indice);
    QString ultima_(bool con_prefijo) const;

    Lectura_Coordenadas orden_;
    QLineEdit* txtSts_ = nullptr;
    QLabel* LabSts_ = nullptr;
    QLabel* LabelR_ = nullptr;
    QListWidget* ListOr_ = nullptr;
    QToolBar* ToolbarPol_ = nullptr;
    bool sin_lugar_ = false;
};

// Where the window opens in the drawing area's pixels (`area`, with the side panel's rectangle in
// the same pixels, empty when hidden), for a window of `tamano` with its frame: over the side
// panel or in a corner, the first of those that covers the fewest of the `marcas` (the points
// as the picture shows them).
QPoint Polcrea_Lugar(const QRect& area, const QRect& panel, QSize tamano, const std::vector<QPoint>& marcas);

// Binds the polyline commands to the window of `ventana` (made hidden on first use).
void Barra_Polilinea_Instala(QWidget* ventana);
// The window while it is loaded, else null.
F_polcrea* Barra_Polilinea_Ventana();
// Keeps the window's "AnulaPuntos" button as the polyline bar has it.
void Barra_Polilinea_Refresca(QMainWindow* ventana);

} // namespace qlm
