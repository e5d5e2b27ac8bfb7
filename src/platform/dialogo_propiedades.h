// The generic property dialog: a title and a list of fields (text lines, label/value rows, lists,
// check boxes, captions), shown modally through the dialog service and read back field by field.
// Commands build it, show it, ask whether it was cancelled and read the fields they need; in tests
// the scripted dialog double answers it.
#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <vector>

namespace qlm {

// Field kinds, with the numbers callers pass.
namespace campo {
inline constexpr int Texto = 0;     // editable text line
inline constexpr int Color = 1;     // colour: the RGB value as decimal text, chosen with the colour chooser
inline constexpr int Valor = 2;     // read-only label and value
inline constexpr int Lista = 3;     // drop-down list; reads back the 1-based position chosen
inline constexpr int Casilla = 4;   // check box; reads back "1" or "0"
inline constexpr int Rotulo = 5;    // caption line (heading)
inline constexpr int Numero = 7;    // editable number (a text line read back as typed)
inline constexpr int Lista_Texto = 8; // drop-down list; reads back the text of the item chosen
inline constexpr int Entero = 6;    // editable whole number (a text line read back as typed)
inline constexpr int Decimal = Numero; // editable decimal number
} // namespace campo

struct Campo_Propiedad {
    int tipo = campo::Texto;
    QString etiqueta;
    QString valor;          // text of kinds 0, 2 and 5; "1"/"0" of a check box
    QStringList elementos;  // items of a list
    int seleccion = 0;      // 1-based position chosen in a list, 0 = none
};

// What the dialog service shows and fills in.
struct Formulario_Propiedades {
    QString titulo;
    std::vector<Campo_Propiedad> campos;
    int seccion = 0;        // the section call's value (-1 = all fields in one section)
};

// A scripted answer of the test double: cancel, or accept with some fields changed
// (field number 1.. -> value as Lee would give it: a list position, "1"/"0", or text).
struct Respuesta_Propiedades {
    bool cancelar = false;
    std::map<int, QString> valores;
};

class Dialogo_Propiedades {
public:
    void Titulo(const QString& titulo) { f_.titulo = titulo; }
    // Adds a field and returns its number (1 for the first). A check box takes "1", "-1", "Si",
    // "True" or "Verdadero" as ticked.
    int Anade_Campo(int tipo, const QString& etiqueta, const QString& defecto = QString());
    // Adds an item to a list field (ignored for another kind or a number out of range).
    void Anade_Elemento(int campo, const QString& texto);
    // Selects the item at a 1-based position of a list field.
    void Selecciona(int campo, int posicion);
    // Sets a field's text; in a list the item of that text becomes the chosen one.
    void Pon_Texto(int campo, const QString& texto);
    void Seccion(int valor) { f_.seccion = valor; }
    // Shows the dialog modally; afterwards Cancelado and Lee tell the answer.
    void Mostrar();
    bool Cancelado() const { return cancelado_; }
    bool Aceptado() const { return mostrado_ && !cancelado_; }
    // The field's value: a list gives its chosen position ("0" when none), a check box "1"/"0",
    // any other kind its text. A field that does not exist reads as "".
    QString Lee(int campo) const;
    int Campos() const { return static_cast<int>(f_.campos.size()); }
    const Formulario_Propiedades& Formulario() const { return f_; }

private:
    Formulario_Propiedades f_;
    bool mostrado_ = false;
    bool cancelado_ = false;
};

// Applies a scripted answer to a form; returns false when it cancels.
bool Propiedades_Aplica(Formulario_Propiedades& f, const Respuesta_Propiedades& r);

} // namespace qlm
