// The main window: menu strip and icon bars, drawing area with its scroll bars, the side panel
// (work tree, layers, entities) with its splitters, the coordinate strip and the status bar.
// Controls are placed by code from the layout model (twips), as the relayout procedures say.
#pragma once

#include "shell/disposicion.h"
#include "shell/panel_lateral.h"
#include "work/ventana.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <array>
#include <map>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QDialog;
class QEventLoop;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QScrollBar;
class QSlider;
class QTimer;
class QToolButton;
class QTreeWidget;

namespace qlm {

class Arbol_Panel;
class Barras_Iconos;
class Area_Dibujo;
class Capas_Panel;
class Componente_Captura;
class IcoN;
class Menu01;
class Panel_Entidades;
class Menu_Ventana;
class Tarjeta_Vista;
class uP;
class Tira_Menu;
class Motor_Transversales;
class Separador;

class F_qlm : public QMainWindow, public IVentana {
    Q_OBJECT
public:
    explicit F_qlm(QWidget* padre = nullptr);
    ~F_qlm() override;

    // Controls named by the rest of the program.
    Area_Dibujo* draw = nullptr;           // the drawing area
    QTreeWidget* TreeView1 = nullptr;      // the work tree
    QTreeWidget* Capas_Lista = nullptr;    // the layer list (ListView1)
    Capas_Panel* PanelCapas = nullptr;     // the layer frame's contents (capas_panel.cpp)
    QLabel* Etiqueta_Estado = nullptr;     // status caption (first panel of the status bar)
    QString Estado_Texto;                  // the last text given to it (Estado_Texto_Pon)
    QPlainTextEdit* Text1 = nullptr;       // the text of document (OTROS) drawings
    QLabel* LabXYZ[4] = {};                // the four status labels

    QLabel* LabelR = nullptr;              // the reading beside the coordinate box
    Menu01* Menu011 = nullptr;             // the tabs of the main menu
    Tira_Menu* Tira = nullptr;             // the chosen tab's commands in the top strip
    Menu_Ventana* Menus_V = nullptr;       // the drop-down, its sub-item bar and QuitaMenu
    Barras_Iconos* Iconos = nullptr;       // the user icon bars, their pinning and customiser
    Tarjeta_Vista* Fratool = nullptr;      // the command help card
    IcoN* Ico2_60 = nullptr;               // the language button
    IcoN* Ico2_52 = nullptr;               // the CAD programs' sub-bar
    std::map<int, IcoN*> Ico2;             // every fixed tool icon of the window, by number
    QLabel* Image3 = nullptr;              // the corner picture above the vertical bar
    uP* uP1 = nullptr;                     // the properties panel over the drawing
    Panel_Entidades* Enti = nullptr;       // the entities panel of the side column
    QFrame *CooBarH1 = nullptr, *CooBarV1 = nullptr, *fradraw = nullptr, *fraLateral = nullptr;
    QFrame *FraArbol = nullptr, *FraCapas = nullptr, *FraEnti = nullptr, *FraBot = nullptr, *fraaPDF = nullptr;
    QFrame *picSts = nullptr, *coolStatus = nullptr;
    QFrame *fraSt = nullptr, *fraGoogle = nullptr, *Frame3 = nullptr, *Frame2_1 = nullptr, *Frame4 = nullptr;
    QScrollBar *VScroll1 = nullptr, *VscrZoom = nullptr, *HScroll1 = nullptr;
    QLabel *labArbol = nullptr, *labClase = nullptr, *labD = nullptr, *LabSts = nullptr;
    std::array<QPushButton*, 4> cmDbj{};
    QCheckBox* chkArbol = nullptr;
    QLineEdit *txtSts = nullptr, *TxtDist = nullptr, *txtAng = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QComboBox *Combo1 = nullptr, *cmbEscala = nullptr, *cmbColor = nullptr, *txtHuso1 = nullptr, *cmbCAD = nullptr;
    QSlider* Slider2 = nullptr;
    Separador *imgSepara = nullptr, *imgSeparaV = nullptr, *imgSepara2 = nullptr;
    QTimer *timerAutoG = nullptr, *TimerGuarda = nullptr, *timerInf = nullptr;
    std::map<QString, QLabel*> Paneles;    // keyed panels of the status bar

