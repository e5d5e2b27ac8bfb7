/*
 * Holds the table of rows and answers whether one shows, through a cache over the stored settings.
 * A read reaches the settings only while its slot is -1; a write updates setting and slot
 * together.
 */
#include "commands/propiedades_rapidas.h"

#include "core/error_vb.h"
#include "platform/ajustes.h"

namespace qlm {

const Fila_Rapida Filas_Rapidas[18] = {
    {0, "Punto", "Nº, nombre y código"},       {1, "Punto", "X , Y  (o X)"},
    {2, "Punto", "Cota  (o Y)"},               {9, "Polilínea", "Nº y vértices"},
    {8, "Polilínea", "Longitud"},              {7, "Polilínea", "Superficie, longitud del eje o pendiente"},
    {6, "Polilínea", "Cota o cotas"},          {10, "Texto", "Nº"},
    {11, "Texto", "Nombre y altura"},          {17, "Triángulo", "Nº"},
    {26, "Triángulo", "Cota o cotas"},         {15, "Triángulo", "Pendiente"},
    {14, "Triángulo", "Capa (triángulos con lados)"}, {25, "Triángulo", "Capa (superficie del MDT)"},
    {18, "Curva de nivel", "Nº y vértices"},   {19, "Curva de nivel", "Longitud"},
    {20, "Curva de nivel", "Superficie"},      {22, "Curva de nivel", "Color"},
};

namespace {
const QString Grupo = QStringLiteral("Quiloma"), Seccion = QStringLiteral("Propiedades rápidas");
}

bool Fila_Rapida_Ver(int clave) {
    // The mask keeps the index within the 32 slots; the table's keys go up to 26, so no two of
    // them share a slot.
    int8_t& v = Filas_Rapidas_Leidas.Valor[size_t(clave & 31)];
    if (v == -1) {
        const QString t = Ajuste_Lee(Grupo, Seccion, QString::number(clave), 1).trimmed();
        bool ok = false;
        const int n = t.toInt(&ok);
        // For example "7" gives 1, "-3" gives 0, and "abc" or "40000" gives 2. The 2 is cached
        // too, so later queries throw again without rereading.
        v = !ok || n < -32768 || n > 32767 ? 2 : n >= 1 ? 1 : 0;
    }
    if (v == 2) throw ErrorVB(13, Error_Descripcion(13));
    return v == 1;
}

void Fila_Rapida_Pon(int clave, bool ver) {
    Ajuste_Guarda(Grupo, Seccion, QString::number(clave), ver ? 1 : 0);
    Filas_Rapidas_Leidas.Valor[size_t(clave & 31)] = ver ? 1 : 0;
}

} // namespace qlm
