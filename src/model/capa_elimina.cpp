/*
 * Deletes a layer in a fixed order: its polylines are squeezed out of their array, its points and
 * texts go through the selection delete, and only then do the higher layer numbers drop by one and
 * the layer table close its gap. The numbers must stay unchanged until the deletes are over, since
 * they pick the entities to remove. Throughout, paso holds the step reached, for the guard's
 * message.
 */
#include "model/capa_elimina.h"

#include "view/sel_elimina.h"
#include "work/seleccion_estado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "work/proceso.h"
#include "model/capas_lista.h"

namespace qlm {

void Capa_Elimina(int32_t n) {
    auto& w = W;
    if (n < 1 || n > w.NCapas) return;
    QString paso = QStringLiteral("1");
    const bool ok = Guarda_Procedimiento([&] { return QStringLiteral("Capa_Elimina en ") + paso; }, [&] {
        // Polylines of the layer go; the others keep their order.
        paso = QStringLiteral("2");
        const int32_t npol = std::min(w.NPol, w.Poli_Datos.Limite_Superior());
        int32_t k = 0;
        for (int32_t p = 1; p <= npol; ++p) {
            // k is where the next kept polyline goes and never passes p, so no unread one is
            // overwritten. With layers 1, 2, 1 and n = 2, the third moves to place 2 and k ends at
            // 2.
            if (std::as_const(w.Poli_Datos)[p].Capa == n) continue;
            ++k;
            if (k != p) w.Poli_Datos[k] = std::as_const(w.Poli_Datos)[p];
        }
        paso = QStringLiteral("3");
        w.NPol = k;
        w.Poli_Datos.Redim_Preserve(k);

        // Its points and texts are selected and deleted together.
        auto& s = Seleccion;
        // The user's selection is dropped first, or Sel_elimina would delete those entities too.
        // Polylines need no selecting, as the layer's own are already gone.
        s.NSelPol = s.NSelPto = s.NSelTex = s.NSelTri = 0;
        s.SelPol.Redim(0);
        s.SelTri.Redim(0);
        paso = QStringLiteral("4");
        const int32_t np = std::min(w.NPuntos, w.PtoCapa.Limite_Superior());
        s.SelPto.Redim(std::max(np, 0));
        // The list is sized for the worst case, filled from the highest point down and then
        // trimmed: points 2 and 4 are stored as 4, 2.
        for (int32_t i = np; i >= 1; --i)
            if (std::as_const(w.PtoCapa)[i] == n) s.SelPto[++s.NSelPto] = i;
        s.SelPto.Redim_Preserve(s.NSelPto);
        paso = QStringLiteral("5");
        const int32_t nt = std::min(w.NTex, w.Texto_Datos.Limite_Superior());
        s.SelTex.Redim(std::max(nt, 0));
        for (int32_t i = 1; i <= nt; ++i)
            if (std::as_const(w.Texto_Datos)[i].Capa == n) s.SelTex[++s.NSelTex] = i;
        s.SelTex.Redim_Preserve(s.NSelTex);
        paso = QStringLiteral("7");
        int32_t triangulos = 0;
        int16_t redibuja = 0;
        Sel_elimina(1, 0, 1, triangulos, redibuja);

        // Layer numbers above n move down by one.
        const int32_t np2 = std::min(w.NPuntos, w.PtoCapa.Limite_Superior());
        // The bounds are taken again because the delete has changed the counts. When layer 2 goes,
        // a point on layer 3 passes to 2 and one on layer 4 to 3.
        for (int32_t i = 1; i <= np2; ++i)
            if (std::as_const(w.PtoCapa)[i] > n) --w.PtoCapa[i];
        paso = QStringLiteral("8");
        for (int32_t p = 1; p <= w.NPol; ++p)
            if (std::as_const(w.Poli_Datos)[p].Capa > n) --w.Poli_Datos[p].Capa;
        const int32_t nt2 = std::min(w.NTex, w.Texto_Datos.Limite_Superior());
        for (int32_t i = 1; i <= nt2; ++i)
            if (std::as_const(w.Texto_Datos)[i].Capa > n) --w.Texto_Datos[i].Capa;

        paso = QStringLiteral("9");
        const int32_t nc = std::min(w.NCapas, w.Capa_Datos.Limite_Superior());
        // With n = 2 and four layers, row 3 moves to 2 and row 4 to 3, then the spare last row is
        // cut. For the last layer the loop does not run.
        for (int32_t i = n; i < nc; ++i) w.Capa_Datos[i] = std::as_const(w.Capa_Datos)[i + 1];
        w.NCapas = nc - 1;
        w.Capa_Datos.Redim_Preserve(w.NCapas);
        // Deleting the only layer leaves both numbers at 0; the next CAPAS_ACTUALIZA then creates
        // a first layer again.
        if (w.CapaActual > w.NCapas) w.CapaActual = int16_t(w.NCapas);
    });
    if (!ok) Termina();
}

void Capa_Elimina_por_Pol(int32_t p) {
    if (p < 1 || p > W.NPol || p > W.Poli_Datos.Limite_Superior()) return;
    // The layer number is passed by value, which matters because polyline p disappears along with
    // its layer.
    Capa_Elimina(std::as_const(W.Poli_Datos)[p].Capa);
    LISTA_DE_CAPAS();
}

} // namespace qlm
