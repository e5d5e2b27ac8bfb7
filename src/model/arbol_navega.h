// Switching the active drawing of the work, and small operations on the drawings table that other
// subsystems use to count, name and append drawings of a kind, plus the copy of one polyline into
// another drawing.
#pragma once

#include <QString>
#include <cstdint>

namespace qlm {

// Switches the active drawing: "I" first, "F" last, "D" drawing n, "+" next and "-" previous
// (both wrap round). Packs the drawing left, resets the undo ring, unpacks the drawing entered,
// shows the text box of a document or redraws any other drawing, and records the first undo
// snapshot. The tree is the caller's.
void M_Dibujo(const QString& Op, int32_t N);

// Home ("I") and End ("F"): the first or last drawing, passing over the hidden DATOS1 drawing at
// either end of the table.
void Dibujo_Datos1_Navega(const QString& Op);

// The number of drawings of a kind (case ignored) as text; "0" when none.
QString Dibujos_Cuenta_Tipo(const QString& Tipo);

// Kind numbers of Dibujo_Anade_Tipo: 0 PLANTA, 1 LONGITUDINAL, 2 PERFIL, 3 SECCION, 4 PLANOS,
// 5 OTROS; any other number leaves the kind unchanged.
QString Dibujo_Tipo_De_Numero(int32_t tipo, const QString& actual);

// Appends a drawing of kind Tipo2 named Nombre2 and makes it active; the working arrays carry
// over into it. A work of one drawing first gets that drawing renewed as kind Tipo1, Nombre1.
void Dibujo_Anade_Tipo(int32_t Tipo1, const QString& Nombre1, int32_t Tipo2, const QString& Nombre2);

// -1 when the work holds one drawing without points and texts.
int16_t Dib_Vacio();

// -1 when some drawing is named exactly Nombre.
int16_t Dibujo_Existe(const QString& Nombre);

// The destination dialog of the polyline copy: one entry per drawing but DATOS1 ("kind-> name",
// five blanks, the index with a leading blank); `destino` gets the chosen entry, "" if cancelled.
void Propiedades_Pol_a_copiar(int32_t pol, QString& destino);

// Copies polyline Pol of the active drawing into the drawing chosen in the dialog, which then
// stays active.
void Polilinea_a_Copiar(int32_t Pol);

} // namespace qlm
