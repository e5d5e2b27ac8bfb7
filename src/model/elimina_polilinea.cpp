/*
 * Deletes one polyline by making it the selection and running the shared delete routine, so the
 * previous selection of polylines, points and triangles is lost.
 */
#include "model/elimina_polilinea.h"

#include "view/sel_elimina.h"
#include "work/seleccion_estado.h"
#include "core/error_vb.h"

namespace qlm {

void Elimina_Polilinea(int32_t p) {
    Guarda_Procedimiento(QStringLiteral("Elimina polilínea"), [&] {
        auto& s = Seleccion;
        s.NSelPol = 1;
        s.SelPol.Redim(1);
        s.SelPol[1] = p;
        s.NSelPto = 0;
        s.NSelTri = 0;
        Sel_elimina(1, 1, 0, 1);
    });
}

} // namespace qlm
