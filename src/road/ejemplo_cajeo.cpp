#include "road/ejemplo_cajeo.h"

#include "work/empaquetado.h"
#include "core/estado.h"
#include "core/numeros_texto.h"
#include "road/cajeo_orden.h"
#include "road/dibujo_nuevo.h"
#include "kernels/eje_calculo.h"
#include "view/eje_estado.h"
#include "road/perfil_crea_dibujo.h"
#include "road/peralte_ajustes.h"
#include "road/secciones_tipo_biblioteca.h"
#include "road/transversales_eje.h"

namespace qlm {

void Ejemplo_Cajeo_Anade() {
    const int32_t plano = Doc.Dibujo_Actual;
    const auto& t = Eje_Estado.Tabla_Estaciones;
    if (t.N < 2) return;
    Quiloma_Haz();
    // The cross sections of the axis, cut as the linear work cuts them: every interval and at the
    // curve points, to the axis widths.
    int16_t cancelado = 0;
    Clo_Perf_Transversales(cancelado);
    M_anade_Fichero(Seccion_Tipo_Propia_Dibujo(QStringLiteral("Carretera dos carriles.top")));
    // Boxed with the settings a new work has: slopes 2/1 in fill and 1/2 in cut, 0.30 m of topsoil.
    Doc.Dibujo_Actual = plano;
    int16_t q = -1;
    Quiloma_Lee1(q);
    QString informe;
    double desmonte = 0, terraplen = 0, diferencia = 0;
    Cajeo(QStringLiteral("T4"), informe, desmonte, terraplen, diferencia, -1, -1);
    if (Doc.Dibujo_Actual != plano) {
        Quiloma_Haz();
        Doc.Dibujo_Actual = plano;
        Quiloma_Lee1(q);
    }
}

} // namespace qlm
