/*
 * Builds a platform from a closed outline, from asking its elevation to leaving the finished
 * drawings in the work. Plataforma1 settles elevation and settings, has Plataforma_Construye do
 * the building and then marks the outline. The building runs the slopes on an added copy of the
 * drawing, cuts the result down to an isolated platform, models it and, by variant, puts it in the
 * copy's place or sets it into the terrain. W holds the active drawing and Doc.Dibujos the stored
 * ones, so Quiloma_Haz1 has to store W before a drawing is copied or another one is loaded.
 */
#include "road/plataforma_construye.h"

#include "work/constructores.h"
#include "work/dibujos_obra.h"
#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "work/guardas.h"
#include "core/numeros_texto.h"
#include "model/arbol_trabajo.h"
#include "model/capas_agrupar.h"
#include "model/poli_medidas.h"
#include "model/poli_suprime.h"
#include "model/puntos_repetidos.h"
#include "platform/ajustes.h"
#include "platform/dialogos.h"
#include "road/cajeo_modificado.h"
#include "road/plataforma_aislada.h"
#include "road/plataforma_ajustes.h"
#include "road/plataforma_bisecciones.h"
#include "road/plataforma_nucleo.h"
#include "terrain/calcula_mdt.h"
#include "terrain/inserta_dibujo.h"
#include "terrain/mdt_rectas.h"
#include "view/redibujo.h"
#include "view/tri_color_capa.h"
#include "view/zoom.h"

#include <vector>

