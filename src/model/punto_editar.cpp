/*
 * Changes points of the active drawing from a click or an index: it finds the point, asks for the
 * new value where one is needed, writes it and redraws. The functions that take a click share
 * cercano, where a result below 1 means there is no point to edit. A text of a single point is
 * written through texto_pon, while retyped coordinates also have to be reported to the point-edit
 * tracking in Punto_Editar. An empty answer to a text prompt leaves the data as it was.
 */
#include "model/punto_editar.h"
#include "view/indices_edicion.h"
#include "work/orden_servicios.h"

#include "model/captura_punto.h"
#include "work/sel_indices.h"
#include "work/seleccion_estado.h"
#include "work/constructores.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "work/guardas.h"
#include "core/numeros_texto.h"
#include "model/puntos_campos.h"
#include "view/puntos_en_paso.h"
#include "platform/dialogo_propiedades.h"
#include "view/redibujo.h"

#include <utility>

namespace qlm {

namespace {

int32_t cercano(double x, double y) {
    QString lista;
    return Pto_Cercano(x, y, lista, 0);
}

// One text of point i rewritten as a step of the undo ring: neither the edit nor its undo copies
// the arrays, and the redraw after either repaints the point's area alone.
void texto_pon(Arreglo<QString> Trabajo::*arreglo, int32_t i, const QString& texto) {
    // The step is opened and told its point before the text is written, and it closes when the
    // function returns, so the write falls inside it.
    Edicion_En_Paso paso;
    paso.Punto(i);
    (W.*arreglo)[i] = texto;
}

} // namespace

QString Nombre_Permuta_Estacion(const QString& nombre, int32_t i) {
    if (nombre.isEmpty()) return QLatin1Char('+') + QString::number(i);
    // Tested before the leading "+", so such a name is cleaned rather than toggled: "@+B2" becomes
    // "B2", while "A7" becomes "+A7" and then "A7" again. For i = 12 an empty name becomes "+12".
    if (nombre.contains(QLatin1Char('@'))) {
        QString r = nombre;
        r.remove(QLatin1Char('@'));
        r.remove(QLatin1Char('+'));
        return r;
    }
    return nombre.startsWith(QLatin1Char('+')) ? nombre.mid(1) : QLatin1Char('+') + nombre;
}

void Incrementar_puntos_nuevos(double x, double y, int16_t modo) {
    Guarda_Procedimiento(QStringLiteral("Incrementar_puntos_nuevos"), [&] {
        const int32_t i = cercano(x, y);
        if (i < 1) return;
        Dialogo_Propiedades d;
        d.Titulo(modo == -1 ? QStringLiteral("Crear un punto incrementado XYZ:")
                            : QStringLiteral("Incrementar XYZ de un punto:"));
        d.Anade_Campo(campo::Valor, QStringLiteral("Punto"), QString::number(i));
        d.Anade_Campo(campo::Rotulo, QStringLiteral("Incrementos:"));
        d.Anade_Campo(campo::Decimal, QStringLiteral("en X"), QStringLiteral("0"));
        d.Anade_Campo(campo::Decimal, QStringLiteral("en Y"), QStringLiteral("0"));
        d.Anade_Campo(campo::Decimal, QStringLiteral("en Z"), QStringLiteral("0"));
        d.Mostrar();
        if (d.Cancelado()) return;
        if (d.Aceptado()) {
            // Fields are read by position, counting from 1 with the label included: the point
            // number is 1, the label 2 and the increments 3 to 5.
            const double dx = Val_Punto(d.Lee(3)), dy = Val_Punto(d.Lee(4)), dz = Val_Punto(d.Lee(5));
            const Trabajo& w = W;
            if (modo == -1) {
                Edicion_En_Paso paso;
                // Both modes add to the picked point's present coordinates: (10, 20, 5) with
                // increments 1, 0, 2 gives (11, 20, 7). The new point keeps the picked point's
                // layer but is passed an empty name and code.
                Punto_crea(QString(), w.PtoX[i] + dx, w.PtoY[i] + dy, w.PtoZ[i] + dz, QString(), w.PtoCapa[i]);
            } else {
                Punto_Coloca(i, w.PtoX[i] + dx, w.PtoY[i] + dy, w.PtoZ[i] + dz);
            }
        }
        Dibuja(0, 0);
    });
}

void Pto_Codigo_Editar(double x, double y) {
    auto& s = Seleccion;
    // The smaller of the stored count and the array's limit keeps both loops below inside the
    // array.
    const int32_t n = std::min(s.NSelPto, s.SelPto.Limite_Superior());
    if (n > 0) {
        QString defecto;
        // Offers the first code that is not empty among the selected points, passing over indices
        // outside 1..NPuntos.
        for (int32_t k = 1; k <= n && defecto.isEmpty(); ++k) {
            const int32_t i = s.SelPto[k];
            if (i >= 1 && i <= W.NPuntos) defecto = std::as_const(W.PtoCod)[i];
        }
        const QString r = Ext_Pide_Texto(defecto, QStringLiteral("Código de los") + Texto_Millares(n) +
                                                      QStringLiteral(" puntos seleccionados"));
        // This exact text is handled like an empty answer, and no code is written.
        if (r.isEmpty() || r == QLatin1String("-0.0007")) return;
        // One answer replaces the code of every valid selected point, even where the codes
        // differed.
        for (int32_t k = 1; k <= n; ++k) {
            const int32_t i = s.SelPto[k];
            if (i >= 1 && i <= W.NPuntos) W.PtoCod[i] = r;
        }
        Orden_Servicios().Orden_Termina(0);
    } else {
        // The click matters only when no points are selected; otherwise x and y are ignored.
        const int32_t i = cercano(x, y);
        if (i >= 1) {
            const QString r = Ext_Pide_Texto(std::as_const(W.PtoCod)[i], QStringLiteral("Codigo del punto nº ") +
                                                                             QString::number(i) + QStringLiteral(" :"));
            if (r.isEmpty()) return;
            texto_pon(&Trabajo::PtoCod, i, r);
        }
    }
    Dibuja(0, 0);
}

void Pto_Nombre_Editar(double x, double y) {
    const int32_t i = cercano(x, y);
    if (i < 1) return;
    const QString r = Ext_Pide_Texto(std::as_const(W.PtoNum)[i],
                                     QStringLiteral("Nombre del punto nº ") + QString::number(i) + QStringLiteral(" :"));
    // As empty means no change, a name cannot be cleared from this prompt.
    if (r.isEmpty()) return;
    texto_pon(&Trabajo::PtoNum, i, r);
    Dibuja(0, 0);
}

void Pto_Permuta_Estacion(double x, double y) {
    Guarda_Procedimiento(QStringLiteral("Pto_Permuta_Estacion"), [&] {
        const int32_t i = cercano(x, y);
        if (i < 1) return;
        texto_pon(&Trabajo::PtoNum, i, Nombre_Permuta_Estacion(std::as_const(W.PtoNum)[i], i));
        Dibuja(0, 0);
    });
}

void Punto_Editar(int32_t i) {
    if (i < 1 || i > W.NPuntos) return;
    Guarda_Procedimiento(QStringLiteral("Punto editar"), [&] {
        const QString sep = QStringLiteral("\t    ");
        // Read through const access: a writable read would copy each array from the caches sharing it.
        const Trabajo& w = W;
        const QString defecto = Formato_Num(w.PtoX[i], 3) + sep + Formato_Num(w.PtoY[i], 3) + sep + Formato_Num(w.PtoZ[i], 3);
        const QString r =
            Ext_Pide_Texto(defecto, QStringLiteral("Punto nº") + QString::number(i) + QStringLiteral(": X Y Z [NC]"));
        // An untouched answer stops here, because the offered text is a formatted form of the
        // coordinates and reading it back could store slightly different values.
        if (r.isEmpty() || r == defecto) return;
        int32_t n = 0;
        QStringList c;
        Texto_a_Campos(r, n, c);
        // At least X and Y are needed; the fields are then validated as a whole before anything is
        // written.
        if (n < 2) return;
        if (!Campos_Linea_Punto_Valida(c, n, QStringLiteral("Editar punto"))) return;
        // The pickers' grids and the undo ring follow the one point edited.
        const double x0 = std::as_const(W).PtoX[i], y0 = std::as_const(W).PtoY[i];
        // Tracking starts before the write, and the old X and Y are already saved because
        // Punto_De_Campos overwrites them.
        Edicion_Puntos e = Edicion_Puntos_Empieza();
        {
            // The inner block ends the step as soon as the point is written, before the move is
            // reported and the tracking is closed.
            Edicion_En_Paso paso;
            paso.Punto(i);
            Punto_De_Campos(W, i, c, n);
        }
        Edicion_Puntos_Movido(e, i, x0, y0);
        Edicion_Puntos_Termina(e);
        Dibuja(0, 0);
    });
}

} // namespace qlm
