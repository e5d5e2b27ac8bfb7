// Rows of the click commands on single points.
#include "commands/filas.h"
#include "commands/iniciar.h"

namespace qlm {

void Filas_Puntos(Tabla_Filas& t) {
    const auto fila = [&t](const char* codigo, const char* necesita, const char* clave, int16_t usar_seleccion,
                           const char* paso2) {
        t.Codigos({QString::fromUtf8(codigo)},
                  std::function<void(const QString&)>([=](const QString&) {
                      int16_t cancela = 0;
                      Iniciar(QString::fromUtf8(necesita), QString::fromUtf8(clave), QStringLiteral("Pun"), cancela,
                              usar_seleccion, QStringLiteral("1C"), QString::fromUtf8(paso2));
                  }));
    };
    fila("3024", "Pun", "MoverPunto", -1, "2N");
    fila("2131", "Pun", "CambiarCota", -1, "");
    fila("2121", "PUN", "Puto_Elimina", 0, "");
}

} // namespace qlm
