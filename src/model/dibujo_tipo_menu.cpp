#include "model/dibujo_tipo_menu.h"

#include "core/dibujos_obra.h"
#include "core/empaquetado.h"
#include "core/estado.h"

namespace qlm {

namespace {
const QString& tipo_de(int k) {
    static const QString* tipos_menu[6] = {&tipos::Planta, &tipos::Longitudinal, &tipos::Perfil,
                                           &tipos::Seccion, &tipos::Planos, &tipos::Otros};
    return *tipos_menu[k >= 0 && k <= 5 ? k : 0];
}
} // namespace

void Dibujo_Tipo_Menu(int tipo_solo, const QString& nombre_solo, int tipo_nuevo, const QString& nombre_nuevo) {
    // The drawing that was active keeps what it holds now: it is stored before the new one takes
    // the working arrays.
    Quiloma_Haz();
    if (Doc.NDibujos == 1) {
        Dibujo& d = Doc.Dibujos[1];
        d.Tipo = tipo_de(tipo_solo);
        d.Nombre = nombre_solo;
    }
    Crear(tipo_de(tipo_nuevo), nombre_nuevo);
    Doc.Dibujo_Actual = Doc.NDibujos;
}

} // namespace qlm
