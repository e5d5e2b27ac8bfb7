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

    // Refills the layer list controls from the layer records.
    virtual void Capas_Lista_Rellena() {}
    // The window caption.
    virtual void Titulo_Pon(const QString&) {}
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
    // Status label n (0..3).
    virtual void Etiqueta_Pon(int, const QString&) {}
    // The picking overlays (snap marker, cross-hair, selection window) changed.
    virtual void Marcas_Captura_Refresca() {}
    // The properties panel: show the current selection; clear it ("No hay selección").
    virtual void Propiedades_Muestra() {}
    virtual void Propiedades_Limpia() {}
    // The point and polyline locators.
    virtual void Localizador_Puntos_Abre() {}
    virtual void Localizador_Polilineas_Abre(int32_t, int16_t) {}
    // The polyline table editor over the polyline and layer tables; returns when it is closed.
    virtual void Editor_Polilineas_Abre() {}
    // A keyed panel of the status bar changed (text or enabled state): show it.
    virtual void Panel_Refresca(const QString& /*clave*/) {}
    // The busy state: true shows the progress bar, locks panels, bars and menu and shows the
    // hourglass; false undoes all of it.
    virtual void Espera_Pon(bool /*ocupado*/) {}
    // Shows a question and a proposed number in the coordinate strip (the user reads and edits
    // it there); returns 0.
    virtual double A_Imput_Numero_R1(double /*numero*/, const QString& /*pregunta*/) { return 0; }
    // Closing: stores the window placement; releases the components held for the run.
    virtual void Posicion_Guarda() {}
    virtual void Componentes_Libera() {}
};

// The window in use (a do-nothing one until the main window installs itself).
IVentana& Ventana();
void Ventana_Pon(IVentana* ventana);

} // namespace qlm
