// The road listings of the current axis as commands: the options dialog, the printed pages on the
// listings' printer and the document drawing of the work; the export of the terrain longitudinal
// to a .LON file; and all the chosen listings printed together behind a cover page.
//
// Every listing takes `En_Lote`: 0 from the menu (its own dialog and print job), -1 when printed
// together (no dialog, printing only, the print job left open for the caller).
#pragma once

#include "core/estado.h"
#include "kernels/listados_textos.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace qlm {

struct Listados_Estado_Datos {
    int16_t Imprimiendo = 0;               // -1 while the listings print together
    // While the listings are made to be printed together, what each one would print waits here,
    // so that the cover names only the listings that have pages.
    bool Retiene = false;
    std::vector<std::function<void()>> Retenidas;
};
inline Listados_Estado_Datos Listados_Estado;
inline const Reinicio_Registrado Listados_Estado_reinicio{[] { Listados_Estado = Listados_Estado_Datos{}; }};

// What the options dialog answers; the caller sets all four to 0.
struct Opciones_Listado {
    int32_t Cancelado = 0;                 // -1: cancelled, or no profile
    int32_t Crear_Pdf = 0;                 // 1: print
    int32_t Crear_Documento = 0;           // 1: keep as a document of the work
    int32_t Perfiles = 0;                  // the profiles of the current axis; 0 when cancelled
};

// The current axis number (1 when none is set).
int32_t Listado_Eje();
// The cross profiles of the current axis in the order of the work's drawings (the active drawing
// stored first, so its edits are read).
std::vector<Perfil_De_Listado> Perfiles_Del_Eje();
// The work's file name, from the main window's caption.
QString Listado_Fichero();
// Prints now, or keeps the printing for later while the listings are made to print together.
void Listado_Imprime(std::function<void()> impresion);

void Listados_Propiedades(Opciones_Listado& o, const QString& titulo, int16_t En_Lote);

// The one-stream listings.
void Listado_longitudinal(int16_t En_Lote);
void Listado_Terreno(int16_t En_Lote);
void Listado__Guitarra(int16_t En_Lote);
void Listado_volumenes(int16_t En_Lote);
// The earthwork listing of the current axis as the work holds it, each section read against the
// grade line of the axis as it is now; `cuenta` is the profile count of the page title.
Listado_Texto Listado_Volumenes_Obra(int32_t cuenta);
void Listado_Eje_Alzado_Obra(int16_t En_Lote);
void Listado_Eje_Alzado(int16_t En_Lote);
void Listado_Secciones_Tipo(int16_t En_Lote);
// Material volumes; `Directo` non-zero (from the typical sections' volumes) asks nothing and
// keeps the document.
void Listados_Materiales(int16_t En_Lote, int16_t Directo);

// Several page texts (pages and column blocks from 0) printed and/or kept as one document.
void Listados_TXT(const QStringList& paginas, const QStringList& columnas, const QString& titulo, int32_t crear_pdf,
                  int32_t crear_documento, int16_t En_Lote);

// The terrain longitudinal of the current axis to a .LON file.
void Exporta_Lon();

// The chosen listings in one print job behind a cover page.
void IMPRIMIR_TODO();

} // namespace qlm
