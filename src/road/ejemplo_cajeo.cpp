#include "road/ejemplo_cajeo.h"

#include "work/empaquetado.h"
#include "core/estado.h"
#include "core/numeros_texto.h"
#include "road/cajeo_orden.h"
#include "road/bombeo.h"
#include "road/dibujo_nuevo.h"
#include "kernels/eje_calculo.h"
#include "view/eje_ajustes.h"
#include "view/eje_estado.h"
#include "road/obra_registros.h"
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
    Doc.Dibujo_Actual = plano;
    int16_t q = -1;
    Quiloma_Lee1(q);
    // Boxed with the settings a new work has (slopes 2/1 in fill and 1/2 in cut, superelevation
    // applied, 0.30 m of topsoil, the crown of its typical section), kept in the work as the
    // linear-work window keeps them when confirmed: the example boxes to its own figures whatever
    // settings the program holds when it is opened.
    Clo_Propiedades_Taludes();
    Peralte_Ajustes = Peralte_Ajustes_Defecto();
    Clo_Bombeo(0);
    Registros_Obra_Escribe(Altura_Perfiles_Defecto);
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
