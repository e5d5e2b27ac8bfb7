// Steps of the commands that edit the vertices of picked polylines: a vertex at an end or inside a
// segment, a vertex removed, a segment deleted, two polylines joined end to end or at the crossing
// of their end segments, and the single picks that set a polyline's kind.
#include "commands/clic_planta.h"
#include "model/captura_punto.h"
#include "commands/iniciar.h"
#include "commands/pasos.h"
#include "commands/pasos_poli_comun.h"
#include "view/poli_edicion_estado.h"
#include "model/poli_segmentos.h"
#include "model/poli_tipos.h"
#include "model/poli_unir.h"
#include "model/poli_vertices.h"
#include "platform/dialogos.h"
#include "view/pinta_rayo.h"
#include "view/redibujo.h"

namespace qlm {

using namespace poli_pasos;

namespace {

// First pick of the commands that grow a polyline from an end: the polyline, its end and, for the
// corner join, its end segment.
bool vertices_primera(double x, double y) {
    const int32_t pol = Toma(x, y);
    if (pol < 1) return false;
    Pol_Toma(pol);
    Medida.Extremo_Inicial_Cercano = Pol_Extremo_Elegido(pol, Captura.Seg_Cercano_2, x, y);
    return true;
}

// End point and direction point of the end segment of the current pick.
void vertices_segmento_extremo(int32_t pol, int32_t& extremo, int32_t& direccion) {
    const auto& v = std::as_const(W).Poli_Datos[pol].Vertices;
    if (Medida.Extremo_Inicial_Cercano == -1) {
        extremo = v[1], direccion = v[2];
    } else {
        extremo = v[Captura.Seg_Cercano_2], direccion = v[Captura.Seg_Cercano_1];
    }
}

void vertices_fin_y_dibuja() {
    Orden_Termina(0);
    Dibuja();
}

} // namespace

void Pasos_Poli_Vertices(Pasos_Tablas& p) {
    const auto L = [](const char* s) { return QString::fromUtf8(s); };

    // A vertex at the nearer end: the polyline, then the new vertex (an existing point or a new one).
    p.Cadena.Pon({L("Pol_inserta_pto_por_extremo")}, [](Paso_Clic& c) {
        if (Inter.Pol_Edita == 0) {
            if (vertices_primera(c.X, c.Y)) Pto_Marca_Cercana();
            return;
        }
        QString lista;
        int32_t k = Pto_Cercano(c.X, c.Y, lista, 0);
        double x = c.X, y = c.Y;
        if (!Clic_En_Planta(x, y, k)) return;
        if (k >= 1) Pol_Inserta_Punto(k, 0, 0);
        else Pol_Inserta_Punto(0, x, y);
        vertices_fin_y_dibuja();
    });
    // A vertex inside a segment: the segment, then the vertex.
    p.Cadena.Pon({L("Pol_inserta_pto_en_linea")}, [](Paso_Clic& c) {
        if (Inter.Pol_Edita == 0) {
            const int32_t pol = Toma(c.X, c.Y);
            if (pol < 1) return;
            Pol_Toma(pol);
            Pto_Marca_Cercana();
            Poli_Edicion.Seg_Guardado_P1 = Captura.Seg_Punto_1;
            Poli_Edicion.Seg_Guardado_P2 = Captura.Seg_Punto_2;
            return;
        }
        QString lista;
        int32_t k = Pto_Cercano(c.X, c.Y, lista, 0);
        double x = c.X, y = c.Y;
        if (!Clic_En_Planta(x, y, k)) return;
        Pol_Inserta_Punto2(k, x, y, Inter.Pol_Edita, Poli_Edicion.Seg_Guardado_P1, Poli_Edicion.Seg_Guardado_P2);
        vertices_fin_y_dibuja();
    });
    // Guide lines to the pointer while the second click is awaited.
    p.Previa_B.Pon({L("Pol_inserta_pto_por_extremo"), L("Pol_añade_pol"), L("Pol_inters_pol")}, [](Paso_Clic& c) {
        if (Inter.Pol_Edita < 1 || Inter.Pol_Edita > W.NPol) return;
        int32_t a = 0, b = 0;
        Pinta_dos_rectas(a, b, c.X, c.Y);
    });
    p.Previa_B.Pon({L("Pol_inserta_pto_en_linea")}, [](Paso_Clic& c) {
        if (Inter.Pol_Edita < 1) return;
        int32_t a = Poli_Edicion.Seg_Guardado_P1, b = Poli_Edicion.Seg_Guardado_P2;
        Pinta_dos_rectas(a, b, c.X, c.Y);
    });
    // The point under each click leaves every polyline through it.
    p.Cadena.Pon({L("Pol_Elimina_vert")}, [](Paso_Clic& c) { Pol_Quita_punto(c.X, c.Y); });
    // Each click deletes the segment under it.
    p.Cadena.Pon({L("BorraSegmentoPolilinea")}, [](Paso_Clic& c) {
        const int32_t pol = Toma(c.X, c.Y);
        if (pol > 0) Polilinea_borrar_segmento(pol, Captura.Seg_Cercano_1);
    });

    // Join: the first polyline, then the one appended to it (the same one again closes it).
    p.Cadena.Pon({L("Pol_añade_pol")}, [](Paso_Clic& c) {
        if (Inter.Pol_Edita == 0) {
            if (!vertices_primera(c.X, c.Y)) return;
            Inter.Paralela_Pol = Inter.Pol_Edita;
            Poli_Edicion.Extremo_Primera = Medida.Extremo_Inicial_Cercano;
            return;
        }
        const int32_t b = Toma(c.X, c.Y);
        if (b < 1) return;
        if (b == Inter.Paralela_Pol) {
            Pol_Cierra(b);
        } else {
            Medida.Extremo_Inicial_Cercano = Pol_Extremo_Elegido(b, Captura.Seg_Cercano_2, c.X, c.Y);
            Pol_Toma(b);
            Anade_Pol_a_Pol(b);
        }
        vertices_fin_y_dibuja();
    });
    // Corner join: the end segments of two polylines meet at the crossing of their lines.
    p.Cadena.Pon({L("Pol_inters_pol")}, [](Paso_Clic& c) {
        auto& e = Poli_Edicion;
        if (Inter.Pol_Edita == 0) {
            if (!vertices_primera(c.X, c.Y)) return;
            Inter.Paralela_Pol = Inter.Pol_Edita;
            e.Extremo_Primera = Medida.Extremo_Inicial_Cercano;
            vertices_segmento_extremo(Inter.Pol_Edita, e.Inters_Extremo1, e.Inters_Direccion1);
            Dibuja_Rayo(e.Inters_Direccion1, e.Inters_Extremo1);
            return;
        }
        const int32_t b = Toma(c.X, c.Y);
        if (b < 1) return;
        if (b == Inter.Paralela_Pol) {
            Pol_Cierra(b);
            vertices_fin_y_dibuja();
            return;
        }
        Medida.Extremo_Inicial_Cercano = Pol_Extremo_Elegido(b, Captura.Seg_Cercano_2, c.X, c.Y);
        Pol_Toma(b);
        int32_t extremo = 0, direccion = 0;
        vertices_segmento_extremo(b, extremo, direccion);
        if (!Pol_Esquina_Une(e.Inters_Direccion1, e.Inters_Extremo1, direccion, extremo)) {
            MsgBox(QStringLiteral("Son paralelas"), msg::Informacion, QStringLiteral("Intersección de dos rectas:"));
            return;
        }
        vertices_fin_y_dibuja();
    });

    // Kinds by a single pick on the polyline under the press; each command stays for the next.
    const auto con_pulsada = [](void (*f)(int32_t)) {
        return [f](Paso_Clic&) {
            if (Inter.Pol_Pulsada > 0) f(Inter.Pol_Pulsada);
        };
    };
    p.Cadena.Pon({L("Poli_arco")}, con_pulsada(Pol_Arco));
    p.Cadena.Pon({L("Poli_circulo")}, con_pulsada(Pol_Circulo));
    p.Cadena.Pon({L("Poli_Sombrear")}, con_pulsada(Pol_Tipo_Marca));
    p.Cadena.Pon({L("Poli_Rellenar")}, con_pulsada(Pol_Tipo_Marca_60));
    p.Cadena.Pon({L("Poli_Adp_Circul")}, con_pulsada(Ajustar_Circular));
}

} // namespace qlm
