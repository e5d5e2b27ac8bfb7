// The point export window: its controls bound to a model that holds the options, the counts and
// the list, so that the window only shows and forwards. The model is driven the same way by the
// scripted dialogs of the tests.
#pragma once

#include <QString>
#include <functional>

namespace qlm {

class Ventana_Ascii_Modelo {
public:
    virtual ~Ventana_Ascii_Modelo() = default;
    // The field boxes (0 Número, 1 Nombre, 2 X, 3 Y, 4 Z, 5 Código, 6 Capa, 7 the sequence).
    virtual bool Campo(int k) const = 0;
    virtual void Campo_Pon(int k, bool marcado) = 0;
    // The separator option 0..4 (blanks, commas, semicolons, tabs, columns).
    virtual int Separador() const = 0;
    virtual void Separador_Pon(int k) = 0;
    // The scope option 0..3 (all, selected, on layers that are on, on polylines that are on).
    virtual int Ambito() const = 0;
    virtual void Ambito_Pon(int k) = 0;
    virtual QString Cuenta_Ambito(int k) const = 0;
    virtual bool Ambito_Disponible(int k) const = 0;
    // The sequence's start number as typed; Enter in its box generates the list.
    virtual QString Inicio() const = 0;
    virtual void Inicio_Pon(const QString& texto) = 0;
    virtual QString Rotulo_Previa() const = 0;
    virtual QString Previa() const = 0;
    // Actions: 0 export to a file, 1 cancel, 2 generate, 3 copy to the clipboard.
    virtual void Accion(int n) = 0;
    // True once action 0 or 1 asked the window to hide.
    virtual bool Oculta() const = 0;
    // The progress of a generation: the window shows its bar and the label "k de n" while it
    // runs (called with n 0 at its end, which hides them).
    std::function<void(int32_t k, int32_t n)> Avance;
    // The window's top edge in twips, read when it opens and kept when it closes.
    virtual int Arriba() const = 0;
    virtual void Arriba_Pon(int twips) = 0;
};

// The Qt window, shown modally until it hides or is closed.
void Ventana_Ascii_Muestra(Ventana_Ascii_Modelo& m);

} // namespace qlm
