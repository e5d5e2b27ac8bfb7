/*
 * Turns typed text into a point and feeds it to the pending command through the mouse handlers.
 * Lee_Coordenadas splits the text into two numbers and a kind, Coordenadas_Punto places them
 * against the base point, and Orden_Haz plays the result as a pointer move and a button release.
 * The kind travels between them as a string, so its four texts must stay the same in reader and
 * resolver. The box text, its reading and the last five entries are shared through Inter.
 */
#include "commands/caja_coordenadas.h"
#include "commands/teclado.h"

#include "commands/iniciar.h"
#include "view/interaccion.h"
#include "view/sel_estado.h"
#include "commands/raton.h"
#include "model/vista_servicios.h"
#include "view/transformaciones.h"
#include "core/error_vb.h"
#include "core/geometria.h"
#include "core/numeros_texto.h"
#include "platform/dialogos.h"
#include "work/ventana.h"

namespace qlm {

namespace {

// Eight characters long; the recall in Sts_Tecla_Baja cuts off that many, so both must change
// together.
const QString Prefijo_Historial = QStringLiteral("Orden:  ");

QString num(double v, int decimales) { return Formato_Num(v, decimales); }

} // namespace

Lectura_Coordenadas Lee_Coordenadas(const QString& texto) {
    QString a, b;
    bool relativa = false, polar = false, segundo = false, empezado = false;
    // One pass, with segundo deciding which number receives a digit. "@3.5<45" gives a relative
    // polar entry with A 3.5 and B 45. The comma separates, so decimals take a point, and
    // characters not listed are ignored.
    for (QChar c : texto) {
        if (c == u'@') {
            relativa = true;
        } else if (c == u'<') {
            polar = true;
            segundo = true;
        } else if (c == u',') {
            segundo = true;
        } else if (c == u'.' || c == u'-' || (c >= u'0' && c <= u'9')) {
            if (segundo) b += c;
            else {
                a += c;
                empezado = true;
            }
        } else if (c == u' ') {
            // Leading spaces do not count; after the first number has begun, a space works as a
            // comma.
            if (empezado) segundo = true;
        }
    }
    Lectura_Coordenadas l;
    l.A = Val_Punto(a);
    l.B = Val_Punto(b);
    if (relativa && polar) {
        l.Tipo = QStringLiteral("< Relativas");
        l.Texto = QStringLiteral("Relativas:  Distancia = ") + num(l.A, 3) + QStringLiteral(" ,    Ángulo = ") + num(l.B, 5);
    } else if (relativa) {
        l.Tipo = QStringLiteral("@ Relativas");
        l.Texto = QStringLiteral("Realativas:  Incremento en X = ") + num(l.A, 3) + QStringLiteral(",   en Y= ") + num(l.B, 3);
    } else if (polar) {
        l.Tipo = QStringLiteral("< Absolutas");
        l.Texto = QStringLiteral("Absolutas:    Distancia = ") + num(l.A, 3) + QStringLiteral(" ,    Acimut = ") + num(l.B, 5);
    } else {
        l.Tipo = QStringLiteral("@ Absolutas");
        l.Texto = QStringLiteral("Absolutas:    X = ") + num(l.A, 3) + QStringLiteral(" ,   Y = ") + num(l.B, 3);
    }
    return l;
}

bool Coordenadas_Punto(const Lectura_Coordenadas& l, double bx, double by, double& x, double& y) {
    if (l.Tipo == u"@ Absolutas") {
        x = l.A;
        y = l.B;
        return true;
    }
    // An absolute (0, 0) is a real point and has already been delivered above; here two zeros
    // would just give the base point back.
    if (l.A == 0 && l.B == 0) return false;
    // A polar entry of no distance names no new point.
    if (l.Tipo != u"@ Relativas" && l.A == 0) return false;
    if (l.Tipo == u"@ Relativas") {
        x = bx + l.A;
        y = by + l.B;
        return true;
    }
    // Both polar kinds start from the base point, with l.B as the angle and l.A as the distance.
    Punto_Polar(bx, by, l.B, l.A, x, y);
    return true;
}

void Calcula(double& X, double& Y, QString& Tipo) {
    if (Inter.Sts_Texto.isEmpty()) return;
    const Lectura_Coordenadas l = Lee_Coordenadas(Inter.Sts_Texto);
    X = l.A;
    Y = l.B;
    Tipo = l.Tipo;
    Inter.Sts_Lectura = l.Texto;
    Ventana().Interaccion_Refresca();
}

void Orden_Haz(const QString& Tipo, double X, double Y) {
    auto& I = Inter;
    // Cercano_Activo is off while the events run and is put back at the end, also after an
    // ErrorVB.
    const int16_t cercano = Captura.Cercano_Activo;
    try {
        Lectura_Coordenadas l;
        l.Tipo = Tipo;
        l.A = X;
        l.B = Y;
        double x = 0, y = 0;
        // Leaves before the shared state has been touched, so there is nothing to restore.
        if (!Coordenadas_Punto(l, I.Pto1_X, I.Pto1_Y, x, y)) return;
        I.Pto2_X = I.Tecleado_X = x;
        I.Pto2_Y = I.Tecleado_Y = y;
        Captura.Cercano_Activo = 0;
        I.Pto_Tecleado = -1;
        // The move comes before the release, as with a real mouse. The events carry screen
        // positions, while the exact world point waits in Tecleado_X and Tecleado_Y.
        Raton_Mueve(10, 0, Pantalla_X(x), Pantalla_Y(y));
        Raton_Sube(10, 0, Pantalla_X(x), Pantalla_Y(y));
    } catch (const ErrorVB& e) {
        Error_Informe(Error_Mensaje_Literal(QStringLiteral("Orden_Haz -Error nº "), e.numero, e.descripcion), e.fuente);
    }
    Captura.Cercano_Activo = cercano;
    I.Pto_Tecleado = 0;
    I.Ventana_Sel_Pendiente = 0;
    I.Ventana_Sel.Visible = false;
}

void Sts_Cambia() {
    if (!Inter.Sts_Texto.isEmpty() && Inter.Sts_Texto != u"@") {
        double x = 0, y = 0;
        QString t;
        Calcula(x, y, t);
    }
}

void Sts_Tecla_Baja(int KeyCode, int /*Shift*/) {
    auto& I = Inter;
    if (KeyCode == 27) {
        Orden_Termina(0);
        return;
    }
    // Enter on an empty box ends the pending command.
    if (KeyCode == 13 && I.Sts_Texto.trimmed().isEmpty() && Orden_Pendiente()) {
        Orden_Pendiente_Termina();
        return;
    }
    if (KeyCode == 13 && !I.Sts_Texto.isEmpty()) {
        double x = 0, y = 0;
        QString tipo;
        Calcula(x, y, tipo);
        const QString entrada = I.Sts_Texto;
        // A relative or polar entry needs an earlier point: refuse it before the first one.
        const bool sin_base = I.Pto1_Pendiente != -1 && I.Ordenes_Historial[5].isEmpty();
        // Two zeros pass without the message because Orden_Haz delivers nothing for them. After a
        // refusal the text stays in the box.
        if (tipo != u"@ Absolutas" && sin_base && !(x == 0 && y == 0)) {
            MsgBox(QStringLiteral("La primera orden no puede ser realtiva"), msg::Critico, QStringLiteral("Crear Polilínea"));
            return;
        }
        Orden_Haz(tipo, x, y);
        // Slots 1 to 5 hold the history, newest in 5; the oldest drops out.
        for (int i = 1; i <= 4; ++i) I.Ordenes_Historial[size_t(i)] = I.Ordenes_Historial[size_t(i + 1)];
        I.Ordenes_Historial[5] = Prefijo_Historial + entrada;
        I.Sts_Texto.clear();
        I.Hover_Visible = false;
        Ventana().Interaccion_Refresca();
        return;
    }
    if (KeyCode == 86 || KeyCode == 22) {
        I.Sts_Texto = I.Ordenes_Historial[5].mid(8);
        Ventana().Interaccion_Refresca();
    }
}

bool Sts_Tecla_Pulsa(int KeyAscii) {
    auto& I = Inter;
    switch (KeyAscii) {
    case 8: case 32: case 44: case 45: case 46: case 60: case 64:
        return true;
    // The letter A switches the leading @ on and off: "3,4" becomes "@3,4" and back. The letter
    // itself is not let into the box.
    case 65: case 97:
        if (I.Sts_Texto.isEmpty()) I.Sts_Texto = QStringLiteral("@");
        else if (I.Sts_Texto.startsWith(u'@')) I.Sts_Texto.remove(0, 1);
        else I.Sts_Texto.prepend(u'@');
        Ventana().Interaccion_Refresca();
        return false;
    case 22:
        I.Sts_Texto = I.Ordenes_Historial[5];
        return true;
    case 27:
        Orden_Termina(0);
        return true;
    default:
        return KeyAscii >= 48 && KeyAscii <= 57;
    }
}

} // namespace qlm
