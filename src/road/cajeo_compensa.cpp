/*
 * Shifts a grade line up or down until the cut and fill volumes measured by the boxing come close
 * enough, or the passes run out. Cajeo_Compensa starts from a plan drawing, finds the longitudinal
 * drawing of the axis and runs Cajeo once to learn the volumes before asking whether to go on. A
 * pass then loads the longitudinal drawing into W, moves the points, stores them, returns to the
 * plan and runs Cajeo again, whose vd, vt and dif feed the next pass. The quiet switches in
 * Cajeo_Estado are shared with the boxing, so they are set around its runs.
 */
#include "road/cajeo_compensa.h"

#include "core/dibujo_datos1.h"
#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "work/guardas.h"
#include "core/numeros_texto.h"
#include "work/proceso.h"
#include "model/arbol_trabajo.h"
#include "platform/dialogo_propiedades.h"
#include "platform/dialogos.h"
#include "road/cajeo_ajustes.h"
#include "road/cajeo_avisos.h"
#include "view/eje_ajustes.h"
#include "road/cajeo_estado.h"
#include "road/cajeo_orden.h"
#include "road/obra_ventana.h"
#include "road/peralte_ajustes.h"
#include "road/rasante_obra.h"
#include "view/redibujo.h"

#include <cmath>
#include <set>