    Disposicion Geo;                       // layout of the window (twips)
    Panel_Lateral Panel;                   // layout of the side panel (twips)
    std::unique_ptr<Componente_Captura> CapT;
    std::unique_ptr<Motor_Transversales> Motor;
    QStringList Arranque_Registro;         // names of the start-up steps, in the order they ran
    std::vector<double> Arranque_Segundos; // the seconds each of them took

    // Start-up: the load handler and its steps, in the order the load handler runs them.
    bool Form_Load();
    void Load_1();
    void Load_Fuentes();
    void Load_3();
    void Load_4();
    void Load_4a();
    void Load_5();
    void Load_6();
    void Load_7();
    void Load_8a();
    void Huso_Rellena();
    void Load_9();
    void Load_10();

    // Layout.
    void Form_Resize() override;
    void Documento_Muestra() override;
    void Ajusta_Formulario();
    void SizeControls(double X);
    void Lateral_Cambia();
    void Barras_Iconos_Cambia(int modo) override;
    // The main menu (f_qlm_menus.cpp).
    void Menu_Principal() override;
    void Menu_Tira_Refresca() override;
    void Recientes_Refresca() override;
    void QuitaMenu() override;
    void Sub_menu(int codigo) override;
    void Idioma_Boton(const QString& codigo, const QString& imagen) override;
    void Lateral_Textos_Pon() override;
    void Menu_Barra_Activa(bool activa) override;
    void Menu_Pestana(int pestana) override;
    void Iconos_Reclave(const QString& de, const QString& a, const QString& texto) override;
    std::vector<QPointer<IcoN>> Iconos_3D_Reclavados;  // the bar's open icons that now close the view
    void Barra_Vertical_Repon() override;
    void Foto_Barra_Muestra() override;
    void Menu_Pestana_Clic(int pestana) override;
    void Barra_Vertical_Carga() override;
    void Menu_Bloqueo_3D() override;
    void Puntero_Dibujo_Pon();
    void Paneles_Aplica();                 // places the side panel's frames from the model
    // The fixed tool icons (iconos_fijos_ventana.cpp): those of the status area, the top frames
    // and the corner built; every one's press, pointer and right press connected; a press routed
    // by the icon's number; the marks of those that mirror a switch.
    void Iconos_Fijos_Construye();
    void Iconos_Fijos_Pon();               // keys and pictures from the command table (start-up, language)
    void Ico2_Conecta();
    void Ico2_Tocado(int indice, const QString& clave);
    void Iconos_Fijos_Marca();
    // The side panel's tabs: the fold buttons at the corner of its three sections, and the
    // pointer over any tab (it counts as another icon for the tips and hides the information).
    void IcoM1_Pliegues();
    void IcoM1_Dentro();
    void IcoM1_Fuera(int indice);

    // Close request: reason 0 user, 1 program, 2 system shutdown. Returns true to keep running.
    bool Form_QueryUnload(int razon);
    // The exit command: the close request with reason 1; true when the window closes.
    bool Salir_Programa() override;
    // Key release on the window: its own key table holds no command (the menu's shortcuts go
    // with the key-down).
    void Form_KeyUp(int codigo_tecla, int mayusculas);
    // Drawing navigation buttons (0 "<", 1 ">", 2 ">>", 3 "<<").
    void cmDbj_Click(int indice);
    // Colour scheme of the window.
    void Menu_Colores();

