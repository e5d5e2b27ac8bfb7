#include "work/sumar_dibujo.h"
#include "work/redibujo_servicios.h"
#include "work/carga_servicios.h"

#include "work/dibujos_obra.h"
#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "work/fichero_estado.h"
#include "core/puntos_arreglos.h"

namespace qlm {

void Sumar_Contenido(Dibujo& d, const Dibujo& o, bool con_mdt, int16_t sin_textos) {
    // Offsets: the counts the destination has before anything is appended.
    const int32_t L = std::max(0, d.Capas.NCapas);
    const int32_t P = std::max(0, d.Puntos.NPuntos);

    // Layers, whole and unchanged, after the destination's.
    const int32_t nc = std::max(0, o.Capas.NCapas);
    d.Capas.Capa_Datos.Redim_Preserve(L + nc);
    for (int32_t k = 1; k <= nc; ++k) d.Capas.Capa_Datos[L + k] = o.Capas.Capa_Datos[k];
    d.Capas.NCapas = L + nc;

    // Points, with their layers shifted.
    const Conjunto_Puntos& op = o.Puntos;
    Conjunto_Puntos& dp = d.Puntos;
    const int32_t np = std::max(0, op.NPuntos);
    Puntos_Arreglos_Redim_Preserve(dp, P + np);
    for (int32_t k = 1; k <= np; ++k) {
        const int32_t i = P + k;
        dp.PtoNum[i] = op.PtoNum[k];
        dp.PtoX[i] = op.PtoX[k];
        dp.PtoY[i] = op.PtoY[k];
        dp.PtoZ[i] = op.PtoZ[k];
        dp.PtoCod[i] = op.PtoCod[k];
        dp.PtoTxt[i] = op.PtoTxt[k];
        dp.PtoCapa[i] = int16_t(L + op.PtoCapa[k]);
        // Sheet-format instances are neutralised when the caller asks for it.
        if (sin_textos == -1 && dp.PtoCod[i].contains(QLatin1String("***"))) {
            dp.PtoCod[i].clear();
            dp.PtoX[i] = 0;
            dp.PtoY[i] = 0;
        }
    }
    dp.NPuntos = P + np;

    // Polylines: vertices shifted by P, layers by L; a terrain perimeter becomes a plain polyline.
    const int32_t NPol = std::max(0, d.Polilineas.NPol);
    const int32_t npol = std::max(0, o.Polilineas.NPol);
    d.Polilineas.Poli_Datos.Redim_Preserve(NPol + npol);
    for (int32_t k = 1; k <= npol; ++k) {
        const Poli_Datos& s = o.Polilineas.Poli_Datos[k];
        Poli_Datos r;
        r.Color = s.Color;
        r.NVertices = s.NVertices;
        r.Capa = L + s.Capa;
        r.Vertices.Redim(std::max(0, s.NVertices));
        const int32_t tipo = s.Vertices[0];
        r.Vertices[0] = tipo == -200 ? 0 : tipo;
        for (int32_t v = 1; v <= s.NVertices; ++v) r.Vertices[v] = P + s.Vertices[v];
        d.Polilineas.Poli_Datos[NPol + k] = r;
    }
    d.Polilineas.NPol = NPol + npol;

    // Triangles 0..m after the destination's 0..T (from 0 when it has none).
    const int32_t m = o.Triangulos.NTri;
    if (con_mdt && m > 0) {
        Conjunto_Triangulos& t = d.Triangulos;
        const int32_t T = t.NTri;
        for (auto* a : {&t.Tri1, &t.Tri2, &t.Tri3}) a->Redim_Preserve(T + m + 1);
        for (int32_t k = 0; k <= m; ++k) {
            t.Tri1[T + 1 + k] = P + o.Triangulos.Tri1[k];
            t.Tri2[T + 1 + k] = P + o.Triangulos.Tri2[k];
            t.Tri3[T + 1 + k] = P + o.Triangulos.Tri3[k];
        }
        t.NTri = T + m + 1;
    }

    // Texts, whole records with their layers shifted.
    const int32_t nt = std::max(0, o.Textos.NTex);
    if (sin_textos == 0 && nt >= 1) {
        const int32_t NTex = std::max(0, d.Textos.NTex);
        d.Textos.Texto_Datos.Redim_Preserve(NTex + nt);
        for (int32_t k = 1; k <= nt; ++k) {
            Texto_Datos x = o.Textos.Texto_Datos[k];
            x.Capa = int16_t(L + x.Capa);
            d.Textos.Texto_Datos[NTex + k] = x;
        }
        d.Textos.NTex = NTex + nt;
    }
}

void Sumar_Dibujo(int32_t& fuente, int16_t& con_mdt, int16_t sin_zoom, int16_t sin_textos, int16_t peralte) {
    if (fuente == 0) {
        Dibujo_Anadir(fuente, con_mdt);
        if (fuente == 0) return;
    }
    const Trabajo trabajo_previo = W;
    const int32_t activo_previo = Doc.Dibujo_Actual;
    const bool ok = Guarda_Procedimiento(QStringLiteral("Sumar_Dibujo en "), [&] {
        Quiloma_Haz1();
        const int32_t destino = Doc.Dibujo_Actual;
        Dibujo origen = Doc.Dibujos[fuente == -1 ? 0 : fuente];
        Dibujo resultado = Doc.Dibujos[destino];
        // The source takes the road superelevation of the destination's station (a cross section).
        if (peralte == -1) Carga_Servicios().Peralte_Suma(origen, resultado.Perfil_Bloque.Valores[0]);
        Sumar_Contenido(resultado, origen, con_mdt == -1, sin_textos);

        // Commit: the destination takes the merged record and is unpacked again.
        Doc.Dibujos[destino] = resultado;
        fuente = destino;
        int16_t q = 0;
        Quiloma_Lee1(q);
        if (sin_zoom == 0) Redibujo_Servicios().Zoom_Todo();
        Quiloma_Haz1();
        Trabajo_Cambiado();
    });
    if (!ok) {
        W = trabajo_previo;
        Doc.Dibujo_Actual = activo_previo;
    }
}

} // namespace qlm
