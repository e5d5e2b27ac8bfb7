// The user icon bars of the main window: the vertical bar `IcoV` in CooBarV1 and the horizontal
// bar `IcoH` in CooBarH1 (shown while the bar is pinned to the user's icons), loaded from their
// files or rebuilt from the customiser's ticks; the pinning; the icon menu of the horizontal
// icons (display type, add, remove) and the saved bars ("*.BAR").
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <vector>

class QAction;
class QTimer;
class QFrame;
class QMenu;
class QToolButton;
class QWidget;

namespace qlm {

class IcoN;
class Personaliza_Iconos;
class Reloj_XY;

class Barras_Iconos : public QObject {
    Q_OBJECT
public:
    Barras_Iconos(QFrame* barra_h, QFrame* barra_v, QWidget* lienzo, QWidget* dibujo, QObject* padre);
    ~Barras_Iconos() override;

    // Loads the vertical bar from its file ("IconosV_3D.txt" while the 3D view is on).
    void Carga_IcoV(int inicio);
    // Loads the horizontal bar from `fichero` ("" its own file); `graba` -1 then stores what was
    // read as the user's horizontal bar, provided the read gave at least one code.
    void Carga_IcoH(int inicio, const QString& fichero, int graba);
    // Rebuild a bar from a list of codes (the customiser's ticks) and store it.
    bool Rehace_IcoV(const QStringList& codigos);
    bool Rehace_IcoH(const QStringList& codigos);

    // Pins the horizontal bar to the user's icons, or back to the open tab.
    void Menu_Bloqueo_3D();
    // Start-up: applies the stored pinning.
    void Bloqueo_Inicial();

    // The icon menu of a horizontal icon (second button).
    void IcoH_TocadoB2(int indice, const QString& clave);
    void Iconos_Configura(int indice, int tipo);
    void Iconos_Pon_H(const QString& codigo);
    bool Iconos_Quita_H(const QString& codigo, const QString& ruta);
    static int Menu_Clave_Busca(const QString& codigo);
    // Lays a menu tab's commands out on the horizontal bar's strip.
    void Pestana_En_Barra(int pestana);
    // The bar-file buttons: 0 "Leer Barra", 1 "Grabar Barra".
    void cmdBarra_Click(int indice);

    // The display-type table ("Iconos 2019.txt").
    static void Iconos_Lee();
    static bool Iconos_Guarda();

    // The tips of the bars' icons: armed on entering an icon, shown a second later by Timer2,
    // hidden ten seconds after by Timer4, or on leaving or pressing the icon.
    void IcoH_Dentro(int indice);
    // The marks of the horizontal bar's switches, in line with the program's state.
    void Activa_Iconos_H() { marca_h(); }
    // The horizontal bar's icon `indice` as shown now: the user's bar while pinned, else the tab's.
    IcoN* Icono_H(int indice) const;
    void IcoH_Fuera(int indice);
    void IcoV_Dentro(int indice);
    void IcoV_Fuera(int indice);
    void Ico2_63_Dentro();
    // A fixed tool icon entered: its tip is armed and placed by the icon's number.
    void Ico2_Dentro(QWidget* icono, int indice, const QString& clave);
    // A press on a tool icon: the right button shows the last tip at a fixed place.
    void Ico2_Boton(int boton);
    // The pointer left a tool icon, or it was pressed: its tip goes.
    void Ico2_Fuera() { tip_oculta(); }
    void Timer2_Timer();
    void Timer4_Timer();
    QTimer *Timer2 = nullptr, *Timer4 = nullptr;
    QString Ayuda_Clave, Clave_Icono_Dentro, Clave_IcoV_Dentro;

    // The customisers (commands 1871 and 1872).
    void Barra_Horizontal_Comprueba();
    void Barra_Vertical_Comprueba();
    Personaliza_Iconos* Personaliza() const { return personaliza_; }
    // The timer of the continuous pan.
    Reloj_XY* Reloj() const { return reloj_; }

    std::vector<IcoN*> IcoV, IcoH;         // element 0: the hidden pattern
    IcoN* Ico2_63 = nullptr;               // the pin of the horizontal bar (marked while pinned)
    QMenu* Ico_ver = nullptr;              // the icon menu "Iconos"
    QAction *Ico_Tipo2 = nullptr, *Ico_Tipo1 = nullptr, *Ico_Tipo0 = nullptr, *Ico_eliminar = nullptr,
            *Ico_anadir_H = nullptr, *Ico_cancelar = nullptr;
    QWidget* Marco_H() const { return marco_h_; }
    QWidget* Marco_V() const { return marco_v_; }
    // Visible codes of a bar, in bar order (separators as their keys).
    QStringList Claves(const std::vector<IcoN*>& barra) const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void coloca_v(const QStringList& codigos);
    void coloca_h(const QStringList& codigos, int x0);
    IcoN* elemento(std::vector<IcoN*>& barra, QWidget* marco, size_t i, bool horizontal);
    void ajusta_marcos();
    void tip_oculta();
    void icoh_dentro(IcoN* b);
    void marca_h();
    QFrame *barra_h_, *barra_v_;
    QWidget *marco_h_, *marco_v_;
    QStringList lista_h_;                  // codes of the horizontal bar laid out last
    int x0_h_ = 0;
    int ancho_h_ = 0;                      // window width it was laid out for (pixels)
    Personaliza_Iconos* personaliza_ = nullptr;
    Reloj_XY* reloj_ = nullptr;
};

// The window's bars (null before the window builds them).
Barras_Iconos* Barras_Ventana();
void Barras_Ventana_Pon(Barras_Iconos* b);

} // namespace qlm
