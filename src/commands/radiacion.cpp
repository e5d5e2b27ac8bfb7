/*
 * Adds points to the work from polar observations taken at one station. A dialog first fixes the
 * station's position, instrument height and zero azimuth; a prompt then repeats, and each valid
 * answer is calculated from that station and created as a point at once. Points already created
 * stay when the prompt is ended. The work is redrawn at the end, even if the station dialog was
 * cancelled.
 */
#include "commands/radiacion.h"

#include "work/constructores.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/numeros_texto.h"
#include "model/radiacion_calculo.h"
#include "platform/dialogo_propiedades.h"
#include "platform/dialogos.h"
#include "view/desplazamiento.h"

namespace qlm {

namespace {

const QString Titulo = QStringLiteral("Radiación:");

// Searches from point 1 upwards and returns the first match, so with duplicate names the lowest
// index wins. It returns 0, which is no valid index, for a blank or unknown name. Only the name
// sought is trimmed, not the stored ones.
int32_t punto_de_nombre(const QString& nombre) {
    const QString buscado = nombre.trimmed();
    if (buscado.isEmpty()) return 0;
    for (int32_t i = 1; i <= W.NPuntos; ++i)
        if (W.PtoNum.Vista_De(i) == buscado) return i;
    return 0;
}

// The station and its orientation; false when cancelled or when a named point does not exist.
bool estacion(Radiacion_Estacion& e, QString& nombre, QString& codigo) {
    Dialogo_Propiedades d;
    d.Titulo(QStringLiteral("Radiación"));
    const int est = d.Anade_Campo(campo::Texto, QStringLiteral("Estación (nombre de un punto)"));
    const int x = d.Anade_Campo(campo::Decimal, QStringLiteral("X de la estación sin punto"), QStringLiteral("0"));
    const int y = d.Anade_Campo(campo::Decimal, QStringLiteral("Y de la estación sin punto"), QStringLiteral("0"));
    const int z = d.Anade_Campo(campo::Decimal, QStringLiteral("Z de la estación sin punto"), QStringLiteral("0"));
    const int ai = d.Anade_Campo(campo::Decimal, QStringLiteral("Altura de instrumento"), QStringLiteral("0"));
    const int ori = d.Anade_Campo(campo::Texto, QStringLiteral("Punto de orientación"));
    const int lec = d.Anade_Campo(campo::Decimal, QStringLiteral("Lectura horizontal a la orientación (g)"), QStringLiteral("0"));
    const int az0 = d.Anade_Campo(campo::Decimal, QStringLiteral("Acimut de la lectura cero sin orientación (g)"), QStringLiteral("0"));
    const int nom = d.Anade_Campo(campo::Texto, QStringLiteral("Nombre del primer punto"), QString::number(W.NPuntos + 1));
    const int cod = d.Anade_Campo(campo::Texto, QStringLiteral("Código"));
    d.Mostrar();
    if (!d.Aceptado()) return false;
    const QString n_est = d.Lee(est).trimmed(), n_ori = d.Lee(ori).trimmed();
    const int32_t pe = punto_de_nombre(n_est), po = punto_de_nombre(n_ori);
    // A blank name is allowed and means the typed values are used; only a name that was given and
    // not found stops here. If both are unknown, the message names the station.
    if ((!n_est.isEmpty() && pe == 0) || (!n_ori.isEmpty() && po == 0)) {
        MsgBox(QStringLiteral("No existe el punto ") + (!n_est.isEmpty() && pe == 0 ? n_est : n_ori), msg::Critico, Titulo);
        return false;
    }
    // A named station takes its coordinates from the point, and the X, Y and Z typed in the dialog
    // are ignored.
    if (pe > 0) e.X = W.PtoX[pe], e.Y = W.PtoY[pe], e.Z = W.PtoZ[pe];
    else e.X = Val_Texto(d.Lee(x)), e.Y = Val_Texto(d.Lee(y)), e.Z = Val_Texto(d.Lee(z));
    e.Altura_Instrumento = Val_Texto(d.Lee(ai));
    // This needs the station's X and Y set above. With an orientation point, the zero azimuth
    // comes from the two positions and the reading; without one, the typed azimuth is taken as it
    // is and the reading is not used.
    e.Acimut_Cero = po > 0 ? Radiacion_Acimut_Cero(e.X, e.Y, W.PtoX[po], W.PtoY[po], Val_Texto(d.Lee(lec)))
                           : Val_Texto(d.Lee(az0));
    nombre = d.Lee(nom).trimmed();
    // A name left blank falls back to the next point number: with 12 points in the work, "13".
    if (nombre.isEmpty()) nombre = QString::number(W.NPuntos + 1);
    codigo = d.Lee(cod).trimmed();
    return true;
}

// One observation after another, each a new point on the current layer, until an empty answer.
void observaciones(const Radiacion_Estacion& e, QString nombre, const QString& codigo) {
    for (;;) {
        bool cancelado = false;
        const QString r = InputBox(QStringLiteral("Punto ") + nombre +
                                       QStringLiteral(": ángulo horizontal, distancia geométrica, ángulo cenital y "
                                                      "altura de prisma (vacío para terminar)"),
                                   Titulo, QString(), &cancelado);
        // Cancelling and answering blank both end the series.
        if (cancelado || r.trimmed().isEmpty()) return;
        const std::optional<Radiacion_Observacion> o = Radiacion_Lee(r);
        if (!o) {
            MsgBox(QStringLiteral("Escribe el ángulo horizontal y la distancia, y si quieres el ángulo cenital y la "
                                  "altura de prisma, separados por espacios"),
                   msg::Critico, Titulo);
            // An answer that can't be read creates nothing and keeps the name, so the same point
            // is asked for again.
            continue;
        }
        const Radiacion_Punto p = Radiacion_Calcula(e, *o);
        Punto_crea(nombre, p.X, p.Y, p.Z, codigo, W.CapaActual);
        // The next name is derived from the one just used, not from the point count, so a series
        // continues from whatever first name was typed.
        nombre = Radiacion_Nombre_Siguiente(nombre);
    }
}

} // namespace

void Radiacion() {
    try {
        const int32_t antes = W.NPuntos;
        Radiacion_Estacion e;
        QString nombre, codigo;
        if (estacion(e, nombre, codigo)) observaciones(e, nombre, codigo);
        // The display is changed only when these are the work's first points; with points there
        // before, the user's label settings are left alone.
        if (antes == 0 && W.NPuntos > 0) {
            W.Ver_Flags.Puntos_Ver() = 1;
            W.Ver_Flags.Entidades[5] = 0; // the point number label off
            W.Ver_Flags.Entidades[6] = 1; // the point name label on
        }
        Dibuja_Orden(0);
    } catch (const ErrorVB& e) {
        Error_Informe(QStringLiteral("Radiacion - Error nº ") + QString::number(e.numero) + QStringLiteral(": ") + e.descripcion,
                      e.fuente, QString(), 0, 0);
    } catch (const std::exception& e) {
        Error_Informe(QStringLiteral("Radiacion - Error nº 5: ") + QString::fromLocal8Bit(e.what()), QStringLiteral("Quiloma"),
                      QString(), 0, 0);
    }
}

} // namespace qlm
