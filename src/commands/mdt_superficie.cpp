/*
 * Totals the flat and the sloping area of the active work's triangles while shading them on
 * screen, then reports both totals with their difference. The guarded block fills the two sums by
 * reference, and the message appears only if that block reports success. A triangle that is
 * skipped is missing from both sums, so they always cover the same triangles.
 */
#include "commands/mdt_superficie.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "work/guardas.h"
#include "core/numeros_texto.h"
#include "work/proceso.h"
#include "platform/dialogos.h"
#include "work/ventana.h"
#include "view/pinta_sombreado.h"
#include "work/vista.h"

#include <algorithm>
#include <cmath>

namespace qlm {

QString Superficie_MDT_Texto(double plana, double espacial) {
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("Superficie en 2D =") + Formato_Num(plana, 2, 10) + QStringLiteral(" m2") + crlf +
           QStringLiteral("Superficie en 3D =") + Formato_Num(espacial, 2, 10) + QStringLiteral(" m2") + crlf +
           QStringLiteral("Diferencia       =") + Formato_Num(espacial - plana, 2, 10) + QStringLiteral(" m2");
}

void MDT_Superficie_3D() {
    const QString titulo = QStringLiteral("Superficie 3D del MDT");
    const Trabajo& w = W;
    if (!Hay_Triangulos(w)) {
        MsgBox(QStringLiteral("No hay mdt"), msg::Critico, titulo);
        return;
    }
    double plana = 0, espacial = 0;
    const bool hecho = Guarda_Procedimiento(titulo + QStringLiteral(" en"), [&] {
        Proceso_En_Curso p(titulo);
        int16_t partes = 100;
        // At least 1, since the loop takes the remainder by it and a step of 0 would divide by
        // zero.
        const int32_t paso = std::max(Progreso_Paso(w.NTri, partes, 0), 1);
        // The shortest array sets the last index, so a count larger than the arrays reads nothing
        // past their ends.
        const int32_t nt = std::min({w.NTri, w.Tri1.Limite_Superior(), w.Tri2.Limite_Superior(), w.Tri3.Limite_Superior()});
        const int32_t np = std::min({w.PtoX.Limite_Superior(), w.PtoY.Limite_Superior(), w.PtoZ.Limite_Superior()});
        for (int32_t i = 0; i <= nt; ++i) {
            if (i % paso == 0) {
                Barra_Progreso_Valor(i / paso);
                Pic_Dibujo().Termina();
                Ventana().Dibujo_Refresca();
                Cede_si_Entrada();
            }
            const int32_t a = w.Tri1[i], b = w.Tri2[i], c = w.Tri3[i];
            // Corner numbers start at 1; a slot holding a 0 corner is neither painted nor added.
            if (a < 1 || b < 1 || c < 1 || a > np || b > np || c > np) continue;
            int32_t color = 255;
            double factor = 4;
            Tri_Pinta_Sombreado(i, color, factor);
            // Both areas from the cross product: a needle adds nothing instead of failing.
            const double ux = w.PtoX[b] - w.PtoX[a], uy = w.PtoY[b] - w.PtoY[a], uz = w.PtoZ[b] - w.PtoZ[a];
            const double vx = w.PtoX[c] - w.PtoX[a], vy = w.PtoY[c] - w.PtoY[a], vz = w.PtoZ[c] - w.PtoZ[a];
            // Corners (0,0,0), (4,0,0), (0,3,4) give nz = 12, nx = 0, ny = -16: 6 flat and 10 in
            // space.
            const double nz = ux * vy - uy * vx, nx = uy * vz - uz * vy, ny = uz * vx - ux * vz;
            // The sign of nz depends on the corners' turning direction; without the absolute
            // value, opposite triangles would cancel out.
            plana += std::abs(nz) / 2;
            espacial += std::sqrt(nx * nx + ny * ny + nz * nz) / 2;
        }
        Pic_Dibujo().Termina();
        Ventana().Dibujo_Refresca();
    });
    if (hecho) Ext_Mensaje(Superficie_MDT_Texto(plana, espacial), titulo + u':');
}

} // namespace qlm
