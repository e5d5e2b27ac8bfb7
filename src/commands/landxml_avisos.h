// The LandXML import's message: its lines, each weighed by what it tells the user, kept within a
// screenful that shows what was lost first.
#pragma once

#include "core/texto_corto.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace qlm {

// What a line tells, weightiest first: that the file holds nothing to read, an alignment that got
// no axis, an element or a point left out (or an axis cut short), an axis drawn farther from the
// file than LandXML_Desviacion_Perdida, a deviation from the file of more than a millimetre, a
// note. Up to Desviado, the alignment a line names lost something.
enum class LandXML_Peso { Nada, Sin_Eje, Perdido, Desviado, Desviacion, Nota };

// Metres an axis may lie off its file and still draw it: farther, the file's shape is lost there.
inline constexpr double LandXML_Desviacion_Perdida = 0.05;

// The weight of a line that gives an axis's largest deviation from its file, in metres (no
// number for an axis not computed).
LandXML_Peso LandXML_Peso_Desviacion(double d);

struct LandXML_Aviso {
    LandXML_Peso Peso = LandXML_Peso::Nota;
    int32_t Eje = -1;                      // the alignment it names, by its place in the file; -1 for
                                           // none or several
    QString Nombre;                        // that alignment's name as the message writes it (short
                                           // and apart from the others: Nombres_Cortos)
    QString Texto;
};

// Lines in a message at most: past them the lines left are counted on the last one.
inline constexpr size_t LandXML_Lineas_Aviso = Mensaje_Lineas;

// The lines weightiest first, each weight in the order given, one a line, each cut to
// Mensaje_Largo_Linea, its last character "…". Past a screenful, each alignment that lost anything
// keeps its weightiest line before any other line is shown, and the last line counts the lines
// left out ("… y 14 avisos más") and names the alignments that lost something and found no room
// (a few, the rest counted).
QString LandXML_Aviso_Texto(std::vector<LandXML_Aviso> avisos);

// Names of the message (already short), quoted: "\"A\"", "\"B\"".
QStringList LandXML_Entre_Comillas(const QStringList& nombres);

// A count with its noun, singular for one: "1 vértice", "3 vértices".
QString LandXML_Cuenta(int64_t n, const QString& uno, const QString& varios);

} // namespace qlm