    // IVentana
    void Capas_Lista_Rellena() override;
    void Capas_Fila_Refresca(int32_t fila) override;
    void Capa_Principal_Refresca() override;
    void Titulo_Pon(const QString& t) override;
    void Estado_Texto_Pon(const QString& t) override;
    // What the status caption shows: the prompt while a command or view tool waits, else the last
    // status text, else the far points the view leaves out.
    QString Estado_Mostrado() const;
    void Dibujo_Refresca() override;
    Picture* Dibujo_Picture() override;
    void Text1_Pon(const QString& t) override;
    bool Text1_Lee(QString& t) override;
    void Arbol_Rellena() override;
    void Arbol_Selecciona(int32_t dibujo) override;
    void Arbol_Etiquetas() override;
    void Arbol_Foco() override;
    void Arbol_Menu_Muestra(double x, double y) override;
    void Interaccion_Refresca() override;
    void Informacion_Oculta() override;
    void Panel_Texto_Pon(const QString& clave, const QString& texto) override;
    // The long-process bracket (f_qlm_proceso.cpp).
    void Etiqueta_XYZ_Pon(int indice, const QString& t) override;
    void Progreso_Ver(bool ver) override;
    void Progreso_Rango(int minimo, int maximo) override;
    void Progreso_Valor(int valor) override;
    void Controles_Activa(bool activa) override;
    void Puntero_Espera(bool espera) override;
    void Puntero_Pantalla_Espera(bool espera) override;
    void Puntero_Pon(int codigo, const QString& imagen = QString()) override;
    void Text1_Oculta() override;
    // Picking and selection (f_qlm_seleccion.cpp): the snap marker over the picture, the
    // properties panel, the locators, the polyline table and the selection's menu entries.
    void Seleccion_Conecta();
    void Marcas_Captura_Refresca() override;
    void Propiedades_Muestra() override;
    void Propiedades_Limpia() override;
    // The properties panel's events (panel_propiedades_ventana.cpp).
    void uP1_Conecta();
    void uP1_Puntito(int32_t n);
    void uP1_Sitio();                      // placed where it was left (Propiedades/"Situa X", "Situa Y")
    // The entities panel's clicks and refresh (panel_entidades_ventana.cpp).
    void Enti_Conecta();
    void Lateral_Actualiza(const QString& codigo) override;
    void Exageracion_Pon(double k) override;
    void Control_Texto(const QString& nombre, const QString& texto) override;
    void Control_Visible(const QString& nombre, bool visible) override;
    void Control_Progreso(const QString& nombre, int valor, int maximo) override;
    // The linear-work panel's colours and tip (panel_obra_ventana.cpp).
    void Control_Fondo(const QString& nombre, int32_t rgb) override;
    void Control_Consejo(const QString& nombre, const QString& texto) override;
    void Icono_Visible(int n, bool visible) override;
    void Icono_Pulsado(int n, bool pulsado) override;
    void Localizador_Puntos_Abre() override;
    void Localizador_Polilineas_Abre(int32_t pol, int16_t modo) override;
    void Menu_Raton_Muestra(double x, double y) override;
    QDialog *EnfocaPto = nullptr, *EnfocaPol = nullptr; // the running point and polyline locators

private:
    bool Pantalla_Espera_ = false;
    void Panel_Refresca(const QString& clave) override;
    void Espera_Pon(bool ocupado) override;
    double A_Imput_Numero_R1(double numero, const QString& pregunta, bool* cancelado) override;
    void Posicion_Guarda() override;
    void Componentes_Libera() override;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void construye();
    void aplica_geometria();
    void separadores_conecta();
    QWidget* lienzo_ = nullptr;
    Arbol_Panel* arbol_ = nullptr;         // the work tree's widgets
    QFrame* barra_separa_ = nullptr;       // the drag bar of the splitter being dragged
    QLabel *labCapas_ = nullptr, *labEnti_ = nullptr; // captions of the layers and entity frames
    bool cerrado_ = false;                 // the close was accepted
    bool cierre_aplazado_ = false;         // a close waits for a document being printed
    bool frabot_ajuste_ = false;           // a new layout for the top-right frame is on its way
    QEventLoop* numero_espera_ = nullptr;  // the number question waiting in the coordinate strip
    // The named controls the painters and commands write to, found once by name; a pointer that
    // went with its widget (or a widget renamed or moved out of the window) is looked up again.
    std::map<QString, QPointer<QWidget>> controles_;
    QWidget* control_(const QString& nombre);
};

} // namespace qlm
