// Steps of the commands that work on picked segments against another line: extend to a boundary
// polyline or to a guide ray, trim against a cutting polyline, prolong by a typed distance, and a
// point at the crossing of two segments' lines.
#include "commands/cruz_ventana.h"
#include "commands/iniciar.h"
#include "commands/pasos.h"
#include "commands/pasos_poli_comun.h"
#include "view/poli_edicion_estado.h"
#include "model/poli_recortar.h"
#include "model/poli_vertices.h"
#include "view/pinta_rayo.h"
#include "view/pintores.h"
#include "view/redibujo.h"
#include "work/vista.h"

namespace qlm {

using namespace poli_pasos;

namespace {

// The picked segment becomes the guide ray, drawn dotted.
void recorte_rayo_de(int32_t pol) {
    Inter.Paralela_Pol = pol;
    Poli_Edicion.Rayo_Pto1 = Captura.Seg_Punto_1;
    Poli_Edicion.Rayo_Pto2 = Captura.Seg_Punto_2;
    Poli_Edicion.Rayo_Visible = -1;
    Dibuja_Rayo(0, 0);
}

// First step of the commands against a picked polyline: it is kept and marked, and the next step
// takes the polylines to work on.
Paso_Accion recorte_referencia(const char* siguiente, const char* indicacion) {
    return [=](Paso_Clic& c) {
        const int32_t pol = Toma(c.X, c.Y);
        if (pol < 1) return;
        Inter.Paralela_Pol = pol;
        Marca_Pol(pol, 0);
        Indica(QString::fromUtf8(indicacion));
        Inter.Orden_Actual = QString::fromUtf8(siguiente);
    };
}

} // namespace

void Pasos_Poli_Recorte(Pasos_Tablas& p) {
    const auto L = [](const char* s) { return QString::fromUtf8(s); };

    // Extend to a boundary: the boundary, then every segment to extend.
    p.Cadena.Pon({L("Pol_alargar")}, recorte_referencia("Pol_alargar1", "Señala la polilínea a alargar..."));
    p.Cadena.Pon({L("Pol_alargar1")}, [](Paso_Clic& c) {
        const int32_t pol = Toma(c.X, c.Y);
        if (pol < 1) return;
        int32_t cerca = 0, lejos = 0;
        Ordena(pol, c.X, c.Y, cerca, lejos);
        Alargar(Inter.Paralela_Pol, cerca, lejos);
        Marca_Pol(pol, 0);
        Dibuja();
    });

    // Extend to a guide ray: the guide segment, then every segment to extend.
    p.Cadena.Pon({L("Rayo_alargar")}, [](Paso_Clic& c) {
        const int32_t pol = Toma(c.X, c.Y);
        if (pol < 1) return;
        recorte_rayo_de(pol);
        Indica(QStringLiteral("Señala la polilínea a alargar..."));
        Inter.Orden_Actual = QStringLiteral("Rayo_alargar1");
    });
    p.Cadena.Pon({L("Rayo_alargar1")}, [](Paso_Clic& c) {
        const int32_t pol = Toma(c.X, c.Y);
        if (pol < 1) return;
        int32_t cerca = 0, lejos = 0;
        Ordena(pol, c.X, c.Y, cerca, lejos);
        Rayo(cerca, lejos);
        Dibuja();
    });

    // Trim: the cutting polyline, then every polyline to trim at the side of the click.
    p.Cadena.Pon({L("Pol_Recortar")}, recorte_referencia("Pol_Recortar1", "Señala la polilínea a recortar..."));
    p.Cadena.Pon({L("Pol_Recortar1")}, [](Paso_Clic& c) {
        const int32_t pol = Toma(c.X, c.Y);
        if (pol < 1) return;
        const int32_t lo = std::min(Captura.Seg_Cercano_1, Captura.Seg_Cercano_2);
        Recortar(Inter.Paralela_Pol, pol, lo, c.X, c.Y);
        Marca_Pol(Inter.Paralela_Pol, 0);
        Dibuja();
    });

    // Prolong one segment by a typed distance; the command ends.
    p.Cadena.Pon({L("Prolongar_1_Segem")}, [](Paso_Clic& c) {
        const int32_t pol = Toma(c.X, c.Y);
        if (pol < 1) {
            Orden_Termina(0);
            return;
        }
        recorte_rayo_de(pol);
        int32_t cerca = 0, lejos = 0;
        Ordena(pol, c.X, c.Y, cerca, lejos);
        Informa_Limpia();
        Prolongar_Segmento(cerca, lejos);
        Dibuja_Puntos1(Pic_Dibujo(), 0);
        Orden_Termina(0);
    });

    // A point where the lines of two segments cross; the command ends.
    p.Cadena.Pon({L("Intercc_2_Segem")}, [](Paso_Clic& c) {
        const int32_t pol = Toma(c.X, c.Y);
        if (pol < 1) return;
        recorte_rayo_de(pol);
        Indica(QStringLiteral("Señala otro segmento de polilínea..."));
        Inter.Orden_Actual = QStringLiteral("Intercc_2_Segem1");
    });
    p.Cadena.Pon({L("Intercc_2_Segem1")}, [](Paso_Clic& c) {
        const int32_t pol = Toma(c.X, c.Y);
        if (pol < 1) {
            Orden_Termina(0);
            return;
        }
        int32_t cerca = 0, lejos = 0;
        Ordena(pol, c.X, c.Y, cerca, lejos);
        Dibuja_Rayo(cerca, lejos);
        Intersec_CreaP(cerca, lejos);
        Dibuja_Puntos1(Pic_Dibujo(), 0);
        Orden_Termina(0);
    });
}

} // namespace qlm
