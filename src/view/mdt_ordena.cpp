#include "view/mdt_ordena.h"

#include "work/seleccion_estado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/orden_radix.h"
#include "work/proceso.h"
#include "work/ventana.h"
#include "view/en3d_orden.h"
#include "view/tri_color_capa.h"

#include <algorithm>
#include <vector>

namespace qlm {

void MDT_Ordena_X(const Arreglo<double>& c, int16_t plano) {
    Trabajo& w = W;
    if (!Hay_Triangulos(w)) return;
    Guarda_Procedimiento_Literal([] { return QStringLiteral("MDT_Ordena X - Error nº "); }, [&] {
        Ventana().Etiqueta_XYZ_Pon(0, QStringLiteral("Ordenando MDT "));
        const int32_t n = std::min({w.NTri, w.Tri1.Limite_Superior(), w.Tri2.Limite_Superior(), w.Tri3.Limite_Superior()});
        const std::vector<double> clave = Claves_MDT(c, plano);
        const std::vector<int32_t> o = Orden_Estable(clave);
        const auto t1 = w.Tri1.Datos(), t2 = w.Tri2.Datos(), t3 = w.Tri3.Datos();
        Arreglo<int32_t> a, b, d;
        a.Redim(w.NTri);
        b.Redim(w.NTri);
        d.Redim(w.NTri);
        auto na = a.Datos_Escritura(), nb = b.Datos_Escritura(), nd = d.Datos_Escritura();
        for (size_t k = 0; k <= size_t(n); ++k) {
            const size_t j = size_t(o[k]);
            na[k] = t1[j], nb[k] = t2[j], nd[k] = t3[j];
        }
        w.Tri1 = a;
        w.Tri2 = b;
        w.Tri3 = d;
        // The triangles now stand in this order: orders made for the old one are void, what is
        // kept per triangle is made again, and a triangle selection no longer names the same ones.
        Orden_Pintado.Tri_Planta.clear();
        Orden_Pintado.Tri_3D.clear();
        Tri_Color.Recalcular = -1;
        Seleccion.NSelTri = 0;
    });
    Termina();
}

} // namespace qlm
