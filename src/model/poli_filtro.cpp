/*
 * Thins polylines by repeatedly choosing vertices and deleting their points. Filtrar_Polis asks
 * for the limits, then in each pass copies the plan coordinates of the polylines that qualify,
 * lets Filtro_Candidatos choose, and hands the chosen points to Sel_elimina through the shared
 * Seleccion. Whatever was selected before is therefore replaced once something is chosen. The
 * passes end when none is chosen or when a deletion leaves the point count unchanged.
 */
#include "model/poli_filtro.h"
#include "work/orden_servicios.h"

#include "view/sel_elimina.h"
#include "work/seleccion_estado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/numeros_texto.h"
#include "work/proceso.h"
#include "platform/cede.h"
#include "platform/dialogo_propiedades.h"
#include "platform/dialogos.h"
#include "work/ventana.h"
#include "view/pinta_rectangulos.h"

#include <algorithm>
#include <vector>

namespace qlm {

// Returns the positions in ascending order. The ends of the chain are never among them, so a
// polyline keeps its first and last vertices.
std::vector<int32_t> Filtro_Candidatos(std::span<const double> X, std::span<const double> Y, double distancia_min,
                                       double angulo_min) {
    std::vector<int32_t> r;
    const int32_t n = int32_t(std::min(X.size(), Y.size()));
    // j is the vertex after the triple and must exist. Seven vertices give j = 3 and 6, which test
    // vertices 1 and 4; three vertices give nothing.
    for (int32_t j = 3; j < n; j += 3) {
        const size_t a = size_t(j - 3), b = size_t(j - 2), c = size_t(j - 1);
        double d1 = 0, d2 = 0;
        const double angulo = Bisectriz2(X[a], Y[a], X[b], Y[b], X[c], Y[c], d1, d2);
        // A straight pair measures 200 gons, so an angle of 190 is a deflection of 10 and passes a
        // limit of 15. The angle limit is exclusive and the length limit inclusive: sides of 12
        // and 8 pass a limit of 20.
        if (200 - angulo < angulo_min && d1 + d2 <= distancia_min) r.push_back(j - 2);
    }
    return r;
}

void Filtrar_Polis(int16_t curvas) {
    Guarda_Procedimiento(QStringLiteral("Filtrar_Polis"), [&] {
        const bool de_curvas = curvas == -1;
        int32_t n_pol = 0, n_vert = 0;
        for (int32_t i = 1; i <= W.NPol; ++i) {
            const auto& p = std::as_const(W).Poli_Datos[i];
            // The layer number is checked against its range before it is used as an index into
            // Capa_Datos.
            if (p.Capa >= 1 && p.Capa <= W.NCapas && std::as_const(W).Capa_Datos[p.Capa].Activa == -1) {
                ++n_pol;
                n_vert += p.NVertices;
            }
        }
        // The fields are read back below by position, counted from 1 with texts and headings
        // included: 4 is the distance, 5 the angle, 7 and 8 the two layer lists. Adding or moving
        // a field means changing those numbers.
        Dialogo_Propiedades d;
        d.Titulo(de_curvas ? QStringLiteral("Filtrar Curvas de Polilíneas:") : QStringLiteral("Filtrar Polilíneas Activas:"));
        d.Anade_Campo(campo::Texto, QStringLiteral("Nº de polilíneas "), QString::number(n_pol));
        d.Anade_Campo(campo::Texto, QStringLiteral("No de vértices"), QString::number(n_vert));
        d.Anade_Campo(campo::Rotulo, QStringLiteral("Eliminar vértices"), QString());
        d.Anade_Campo(campo::Numero, QStringLiteral("Distancia minimas"), Formato_Num(20, 3));
        d.Anade_Campo(campo::Numero, QStringLiteral("Ángulo mínimo  "), Formato_Num(15, 4));
        if (de_curvas) {
            d.Anade_Campo(campo::Rotulo, QStringLiteral("Capas del curvado:"), QString());
            const int maestra = d.Anade_Campo(campo::Lista, QStringLiteral("Curvas Maestras"));
            const int fina = d.Anade_Campo(campo::Lista, QStringLiteral("Curvas Finas"));
            for (int32_t i = 1; i <= W.NCapas; ++i) {
                // Entries follow the layer order and begin with the layer number, so entry i
                // stands for layer i.
                const QString t = QString::number(i) + QStringLiteral(" - ") + std::as_const(W).Capa_Datos[i].Nombre;
                d.Anade_Elemento(maestra, t);
                d.Anade_Elemento(fina, t);
            }
            d.Selecciona(maestra, 1);
            d.Selecciona(fina, W.NCapas > 1 ? 2 : 1);
        }
        d.Mostrar();
        if (d.Cancelado()) return;
        // The same values the dialog offers; they hold if it closes neither cancelled nor
        // accepted.
        double dist_min = 20, ang_min = 15;
        int32_t capa_maestra = 0, capa_fina = 0;
        if (d.Aceptado()) {
            dist_min = Val_Punto(d.Lee(4));
            ang_min = Val_Punto(d.Lee(5));
            if (de_curvas) {
                capa_maestra = int32_t(Val_Punto(d.Lee(7)));
                if (W.NCapas > 1) capa_fina = int32_t(Val_Punto(d.Lee(8)));
            }
        }
        // With a single layer the second list is not read, and both roles fall to the same layer.
        if (capa_fina == 0) capa_fina = capa_maestra;

        Orden_Servicios().Orden_Termina(0);
        int16_t partes = 0;
        // At least 1, because the loop below takes i modulo this value.
        const int32_t paso = std::max<int32_t>(1, Progreso_Paso(W.NPol, partes, 0));
        auto& v = Ventana();
        v.Etiqueta_XYZ_Pon(0, QStringLiteral("Calculando puntos a eliminar"));
        v.Etiqueta_XYZ_Pon(2, QString());
        v.Etiqueta_XYZ_Pon(3, QString());
        int64_t total = 0;
        {
        // Lives until the enclosing block closes, so it is destroyed before the final message
        // waits for the user.
        Proceso_En_Curso proceso{QString()};
        // One pass is not enough because deletions regroup the triples. If vertices 1 and 4 of
        // 0..6 go, the next pass sees 0, 2, 3, 5, 6 and tests vertex 2 between 0 and 3.
        for (int32_t pasada = 1;; ++pasada) {
            v.Etiqueta_XYZ_Pon(2, QStringLiteral("Puntos") + QString::number(total));
            std::vector<int32_t> elegidos;
            for (int32_t i = 1; i <= W.NPol; ++i) {
                if (i % paso == 0) {
                    v.Progreso_Valor(int(i / paso));
                    v.Etiqueta_XYZ_Pon(1, QString::number(i) + QStringLiteral(" de") + QString::number(W.NPol));
                    v.Etiqueta_XYZ_Pon(3, QStringLiteral("Pas-") + QString::number(pasada));
                    v.Etiqueta_XYZ_Pon(2, QStringLiteral("Puntos ") + QString::number(total + int64_t(elegidos.size())));
                    Cede();
                }
                // NPol is read again after Cede, so that if the count has dropped meanwhile the
                // index below is not used beyond it.
                if (i > W.NPol) break;
                const auto p = std::as_const(W).Poli_Datos[i];
                // For contours the layer number alone decides, whether or not the layer is on.
                const bool entra = de_curvas ? (p.Capa == capa_maestra || p.Capa == capa_fina)
                                             : (p.Capa >= 1 && p.Capa <= W.NCapas &&
                                                std::as_const(W).Capa_Datos[p.Capa].Activa == -1);
                if (!entra) continue;
                std::vector<double> X, Y;
                for (int32_t k = 1; k <= p.NVertices; ++k) {
                    X.push_back(std::as_const(W).PtoX[p.Vertices[k]]);
                    Y.push_back(std::as_const(W).PtoY[p.Vertices[k]]);
                }
                // The kernel counts from 0 and Vertices from 1, hence k + 1. The point indices are
                // only gathered here; deletion waits until the scan of all polylines is over.
                for (int32_t k : Filtro_Candidatos(X, Y, dist_min, ang_min)) elegidos.push_back(p.Vertices[k + 1]);
            }
            // Each point is counted once, even when two polylines chose it.
            std::sort(elegidos.begin(), elegidos.end());
            elegidos.erase(std::unique(elegidos.begin(), elegidos.end()), elegidos.end());
            if (elegidos.empty()) break;
            total += int64_t(elegidos.size());
            auto& s = Seleccion;
            // The other counts are cleared so that the selection passed on holds nothing but the
            // chosen points.
            s.NSelPol = 0;
            s.NSelTex = 0;
            s.NSelTri = 0;
            s.NSelPto = int32_t(elegidos.size());
            s.SelPto.Redim(s.NSelPto);
            for (int32_t k = 0; k < s.NSelPto; ++k) s.SelPto[k + 1] = elegidos[size_t(k)];
            int32_t triangulos = 0;
            int16_t redibuja = 0;
            const int32_t antes = W.NPuntos;
            Sel_elimina(1, 0, 0, triangulos, redibuja);
            if (W.NPuntos == antes) break;  // nothing could be deleted: stop rather than loop
        }
        }
        const QString titulo = QStringLiteral("Filtrar Polilíneas:");
        if (total > 0)
            MsgBox(QStringLiteral("Se han eliminado ") + QString::number(total) + QStringLiteral(" puntos."),
                   msg::Informacion, titulo);
        else
            MsgBox(QStringLiteral("No se econtraron puntos a eliminar."), msg::Informacion, titulo);
    });
}

} // namespace qlm
