// Seeds shared by the targets that read work files, and files for readers that take a path.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace qlm::fuzz {

// Works made by the project: the test fixtures, the example work, and a small work of every kind
// of record written by the program's own writer.
std::vector<QByteArray> Obras_Semilla();

// Writes `datos` to a file of that name in a folder of this run (or to the path given, when it
// is absolute) and returns its path.
QString Fichero_Temporal(const QString& nombre, const QByteArray& datos);

// The work an import or paste starts from: one empty plan drawing, the active one.
void Obra_Un_Plano();

} // namespace qlm::fuzz
