// The current axis reversed with its grade line, and the modified terrain of the axes.
#include "view/poli_tipo_hay.h"
#include "work/dibujos_obra.h"
#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "model/arbol_trabajo.h"
#include "platform/dialogos.h"
#include "kernels/eje_calculo.h"
#include "road/eje_ordenes.h"
#include "terrain/inserta_dibujo.h"
#include "work/espera.h"
#include "view/redibujo.h"

#include <QSet>
#include <algorithm>
#include <vector>

namespace qlm {

namespace {

// Reverses elements 1 to NVertices in place. Element 0 holds the polyline's kind code, so the
// range starts at begin() + 1; moving it would turn the kind into a vertex number.
void invierte_vertices(Poli_Datos& p) {
    auto v = p.Vertices.Datos_Escritura();
    std::reverse(v.begin() + 1, v.begin() + 1 + p.NVertices);
}

QString tipo_dibujo(int32_t d) { return Doc.Dibujos.Datos()[size_t(d)].Tipo; }

} // namespace

// Reverses the vertex order of the current axis in the plan, then loads each matching grade
// drawing in turn, mirrors it and comes back to the plan. The points of the axis keep their
// coordinates; the order in which the polyline visits them is what changes.
void Clo_Invertir() {
    const int32_t n = Sesion.Eje_Actual;
    const QString eje = QString::number(n);
    if (tipo_dibujo(Doc.Dibujo_Actual) != tipos::Planta) {
        MsgBox(QStringLiteral("debes estar en un duibujo de Planta"), msg::Ok | msg::Informacion, QStringLiteral("Invertir Eje"));
        return;
    }
    int32_t p = 0;
    // The kind code carries the axis number: axis 2 is looked for as -3002, and p receives the
    // index of its polyline.
    if (Poli_Tipo_Hay(-(3000 + n), p) != -1) {
        MsgBox(QString::fromUtf8("No hay ningún Eje ") + eje, msg::Ok | msg::Informacion,
               QStringLiteral("Invertir sentido del Eje ") + eje);
        return;
    }
    invierte_vertices(W.Poli_Datos[p]);

    // The grade line runs on in chainage: each point moves to the chainage it has from the other
    // end (X_first + X_last - X), once however many grade polylines share it.
    QString cola;
    // Kept so that the plan can be loaded again after each grade drawing has taken over the
    // working arrays.
    const int32_t activo = Doc.Dibujo_Actual;
    const int32_t dibujos = Doc.NDibujos;
    for (int32_t d = 1; d <= dibujos; ++d) {
        const Dibujo& r = Doc.Dibujos.Datos()[size_t(d)];
        if (r.Nombre != QStringLiteral("Rasante Eje ") + eje || r.Tipo != tipos::Longitudinal) continue;
        // The working arrays still hold the plan with its reversed axis; they are packed into its
        // record before Dibujo_Recarga fills them with drawing d.
        Quiloma_Haz();
        Dibujo_Recarga(d);
        QSet<int32_t> movidos;
        const int32_t npol = W.NPol;
        // The sums are taken before any point moves: an end point shared with a polyline already
        // mirrored would otherwise give a wrong X_first + X_last.
        std::vector<double> sumas(size_t(npol) + 1);
        for (int32_t k = 1; k <= npol; ++k) {
            const Poli_Datos& g = W.Poli_Datos[k];
            if (g.NVertices >= 1) sumas[size_t(k)] = W.PtoX[g.Vertices[1]] + W.PtoX[g.Vertices[g.NVertices]];
        }
        for (int32_t k = 1; k <= npol; ++k) {
            Poli_Datos& g = W.Poli_Datos[k];
            if (g.Vertices[0] != -400 && g.Vertices[0] != -401) continue;
            const double suma = sumas[size_t(k)];
            for (int32_t j = 1; j <= g.NVertices; ++j) {
                const int32_t q = g.Vertices[j];
                // Mirroring twice would undo the move: with a sum of 500, X 120 goes to 380, and a
                // second pass would bring it back to 120.
                if (movidos.contains(q)) continue;
                movidos.insert(q);
                W.PtoX[q] = suma - W.PtoX[q];
            }
            // Mirroring turns chainages 0, 120, 500 into 500, 380, 0; reversing the vertices makes
            // them run upwards again, 0, 380, 500.
            invierte_vertices(g);
            cola = QStringLiteral(" y en la rasante");
        }
        Quiloma_Haz();
        Dibujo_Recarga(activo);
    }
    Dibuja(0, 0);
    MsgBox(QStringLiteral("Se ha invertido en planta") + cola + QStringLiteral(" el Eje ") + eje, msg::Ok | msg::Informacion,
           QStringLiteral("Invertir sentido Eje ") + eje);
}

// Does nothing when the drawing has no current axis. Otherwise it copies the plan into the result
// drawing, made the first time and overwritten afterwards, and inserts the stake-out drawings
// there.
void Clo_Modificados() {
    Guarda_Procedimiento(QStringLiteral("Clo_Modificados"), [] {
        int32_t p = 0;
        if (Poli_Tipo_Hay(-(3000 + Sesion.Eje_Actual), p) != -1) return;
        Espera_Estado(-1);
        // The destructor ends the wait state however the lambda is left, by an exception too.
        struct Fin_Espera {
            ~Fin_Espera() { Espera_Estado(0); }
        } fin;
        const QString nombre = QStringLiteral("Terreno Modificado Ejes");
        // The plan as it is now (its record is stale until packed).
        Salta_Fallo([] { Quiloma_Haz(); });
        const Dibujo copia = Doc.Dibujos[Doc.Dibujo_Actual];
        int32_t destino = 0;
        for (int32_t d = 1; d <= Doc.NDibujos && !destino; ++d)
            if (Doc.Dibujos.Datos()[size_t(d)].Nombre == nombre) destino = d;
        if (!destino) {
            Crear(QString(), QString());
            destino = Doc.NDibujos;
        }
        // The copy brings the plan's name with it, so the result's own name is put back further
        // down.
        Doc.Dibujos[destino] = copia;
        Arbol_de_Trabajo();
        for (int32_t c = 1; c <= Doc.NDibujos; ++c)
            if (Doc.Dibujos.Datos()[size_t(c)].Nombre.left(13) == QLatin1String("Replanteo Eje"))
                Inserta_Dibujo(destino, c);
        Doc.Dibujo_Actual = destino;
        Doc.Dibujos[destino].Nombre = nombre;
        // Kinds -3000 to -3098 become plain polylines; axes kept in plan (-3200) lie outside the
        // range and stay.
        for (int32_t i = 1; i <= W.NPol; ++i) {
            int32_t& k = W.Poli_Datos[i].Vertices[0];
            if (k >= -3098 && k <= -3000) k = 0;
        }
        Arbol_de_Trabajo();
    });
}

} // namespace qlm
