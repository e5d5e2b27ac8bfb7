// The selection record's own operations.
#include "work/seleccion_estado.h"

#include "core/error_vb.h"
#include "work/ventana.h"

namespace qlm {

void Sel_Anula() {
    Guarda_Procedimiento(QStringLiteral("Sel_Anula"), [] {
        auto& s = Seleccion;
        // Tested before the counts are zeroed, since they tell whether painted marks lose their
        // selection; an already empty selection leaves the flag as it was.
        if (s.Marcas_En_Dibujo && (s.NSelPol > 0 || s.NSelPto > 0 || s.NSelTex > 0 || s.NSelTri > 0)) s.Marcas_Sueltas = true;
        s.NSelPol = 0;
        s.Pol_Bajo_Cursor = 0;
        for (Arreglo<int32_t>* l : {&s.SelPol, &s.SelPto, &s.SelTex, &s.SelTri}) {
            l->Erase();
            l->Redim(0);
        }
        s.NSelPto = s.NSelTex = s.NSelTri = 0;
        s.Ventana_Pendiente = 0;
        // Comes last, so the refresh runs with the selection already emptied.
        Ventana().Marcas_Captura_Refresca();
    });
}

} // namespace qlm
