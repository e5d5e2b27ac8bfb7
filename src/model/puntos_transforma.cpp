/*
 * Scales, turns and moves the points and texts of a drawing. The functions taking a Trabajo do the
 * arithmetic in place and open no dialog; the commands after them read a dialog, run that
 * arithmetic on the active drawing W and redraw. Moving the selection is the exception, as it
 * shifts coordinates itself. Dialog fields are read back by their position from 1, and labels take
 * up a position too, so adding or removing a field means renumbering the reads below it.
 */
#include "model/puntos_transforma.h"
#include "work/orden_servicios.h"

#include "work/seleccion_estado.h"
#include "core/error_vb.h"
#include "core/numeros_texto.h"
#include "platform/dialogo_propiedades.h"
#include "model/puntos_seleccion.h"
#include "platform/dialogos.h"
#include "work/en3d_estado.h"
#include "view/extremos.h"
#include "view/proyeccion_3d.h"
#include "view/redibujo_ligero.h"

#include <cmath>

namespace qlm {

namespace {

// Carries (x, y) about (xb, yb): turned `giro` gons clockwise and its distance times `factor`
// (the polar form written out, so that a point keeps its full precision).
void polar(double& x, double& y, double xb, double yb, double factor, double giro) {
    // 400 gons make a full turn, hence pi/200 per gon. With 100 gons the cosine is 0 and the sine
    // 1, so a point 10 above the base in Y lands 10 to its right in X: a clockwise quarter turn.
    const double a = giro * M_PI / 200.0, c = std::cos(a), s = std::sin(a);
    // Both offsets are taken before x is overwritten, because the new y still needs the old x.
    const double dx = x - xb, dy = y - yb;
    x = xb + factor * (dx * c + dy * s);
    y = yb + factor * (dy * c - dx * s);
}

// The callback gets references and changes the coordinates in place. The three points of a text go
// through it together, so that they keep their relative position.
template <class F>
void cada_punto_de_texto(Texto_Datos& tx, F&& f) {
    f(tx.X, tx.Y), f(tx.X2, tx.Y2), f(tx.X3, tx.Y3);
}

// Clips a range to the existing points: 1 to 500 in a drawing of 120 becomes 1 to 120. A first
// number beyond the last is left so, and the callers' loops then do nothing.
void rango(const Trabajo& t, int32_t& primero, int32_t& ultimo) {
    if (ultimo > t.NPuntos) ultimo = t.NPuntos;
    if (primero < 1) primero = 1;
}

// The dialog's accepted state: shown, not cancelled.
bool aceptado(const Dialogo_Propiedades& d) { return !d.Cancelado() && d.Aceptado(); }

double numero(const Dialogo_Propiedades& d, int n) { return Val_Punto(d.Lee(n)); }

QString num(double v) { return Texto_General(v); }

} // namespace

int32_t Entero_Par(double v) {
    const double r = std::nearbyint(v); // the default rounding: halves to even
    // Written as a negated test so that NaN, which fails any comparison, is refused as well;
    // converting such a value to int32_t would be undefined.
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) throw ErrorVB{6, QStringLiteral("Desbordamiento")};
    return int32_t(r);
}

void Puntos_Escala(Trabajo& t, double f, double xb, double yb, double zb) {
    for (int32_t i = 1; i <= t.NPuntos; ++i) {
        // With a turn of 0, polar only stretches the distance from the base: factor 2 about (100,
        // 100) takes (110, 105) to (120, 110).
        polar(t.PtoX[i], t.PtoY[i], xb, yb, f, 0);
        t.PtoZ[i] = f * (t.PtoZ[i] - zb);
    }
    for (int32_t i = 1; i <= t.NTex; ++i) {
        auto& tx = t.Texto_Datos[i];
        cada_punto_de_texto(tx, [&](double& x, double& y) { polar(x, y, xb, yb, f, 0); });
        // The height follows the factor, so lettering keeps its size relative to the drawing.
        tx.Altura *= f;
    }
}

// The range limits the points only; the texts carry no point number and all turn, whatever the
// range.
void Puntos_Gira(Trabajo& t, int32_t primero, int32_t ultimo, double xb, double yb, double w) {
    rango(t, primero, ultimo);
    for (int32_t i = primero; i <= ultimo; ++i) polar(t.PtoX[i], t.PtoY[i], xb, yb, 1, w);
    for (int32_t i = 1; i <= t.NTex; ++i) {
        auto& tx = t.Texto_Datos[i];
        cada_punto_de_texto(tx, [&](double& x, double& y) { polar(x, y, xb, yb, 1, w); });
        // The text turns by the same gons as its points; the sum is not brought back into a single
        // turn.
        tx.Orientacion += w;
    }
}