namespace qlm {

namespace {

QString lee_esplanada(const char* clave, const QVariant& defecto) {
    return Ajuste_Lee(Grupo_Quiloma, Sub_Esplanada, QString::fromUtf8(clave), defecto);
}

int32_t npol_plataforma() { return std::min(W.NPol, W.Poli_Datos.Limite_Superior()); }

// A polyline of the work with its vertices' coordinates, kept while drawings change.
struct Linea {
    std::vector<double> x, y, z;
    std::vector<QString> cod;
};

// Coordinates are taken rather than point indices, because the line is added again in another
// drawing, where the indices mean other points.
Linea linea_de(int32_t k) {
    Linea l;
    const auto& p = W.Poli_Datos[k];
    for (int32_t i = 1; i <= std::min(p.NVertices, p.Vertices.Limite_Superior()); ++i) {
        const int32_t v = p.Vertices[i];
        if (v < 1 || v > W.NPuntos) Lanza_Subindice();
        l.x.push_back(W.PtoX[v]), l.y.push_back(W.PtoY[v]), l.z.push_back(W.PtoZ[v]), l.cod.push_back(W.PtoCod[v]);
    }
    return l;
}

// The point indices of polyline k (vertices 1..n), and the first polyline holding exactly those
// (0 when none does).
std::vector<int32_t> vertices_de(int32_t k) {
    std::vector<int32_t> v;
    if (k < 1 || k > npol_plataforma()) return v;
    const Poli_Datos& p = std::as_const(W.Poli_Datos)[k];
    for (int32_t i = 1; i <= std::min(p.NVertices, p.Vertices.Limite_Superior()); ++i) v.push_back(p.Vertices[i]);
    return v;
}

// The match depends on order and direction: 4, 7, 9 is not found in a polyline running 9, 7, 4.
int32_t polilinea_con(const std::vector<int32_t>& v) {
    for (int32_t k = 1; k <= npol_plataforma(); ++k)
        if (vertices_de(k) == v) return k;
    return 0;
}

void anade_linea(const Linea& l, int32_t capa) {
    Arreglo<int32_t> v;
    v.Redim(int32_t(l.x.size()));
    v[0] = 0;
    for (size_t i = 0; i < l.x.size(); ++i) {
        Punto_crea(QString(), l.x[i], l.y[i], l.z[i], l.cod[i], capa);
        // The point just created is the last one, so the count is its index.
        v[int32_t(i + 1)] = W.NPuntos;
    }
    Pol_crea_de_Ptos(int32_t(l.x.size()), v, capa);
}

// Removes drawing i from the work (the indices after it move down one place).
void quita_dibujo(int32_t i) {
    // Neither Dibujo_Actual nor any index held by the caller is corrected here. Removing 3 out of
    // 5 leaves the old 4 at 3 and the old 5 at 4.
    for (int32_t j = i; j < Doc.NDibujos; ++j) Doc.Dibujos[j] = Doc.Dibujos[j + 1];
    Doc.NDibujos -= 1;
    Doc.Dibujos.Redim_Preserve(Doc.NDibujos);
}

// Loading replaces what W held, so changes to the drawing being left must be stored first.
void activa_dibujo(int32_t i) {
    Doc.Dibujo_Actual = i;
    int16_t q = 0;
    Quiloma_Lee1(q);
}

} // namespace

// Starts again from the untouched terrain and sets the isolated drawing `iso` into it. `outline`
// is numbered as in `base`, so it has to be removed before the insertion brings in more polylines.
void Plataforma_En_Terreno(int32_t destino, const Dibujo& base, int32_t outline, int32_t iso, double cota) {
    Doc.Dibujos[destino] = base;
    activa_dibujo(destino);
    Polilinea_Suprime(outline, -1);
    // Stores the drawing without its outline before the insertion, which is given drawings by
    // index.
    Quiloma_Haz1();
    Inserta_Dibujo(destino, iso);
    if (Doc.Dibujo_Actual != destino) activa_dibujo(destino);
    Limpiar_3D(-1, -1, 0);
    Capas_Agrupar_iguales(-1);
    // Shown as a modified terrain: coloured in its second mode, no contours and no points, the
    // triangles coloured by their enclosing polylines, worked out again.
    auto& t = W.Ver_Flags.Terreno;
    t.MDT_Metodo = 0;
    t.Curvas_Ver = 0;
    t.MDT_Coloreado = 2;
    W.Ver_Flags.Puntos_Ver() = 0;
    W.MDT_Color_Por_Pol = -1;
    Tri_Color.Recalcular = -1;
    Quiloma_Haz1();
    // The type, name and elevation go straight into the stored drawing, once W has been stored.
    Dibujo& d = Doc.Dibujos[destino];
    d.Tipo = tipos::Planta;
    d.Nombre = QStringLiteral("Terreno modificado");
    d.Perfil_Bloque.Valores[1] = cota;
}

// `k` is the number in the working copy's name and, set to 0, tells the caller that nothing was
// built. Cancelling the breaklines question returns false with `k` as it was, so the return value
// is the fuller answer. The settings come from the store, not from the caller.
bool Plataforma_Construye(Plataforma_Variante variante, int32_t poli, int32_t& k, double zmd, int32_t polr) {
    bool hecho = false;
    Guarda_Procedimiento(QStringLiteral("Plataforma_haz"), [&] {
        if (poli < 1 || poli > npol_plataforma()) {
            k = 0;
            return;
        }
        const double parc = Val_Punto(lee_esplanada("Distancia parcial", 10));
        // "Talud Horiz" is the cut slope and "Talud Vertical" the fill slope, both already numbers
        // of horizontal run per metre of height.
        const double tal_h = Val_Punto(lee_esplanada("Talud Horiz", 1)), tal_v = Val_Punto(lee_esplanada("Talud Vertical", 1));
        const QString capa_plat = lee_esplanada("Capa Plataforma", QStringLiteral("Plataforma"));
        const QString capa_cont = lee_esplanada("Capa Contacto", QStringLiteral("Contacto"));
        const int32_t col_plat = int32_t(Val_Punto(lee_esplanada("ColPlataforma", 65535)));
        const int32_t col_ter = int32_t(Val_Punto(lee_esplanada("ColTerraplen", 16711680)));
        const int32_t col_des = int32_t(Val_Punto(lee_esplanada("ColDesmonte", 255)));
        const int32_t col_cont =
            variante == Plataforma_Variante::Tanteo ? int32_t(Val_Punto(lee_esplanada("Color Contacto1", 65280))) : col_plat;
        const int32_t capa = W.Poli_Datos[poli].Capa;
        // Done before the drawing is stored, so the kept base and the working copy both show the
        // colour.
        if (capa >= 0 && capa <= W.Capa_Datos.Limite_Superior()) W.Capa_Datos[capa].Color = col_plat;
        if (parc == 0) {
            k = 0;
            return;
        }
        if (parc == -1) {
            MsgBox(QStringLiteral("La polilínea pertenece al MDT "), msg::Critico, QStringLiteral("Plataforma:"));
            k = 0;
            return;
        }
        // The other polylines of the outline's layer as breaklines of the platform, when wanted.
        std::vector<Linea> roturas;
        // polr includes the outline itself, so 4 asks about 3 others. A balancing try never asks,
        // as it runs over and over.
        if (variante != Plataforma_Variante::Tanteo && polr > 1) {
            const int r = MsgBox(QStringLiteral("La capa de la plataforma tiene ") + QString::number(polr - 1) +
                                     QStringLiteral(" polilíneas\r\n\r\n ¿Las usamos como lineas de rotura de la plataforma?"),
                                 msg::SiNoCancelar | msg::Exclamacion, QStringLiteral("Plataforma:"));
            if (r == msg::RespCancelar) return;
            if (r == msg::RespSi)
                for (int32_t j = 1; j <= npol_plataforma(); ++j)
                    if (j != poli && W.Poli_Datos[j].Capa == capa) roturas.push_back(linea_de(j));
        }
        Quiloma_Haz1();
        int32_t d0 = Doc.Dibujo_Actual;
        // A copy by value: the slopes and the cut change other drawings, and the normal variant
        // needs this terrain as it was.
        const Dibujo base = Doc.Dibujos[d0];
        M_Anade_planta(QStringLiteral("Terreno Modificado") + QString::number(k), -1);
        int32_t dc = Doc.Dibujo_Actual;
        // What the slopes add starts after the polylines the drawing holds now.
        const int32_t m0 = W.NPol;
        const int invertir = Pol_Invertir(poli);
        // Measured now, because the isolated drawing will no longer hold the outline under this
        // index.
        const double tamano = Pol_Diagonal_Doble(poli);
        // The order counts: Plataf_Bisecciones takes the last layer for the contact and the one
        // before it for the platform.
        Capa_Anade(capa_plat, -1, col_plat, 0);
        Capa_Anade(capa_cont, -1, col_cont, 0);
        Pol_Inser_Contac_Terr(poli);
        const auto& p = W.Poli_Datos[poli];
        const int32_t n = p.NVertices;
        std::vector<int32_t> nv(size_t(n) + 1, 0);
        // Turned round when needed so that the outside lies on the right: with n = 5, nv[1] takes
        // vertex 5 and nv[5] takes vertex 1.
        for (int32_t i = 1; i <= n; ++i) nv[size_t(i)] = p.Vertices[invertir == 1 ? n + 1 - i : i];
        if (!Plataf_Bisecciones(n, nv, parc, tal_h, tal_v)) {
            // A stopped run builds nothing from what it left half made.
            quita_dibujo(dc);
            // The copy was the last drawing, so removing it has not moved d0; loading d0 drops the
            // half-made slopes from W.
            activa_dibujo(d0);
            k = 0;
            return;
        }
        {
            // The terrain coloured by height, in bands, its triangles by their enclosing polylines;
            // the isolated platform made from this copy keeps it.
            auto& t = W.Ver_Flags.Terreno;
            t.MDT_Coloreado = 1;
            t.MDT_Metodo = 2;
            W.MDT_Color_Por_Pol = -1;
        }
        if (variante == Plataforma_Variante::Automatica) {
            Quiloma_Haz1();
            // The automatic variant keeps a single isolated platform, so earlier ones go. Running
            // downwards means a removal moves only drawings already looked at. With dc = 6 and d0
            // = 2, removing 4 leaves dc = 5 and d0 = 2; a d0 that is itself removed becomes 0.
            for (int32_t i = Doc.NDibujos; i >= 1; --i) {
                const Dibujo& d = std::as_const(Doc.Dibujos)[i];
                if (d.Tipo != tipos::Planta || d.Nombre != QLatin1String("Plataforma_Aislada")) continue;
                quita_dibujo(i);
                if (dc > i) --dc;
                if (d0 > i) --d0;
                else if (d0 == i) d0 = 0;
            }
            // W still holds the working copy, so only its index has to follow; no reload is
            // needed.
            Doc.Dibujo_Actual = dc;
        }
        // The underscore matters: the loop above removes drawings by that exact name, so isolated
        // platforms from the normal variant are left alone.
        const QString nombre = variante == Plataforma_Variante::Tanteo   ? QStringLiteral("Plataforma aislada")
                               : variante == Plataforma_Variante::Normal ? QStringLiteral("Plataforma Aislada")
                                                                         : QStringLiteral("Plataforma_Aislada");
        M_Anade_planta(nombre, -1);
        const int32_t di = Doc.Dibujo_Actual;
        Doc.Dibujos[di].Perfil_Bloque.Valores[1] = zmd;
        if (!Plataforma_guarda_datos(m0, capa_plat, capa_cont, col_plat, col_cont)) return;
        // Read before the breaklines are added, since each of them raises NPol.
        const int32_t contacto = W.NPol, borde = W.NPol - 1;
        for (const Linea& l : roturas) anade_linea(l, 1);
        // No triangle of the platform is too long for its own model.
        const QString maxima = Ajuste_Lee(QStringLiteral("MDT"), QStringLiteral("Triangulación"), QStringLiteral("Distacia Maxima"), 100);
        // The limit is a stored setting shared with other models, so it is changed just for this
        // calculation and put back after it. An outline 30 by 40 has a diagonal of 50 and gets a
        // limit of 100.
        Ajuste_Guarda(QStringLiteral("MDT"), QStringLiteral("Triangulación"), QStringLiteral("Distacia Maxima"), tamano);
        Limpiar_3D(-1, -1, 0);
        // The model's breakline check may drop slope lines before them: the platform and contact
        // polylines are found again by their vertices afterwards.
        const std::vector<int32_t> v_borde = vertices_de(borde), v_contacto = vertices_de(contacto);
        W.Ver_Flags.Terreno.Mapa_Pendientes = 1;
        if (variante != Plataforma_Variante::Tanteo) W.Ver_Flags.Terreno.MDT_Ver = 0;
        MDT_Calcular(0, -1);
        Ajuste_Guarda(QStringLiteral("MDT"), QStringLiteral("Triangulación"), QStringLiteral("Distacia Maxima"), maxima);
        Capa_Anade(QStringLiteral("Desmonte"), -1, col_des, 0);
        Capa_Anade(QStringLiteral("Terraplen"), -1, col_ter, 0);
        // Either index is 0 when no polyline kept exactly those vertices.
        Desmonte_terraplen(polilinea_con(v_borde), polilinea_con(v_contacto));
        Quiloma_Haz1();
        switch (variante) {
        case Plataforma_Variante::Tanteo:
        case Plataforma_Variante::Automatica:
            // The isolated platform takes the working copy's place. It is the last drawing, so
            // removing its own entry moves no other.
            Doc.Dibujos[dc] = Doc.Dibujos[di];
            quita_dibujo(di);
            // A try stays on its result, which Plataforma_Compensa measures next; the automatic
            // variant returns to the user's drawing unless that was among those removed.
            activa_dibujo(variante == Plataforma_Variante::Tanteo || d0 < 1 ? dc : d0);
            break;
        case Plataforma_Variante::Normal:
            // Here both drawings remain: the isolated platform, and the terrain with it set in,
            // which overwrites the working copy.
            Plataforma_En_Terreno(dc, base, poli, di, 0);
            activa_dibujo(dc);
            break;
        }
        Arbol_de_Trabajo();
        if (variante != Plataforma_Variante::Tanteo) Vista_Refresca();
        hecho = true;
    });
    return hecho;
}

// Uses the vertices' own elevations when Cota_Media_Plataforma finds they have them; otherwise one
// answer is given to all of them, making the platform level. The new elevations are only in W, so
// the caller stores the drawing afterwards. `poli` must already be a valid index.
bool Plataforma_Cota(int32_t poli, double& cota) {
    const auto& p = W.Poli_Datos[poli];
    std::vector<double> z;
    for (int32_t i = 1; i <= p.NVertices; ++i) z.push_back(W.PtoZ[p.Vertices[i]]);
    bool con_cota = false;
    cota = Cota_Media_Plataforma(z, con_cota);
    if (!con_cota) {
        const double r = Ext_Pide_Numero2(0, QStringLiteral("Cota de la plataforma:"), 3);
        // A cancelled prompt builds nothing: the vertices keep their elevations.
        if (r == Numero_Cancelado) return false;
        cota = r;
        for (int32_t i = 1; i <= p.NVertices; ++i) W.PtoZ[p.Vertices[i]] = r;
    }
    Doc.Dibujos[Doc.Dibujo_Actual].Perfil_Bloque.Valores[1] = cota;
    return true;
}

// The elevation is settled before the settings because the dialog compares the vertices' heights
// with the terrain. `paso` names the stage for the error text; its numbers do not follow the
// running order.
void Plataforma1(int32_t poli, bool automatica) {
    QString paso;
    Guarda_Procedimiento_Literal([&] { return QStringLiteral("Plataforma1 en ") + paso + QStringLiteral(" - Error nº "); }, [&] {
        if (poli < 1 || poli > npol_plataforma() || W.Poli_Datos[poli].NVertices < 3) return;
        if (Poli_Cerrada(poli, -1) == 0) return;
        paso = QStringLiteral("6");
        double cota = 0;
        if (!Plataforma_Cota(poli, cota)) return;
        paso = QStringLiteral("1");
        int32_t n = 0;
        Arreglo<int32_t> a, b;
        MDT_Rectas_Optimizadas(n, a, b, -1);
        paso = QStringLiteral("2");
        Plataforma_Ajustes ajustes;
        Prop_Esplanada2(ajustes, poli);
        // 0 covers a cancelled dialog as well as an outline without area.
        if (ajustes.Distancia == 0) return;
        paso = QStringLiteral("3");
        int32_t k = 1;
        Quiloma_Haz1();
        const int32_t d = Doc.Dibujo_Actual;
        // Kept because the drawing may have another index after the construction, and the name is
        // how it is found again.
        const QString nombre = Doc.Dibujos[d].Nombre;
        const bool hecho = Plataforma_Construye(automatica ? Plataforma_Variante::Automatica : Plataforma_Variante::Normal, poli, k, cota,
                             ajustes.N_Pol_Capa);
        // The outline becomes a platform in the user's drawing (which stays where it was, or moved
        // down past the isolated platforms removed before it).
        if (!hecho) return;
        // Removals can only move the drawing down, so the search starts at its old place: from 5,
        // with two drawings below it removed, it is met at 3.
        int32_t u = std::min(d, Doc.NDibujos);
        while (u > 1 && Doc.Dibujos[u].Nombre != nombre) --u;
        // The active drawing is marked in W, since a mark on its stored copy would be lost the
        // next time W is stored. After the normal variant the terrain result is active, so the
        // user's drawing is marked in the store.
        if (u == Doc.Dibujo_Actual) {
            if (poli <= npol_plataforma()) W.Poli_Datos[poli].Vertices[0] = -4001;
        } else {
            auto& pp = Doc.Dibujos[u].Polilineas;
            if (poli <= std::min(pp.NPol, pp.Poli_Datos.Limite_Superior())) pp.Poli_Datos[poli].Vertices[0] = -4001;
        }
        if (automatica) Dibuja(0, 0);
    });
}

} // namespace qlm
