/*
 * Deletes points by height interval in two stages. The dialog stage finds the extremes, proposes
 * them as limits and replaces the selection with the points inside the accepted interval; the
 * command stage marks that selection, asks for confirmation and deletes it. The two communicate
 * through the shared Seleccion, and the returned flag tells the command whether that selection
 * comes from this dialog.
 */
#include "model/puntos_cotas.h"
#include "work/orden_servicios.h"

#include "view/sel_elimina.h"
#include "work/seleccion_estado.h"
#include "work/deshacer.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/numeros_texto.h"
#include "model/puntos_busca.h"
#include "platform/dialogo_propiedades.h"
#include "platform/dialogos.h"
#include "view/desplazamiento.h"

namespace qlm {

namespace {

const QString Titulo_Cotas = QStringLiteral("Eliminar por cotas:");

} // namespace

void Ptos_Cota_MaxMin(double& zmax, double& zmin, int32_t& imax, int32_t& imin) {
    // An imax of 0 also serves as the mark that no point has been seen yet. The heights are not
    // written when no layer that is on has points, so the caller must initialise them.
    imax = imin = 0;
    for (int32_t i = 1; i <= W.NPuntos; ++i) {
        if (!Pto_En_Capa_Activa(i)) continue;
        const double z = W.PtoZ[i];
        if (imax == 0) {
            imax = imin = i, zmax = zmin = z;
            continue;
        }
        if (z > zmax) zmax = z, imax = i;
        if (z < zmin) zmin = z, imin = i;
    }
}

bool Eliminar_Puntos_Cotas() {
    bool aceptado = false;
    Guarda_Procedimiento(QStringLiteral("Eliminar_Puntos_Cotas"), [&] {
        double zmax = 0, zmin = 0;
        int32_t a = 0, b = 0;
        Ptos_Cota_MaxMin(zmax, zmin, a, b);
        const auto num = [](double v) { return Formato_Num(v, 2); };
        Dialogo_Propiedades d;
        d.Titulo(QStringLiteral("Eliminar puntos por cotas:"));
        // Lee counts every field from 1, labels and fixed values included, so the editable maximum
        // is 6 and the minimum 7. Adding or moving a field here means changing those numbers
        // below.
        d.Anade_Campo(campo::Valor, QStringLiteral("Puntos existentes:"), QString::number(W.NPuntos));
        d.Anade_Campo(campo::Rotulo, QStringLiteral("Cotas:"));
        d.Anade_Campo(campo::Valor, QStringLiteral("Máxima (en nº ") + QString::number(a) + QLatin1Char(')'), num(zmax));
        d.Anade_Campo(campo::Valor, QStringLiteral("Mínima (en nº ") + QString::number(b) + QLatin1Char(')'), num(zmin));
        d.Anade_Campo(campo::Rotulo, QStringLiteral("Eliminar intervalo entre:"));
        // Proposed with every decimal so that accepting them unchanged takes every point.
        d.Anade_Campo(campo::Decimal, QStringLiteral("Máxima"), Texto_General(zmax));
        d.Anade_Campo(campo::Decimal, QStringLiteral("Mínima"), Texto_General(zmin));
        d.Mostrar();
        if (d.Cancelado() || !d.Aceptado()) return;
        aceptado = true;
        Orden_Servicios().Orden_Termina(0);
        auto& s = Seleccion;
        // Sized for the worst case, every point selected, and cut to the real count after the
        // loop.
        s.SelPto.Redim(W.NPuntos);
        s.NSelPto = 0;
        const double lo = Val_Punto(d.Lee(7)), hi = Val_Punto(d.Lee(6));
        for (int32_t i = 1; i <= W.NPuntos; ++i) {
            if (!Pto_En_Capa_Activa(i)) continue;
            const double z = W.PtoZ[i];
            // With limits 10 and 20, a point at 9.995 is taken and one at 9.98 is not. A maximum
            // typed more than 0.02 below the minimum selects nothing.
            if (lo - 0.01 <= z && z <= hi + 0.01) s.SelPto[++s.NSelPto] = i;
        }
        s.SelPto.Redim_Preserve(s.NSelPto);
        if (s.NSelPto == 0)
            MsgBox(QStringLiteral("No se han encontrado puntos con los criterios dados"), msg::Ok | msg::Informacion,
                   Titulo_Cotas);
    });
    return aceptado;
}

void Ptos_Eliminar_por_Cotas() {
    // A cancelled dialog ends the command: a selection made before must not be deleted instead.
    if (!Eliminar_Puntos_Cotas()) return;
    // The points found are marked before the question, so the user sees what would go (and a
    // selection kept by a No shows as a redraw would show it).
    Orden_Servicios().Seleccion_Marca();
    const int32_t n = Seleccion.NSelPto;
    // The dialog stage has already told the user that nothing was found, so no second message is
    // needed.
    if (n <= 0) return;
    const int r = MsgBox(QStringLiteral("Se elimiran ") + QString::number(n) + QStringLiteral(" puntos\n¿Quieres seguir?"),
                         msg::SiNo | msg::Informacion, Titulo_Cotas);
    if (r != msg::RespSi) return;
    // The undo step comes after the confirmation and before the deletion, so a No adds none and a
    // Yes keeps the state with the points still there.
    Deshacer(0);
    int32_t tri = 1;
    int16_t redibuja = 0;
    Sel_elimina(1, 1, 1, tri, redibuja);
    Dibuja_Simple();
}

} // namespace qlm
