// Importing drawings from other works (one drawing, a folder of one kind, or everything), and the
// file chooser that can also choose a file to save.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace qlm {

// The first question of the import: "D" one drawing, "C" a folder, "T" everything, "" cancelled.
QString Propiedades_Importar_Quiloma();

// Asks for the work file and imports from it in mode `modo`; the first imported drawing becomes
// active.
void Importar_Dibujos(const QString& modo);

// The three choosers. Each turns `ruta` into its file name and sets `posicion` to the chosen
// item (1 for the first); a cancelled chooser leaves it as it was.
void Propiedades_Importar_TOP_Dibujo(QString& ruta, int32_t n, const QStringList& textos, int32_t& posicion);
void Propiedades_Importar_TOP_Carpeta(QString& ruta, int32_t n, const std::array<int32_t, 5>& cuentas,
                                      int32_t& posicion);
void Propiedades_Importar_TOP(QString& ruta, int32_t n, const QStringList& textos, int32_t& posicion);

// A file chooser remembering its folder under `clave`; `guardar` non-zero chooses a file to save.
// The initial name is offered only when such a file exists. "" when cancelled.
QString Fichero_Leer(QString& nombre, const QString& titulo, const QString& filtro, const QString& clave,
                     int16_t guardar);

} // namespace qlm
