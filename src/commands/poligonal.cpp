/*
 * Adjusts a surveyed traverse by least squares, then draws it and lists a report. The table edited
 * in the dialog goes to the adjustment, and only a result without an error reaches the drawing and
 * the listing. Table and result must come from the same run, because the result's arrays are
 * indexed by table row, from `Primera` to `Ultima` inclusive.
 */
#include "commands/poligonal.h"

#include "core/colores.h"
#include "work/constructores.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/numeros_texto.h"
#include "model/capas_crea.h"
#include "model/cotas_pol.h"
#include "kernels/poligonal_ajuste.h"
#include "model/polilineas_crea.h"
#include "platform/dialogos.h"
#include "view/zoom.h"

#include <cmath>

namespace qlm {

namespace {

const QString Titulo_Poligonal = QStringLiteral("Poligonal:");

// The traverse of the last run, offered again in the window (kept for the session).
Tabla_Poligonal& Ultima_Tabla() {
    // Built once, at the first call, with six blank rows; the reference returned lets the dialog
    // work on the stored table itself.
    static Tabla_Poligonal t = [] {
        Tabla_Poligonal n;
        n.filas.resize(6);
        return n;
    }();
    return t;
}

QString informe(const Tabla_Poligonal& t, const Poligonal_Resultado& r) {
    QString s = QStringLiteral("Poligonal ajustada por mínimos cuadrados\n\n");
    // Both ends count: rows 2 to 6 are 5 stations.
    s += QStringLiteral("Estaciones: ") + QString::number(r.Ultima - r.Primera + 1) + QStringLiteral("   Puntos nuevos: ") +
         QString::number(r.Desconocidas) + QStringLiteral("   Redundancia: ") + QString::number(r.Redundancia) +
         QStringLiteral("   Iteraciones: ") + QString::number(r.Iteraciones) + u'\n';
    if (r.Con_Cierre_Angular) s += QStringLiteral("Cierre angular: ") + Formato_Num(r.Cierre_Angular, 1) + QStringLiteral(" cc\n");
    if (r.Con_Cierre_Lineal)
        s += QStringLiteral("Cierre lineal: X ") + Formato_Num(r.Cierre_X, 3) + QStringLiteral("  Y ") + Formato_Num(r.Cierre_Y, 3) +
             QStringLiteral("  total ") + Formato_Num(std::hypot(r.Cierre_X, r.Cierre_Y), 3) + QStringLiteral(" m\n");
    // With no spare observations there is nothing to estimate this error from, so the line is left
    // out.
    if (r.Redundancia > 0)
        s += QStringLiteral("Error medio cuadrático de peso unidad: ") + Formato_Num(r.Sigma0, 3) + u'\n';
    s += QStringLiteral("\nEstación            X              Y    v ángulo (cc)  v distancia (mm)\n");
    // Names are cut at ten characters to keep the columns aligned. The last station has no
    // distance residual, as n stations in a row have n - 1 sides.
    for (int i = r.Primera; i <= r.Ultima; ++i)
        s += t.filas[i].Nombre.trimmed().leftJustified(10, u' ', true) + Formato_Num(r.X[i], 3).rightJustified(13) +
             Formato_Num(r.Y[i], 3).rightJustified(15) + Formato_Num(r.V_Angulo[i], 1).rightJustified(17) +
             (i < r.Ultima ? Formato_Num(r.V_Distancia[i], 1).rightJustified(18) : QString()) + u'\n';
    return s;
}

// The stations as points and a polyline on a new layer "Poligonal", closed on the first
// station's point when the last station bears its name; then dimensioned.
void dibuja(const Tabla_Poligonal& t, const Poligonal_Resultado& r) {
    const int32_t n = r.Ultima - r.Primera + 1;
    Capas_crea(QStringLiteral("Poligonal"), -1, Color_RGB(255, 255, 255), 0, -1, 0, 0, 0);
    Poli_crea(n, W.CapaActual);
    // Read straight after the creation, while the new polyline is still the last one.
    const int32_t pol = W.NPol;
    auto punto = [&](int fila) {
        Punto_crea(t.filas[fila].Nombre.trimmed(), r.X[fila], r.Y[fila], 0, QString(), W.CapaActual);
        return W.NPuntos;
    };
    // Vertices count from 1. With rows 2 to 6, n is 5: rows 2 to 5 fill vertices 1 to 4, and
    // vertex 5 is settled below.
    for (int32_t i = 0; i <= n - 2; ++i) W.Poli_Datos[pol].Vertices[i + 1] = punto(r.Primera + i);
    const bool cerrada = t.filas[r.Ultima].Nombre.trimmed() == t.filas[r.Primera].Nombre.trimmed();
    // A closed traverse shares the first point's index, so no second point is made for the last
    // row.
    W.Poli_Datos[pol].Vertices[n] = cerrada ? W.Poli_Datos[pol].Vertices[1] : punto(r.Ultima);
    double altura = t.Altura_Texto;
    Acotar_Pol(pol, altura, -1);
    if (W.NPol > 0) W.Ver_Flags.Polilineas_Ver = 1;
    if (W.NPuntos > 0) W.Ver_Flags.Puntos_Ver() = 1;
    if (W.NTex > 0) W.Ver_Flags.Textos_Ver() = 1;
    Vista_Refresca();
}

} // namespace

void Minimos_cuadrados() {
    Guarda_Procedimiento(QStringLiteral("Minimos_cuadrados"), [] {
        Tabla_Poligonal& t = Ultima_Tabla();
        Poligonal_Resultado r;
        for (;;) { // the window comes back, as it was left, until the traverse adjusts
            // Leaving the dialog without accepting ends the command with nothing drawn.
            if (!Dialogos().Editor_Poligonal(t)) return;
            r = Poligonal_Ajusta(t.filas, t.precision);
            if (r.Error.isEmpty()) break;
            MsgBox(r.Error, msg::Critico, Titulo_Poligonal);
        }
        // Fewer than three stations end the command with no drawing, report or message.
        if (r.Ultima - r.Primera + 1 < 3) return;
        dibuja(t, r);
        Dialogos().Listado(informe(t, r), Titulo_Poligonal);
    });
}

} // namespace qlm
