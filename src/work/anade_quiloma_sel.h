// Importing chosen drawings of another work file: one drawing, a folder (one kind) or all.
#pragma once

#include "core/registros.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

namespace qlm {

// The drawings of a work offered for import: the item texts ("Planta - name", ...; documents
// only when `con_documentos`), the drawing behind each item, and the counts of plans,
// longitudinal profiles, typical sections, cross-section profiles and blocks.
struct Importar_Lista {
    QStringList textos;
    std::vector<int32_t> dibujos;
    std::array<int32_t, 5> cuentas{};
};
Importar_Lista Importar_Lista_Crea(const Documento& doc, bool con_documentos);

// The drawings of `doc` that an import appends for `modo` ("D", "C", "T") and chosen position p.
std::vector<int32_t> Importar_Seleccion(const Documento& doc, const Importar_Lista& lista, const QString& modo,
                                        int32_t p);

// Reads the work at `ruta`, shows the chooser of `modo` and appends the chosen drawings after the
// last one, the first of them becoming active. `ruta` comes back as "Ok" when something was
// appended (as the file name alone when not).
void Anade_Quiloma_Sel(QString& ruta, const QString& modo, int16_t bandera);

} // namespace qlm
