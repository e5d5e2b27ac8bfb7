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
            for (int32_t i = 1; i <= n; ++i) {
                MDT_Rectas.Recta1[i] = mc.Arista_A(i - 1);
                MDT_Rectas.Recta2[i] = mc.Arista_B(i - 1);
            }
        }
        Inicia_Barra_Progreso(0);
        P.Sello_Tri = W.NTri;
        P.Sello_Ptos = W.NPuntos;
    });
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
        P.Sello_Mete_Tri = W.NTri;
    });
}

void MDT_inserta_pol(int32_t pol, int16_t) {
    Quiloma_Haz();
    Ventana().Etiqueta_XYZ_Pon(0, QStringLiteral("Insertando perímetro... "));
    if (!Hay_Triangulos(W) || pol < 1 || pol > W.NPol) return;
    const Poli_Datos p = std::as_const(W.Poli_Datos)[pol];
    // Reads through a constant reference: a read through a writable one would copy arrays that
    // the model's grids share.
    const Trabajo& cw = W;
    // The points the model already uses.
    std::vector<char> en_modelo(size_t(W.NPuntos) + 1, 0);
    for (int32_t t = 0; t <= cw.NTri; ++t)
        for (int32_t v : {cw.Tri1[t], cw.Tri2[t], cw.Tri3[t]})
            if (v >= 1 && v <= cw.NPuntos) en_modelo[size_t(v)] = 1;
    for (int32_t k = 1; k <= p.NVertices; ++k) {
        int32_t v = p.Vertices[k];
        if (v < 1 || v > cw.NPuntos || en_modelo[size_t(v)]) continue;
        // A surveyed breakline keeps its own heights; a plan line takes the model's.
        const double z = cw.PtoZ[v];
        const int32_t tri = cw.NTri;
        MDT_pto_inserta(v, cw.PtoX[v], cw.PtoY[v]);
        if (cw.NTri != tri) {
            en_modelo[size_t(v)] = 1;
            if (z != 0 && cw.PtoZ[v] != z) W.PtoZ[v] = z;
        }
    }
    for (int32_t k = 2; k <= p.NVertices; ++k) {
        const int32_t a = p.Vertices[k - 1], b = p.Vertices[k];
        if (a >= 1 && b >= 1 && a <= W.NPuntos && b <= W.NPuntos && en_modelo[size_t(a)] && en_modelo[size_t(b)])
            Calcula_Triang_con_Rotura1(a, b);
    }
    Quiloma_Haz();
}

} // namespace qlm
