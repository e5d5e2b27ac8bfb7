// Packing the working arrays into the active drawing's record and unpacking a record into them.
//
// The working arrays are the truth for the active drawing; its record is stale until packed.
// Every switch of drawings, save, autosave, export and undo snapshot packs first. Arrays are
// shared copy-on-write, so a pack or a snapshot costs almost nothing until one side writes.
#pragma once

#include "core/registros.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace qlm {

// Packs the working arrays into the active record and copies it to Dibujo_Copia. -1 packed, 0 not.
int16_t Quiloma_Haz();
// Quiloma_Haz with the result ignored: the form used before switching or creating a drawing.
void Quiloma_Haz1();
// The pack of undo snapshots: no text box, no contour lines (settings only).
int16_t Quiloma_Haz_rapido();
// Unpacks the active record into the working arrays; q = -1 is the quiet form of batch walks.
int16_t Quiloma_Lee1(int16_t& q);
// Makes drawing n active and unpacks it (quiet 0); no pack, no redraw.
int16_t Dibujo_Recarga(int32_t n);
// Switches to drawing n: pack, tree, unpack, light redraw.
void M_Dibujo_Pon(int32_t n, int16_t q);
// Replaces the active record by Dibujo_Copia and unpacks it.
void Dibujo_Actual_Redibuja();
// True when the entities of the working arrays differ from those of the record (the view and
// display switches are not a change); shared arrays compare in constant time.
bool Trabajo_Difiere_De(const Dibujo& d);
// A record built from the working arrays, the document untouched.
Dibujo Mete();
// Loads a record's arrays and blocks into the working arrays without window work.
void Dibujo_Carga_Datos(const Dibujo& d, int16_t mantiene_vista);
// Loads a record into the auxiliary set Dibujo_Aux (block and section drawings).
void Dibujo_Carga_Aux(const Dibujo& d, int16_t no_leido, int16_t con_triangulos);
// Every layer name 0..NCapas.
void Capas_Nombres_Lista(Arreglo<QString>& nombres);
// Name, colour, line type and on flag of layers 0..n.
void Dibujo_Copia_Capas(int32_t n, Arreglo<QString>& nombres, Arreglo<int32_t>& colores,
                        Arreglo<int16_t>& tipos, Arreglo<bool>& activas);
// Shows the vertical-ratio box only for LONGITUDINAL and PERFIL drawings.
void Dibujos_Tipo_Mira();

// True when the work holds changes that were not saved: a change counted since, a different
// number of drawings, or working arrays that differ from the active drawing's last pack.
bool Trabajo_Sin_Guardar();

// Runs `reparar`, repairs of the working arrays that keep the work's content (the checks before
// a command, the unpack of a drawing), which returns whether it ended well. A work in step with
// its file stays in step: what a repair that ended well changed is packed into the active
// drawing's record and not counted as a change.
void Sin_Contar_Reparaciones(const std::function<bool()>& reparar);

// The triangle drawing method as stored: method*10+5 carries the colouring-by-polylines switch.
// Decodes in place (0..4 stays with the switch off; 5..45 gives 0..4 with it on; else 0, off).
void Metodo_Decodifica(int16_t& metodo, int16_t& color_por_pol);
int16_t Metodo_Codifica(int16_t metodo, int16_t color_por_pol);

} // namespace qlm