// Stretches from `ymin` and leaves that level at 0: with f 2 and ymin 50, Y 50 becomes 0 and Y 60
// becomes 20. X and Z stay as they are.
void Puntos_Escala_Y(Trabajo& t, double f, double ymin) {
    for (int32_t i = 1; i <= t.NPuntos; ++i) t.PtoY[i] = f * (t.PtoY[i] - ymin);
    for (int32_t i = 1; i <= t.NTex; ++i) {
        auto& tx = t.Texto_Datos[i];
        cada_punto_de_texto(tx, [&](double&, double& y) { y = f * (y - ymin); });
        tx.Altura *= f;
    }
}

// Moves points only; texts are left where they are, unlike in Puntos_Traslada_Todo.
void Puntos_Traslada_Rango(Trabajo& t, int32_t primero, int32_t ultimo, double dx, double dy, double dz) {
    rango(t, primero, ultimo);
    for (int32_t i = primero; i <= ultimo; ++i) t.PtoX[i] += dx, t.PtoY[i] += dy, t.PtoZ[i] += dz;
}

void Puntos_Traslada_Todo(Trabajo& t, double dx, double dy, double dz) {
    Puntos_Traslada_Rango(t, 1, t.NPuntos, dx, dy, dz);
    // Texts have plan coordinates only, so `dz` does not reach them.
    for (int32_t i = 1; i <= t.NTex; ++i)
        cada_punto_de_texto(t.Texto_Datos[i], [&](double& x, double& y) { x += dx, y += dy; });
}

void Escala_puntos_propiedades() {
    Guarda_Procedimiento(QStringLiteral("Escala_puntos_propiedades"), [] {
        Dialogo_Propiedades d;
        d.Titulo(QStringLiteral("Escalar todo:"));
        d.Anade_Campo(campo::Decimal, QStringLiteral("Factor de Escala:"), QStringLiteral("1"));
        d.Anade_Campo(campo::Rotulo, QStringLiteral("Punto Base:"));
        d.Anade_Campo(campo::Decimal, QStringLiteral("X"), QStringLiteral("0"));
        d.Anade_Campo(campo::Decimal, QStringLiteral("Y"), QStringLiteral("0"));
        d.Anade_Campo(campo::Decimal, QStringLiteral("Z"), QStringLiteral("0"));
        d.Mostrar();
        if (!aceptado(d)) return;
        const double f = numero(d, 1);
        // A factor of 0 would collapse the whole drawing into one place, which no later scaling
        // could undo.
        if (f == 0) return;
        Puntos_Escala(W, f, numero(d, 3), numero(d, 4), numero(d, 5));
        Zoom_Todo();
    });
}

void Giro_puntos_propiedades() {
    Guarda_Procedimiento(QStringLiteral("Giro_puntos_propiedades"), [] {
        Dialogo_Propiedades d;
        d.Titulo(QStringLiteral("Giro de Puntos:"));
        d.Anade_Campo(campo::Valor, QStringLiteral("Puntos existentes:"), QString::number(W.NPuntos));
        d.Anade_Campo(campo::Entero, QStringLiteral("Nº Inical:"), QStringLiteral("1"));
        d.Anade_Campo(campo::Entero, QStringLiteral("Nº Final:"), QString::number(W.NPuntos));
        d.Anade_Campo(campo::Rotulo, QStringLiteral("Punto Base:"));
        d.Anade_Campo(campo::Decimal, QStringLiteral("X"), QStringLiteral("0"));
        d.Anade_Campo(campo::Decimal, QStringLiteral("Y"), QStringLiteral("0"));
        d.Anade_Campo(campo::Rotulo, QStringLiteral("Giro:"));
        d.Anade_Campo(campo::Decimal, QStringLiteral("Ángulo"), QStringLiteral("0"));
        d.Mostrar();
        if (!aceptado(d)) return;
        // Fields 4 and 7 are labels, hence the gaps. Both numbers are converted before the call
        // starts, so an overflow error leaves all points unmoved.
        Puntos_Gira(W, Entero_Par(numero(d, 2)), Entero_Par(numero(d, 3)), numero(d, 5), numero(d, 6),
                    numero(d, 8));
        Dibuja_1(0);
    });
}

