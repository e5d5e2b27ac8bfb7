/*
 * Makes the plan of the modified ground for the current axis, and sorts slopes into cut and fill
 * areas. Clo_Modificado copies the current plan into a drawing of its own and adds the stake-out
 * plan of the axis when there is one. Desmonte_terraplen works on the drawing held in W, pairing
 * an edge line with the contact line to build the areas between them, and leaves the contact line
 * last.
 */
#include "road/cajeo_modificado.h"

#include "work/constructores.h"
#include "work/dibujos_obra.h"
#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "model/arbol_trabajo.h"
#include "road/cajeo_estado.h"
#include "work/espera.h"
#include "terrain/inserta_dibujo.h"

#include <cmath>
#include <vector>

namespace qlm {

namespace {

bool cerca_milimetro(int32_t a, int32_t b) {
    return std::fabs(W.PtoX[a] - W.PtoX[b]) < 0.001 && std::fabs(W.PtoY[a] - W.PtoY[b]) < 0.001;
}

// The result is a copy counted from 0, while Vertices counts from 1; it stays valid while new
// polylines are added to W.
std::vector<int32_t> vertices_modificado(int32_t l) {
    const Poli_Datos& p = std::as_const(W.Poli_Datos)[l];
    std::vector<int32_t> v;
    for (int32_t k = 1; k <= std::min(p.NVertices, p.Vertices.Limite_Superior()); ++k) v.push_back(p.Vertices[k]);
    return v;
}

} // namespace

int32_t Clo_Modificado() {
    Guarda_Procedimiento(QStringLiteral("Clo_Modificado"), [] {
        struct Espera {
            Espera() { Espera_Estado(-1); }
            ~Espera() { Espera_Estado(0); }
        } espera;
        Terreno_Modificado_Pendiente = 0;
        // The plan as it stands now, the edits since the last store included.
        Quiloma_Haz();
        // Taken by value before Crear can add a drawing to the list.
        const Dibujo copia = std::as_const(Doc.Dibujos)[Doc.Dibujo_Actual];
        const QString eje = QString::number(Cajeo_Eje());
        const QString nombre = QStringLiteral("Terreno Modificado Eje ") + eje;
        int32_t destino = 0;
        for (int32_t i = 1; i <= Cajeo_NDibujos() && destino == 0; ++i)
            if (std::as_const(Doc.Dibujos)[i].Nombre == nombre) destino = i;
        if (destino == 0) {
            Crear(QString(), QString());
            destino = Doc.NDibujos;
        }
        Doc.Dibujos[destino] = copia;
        // The copy brings the plan's own name with it, and a later run finds its target by this
        // name instead of creating another.
        Doc.Dibujos[destino].Nombre = nombre;
        Arbol_de_Trabajo();
        const QString replanteo = QStringLiteral("Replanteo Eje ") + eje;
        int32_t fuente = 0;
        for (int32_t i = 1; i <= Cajeo_NDibujos() && fuente == 0; ++i)
            if (std::as_const(Doc.Dibujos)[i].Nombre.trimmed() == replanteo) fuente = i;
        if (fuente > 0) {
            Inserta_Dibujo(destino, fuente);
        } else {
            // With no stake-out plan to insert, the target is loaded into W here, because the loop
            // below works on W.
            Doc.Dibujo_Actual = destino;
            int16_t q = -1;
            Quiloma_Lee1(q);
        }
        Doc.Dibujo_Actual = destino;
        Doc.Dibujos[destino].Nombre = nombre;
        // The axes copied with the plan become plain polylines.
        for (int32_t l = 1; l <= Cajeo_NPol(); ++l) {
            auto& v = W.Poli_Datos[l].Vertices;
            if (v.Limite_Superior() >= 0 && std::as_const(v)[0] <= -3000 && std::as_const(v)[0] >= -3098) v[0] = 0;
        }
        Quiloma_Haz();
        Arbol_de_Trabajo();
    });
    return 0;
}

int32_t Desmonte_terraplen(int32_t borde, int32_t contacto) {
    QString paso = QStringLiteral("1");
    Guarda_Procedimiento([&] { return QStringLiteral("Desmonte_terraplen en ") + paso; }, [&] {
        if (borde < 1 || contacto < 1 || borde > Cajeo_NPol() || contacto > Cajeo_NPol()) Lanza_Subindice();
        // The last two layers of the drawing must be cut and then fill, in that order.
        const int32_t desmonte = W.NCapas - 1, terraplen = W.NCapas;
        // Slope lines by the code of their end: "D" cut, "T" fill.
        for (int32_t l = 1; l <= Cajeo_NPol(); ++l) {
            const Poli_Datos& p = std::as_const(W.Poli_Datos)[l];
            if (p.NVertices != 2) continue;
            const QString& c = std::as_const(W.PtoCod)[p.Vertices[2]];
            if (c == QLatin1String("D")) W.Poli_Datos[l].Capa = desmonte;
            else if (c == QLatin1String("T")) W.Poli_Datos[l].Capa = terraplen;
        }
        paso = QStringLiteral("2");
        const std::vector<int32_t> e = vertices_modificado(borde), c = vertices_modificado(contacto);
        std::vector<int32_t> lista;
        // `previo` is the last contact vertex met on the edge, 0 before the first. `desfase` at 1
        // leaves the contact line's last vertex out of the search until one area has been made.
        int32_t previo = 0, desfase = 1;
        for (int32_t p : e) {
            if (std::as_const(W.PtoCod)[p].left(6) != QLatin1String("Contac")) {
                lista.push_back(p);
                continue;
            }
            bool recoge = false;
            // Walks the contact line backwards, gathering from the vertex at `p` to the one at
            // `previo`. With edge A, e1, B and contact A, c1, B, c2, the list becomes A, e1, B,
            // c1, A, closed on the same point.
            for (int32_t k = int32_t(c.size()) - desfase; k >= 1 && previo > 0; --k) {
                const int32_t q = c[size_t(k - 1)];
                if (cerca_milimetro(q, p)) recoge = true;
                if (recoge) lista.push_back(q);
                if (recoge && cerca_milimetro(q, previo)) {
                    lista.back() = previo;
                    if (lista.size() > 2000) Lanza_Subindice();
                    Arreglo<int32_t> v;
                    v.Redim(int32_t(lista.size()));
                    for (size_t j = 0; j < lista.size(); ++j) v[int32_t(j) + 1] = lista[j];
                    // The vertex before the closing one decides the layer, c1 in that example:
                    // code D means cut, anything else fill.
                    const int32_t antes = lista.size() >= 2 ? lista[lista.size() - 2] : lista.back();
                    const int32_t capa = std::as_const(W.PtoCod)[antes] == QLatin1String("D") ? desmonte : terraplen;
                    Pol_crea_de_Ptos(int32_t(lista.size()), v, capa);
                    lista.clear();
                    desfase = 0;
                    break;
                }
            }
            previo = p;
            lista.push_back(p);
        }
        paso = QStringLiteral("3");
        // The contact line last.
        Poli_Datos copia = std::as_const(W.Poli_Datos)[contacto];
        W.Poli_Datos.Redim_Preserve(++W.NPol);
        W.Poli_Datos[W.NPol] = copia;
        Arreglo<Poli_Datos> t;
        t.Redim(W.NPol - 1);
        int32_t k = 0;
        for (int32_t l = 1; l <= W.NPol; ++l)
            if (l != contacto) t[++k] = std::as_const(W.Poli_Datos)[l];
        t[0] = std::as_const(W.Poli_Datos)[0];
        W.Poli_Datos = t;
        W.NPol = k;
    });
    return 0;
}

} // namespace qlm
