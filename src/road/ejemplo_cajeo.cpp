#include "road/ejemplo_cajeo.h"

#include "core/empaquetado.h"
#include "core/estado.h"
#include "core/numeros_texto.h"
#include "road/cajeo_orden.h"
#include "road/dibujo_nuevo.h"
#include "road/eje_calculo.h"
#include "road/eje_estado.h"
#include "road/motor_transversales.h"
#include "road/perfil_crea_dibujo.h"
#include "road/peralte_ajustes.h"
#include "road/secciones_tipo_biblioteca.h"

namespace qlm {

void Ejemplo_Cajeo_Anade() {
    const int32_t plano = Doc.Dibujo_Actual;
    const auto& t = Eje_Estado.Tabla_Estaciones;
    if (t.N < 2) return;
    Quiloma_Haz();
    // The terrain across the road every interval and at the special stations, 15 m to each side.
    Motor_Transversales m;
    m.Terreno_Carga(W.NPuntos, W.PtoX, W.PtoY, W.PtoZ, W.NTri, W.Tri1, W.Tri2, W.Tri3);
    const Arreglo<Capa_Datos> capas = W.Capa_Datos;
    for (int32_t i = 1; i <= t.N; ++i) {
        const Estacion_Eje& e = t.Fila[i];
        const bool especial = !e.Etiqueta.isEmpty() && e.Etiqueta != QLatin1String("M.");
        if (!PK_Es_Multiplo(e.PK, Eje_Estado.Eje_Ajustes.Intervalo) && !especial && i != 1 && i != t.N) continue;
        Perfil_Datos r;
        r.Eje_X = e.X, r.Eje_Y = e.Y;
        r.X1 = e.X_Izq, r.Y1 = e.Y_Izq, r.X2 = e.X_Dcha, r.Y2 = e.Y_Dcha;
        r.P_HRo = 0.5;
        r.P_PcE = 1;
        m.Seccion_Dibuja(r, -1);
        if (r.Sin_Seccion == -1) continue;
        Dibujo d = m.Seccion_Crea_Dibujo(r, QStringLiteral("PK ") + Formato_PK(e.PK, 0), capas, 1);
        if (d.Nombre.isEmpty()) continue;
        d.Perfil_Bloque.Valores[0] = e.PK;
        M_anade_Fichero(d);
    }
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