void Escalar_en_Y() {
    Guarda_Procedimiento(QStringLiteral("Escalar_en_Y"), [] {
        Dialogo_Propiedades d;
        d.Titulo(QStringLiteral("Escalar en Y:"));
        d.Anade_Campo(campo::Decimal, QStringLiteral("Deformacion en Y"), QStringLiteral("1"));
        d.Mostrar();
        if (!aceptado(d)) return;
        const double f = numero(d, 1);
        if (f == 0) return;
        // The extents come first because YMin, read on the next line, is the level the stretch
        // starts from.
        MaximosyMinimos(-1);
        Puntos_Escala_Y(W, f, W.Vista_Estado.YMin);
        Zoom_Todo();
        Zoom_Todo();
    });
}

// Undoes a stretch in Y by scaling with its inverse, then moves the whole drawing so that point
// `p` lands on its true coordinates. With a stretch of 2, YMin 10 and `p` at Y 30, scaling takes
// it to 10; a true Y of 110 then gives a shift of 100.
void Quitar_Deformacion_en_Y(int32_t p) {
    // Checked before the dialog, whose proposed values are read from this point.
    if (p < 1 || p > W.NPuntos) return;
    Guarda_Procedimiento(QStringLiteral("Quitar_Deformacion_en_Y"), [p] {
        Dialogo_Propiedades d;
        d.Titulo(QStringLiteral("Quitar Deformacion en Y:"));
        d.Anade_Campo(campo::Decimal, QStringLiteral("Deformacion existente"), QStringLiteral("2"));
        d.Anade_Campo(campo::Rotulo, QStringLiteral("Punto conocido:"), QString::number(p));
        d.Anade_Campo(campo::Decimal, QStringLiteral("X verdadera"), num(W.PtoX[p]));
        d.Anade_Campo(campo::Decimal, QStringLiteral("Y verdadera"), num(W.PtoY[p]));
        d.Mostrar();
        if (!aceptado(d)) return;
        const double xv = numero(d, 3), yv = numero(d, 4), def = numero(d, 1);
        // Stops before anything has been changed.
        if (def == 0) throw ErrorVB{11, QStringLiteral("División por cero")};
        const double k = 1 / def;
        if (k != 1) {
            MaximosyMinimos(-1);
            Puntos_Escala_Y(W, k, W.Vista_Estado.YMin);
        }
        // Measured after the scaling, which has itself moved `p`; an offset taken earlier would
        // miss the true position.
        const double dx = xv - W.PtoX[p], dy = yv - W.PtoY[p];
        if (-0.001 < dx && dx < 0.001 && -0.001 < dy && dy < 0.001) return;
        Puntos_Traslada_Todo(W, dx, dy, 0);
        Zoom_Todo();
        Zoom_Todo();
    });
}

void Traslacion_puntos_propiedades() {
    Guarda_Procedimiento(QStringLiteral("Traslación_puntos_propiedades"), [] {
        Dialogo_Propiedades d;
        d.Titulo(QStringLiteral("Traslación de Puntos:"));
        d.Anade_Campo(campo::Valor, QStringLiteral("Puntos existentes:"), QString::number(W.NPuntos));
        d.Anade_Campo(campo::Entero, QStringLiteral("Nº Inical:"), QStringLiteral("1"));
        d.Anade_Campo(campo::Entero, QStringLiteral("Nº Final:"), QString::number(W.NPuntos));
        d.Anade_Campo(campo::Rotulo, QStringLiteral("Traslación:"));
        d.Anade_Campo(campo::Decimal, QStringLiteral("En X"), QStringLiteral("0"));
        d.Anade_Campo(campo::Decimal, QStringLiteral("En Y"), QStringLiteral("0"));
        d.Anade_Campo(campo::Decimal, QStringLiteral("En Z"), QStringLiteral("0"));
        d.Mostrar();
        if (!aceptado(d)) return;
        // Only points within the numbers given move; fields 1 and 4 are the count and a label.
        Puntos_Traslada_Rango(W, Entero_Par(numero(d, 2)), Entero_Par(numero(d, 3)), numero(d, 5), numero(d, 6),
                              numero(d, 7));
        Dibuja_1(0);
    });
}