namespace qlm {

namespace {

const QString Titulo_Compensa = QStringLiteral("Compensar Obra Lineal");

// The parameters of the balancing, in a dialog of their own.
Compensa_Parametros_Datos pide_parametros() {
    Compensa_Parametros_Datos p;
    Dialogo_Propiedades d;
    d.Titulo(QStringLiteral("Compensar Obra Lineal:"));
    // The fields are read back below by position, 1 to 4 in the order they are added here, so
    // adding or moving one changes the numbers given to Lee. The list items follow the order of
    // the values of Extremos.
    const int extremos = d.Anade_Campo(campo::Lista, QStringLiteral("Extremos fijos"));
    for (const char* t : {"Los dos", "El primero", "El último", "Ninguno"}) d.Anade_Elemento(extremos, QString::fromUtf8(t));
    d.Selecciona(extremos, 1);
    d.Anade_Campo(campo::Entero, QStringLiteral("Pasadas"), QString::number(p.Pasadas));
    d.Anade_Campo(campo::Numero, QStringLiteral("Tolerancia m3"), Formato_Num(p.Tolerancia, 3));
    d.Anade_Campo(campo::Numero, QStringLiteral("Coeficiente del terraplén"), Formato_Num(p.Coeficiente, 3));
    d.Mostrar();
    if (d.Cancelado() || !d.Aceptado()) {
        p.Cancelado = true;
        return p;
    }
    p.Extremos = int32_t(Val_Punto(d.Lee(1)));
    p.Pasadas = std::max<int32_t>(0, int32_t(Val_Punto(d.Lee(2))));
    p.Tolerancia = Val_Punto(d.Lee(3));
    p.Coeficiente = Val_Punto(d.Lee(4));
    return p;
}

// Adds the distances between consecutive vertices in W, so the drawing that holds the polyline
// must be loaded first. X and Y both count: a line going 40 along and 30 up gives 50. Fewer than
// two vertices give 0, for which Compensa_Desnivel answers with no shift.
double longitud_plana(const Poli_Datos& p) {
    double l = 0;
    for (int32_t k = 2; k <= std::min(p.NVertices, p.Vertices.Limite_Superior()); ++k) {
        const int32_t a = p.Vertices[k - 1], b = p.Vertices[k];
        l += std::hypot(W.PtoX[b] - W.PtoX[a], W.PtoY[b] - W.PtoY[a]);
    }
    return l;
}

} // namespace

double Coeficiente_Compensa(double c) {
    // NaN would pass the test below unchanged and minus infinity would stay in the loop, so both
    // become 1 here. Among ordinary values, -0.3 becomes 0.7 and 0 becomes 1.
    if (!std::isfinite(c)) return 1;
    while (c <= 0) c += 1;
    return c;
}

double Compensa_Desnivel(double desmonte, double terraplen, double coeficiente, double longitud) {
    // No length means no shift, and the negated test catches NaN as well. With 500 of cut, 2000 of
    // fill, factor 1 and length 100 the result is 1500 / 3000 = 0.5, so the grade line goes down
    // half a metre.
    if (!(longitud > 0)) return 0;
    return (terraplen * coeficiente - desmonte) / (longitud * 30);
}

void Cajeo_Compensa() {
    // Built with the values already in force, so it changes nothing yet; it is here to put them
    // back on leaving, whatever the passes set in between.
    Cajeo_Silencio silencio(Cajeo_Estado.Sin_Dibujar, Cajeo_Estado.Sin_Avisar);
    Guarda_Procedimiento(QStringLiteral("Cajeo_Compensa"), [&] {
        const int32_t plano = Doc.Dibujo_Actual;
        if (plano < 1 || plano > Cajeo_NDibujos() || std::as_const(Doc.Dibujos)[plano].Tipo != tipos::Planta) {
            MsgBox(QStringLiteral("Debes de estar en un dibujo de Planta"), msg::Informacion, Titulo_Compensa);
            return;
        }
        Dibujo_DATOS1(QString());
        const QString nombre = Rasante_Nombre(Cajeo_Eje());
        int32_t dibujo = 0, rasante = 0, alineacion = 0;
        // Within a drawing the first polyline of each kind counts, while among drawings of this
        // name the last one with a grade line wins. The alignment may be missing, and then its
        // index stays 0.
        for (int32_t i = 1; i <= Cajeo_NDibujos(); ++i) {
            const Dibujo& d = std::as_const(Doc.Dibujos)[i];
            if (d.Tipo != tipos::Longitudinal || d.Nombre != nombre) continue;
            int32_t r = 0, a = 0;
            for (int32_t l = 1; l <= std::min(d.Polilineas.NPol, d.Polilineas.Poli_Datos.Limite_Superior()); ++l) {
                const int32_t t = Cajeo_Tipo(std::as_const(d.Polilineas.Poli_Datos)[l]);
                if (t == Tipo_Rasante_Pol && r == 0) r = l;
                if (t == Tipo_Alineacion_Rasante && a == 0) a = l;
            }
            if (r > 0) dibujo = i, rasante = r, alineacion = a;
        }
        if (dibujo == 0) {
            MsgBox(QStringLiteral("No hay Rasante Vertical"));
            return;
        }
        Compensa_Parametros_Datos par = pide_parametros();
        if (par.Cancelado) return;
        const bool primero_fijo = par.Extremos == 1 || par.Extremos == 2, ultimo_fijo = par.Extremos == 1 || par.Extremos == 3;
        const Poli_Datos& g = std::as_const(Doc.Dibujos)[dibujo].Polilineas.Poli_Datos[rasante];
        // With both ends held, the vertices to move run from 2 to n - 1, which is empty for two
        // vertices.
        if (g.NVertices == 2 && primero_fijo && ultimo_fijo) {
            MsgBox(QStringLiteral("Con dos puntos en la rasante debes dejar al menos un extemos movible"), msg::Informacion,
                   QStringLiteral("Modificar Rasante"));
            return;
        }
        int16_t salir = -1;
        int32_t poli = 0;
        if (f_Obra_A_Carga(salir, poli, QStringLiteral("Cubica")).A_Cubica != -1) return;
        auto& pa = Peralte_Ajustes;
        if (pa.Desbroce > 0) {
            const int r = MsgBox(QStringLiteral("En esta versión no se puede compensar con debroce y se quitará") +
                                     Formato_Num(pa.Desbroce, 2) + QStringLiteral("\r\n ¿Quieres continuar?"),
                                 msg::SiNoCancelar | msg::Informacion, QStringLiteral("Compensar:"));
            if (r != msg::RespSi) return;
            pa.Desbroce = 0;
            Peralte_Ranura_Escribe(pa);
        }
        Cajeo_Estado.Sin_Avisar = -1;
        Cajeo_Estado.Sin_Dibujar = -1;
        QString informe;
        double vd = 0, vt = 0, dif = 0;
        Cajeo(QStringLiteral("T4"), informe, vd, vt, dif, -1, -1);
        if (informe.isEmpty()) return;
        if (std::fabs(dif) < par.Tolerancia) {
            MsgBox(QStringLiteral("Ya está compensado"), msg::Informacion, Titulo_Compensa);
            return;
        }
        double total = 0;
        Inicia_Barra_Progreso(-1);
        for (int32_t i = 1; i <= par.Pasadas; ++i) {
            Dibujo_Recarga(dibujo);
            if (i == 1) {
                Cajeo_Estado.Sin_Avisar = 0;
                Cajeo_Estado.Sin_Dibujar = 0;
                // What the quiet first pass gathered (curves that overlap, walls moved) goes first.
                const QString avisos = Cajeo_Estado.Avisos.isEmpty() ? QString() : Cajeo_Estado.Avisos + QStringLiteral("\r\n");
                const int r = MsgBox(avisos + informe + Avisos_Encaje_Tras_Resultado() + QStringLiteral("\r\n\r\n¿Quieres Compensar?"), msg::SiNo,
                                     QStringLiteral("Compensacion Tierras:"));
                if (r != msg::RespSi) {
                    Dibujo_Recarga(plano);
                    return;
                }
                Cajeo_Estado.Sin_Avisar = -1;
            }
            Cajeo_Estado.Sin_Dibujar = -1;
            if (std::fabs(dif) < par.Tolerancia) break;
            const double l = longitud_plana(std::as_const(W.Poli_Datos)[rasante]);
            par.Coeficiente = Coeficiente_Compensa(par.Coeficiente);
            // The factor goes into the fill here, so Compensa_Desnivel gets 1 below and does not
            // apply it twice.
            vt *= par.Coeficiente;
            dif = vt - vd;
            const double dz = Compensa_Desnivel(vd, vt, 1, l);
            // dz is positive downwards and total positive upwards: shifts of 0.5 and -0.1 leave
            // total at -0.4, told at the end as a lowering of 0.400 metres.
            total -= dz;
            // Each point once, even when the grade line and its alignment share it.
            std::set<int32_t> movidos;
            auto baja = [&](int32_t pol) {
                const Poli_Datos& p = std::as_const(W.Poli_Datos)[pol];
                const int32_t n = std::min(p.NVertices, p.Vertices.Limite_Superior());
                for (int32_t k = primero_fijo ? 2 : 1; k <= (ultimo_fijo ? n - 1 : n); ++k)
                    if (movidos.insert(p.Vertices[k]).second) W.PtoY[p.Vertices[k]] = std::as_const(W.PtoY)[p.Vertices[k]] - dz;
            };
            baja(rasante);
            if (alineacion > 0) baja(alineacion);
            Barra_Progreso_Valor(i);
            informe = QStringLiteral("Compensación de Tierras \r\nPasada ") + QString::number(i) + QStringLiteral(" de ") +
                      QString::number(par.Pasadas) + QStringLiteral("\r\nVolumen Desmonte  = ") + Formato_Num(vd, 3) +
                      QStringLiteral("\r\nVolumen Terraplen = ") + Formato_Num(vt, 3) + QStringLiteral("\r\nDiferencia        = ") +
                      Formato_Num(dif, 3) + QStringLiteral("\r\nCorreción en cota = ") + Formato_Num(total, 3);
            vt = vd = 0;
            // The moved points are in W alone until Quiloma_Haz stores them, so storing has to
            // come before the plan is reloaded and boxed.
            if (Doc.Dibujo_Actual != plano) {
                Quiloma_Haz();
                Dibujo_Recarga(plano);
            }
            // Every pass is measured again, so that the next one moves by what is left.
            if (i == par.Pasadas) Cajeo_Estado.Sin_Dibujar = 0;
            Cajeo(QStringLiteral("T4"), informe, vd, vt, dif, -1, -1);
        }
        Arbol_de_Trabajo();
        Inicia_Barra_Progreso(0);
        // The report is kept in slot 16 when the tolerance was reached, not when the passes merely
        // ran out.
        if (std::fabs(dif) < par.Tolerancia) Ranura_DATOS1(16).Texto = informe + QStringLiteral("\r\n");
        if (total != 0) {
            informe += QStringLiteral("\r\n\r\n") + (total > 0 ? QStringLiteral("Rasante subida ") : QStringLiteral("Rasante bajada ")) +
                       Formato_Num(std::fabs(total), 3) + QStringLiteral(" metros");
            Ext_Mensaje(informe + Avisos_Encaje_Tras_Resultado(), QStringLiteral("Compesación:"));
        }
    });
    // A return inside the lambda ends the lambda alone, so these lines also follow the early
    // exits, and the switches are down before the redraw. The destructor of silencio then restores
    // the values found on entry.
    Cajeo_Estado.Sin_Avisar = 0;
    Cajeo_Estado.Sin_Dibujar = 0;
    Dibuja(0, 0);
}

} // namespace qlm
