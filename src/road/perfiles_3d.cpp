/*
 * Builds a plan in which the line of each cross section stands as a 3D polyline, and removes
 * inserted points from the section drawings. Perfiles_a_3D stores the current work, gathers
 * pointers to the sections of the current axis, has Perfiles_Planta_3D build the plan from them,
 * then adds it to Doc and opens it. Secc_Borra_Insertados works on its own, reading one section
 * drawing after another into W, deleting there and storing the result back.
 */
#include "road/perfiles_3d.h"

#include "view/sel_elimina.h"
#include "work/seleccion_estado.h"
#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/puntos_arreglos.h"
#include "work/proceso.h"
#include "model/arbol_trabajo.h"
#include "platform/dialogos.h"
#include "road/perfil_crea_dibujo.h"
#include "road/secciones_obra.h"
#include "view/zoom.h"

namespace qlm {

// Works in two passes: the first adds up vertex counts to size the point arrays, the second fills
// them, and the arrays are then cut to what was used. The sections are only read.
Dibujo Perfiles_Planta_3D(const std::vector<const Dibujo*>& secciones, const Dibujo& modelo) {
    Dibujo d = modelo;
    d.Tipo = tipos::Planta;
    d.Nombre = QStringLiteral("Perfiles");
    d.Perfil_Bloque = Perfil_Bloque{};
    d.Textos.NTex = 0;
    d.Textos.Texto_Datos.Redim(0);
    int16_t capa = int16_t(d.Capas.CapaActual);
    if (capa == 0) capa = 1;
    auto& p = d.Puntos;
    // An upper limit: vertices skipped below only lower the real count, so n cannot run past the
    // arrays.
    int32_t total = 0;
    for (const Dibujo* s : secciones) {
        const Conjunto_Polilineas& l = s->Polilineas;
        if (l.NPol >= 1 && l.Poli_Datos.Limite_Superior() >= 1) total += std::max(0, l.Poli_Datos[1].NVertices);
    }
    for (auto* a : {&p.PtoX, &p.PtoY, &p.PtoZ}) a->Redim(total);
    for (auto* a : {&p.PtoNum, &p.PtoCod, &p.PtoTxt}) a->Redim(total);
    p.PtoCapa.Redim(total);
    auto& pl = d.Polilineas;
    pl.Poli_Datos.Redim(int32_t(secciones.size()));
    int32_t n = 0, k = 0;
    for (const Dibujo* s : secciones) {
        const Conjunto_Polilineas& l = s->Polilineas;
        if (l.NPol < 1 || l.Poli_Datos.Limite_Superior() < 1) continue;
        const Poli_Datos& t = l.Poli_Datos[1];
        const Conjunto_Puntos& sp = s->Puntos;
        Poli_Datos nueva;
        nueva.Capa = 1;
        // Starting from upper bound 0, each Anade raises the bound by one, so at the end it is the
        // vertex count.
        nueva.Vertices.Redim(0);
        for (int32_t v = 1; v <= std::min(t.NVertices, t.Vertices.Limite_Superior()); ++v) {
            const int32_t i = t.Vertices[v];
            // A vertex that points to no existing point is left out, and the line goes on with the
            // next one.
            if (i < 1 || i > std::min({sp.NPuntos, sp.PtoX.Limite_Superior(), sp.PtoY.Limite_Superior()})) continue;
            ++n;
            // A section at PK 120 with a point at offset -3.5 and elevation 101.2 gives (-3.5,
            // 120, 101.2). Each vertex gets a point of its own, even where the section's polyline
            // uses one point twice.
            p.PtoX[n] = sp.PtoX[i];
            p.PtoY[n] = s->Perfil_Bloque.Valores[0];
            p.PtoZ[n] = sp.PtoY[i];
            p.PtoCapa[n] = capa;
            nueva.Vertices.Anade(n);
        }
        nueva.NVertices = nueva.Vertices.Limite_Superior();
        pl.Poli_Datos[++k] = nueva;
    }
    p.NPuntos = n;
    Puntos_Arreglos_Redim_Preserve(p, n);
    pl.NPol = k;
    pl.Poli_Datos.Redim_Preserve(k);
    return d;
}

void Perfiles_a_3D() {
    Guarda_Procedimiento(QStringLiteral("Perfiles_a_3D en "), [] {
        const int32_t activo = Doc.Dibujo_Actual;
        if (activo < 1 || activo > Arbol_Hasta(Doc)) return;
        const QString tipo = Doc.Dibujos[activo].Tipo;
        if (tipo != tipos::Planta) {
            MsgBox(QStringLiteral("Debes de estar en un dibujo de Planta \r y es de ") + tipo, msg::Exclamacion,
                   QStringLiteral("PLANTA DE LOS PERFILES:"));
            return;
        }
        // The sections are read from Doc, not from W, so the work in hand has to be stored first.
        Quiloma_Haz();
        std::vector<const Dibujo*> secciones;
        {
            // This and the batch flag last until the end of the inner block, so the process is
            // over before a message appears or the plan is added.
            Proceso_En_Curso proceso{QStringLiteral("Perfiles en 3D")};
            Bandera_Activa lote(Sesion.Lote_Dibujos);
            const int32_t n = Arbol_Hasta(Doc);
            int16_t partes = 100;
            const int32_t paso = std::max(1, Progreso_Paso(n, partes, 0));
            const int32_t eje = Eje_Secciones();
            for (int32_t k = 1; k <= n; ++k) {
                // A stop ends only the gathering: if 3 sections were found by then, the plan is
                // made from those 3.
                if (Paso_Con_Pausa(QStringLiteral("Modificando escala vertical perfiles"), k, paso, n)) break;
                const Dibujo& d = Doc.Dibujos[k];
                if (!Es_Seccion_Del_Eje(d, eje)) continue;
                // A section without a line gives nothing, and the others are laid out all the same.
                if (d.Polilineas.NPol < 1 || d.Polilineas.Poli_Datos.Limite_Superior() < 1 ||
                    d.Polilineas.Poli_Datos[1].NVertices < 2)
                    continue;
                secciones.push_back(&d);
            }
        }
        if (secciones.empty()) {
            MsgBox(QStringLiteral("No exiten Perfiles Transversales "), msg::Exclamacion,
                   QStringLiteral("Crear planta de los Transversales:"));
            return;
        }
        // The pointers lead into Doc.Dibujos, so the plan is finished as a separate value before
        // M_anade_Fichero adds a drawing, which may move the others.
        const Dibujo planta = Perfiles_Planta_3D(secciones, *secciones.back());
        M_anade_Fichero(planta);
        Doc.Dibujo_Actual = Doc.NDibujos;
        int16_t q = 0;
        Quiloma_Lee1(q);
        Arbol_de_Trabajo();
        Vista_Refresca();
    });
}

void Secc_Borra_Insertados() {
    for (int32_t k = 1; k <= Arbol_Hasta(Doc); ++k) {
        if (Doc.Dibujos[k].Tipo != tipos::Seccion) continue;
        Doc.Dibujo_Actual = k;
        int16_t q = -1;
        Quiloma_Lee1(q);
        // An earlier selection must go first, or its points would be deleted along with the
        // inserted ones.
        Sel_Anula();
        auto& s = Seleccion;
        // Indices are collected first and deleted in one call afterwards, so the numbering cannot
        // change under the loop.
        for (int32_t i = 1; i <= W.NPuntos; ++i)
            if (std::as_const(W.PtoCod)[i].contains(QStringLiteral("Ins-"))) {
                s.SelPto.Redim_Preserve(++s.NSelPto);
                s.SelPto[s.NSelPto] = i;
            }
        int32_t tri = 0;
        int16_t redibuja = 0;
        if (s.NSelPto > 0) Sel_elimina(1, 0, 0, tri, redibuja);
        // Stores the drawing before the next turn reads another one over W.
        Quiloma_Haz();
    }
}

} // namespace qlm
