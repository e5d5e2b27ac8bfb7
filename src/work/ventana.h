// The main window as the rest of the program sees it. Logic never reads or writes a widget: it
// calls this facade, which the main window implements. Without a window (tests, batch work)
// every call does nothing.
#pragma once

#include <QString>
#include <cstdint>

namespace qlm {

class Picture;

class IVentana {
public:
    virtual ~IVentana() = default;

    // Refills the layer list from its rows (Capas_Estado) and shows the main-layer indicator.
    virtual void Capas_Lista_Rellena() {}
    // Shows the icon, check mark and swatch of one row again and selects it; 0: every row's icon
    // and check mark, selection unchanged.
    virtual void Capas_Fila_Refresca(int32_t /*fila*/) {}
    // Shows the main-layer indicator again (name and its colour, line sample, colour swatch).
    virtual void Capa_Principal_Refresca() {}
    // The window caption.
    virtual void Titulo_Pon(const QString&) {}
    // The four status labels LabXYZ (0: caption of the running operation or the cursor's
    // coordinates, 1: its counter, 2: the picked point or slope, 3: the redraw time).
    virtual void Etiqueta_XYZ_Pon(int /*indice*/, const QString&) {}
    // The progress bar: shown or hidden, its range and its value.
    virtual void Progreso_Ver(bool) {}
    virtual void Progreso_Rango(int /*minimo*/, int /*maximo*/) {}
    virtual void Progreso_Valor(int) {}
    // Unlocks (true) or locks (false) the menus, bars, tree and drawing area during a long process.
    virtual void Controles_Activa(bool) {}
    // The hourglass on the main window, and on the whole screen (false: the default pointer).
    virtual void Puntero_Espera(bool) {}
    virtual void Puntero_Pantalla_Espera(bool) {}
    // Hides the information strip and stops its timer.
    virtual void Informacion_Oculta() {}
    // Hides the text box of document drawings.
    virtual void Text1_Oculta() {}
    // The status label that shows the command's caption or a process message.
    virtual void Estado_Texto_Pon(const QString&) {}
    // Asks the drawing area to show its picture again.
    virtual void Dibujo_Refresca() {}
    // The drawing area's picture, or nullptr when there is no window.
    virtual Picture* Dibujo_Picture() { return nullptr; }
    // The text box of document (OTROS) drawings: shows a text; reads back what the user typed
    // (returns false and leaves the argument alone when there is no text box).
    virtual void Text1_Pon(const QString&) {}
    virtual bool Text1_Lee(QString&) { return false; }
    // Shows the document frame (the text box of OTROS drawings) in front of the drawing area.
    virtual void Documento_Muestra() {}
    // The vertical-ratio slider and box ("EV: x") of the active drawing, and whether the box shows.
    virtual void Exageracion_Pon(double) {}
    virtual void Exageracion_Ver(bool) {}
    // Shows or hides the undo and redo buttons of the fixed icon bar.
    virtual void Deshacer_Botones(bool /*deshacer*/, bool /*rehacer*/) {}
    // Rebuilds the work tree from the drawings table and selects the active drawing.
    virtual void Arbol_Rellena() {}
    // Selects the tree node of a drawing (its key is "X" followed by the index).
    virtual void Arbol_Selecciona(int32_t /*dibujo*/) {}
    // The three labels above the work tree changed (Arbol_Estado): show them.
    virtual void Arbol_Etiquetas() {}
    // Gives the work tree the keyboard focus.
    virtual void Arbol_Foco() {}
    // Pops up the work tree's context menu (Arbol_Estado.Menu) at a position of the tree.
    virtual void Arbol_Menu_Muestra(double /*x*/, double /*y*/) {}
    // The picking overlays (snap marker, cross-hair, selection window) changed.
    virtual void Marcas_Captura_Refresca() {}
    // The properties panel: show the current selection; clear it ("No hay selección").
    virtual void Propiedades_Muestra() {}
    virtual void Propiedades_Limpia() {}
    // The point and polyline locators.
    virtual void Localizador_Puntos_Abre() {}
    virtual void Localizador_Polilineas_Abre(int32_t, int16_t) {}
    // A keyed panel of the status bar ("Dato", "Reja", ...; "LabXYZ0".."LabXYZ3" are the four
    // status labels).
    virtual void Panel_Texto_Pon(const QString& /*clave*/, const QString& /*texto*/) {}
    // The marks, prompt and coordinate strip of the interactive commands changed: show them.
    virtual void Interaccion_Refresca() {}
    // Pops up the right-button menu of the drawing at a picture position.
    virtual void Menu_Raton_Muestra(double /*x*/, double /*y*/) {}
    // Shows or hides a named control of the window ("FraPDF", "fraaPDF", "fraColor", "FraInf",
    // "Text1", "labTxt", ...).
    virtual void Control_Visible(const QString&, bool) {}
    // Caption of a named control ("LabXYZ3" the redraw time, "labN1" the visible points,
    // "FraPDF", "Combo1").
    virtual void Control_Texto(const QString&, const QString&) {}
    // Value and maximum of a named progress bar ("ProgressBar2", the balancing's).
    virtual void Control_Progreso(const QString&, int /*valor*/, int /*maximo*/) {}
    // Back colour (red, green, blue in one number, red lowest) and tip of a named control
    // ("FraPDF", "labPDF").
    virtual void Control_Fondo(const QString&, int32_t /*rgb*/) {}
    virtual void Control_Consejo(const QString&, const QString&) {}
    // Icon n of the fixed icon bar: shown or hidden; pressed or released.
    virtual void Icono_Visible(int, bool) {}
    virtual void Icono_Pulsado(int, bool) {}
    // The entities panel follows the display switches of the active drawing.
    virtual void Lateral_Actualiza(const QString&) {}
    // Gives the drawing area the keyboard focus.
    virtual void Dibujo_Foco() {}
    // Mouse pointer of the drawing area (0 default; 99 custom with the named image).
    virtual void Puntero_Pon(int, const QString& = QString()) {}
    // A keyed panel of the status bar changed (text or enabled state): show it.
    virtual void Panel_Refresca(const QString& /*clave*/) {}
    // The busy state: true shows the progress bar, locks panels, bars and menu and shows the
    // hourglass; false undoes all of it.
    virtual void Espera_Pon(bool /*ocupado*/) {}
    // Asks for a number: the question and the proposed number in the coordinate strip, where the
    // user edits it and accepts with Enter; Esc sets `cancelado` and gives 0. Without a main
    // window the question goes to an input box.
    virtual double A_Imput_Numero_R1(double numero, const QString& pregunta, bool* cancelado);
    // Closing: stores the window placement; releases the components held for the run.
    virtual void Posicion_Guarda() {}
    virtual void Componentes_Libera() {}
    // Lays the window out again for the active drawing's kind (a document shows its text box).
    virtual void Form_Resize() {}
    // The exit command: asks the main window to close; true when it is closing (false: the user
    // kept it open, or there is no window).
    virtual bool Salir_Programa() { return false; }
    // Shows or hides the vertical icon bar (0), the horizontal icon bar (1) or the side panel (2).
    virtual void Barras_Iconos_Cambia(int /*modo*/) {}
    // The main menu: the tabs take their captions from the menu definition; the tab whose
    // commands fill the top strip is shown again; the drop-down and sub-item bar close; the
    // sub-item bar of a command opens beside the tool icon that carries it (1850 the language
    // button).
    virtual void Menu_Principal() {}
    virtual void Menu_Tira_Refresca() {}
    // The list of recent files changed: the first menu's items and, while that menu fills the
    // top strip, the strip show the new names.
    virtual void Recientes_Refresca() {}
    virtual void QuitaMenu() {}
    virtual void Sub_menu(int /*codigo*/) {}
    // The language button: the language's code and its icon file.
    virtual void Idioma_Boton(const QString& /*codigo*/, const QString& /*imagen*/) {}
    // The side panel's captions and tips (and its tree's groups) in the language applied last.
    virtual void Lateral_Textos_Pon() {}

    // The 3D view's changes to the window: the main menu's drop-down closed on entering (false),
    // a tab of it chosen, the icons keyed `de` given the key `a` and a caption, the vertical bar put back.
    virtual void Menu_Barra_Activa(bool) {}
    virtual void Menu_Pestana(int /*pestana*/) {}
    // A click on a tab of the main menu, as the wheel turned over the menu gives it (a tab the menu
    // does not have is passed over).
    virtual void Menu_Pestana_Clic(int /*pestana*/) {}
    virtual void Iconos_Reclave(const QString& /*de*/, const QString& /*a*/, const QString& /*texto*/) {}
    virtual void Barra_Vertical_Repon() {}
    // The vertical icon bar loaded again, and the horizontal menu bar locked for the 3D view while
    // it is kept fixed.
    virtual void Barra_Vertical_Carga() {}
    virtual void Menu_Bloqueo_3D() {}
    // The photo editing bar (6028) shown over the window.
    virtual void Foto_Barra_Muestra() {}
};

// The window in use (a do-nothing one until the main window installs itself).
IVentana& Ventana();
void Ventana_Pon(IVentana* ventana);

} // namespace qlm
