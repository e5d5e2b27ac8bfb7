// Sheet formats: the library of formats (one work file per paper in "Formatos DIM"), the papers
// and scales they come in, the block names they take in the work, and the dialog that chooses
// format, scale, turn and complements for the sheet-format blocks.
#pragma once

#include "core/arreglo.h"
#include "core/registros.h"

#include <QSizeF>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace qlm {

// The 31 sheet scales "1/1" .. "1/100000" in their order.
const QStringList& Formato_Escalas();

// The paper ("A4" .. "A0") of a sheet of `mm` millimetres across by high (either way round,
// within 3 mm); "" for any other size.
QString Formato_Papel_De(QSizeF mm);


// The usable width of a paper in millimetres ("A4" .. "A0"; 0 for any other name).
double Formato_Papel_Ancho(const QString& papel);

// Usable width and height, left and bottom margin of a paper in drawing units at the scale
// 1:denominator (the millimetres of the paper table times denominator / 1000). For a paper
// outside the table the four values are left as the caller gave them, times that factor.
void Formato_Papel_Tamano(const QString& papel, const QString& escala, double& ancho, double& alto,
                          double& margen_izq, double& margen_inf);

// The scale denominator recommended for the active drawing on a paper: the first of the scale
// list that holds 1.1 times the drawing's larger span on the paper's usable width. `escala` is
// left as it was for a paper outside the table or a drawing too large for any scale.
void Formato_Papel_Elige(const QString& papel, QString& escala);

// "*" + prefix + "_" + paper + "_E" + denominator + "_" + n, n the first number after `contador`
// that no block drawing of the work has; `contador` ends at it.
QString Bloque_Nombre_Formato(const QString& prefijo, const QString& papel, const QString& escala, int32_t& contador);

// The dialog "Insertar Bloque Predefinido:" over the formats 1..n of `formatos`. An empty `papel`
// when nothing is to be inserted (cancelled, or the active drawing is a block). `cola` gets the
// code tail of the factor (denominator / 1000) and the turn.
struct Formato_Elegido {
    QString papel, escala, prefijo, cola;
    double giro = 0;
    bool norte = false, cuadricula = false;
};
Formato_Elegido Propiedades_Bloque_Formato(int32_t n, const Arreglo<QString>& formatos);

// The format of a paper from the library ("Formatos DIM", the file named after the paper, found
// ignoring case): the last drawing of the file other than DATOS1. False, after a message, when
// the library has no such file or it is not a work.
bool Formato_Biblioteca_Lee(const QString& papel, Dibujo& formato);

// Appends the format of `papel` to the work as the block drawing `nombre`, with its title block
// filled for the scale 1:escala and its layers "Cuadricula" and "NORTE" off; the drawing active
// before stays active. False (nothing appended) when the format cannot be read.
bool Plano_Formato_Inserta(const QString& nombre, const QString& papel, const QString& escala);

// The extents of the active sheet-format drawing from its own entities, kept with it: printed, a
// format's page is as wide as they say. The block extents the painters keep belong to the drawing
// painted last (a plan with its blocks), so they are left out.
void Formato_Extension();
// The extents of every sheet format of the work taken again from its own entities (works saved
// before they were taken so keep block extents of the plan in them); the active drawing is
// unpacked again afterwards.
void Formatos_Extension_Todos();

} // namespace qlm
