// The selection record's own operations.
#include "commands/sel_entorno.h"
#include "commands/sel_estado.h"
#include "commands/seleccion_estado.h"
#include "core/error_vb.h"

namespace qlm {

// Erases each list and sets its count to zero together, so that no count outlives its entries. The
// marks are refreshed last, when the record already says that nothing is selected.
void Sel_Anula() {
    Guarda_Procedimiento(QStringLiteral("Sel_Anula"), [] {
        auto& s = Seleccion;
        s.NSelPol = 0;
        s.Pol_Bajo_Cursor = 0;
        for (Arreglo<int32_t>* l : {&s.SelPol, &s.SelPto, &s.SelTex, &s.SelTri}) {
            l->Erase();
            l->Redim(0);
        }
        s.NSelPto = s.NSelTex = s.NSelTri = 0;
        s.Ventana_Pendiente = 0;
        Sel_Marcas_Refresca();
    });
}

} // namespace qlm
