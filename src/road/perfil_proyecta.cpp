#include "road/perfil_proyecta.h"
#include "work/orden_servicios.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "kernels/estado_seccion.h"
#include "model/arbol_trabajo.h"
#include "platform/dialogos.h"
#include "road/perfil_consultas.h"
#include "view/perfil_rasante.h"
#include "road/rasante_densa.h"
#include "road/rasante_obra.h"
#include "road/rasante_solapes.h"
#include "view/desplazamiento.h"

#include <algorithm>
#include <utility>

namespace qlm {

namespace {

const QString Rasante_Titulo = QStringLiteral("Eje vertical:");

bool es_seccion_del_eje(const Dibujo& d, int32_t eje) {
    return d.Tipo == tipos::Perfil && std::max<int32_t>(1, d.Perfil_Bloque.Eje) == eje;
}

// The cut-and-fill marker of a section against `terreno`, drawn on `imagen`: on the densified
// line when the grade has vertical curves, else on the polyline itself.
void marca_seccion(double pk, int32_t pol, double terreno, Picture& imagen) {
    if (Rasante_Densa.N != 0) Kv_Ras(pk, pol, terreno, -1, &imagen);
    else Perfil_Cota_en_PK(pk, pol, terreno, -1, &imagen);
}

void quita_rasantes() {
    for (int32_t i = 1; i <= std::min(W.NPol, W.Poli_Datos.Limite_Superior()); ++i) {
        auto& v = W.Poli_Datos[i].Vertices;
        if (v.Limite_Superior() >= 0 && std::as_const(v)[0] == Tipo_Rasante_Pol) v[0] = 0;
    }
}

} // namespace

void Perfil_Proyecta(int32_t pol, int16_t callado, int16_t dibuja, Picture* imagen) {
    Guarda_Procedimiento(QStringLiteral("Perfil_Proyecta"), [&] {
        if (Doc.NDibujos < 1) {
            if (callado == 0) MsgBox(QStringLiteral("No exiten Perfiles Transversales"), msg::Critico, Rasante_Titulo);
            return;
        }
        Dibujo& activo = Doc.Dibujos[Doc.Dibujo_Actual];
        if (activo.Tipo == QLatin1String("LONG")) activo.Tipo = tipos::Longitudinal;
        if (activo.Tipo != tipos::Longitudinal) {
            if (callado == 0)
                MsgBox(QStringLiteral("Debes definir la rasante en el perfil longitudinal"), msg::Critico, Rasante_Titulo);
            return;
        }
        if (pol < 1 || pol > W.NPol) Lanza_Subindice();
        quita_rasantes();
        Pol_ordena_Izq_Dch(pol);
        // The densified line is made for this polyline here: one left by another grade line
        // would give the sections elevations of a different profile. Curves that overlap are
        // named even when the caller asked for quiet: the elevations they give miss the vertices.
        if (const auto c = Calcula_KV_Rasante(pol)) Rasante_Avisa_Solapes(c->Solapes);
        const auto linea = Rasante_Linea(Rasante_Entrada_Poli(pol, true));
        const int32_t eje = Dibujo_Eje_Numero();
        int32_t secciones = 0;
        for (int32_t d = 1; d <= Doc.NDibujos; ++d) {
            Dibujo& s = Doc.Dibujos[d];
            if (!es_seccion_del_eje(s, eje)) continue;
            ++secciones;
            const double z = linea->Cota(s.Perfil_Bloque.Valores[0]);
            if (dibuja == -1 && imagen) marca_seccion(s.Perfil_Bloque.Valores[0], pol, s.Perfil_Bloque.Valores[1], *imagen);
            s.Perfil_Bloque.Valores[2] = z;
            s.Perfil_Bloque.Marca = Estado_Seccion_Proyectada;
        }
        if (secciones > 0) quita_rasantes();
        else if (callado == 0)
            MsgBox(QStringLiteral("No exiten perfiles transversales"), msg::Informacion, Rasante_Titulo);
        W.Poli_Datos[pol].Vertices[0] = Tipo_Rasante_Pol;
        Arbol_de_Trabajo();
    });
}

void Cajeo_Define_Rasante_Orden() {
    const int32_t d = Doc.Dibujo_Actual;
    if (d < 0 || d > Doc.Dibujos.Limite_Superior() || std::as_const(Doc.Dibujos)[d].Tipo != tipos::Longitudinal) {
        MsgBox(QStringLiteral("Debes seleccionar la rasante en el perfil longitudinal"), msg::Critico,
               QStringLiteral("Rasante:"));
        return;
    }
    int16_t cancela = 0;
    Orden_Servicios().Iniciar(QStringLiteral("POL"), QStringLiteral("Cajeo_Define_Rasante"), QStringLiteral("POL"), cancela, 0,
            QStringLiteral("LNG"), QString());
    Dibuja_Simple();
}

void Perfil_Proyecta_Marcas(Picture& imagen, int32_t pol) {
    Salta_Fallo([&] {
        if (pol < 1 || pol > W.NPol) return;
        const int32_t d = Doc.Dibujo_Actual;
        if (d < 1 || d > Doc.Dibujos.Limite_Superior() || std::as_const(Doc.Dibujos)[d].Tipo != tipos::Longitudinal) return;
        Calcula_KV_Rasante(pol);
        const int32_t eje = Dibujo_Eje_Numero();
        for (int32_t i = 1; i <= std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior()); ++i) {
            const Dibujo& s = std::as_const(Doc.Dibujos)[i];
            if (es_seccion_del_eje(s, eje)) marca_seccion(s.Perfil_Bloque.Valores[0], pol, s.Perfil_Bloque.Valores[1], imagen);
        }
    });
}

void Perfil_Proyecta_Actualiza() {
    Salta_Fallo([] {
        const int32_t d = Doc.Dibujo_Actual;
        if (d < 1 || d > Doc.Dibujos.Limite_Superior() || std::as_const(Doc.Dibujos)[d].Tipo != tipos::Longitudinal) return;
        int32_t pol = 0;
        for (int32_t i = 1; i <= std::min(W.NPol, W.Poli_Datos.Limite_Superior()) && pol == 0; ++i) {
            const auto& p = std::as_const(W.Poli_Datos)[i];
            if (p.Vertices.Limite_Superior() >= 0 && p.Vertices[0] == Tipo_Rasante_Pol && p.NVertices >= 2) pol = i;
        }
        if (pol == 0) return;
        // The densified line the painter reads next is this polyline's, as the projection leaves it.
        Calcula_KV_Rasante(pol);
        const auto linea = Rasante_Linea(Rasante_Entrada_Poli(pol, true));
        const int32_t eje = Dibujo_Eje_Numero();
        for (int32_t i = 1; i <= std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior()); ++i) {
            const Dibujo& s = std::as_const(Doc.Dibujos)[i];
            if (!es_seccion_del_eje(s, eje)) continue;
            const Perfil_Bloque& b = s.Perfil_Bloque;
            const double z = linea->Cota(b.Valores[0]);
            // A section whose grade elevation is the one it holds keeps what its boxing measured
            // (the topsoil area shares the status's place). One whose grade moved holds the new
            // elevation, and its status keeps what the boxing left beside the elevation it was
            // boxed at, so that the grade brought back (an undo) gives it back.
            if (!Rasante_Movida(b.Valores[2], z)) continue;
            QString estado = Estado_Rasante_Movida(b.Marca, b.Valores[2], z);
            Perfil_Bloque& e = Doc.Dibujos[i].Perfil_Bloque;
            e.Marca = std::move(estado);
            e.Valores[2] = z;
        }
    });
}

} // namespace qlm
