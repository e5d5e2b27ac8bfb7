/*
 * Keeps the section builder's terrain model in step with the working arrays and the drawing.
 * Counts stored after the last load act as seals: they are compared first, and the full comparison
 * of coordinates and triangles runs only when they match. Perfil_mete_MDT and Perfil_mete keep
 * separate triangle seals, so a load through one does not mark the other as done.
 */
#include "road/perfil_mdt.h"

#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "work/proceso.h"
#include "road/perfiles_estado.h"
#include "work/ventana.h"
#include "terrain/mdt_rectas.h"
#include "terrain/mdt_triangulo.h"
#include "terrain/rotura.h"

#include <vector>

namespace qlm {

bool Perfil_Modelo_Vigente() {
    // A moved point or an edited triangle hands the model over again, not only a changed count.
    return Perfiles_Motor().Modelo_Vigente(W.PtoX, W.PtoY, W.PtoZ, W.Tri1, W.Tri2, W.Tri3);
}

void Perfil_mete_MDT(int16_t) {
    auto& P = Perfiles;
    const bool ok = Guarda_Procedimiento_Literal([] { return QStringLiteral("Perfil Meter : Error nº "); }, [&] {
        Inicia_Barra_Progreso(-1);
        if (W.NTri != P.Sello_Tri || W.NPuntos != P.Sello_Ptos || MDT_Rectas.NRectas == 0 || !Perfil_Modelo_Vigente()) {
            Motor_Transversales& m = Perfiles_Motor();
            m.Terreno_Carga(W.NPuntos, W.PtoX, W.PtoY, W.PtoZ, W.NTri, W.Tri1, W.Tri2, W.Tri3);
            // The builder's edges are the model's edge list.
            const Modelo_Corte& mc = m.Modelo();
            const int32_t n = mc.Aristas();
            MDT_Rectas.NRectas = n;
            MDT_Rectas.Recta1.Redim(n);
            MDT_Rectas.Recta2.Redim(n);
            // The builder numbers its edges from 0 and the terrain edge list from 1, so edge 0
            // goes to place 1.
            for (int32_t i = 1; i <= n; ++i) {
                MDT_Rectas.Recta1[i] = mc.Arista_A(i - 1);
                MDT_Rectas.Recta2[i] = mc.Arista_B(i - 1);
            }
        }
        Inicia_Barra_Progreso(0);
        P.Sello_Tri = W.NTri;
        P.Sello_Ptos = W.NPuntos;
    });
    // After a failure the edge count of 0 is enough to make the next call load again, whatever the
    // triangle count.
    if (!ok) {
        Inicia_Barra_Progreso(0);
        P.Sello_Tri = 0;
        MDT_Rectas.NRectas = 0;
    }
}

void Perfil_mete(int16_t forzar) {
    Guarda_Procedimiento(QStringLiteral("Perfil Meter "), [&] {
        auto& P = Perfiles;
        Ventana().Etiqueta_XYZ_Pon(0, QStringLiteral("Calculando ..."));
        Inicia_Barra_Progreso(-1);
        Motor_Transversales& m = Perfiles_Motor();
        m.Dibujo_Toma(Mete());
        m.Modelo_Prepara(forzar == -1 || W.NTri != P.Sello_Mete_Tri ? int16_t(-1) : int16_t(0));
        Inicia_Barra_Progreso(0);
        // Stored last, so an error during the preparation leaves the old count in place.
        P.Sello_Mete_Tri = W.NTri;
    });
}

} // namespace qlm
