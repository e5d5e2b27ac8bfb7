/*
 * Switches polylines between the colour of their layer, held as Color 0, and a colour number of
 * their own, and moves a polyline's points to its layer or counts those on another. One loop
 * serves both the reporting and the silent change to layer colour. The variants that redraw call
 * the plain ones first.
 */
#include "model/poli_colores.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "core/numeros_texto.h"
#include "work/guardas.h"
#include "platform/dialogos.h"
#include "view/redibujo_ligero.h"

namespace qlm {

namespace {

int32_t colores_por_capa() {
    int32_t cambiadas = 0;
    for (int32_t i = 1; i <= W.NPol; ++i) {
        // Records already at 0 are neither written nor counted, so the result is the number really
        // changed.
        if (std::as_const(W).Poli_Datos[i].Color > 0) {
            W.Poli_Datos[i].Color = 0;
            ++cambiadas;
        }
    }
    return cambiadas;
}

} // namespace

void Pol_Colores_Por_Capa() {
    Guarda_Procedimiento(QStringLiteral("Polilínea colores Por Capa"), [&] {
        if (Hay_Polilineas(QStringLiteral("Polilíneas: colores Por Capa")) == 0) return;
        const int32_t n = colores_por_capa();
        const QString titulo = QStringLiteral("Polilíneas colores Por Capa:");
        if (n > 0)
            MsgBox(QStringLiteral("Se han cambiado ") + Numero_Con_Blanco(n) + QStringLiteral(" polilíneas a color Por Capa"),
                   msg::Informacion, titulo);
        else
            MsgBox(QStringLiteral("Todas las polilíneas estaban Por Capa"), msg::Informacion, titulo);
    });
}

// Runs without messages or a check for polylines: with NPol at 0 the loop does nothing.
void Pol_Colores_Por_Capa_Orden() {
    Guarda_Procedimiento(QStringLiteral("Polilínea colores Por Capa"), [&] { colores_por_capa(); });
}

// Only -1 brings the check and the closing message; with any other value the change is silent.
void Poli_color_Individual(int16_t pregunta) {
    Guarda_Procedimiento(QStringLiteral("Poli_color_Individual"), [&] {
        if (pregunta == -1 && Hay_Polilineas(QStringLiteral("Polilíneas colores Individiuales:")) == 0) return;
        int32_t cambiadas = 0;
        for (int32_t i = 1; i <= W.NPol; ++i) {
            const auto& p = std::as_const(W).Poli_Datos[i];
            // A layer outside 1..NCapas has no colour to copy, so that polyline stays at 0,
            // uncounted.
            if (p.Color != 0 || p.Capa < 1 || p.Capa > W.NCapas) continue;
            W.Poli_Datos[i].Color = std::as_const(W).Capa_Datos[p.Capa].Color;
            ++cambiadas;
        }
        if (pregunta != -1) return;
        const QString titulo = QStringLiteral("Polilíneas colores  Individiuales:");
        if (cambiadas > 0)
            MsgBox(QStringLiteral("Se han cambiado ") + Numero_Con_Blanco(cambiadas) +
                       QStringLiteral(" polilíneas a colores Individuales (el de su capa)"),
                   msg::Informacion, titulo);
        else
            MsgBox(QStringLiteral("Todas las polilíneas estaban Individuales"), msg::Informacion, titulo);
    });
}

void Pol_Colores_Por_Capa_Dibuja() {
    Pol_Colores_Por_Capa();
    // Redraws even when nothing was changed.
    Dibuja_1(0);
}

void Poli_color_Individual_Dibuja(int16_t pregunta) {
    Poli_color_Individual(pregunta);
    Dibuja_1(0);
}

void Poli_Puntos_a_su_Capa(int32_t p) {
    Guarda_Procedimiento(QStringLiteral("Poli Puntos a su Capa"), [&] {
        if (W.NPol < 1 || p < 1 || p > W.NPol) return;
        const auto& pol = std::as_const(W).Poli_Datos[p];
        // A point shared by several polylines ends on the layer of the one handled last.
        for (int32_t i = 1; i <= pol.NVertices; ++i) W.PtoCapa[pol.Vertices[i]] = int16_t(pol.Capa);
    });
}

void Poli_estan_Puntos_a_su_Capa(int32_t p, int32_t& cuenta) {
    // Set before the range check, so an invalid p gives 0, just like a polyline whose points all
    // match.
    cuenta = 0;
    Guarda_Procedimiento(QStringLiteral("Poli estan Puntos a su Capa"), [&] {
        if (W.NPol < 1 || p < 1 || p > W.NPol) return;
        const Trabajo& w = W;
        const auto& pol = w.Poli_Datos[p];
        // Counts vertices, not distinct points: in 7, 8, 9, 7 a misplaced point 7 counts twice.
        for (int32_t i = 1; i <= pol.NVertices; ++i)
            if (w.PtoCapa[pol.Vertices[i]] != pol.Capa) ++cuenta;
    });
}

} // namespace qlm
