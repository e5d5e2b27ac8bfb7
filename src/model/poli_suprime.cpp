/*
 * Removes one polyline or all of them, and sets a common height on a polyline's points. Polylines
 * are numbered without gaps from 1 to NPol, and each removal keeps NPol and the size of Poli_Datos
 * in step. Points are separate records that removal does not touch.
 */
#include "model/poli_suprime.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "core/geometria.h"
#include "work/guardas.h"
#include "core/numeros_texto.h"
#include "platform/dialogos.h"
#include "view/redibujo_ligero.h"

namespace qlm {

namespace {

// A count as the plain conversion writes it: one blank before a non-negative number.
QString con_blanco(int64_t n) { return (n >= 0 ? QStringLiteral(" ") : QString()) + QString::number(n); }

} // namespace

void Polilinea_Suprime(int32_t i, int16_t sin_redibujo) {
    Guarda_Procedimiento(QStringLiteral("Polilinea_Suprime"), [&] {
        auto& w = W;
        if (i < 1 || i > w.NPol) return;
        // Each later polyline moves down one place, so its number drops by one; removing 2 of 4
        // turns 3 and 4 into 2 and 3. The leftover last slot is cut off by the resize.
        for (int32_t j = i; j < w.NPol; ++j) w.Poli_Datos[j] = std::as_const(w).Poli_Datos[j + 1];
        w.NPol -= 1;
        w.Poli_Datos.Redim_Preserve(w.NPol);
        if (sin_redibujo == 0) Dibuja_1(0);
    });
}

void Poli_Elimina_Todas() {
    const QString titulo = QStringLiteral("Eliminar todas las Polilíneas:");
    if (W.NPol == 0) {
        MsgBox(QStringLiteral("No hay polilíneas"), msg::Critico, titulo);
        return;
    }
    const QString texto = QStringLiteral("Se eliminaran") + con_blanco(W.NPol) + QStringLiteral(" polilíneas") +
                          QStringLiteral("\r\n") + QStringLiteral("¿Quieres seguir?");
    // Any reply other than Yes leaves the drawing as it is.
    if (MsgBox(texto, msg::SiNoCancelar | msg::Critico, titulo) != msg::RespSi) return;
    W.NPol = 0;
    W.Poli_Datos.Redim(0);
}

void Polilinea_Igualar_Cotas(int32_t i) {
    Guarda_Procedimiento(QStringLiteral("Polilinea_Igualar_Cotas"), [&] {
        auto& w = W;
        // i has to be an existing polyline number, as it is used directly.
        const auto& p = std::as_const(w).Poli_Datos[i];
        const int32_t n = p.NVertices;
        double s = 0;
        for (int32_t k = 1; k <= n; ++k) {
            const double z = std::as_const(w).PtoZ[p.Vertices[k]];
            if (z != -0.0007) s += z;
        }
        const QString r = Ext_Pide_Texto(Formato_Num(Divide(s, n), 2), QStringLiteral("Nueva cota de la polilinea:"));
        // An empty reply leaves all heights unchanged.
        if (r.isEmpty()) return;
        const double z = Val_Punto(r);
        const auto v = std::as_const(w).Poli_Datos[i].Vertices;
        // Heights belong to the points, so other polylines that share these points change height
        // there too.
        for (int32_t k = 1; k <= n; ++k) w.PtoZ[v[k]] = z;
        Dibuja_1(0);
    });
}

} // namespace qlm