void Translacion_Sel_puntos() {
    Guarda_Procedimiento(QStringLiteral("Translación_Sel_puntos"), [] {
        const auto& s = Seleccion;
        if (s.NSelPto == 0 && s.NSelPol == 0 && s.NSelTex == 0) {
            MsgBox(QStringLiteral("No hay entidades seleccionadas"), msg::Ok | msg::Exclamacion,
                   QStringLiteral("Traladar Entidades Seleccionadas:"));
            return;
        }
        // The points to move, each once: the selected points and the vertices of the selected
        // polylines. Kept apart so that the points' second texts are never touched.
        const std::vector<int32_t> puntos = Puntos_De_Seleccion();
        const int32_t n = int32_t(puntos.size());

        Dialogo_Propiedades d;
        d.Titulo(QStringLiteral("Traslación Seleccion:"));
        d.Anade_Campo(campo::Valor, QStringLiteral("Nº Puntos :"), QString::number(n));
        d.Anade_Campo(campo::Valor, QStringLiteral("Nº Polilíneas:"), QString::number(s.NSelPol));
        d.Anade_Campo(campo::Valor, QStringLiteral("Nº Textos:"), QString::number(s.NSelTex));
        d.Anade_Campo(campo::Rotulo, QStringLiteral("Incrementos:"));
        d.Anade_Campo(campo::Decimal, QStringLiteral("En X"), QStringLiteral("0"));
        d.Anade_Campo(campo::Decimal, QStringLiteral("En Y"), QStringLiteral("0"));
        d.Anade_Campo(campo::Decimal, QStringLiteral("En Z"), QStringLiteral("0"));
        d.Mostrar();
        if (d.Cancelado()) return;
        if (d.Aceptado()) {
            const double dx = numero(d, 5), dy = numero(d, 6), dz = numero(d, 7);
            const bool en3d = En3D_Estado.Activa == -1;
            // Working from the list without repeats matters here: a vertex shared by two selected
            // polylines would otherwise be shifted twice.
            for (int32_t i : puntos) W.PtoX[i] += dx, W.PtoY[i] += dy, W.PtoZ[i] += dz;
            // In the 3D view the moved points are shown where they now stand.
            if (en3d) En3d_Pon();
            // Selected texts follow only outside the 3D view; with it active, just the points
            // move.
            if (!en3d) {
                for (int32_t k = 1; k <= s.NSelTex && k <= s.SelTex.Limite_Superior(); ++k) {
                    const int32_t j = s.SelTex[k];
                    // Selection entries that no longer match an existing text are passed over.
                    if (j < 1 || j > W.NTex) continue;
                    cada_punto_de_texto(W.Texto_Datos[j], [&](double& x, double& y) { x += dx, y += dy; });
                }
            }
        }
        Orden_Servicios().Orden_Termina(0);
    });
}

void Translacion_Forzada(int32_t p, double xb, double yb, double zb) {
    Guarda_Procedimiento(QStringLiteral("Translación_Forzada"), [&] {
        Dialogo_Propiedades d;
        d.Titulo(QStringLiteral("Traslación Forzada a un Punto:"));
        // Either branch adds exactly one field, so the coordinates stay at positions 3 to 5. `p`
        // is only shown; the base itself comes from `xb`, `yb` and `zb`.
        if (p < 1)
            d.Anade_Campo(campo::Texto, QStringLiteral("Punto base:"), QStringLiteral("Señalado gráficamente"));
        else
            d.Anade_Campo(campo::Valor, QStringLiteral("Punto base:"), QString::number(p));
        d.Anade_Campo(campo::Rotulo, QStringLiteral("Nuevas coordenadas:"));
        d.Anade_Campo(campo::Decimal, QStringLiteral("En X"), Formato_Num(xb, 3));
        d.Anade_Campo(campo::Decimal, QStringLiteral("En Y"), Formato_Num(yb, 3));
        d.Anade_Campo(campo::Decimal, QStringLiteral("En Z"), Formato_Num(zb, 3));
        d.Mostrar();
        if (!aceptado(d)) return;
        // The shift is the new position less the old one: a base at X 120 sent to 500 moves every
        // point and text by 380 in X.
        Puntos_Traslada_Todo(W, numero(d, 3) - xb, numero(d, 4) - yb, numero(d, 5) - zb);
        Zoom_Todo();
    });
}

} // namespace qlm
