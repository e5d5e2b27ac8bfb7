/*
 * Works out which block drawings a DXF export has to define, and in what order, and writes the
 * INSERTs that refer to them. Dxf_Bloque_De resolves the code of each reference to a drawing and a
 * written name. Dxf_Bloques_A_Definir follows those references down through the stored drawings,
 * and Dxf_Inserta_Referencias resolves them again and writes those whose name is in the set of
 * defined names it is given.
 */
#include "exchange/dxf_bloques.h"

#include "core/estado.h"
#include "kernels/escritor_dxf.h"
#include "model/capas_nombres.h"
#include "view/bloques_codigo.h"


namespace qlm {

namespace {

// The block points of a stored block drawing on layers that are on.
std::vector<Dxf_Referencia> referencias(const Dibujo& d) {
    std::vector<Dxf_Referencia> r;
    const auto& p = d.Puntos;
    const auto& capas = d.Capas.Capa_Datos;
    // The arrays can differ in length, so the shortest one bounds the loop; slot 0 is not read.
    const int32_t n = std::min({p.NPuntos, p.PtoX.Limite_Superior(), p.PtoY.Limite_Superior(), p.PtoCod.Limite_Superior(),
                                p.PtoCapa.Limite_Superior()});
    for (int32_t i = 1; i <= n; ++i) {
        if (!p.PtoCod[i].startsWith(QLatin1String("**"))) continue;
        const int32_t c = p.PtoCapa[i];
        if (c < 0 || c > d.Capas.NCapas || c > capas.Limite_Superior() || capas[c].Activa != -1) continue;
        r.push_back({p.PtoX[i], p.PtoY[i], p.PtoCod[i], nombreValido(capas[c].Nombre, d.Capas.NCapas)});
    }
    return r;
}

} // namespace

int32_t Dxf_Bloque_De(const QString& codigo, int32_t actual, QString& nombre, double& giro, double& escala) {
    nombre.clear(), giro = 0, escala = 1;
    Bloque_Lee_Codigo(codigo, nombre, giro, escala);
    // The drawing is looked up by the name as the code gives it, before Comprueba_Nombres receives
    // it to make the written name. `nombre` can be filled even when the result is 0, so callers
    // test the result first.
    const int32_t k = Dibujo_Busca_Nombre(nombre);
    Comprueba_Nombres(nombre, 0);
    return k >= 1 && k <= Doc.NDibujos && k <= Doc.Dibujos.Limite_Superior() && k != actual ? k : 0;
}

std::vector<Dxf_Bloque> Dxf_Bloques_A_Definir(const std::vector<Dxf_Referencia>& refs, int32_t actual) {
    std::vector<Dxf_Bloque> r;
    QSet<QString> tomados;                 // written names taken
    QSet<QString> definidos;               // those whose definition is complete
    // Depth first without recursion (a file may nest blocks thousands deep): each frame is a
    // block on the way down and the next of its references to follow.
    struct Marco {
        Dxf_Bloque b;
        std::vector<Dxf_Referencia> refs;
        size_t siguiente = 0;
    };
    std::vector<Marco> pila;
    const auto entra = [&](const Dxf_Referencia& ref) {
        QString nombre;
        double giro, escala;
        const int32_t k = Dxf_Bloque_De(ref.Codigo, actual, nombre, giro, escala);
        if (k == 0 || tomados.contains(nombre)) return;
        tomados.insert(nombre);
        // The frame is built before push_back grows the stack, so `ref`, which may lie inside a
        // frame of that same stack, is read while it still exists. The caller's `m` may dangle
        // afterwards, which is why the loop fetches pila.back() again.
        pila.push_back({{k, nombre, ref.Capa, {}}, referencias(std::as_const(Doc.Dibujos)[k]), 0});
    };
    for (const Dxf_Referencia& ref : refs) {
        entra(ref);
        while (!pila.empty()) {
            Marco& m = pila.back();
            if (m.siguiente < m.refs.size()) {
                entra(m.refs[m.siguiente++]);
                continue;
            }
            // Reached once every reference has been followed. A name taken but not yet in
            // definidos belongs to a block still open on the stack, this one included, so keeping
            // it would close a cycle. With A holding B and B holding A, B is finished first
            // without its reference to A, then A with B inside.
            for (const Dxf_Referencia& q : m.refs) {
                QString nombre;
                double giro, escala;
                if (Dxf_Bloque_De(q.Codigo, actual, nombre, giro, escala) != 0 && definidos.contains(nombre)) m.b.Dentro.push_back(q);
            }
            definidos.insert(m.b.Nombre);
            r.push_back(std::move(m.b));
            pila.pop_back();
        }
    }
    return r;
}

void Dxf_Inserta_Referencias(Escritor_DXF& e, const std::vector<Dxf_Referencia>& refs, int32_t actual,
                             const QSet<QString>& definidos) {
    for (const Dxf_Referencia& r : refs) {
        QString nombre;
        double giro, escala;
        if (Dxf_Bloque_De(r.Codigo, actual, nombre, giro, escala) == 0 || !definidos.contains(nombre)) continue;
        // Gons clockwise to degrees counter-clockwise.
        if (giro < 0) giro += 400;
        // 100 gons become -90 degrees, and -100 become 300 and then -270. Zero is skipped because
        // the product would be a negative zero.
        if (giro != 0) giro = giro * -90 / 100;
        e.Insertar(nombre, r.Capa, r.X, r.Y, giro, escala);
    }
}

} // namespace qlm
