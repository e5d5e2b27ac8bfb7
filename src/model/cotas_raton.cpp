/*
 * Builds dimensions from mouse input, using text slot 0 as a scratch record for the preview.
 * Cota_Orden settles the height, starts the command and stores the kind in slot 0. While the
 * pointer moves, the preview functions put the clean picture back with Vista_Restaura, change slot
 * 0 and paint it. Texto_Crea_Raton then copies the slot to a new text at the end of the table,
 * while Etiqueta_Crea works out the angular kind by itself and either previews or creates it.
 */
#include "model/cotas_raton.h"
#include "work/orden_servicios.h"

#include "view/interaccion.h"
#include "work/constructores.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/geometria.h"
#include "core/numeros_texto.h"
#include "model/textos_comun.h"
#include "model/textos_estado.h"
#include "platform/dialogo_propiedades.h"
#include "view/ajustes_shell.h"
#include "view/marcas.h"
#include "view/redibujo.h"
#include "work/vista.h"

#include <QHash>
#include <cmath>

namespace qlm {

namespace {

// Makes slot 0 on demand, so callers need no check. The reference points into the text table and
// must not be kept across a resize.
Texto_Datos& muestra() {
    if (W.Texto_Datos.Limite_Superior() < 0) W.Texto_Datos.Redim(0);
    return W.Texto_Datos[0];
}

// The measured value of the preview's kind between the two points.
double medida(const QString& tipo, double x1, double y1, double x2, double y2) {
    // Horizontal and vertical kinds measure one axis only: from (0, 0) to (3, 4) they give 3 and
    // 4, and the other kinds give 5.
    if (tipo == tipo_texto::Horizontal) return std::abs(x1 - x2);
    if (tipo == tipo_texto::Vertical) return std::abs(y1 - y2);
    return Distancia_Puntos(x1, y1, x2, y2);
}

// The crossing of the lines A1-A2 and B1-B2; false for parallel lines (or a side of no length).
bool cruce_rectas(double ax1, double ay1, double ax2, double ay2, double bx1, double by1, double bx2, double by2,
                  double& x, double& y) {
    const double dax = ax2 - ax1, day = ay2 - ay1, dbx = bx2 - bx1, dby = by2 - by1;
    const double den = dax * dby - day * dbx;
    const double escala = std::hypot(dax, day) * std::hypot(dbx, dby);
    // Dividing by both lengths leaves the sine of the angle between the lines, so the parallel
    // test does not depend on how long the sides are.
    if (escala == 0 || std::abs(den) <= 1e-12 * escala) return false;
    // t is not held to 0..1, so the crossing may lie beyond the sides: (0,0)-(10,0) and
    // (5,5)-(5,10) give t = 0.5 and the point (5, 0).
    const double t = ((bx1 - ax1) * dby - (by1 - ay1) * dbx) / den;
    x = ax1 + t * dax;
    y = ay1 + t * day;
    return true;
}

// Point index at vertex v of polyline p (0 when out of range).
int32_t vertice(int32_t p, int32_t v) {
    if (p < 1 || p > W.NPol) return 0;
    const auto& r = W.Poli_Datos[p];
    if (v < 1 || v > r.NVertices) return 0;
    const int32_t i = r.Vertices[v];
    // Real points start at 1, so 0 can stand for no point.
    return i >= 1 && i <= W.NPuntos ? i : 0;
}

} // namespace

void Rotular_Cota_Dialogo(const QString& letra) {
    Guarda_Procedimiento(QStringLiteral("Rotular Datos"), [&] {
        auto& e = Textos_Estado;
        Altura_Textos_D_Lee();
        // The preference is kept in thousandths: 2500 gives 2.5. A value such as 5 gives 0.005,
        // under the minimum, and becomes 2.
        e.Altura_Texto = Preferencias.Altura_Textos_D / 1000.0;
        if (e.Altura_Texto < 0.01) e.Altura_Texto = 2;
        static const QHash<QString, QString> titulos{
            {QStringLiteral("H"), QStringLiteral("Acotación Horizontal:")},
            {QStringLiteral("V"), QStringLiteral("Acotación Vertical:")},
            {QStringLiteral("G"), QStringLiteral("Acotación Girada:")},
            {QStringLiteral("A"), QStringLiteral("Acotación Angular:")},
            {QStringLiteral("C"), QStringLiteral("Acotación Cuadricula:")},
            {QStringLiteral("E"), QStringLiteral("Acotación Escala:")}};
        Dialogo_Propiedades d;
        d.Titulo(titulos.value(letra));
        d.Anade_Campo(campo::Numero, QStringLiteral("Altura"), Formato_Num(e.Altura_Texto, 2));
        d.Mostrar();
        if (d.Cancelado()) {
            e.Texto_Nuevo.clear();
            Inter.Orden_Actual.clear();
            // A height of 0 is how Cota_Orden learns of the cancel, and it also makes the next
            // command ask again.
            e.Altura_Texto = 0;
            return;
        }
        e.Altura_Texto = Val_Punto(d.Lee(1));
        Altura_Textos_D_Guarda(e.Altura_Texto);
        Vista.Texto_Elegido = -1;
        Vista_Copia();
    });
}

void Cota_Orden(const QString& letra, bool siempre, const QString& necesita, const QString& clave,
                const QString& tipo, const QString& recoge, const QString& paso1, const QString& paso2) {
    auto& e = Textos_Estado;
    if (siempre || e.Altura_Texto == 0) Rotular_Cota_Dialogo(letra);
    // Covers both a cancelled dialog and a height typed as 0; the command has not been started
    // yet.
    if (!(e.Altura_Texto > 0)) return;
    int16_t cancela = 0;
    Orden_Servicios().Iniciar(necesita, clave, recoge, cancela, 0, paso1, paso2);
    if (cancela != 0) return;
    muestra().Estilo = tipo;
    if (tipo != tipo_texto::Angular) Inter.Modo_Entrada_Puntos = -1;
    // Taken here as well because the dialog, which also copies the view, may have been skipped.
    Vista_Copia();
    // The preview takes the place of the distance and angle display until the command ends.
    if (e.Goma_Forma_Previa == -32768) e.Goma_Forma_Previa = Inter.Goma_Forma;
    // Any value but 0 makes Dos_punen leave out its distance and angle figures. The mode saved
    // above is kept only once, so a second dimension command does not save this 1 as the mode to
    // return to.
    Inter.Goma_Forma = 1;
}

// The kind must already be in slot 0, since it decides which measure becomes the text.
void Cota_Muestra_Llena() {
    const auto& I = Inter;
    auto& t = muestra();
    double az = 0, d = 0;
    Azimut_Distancia(I.Pto1_X, I.Pto1_Y, I.Pto2_X, I.Pto2_Y, az, d);
    // Replaces the pending height too, so later steps that read Textos_Estado use the same value
    // as the preview.
    Textos_Estado.Altura_Texto = Altura_Por_Defecto(0.002);
    t.Altura = Textos_Estado.Altura_Texto;
    t.Texto = Formato_Num(medida(t.Estilo, I.Pto1_X, I.Pto1_Y, I.Pto2_X, I.Pto2_Y), 2);
    t.Capa = W.CapaActual;
    t.X = I.Pto1_X, t.Y = I.Pto1_Y;
    t.X2 = I.Pto2_X, t.Y2 = I.Pto2_Y;
    // The third point starts on the second and stays there until Texto_modificar_seleccionado_3
    // moves it.
    t.X3 = I.Pto2_X, t.Y3 = I.Pto2_Y;
    // A pair at azimuth 100 gives a text at orientation 0.
    t.Orientacion = az - 100;
}

void Texto_Mueve_Muestra() {
    const auto& I = Inter;
    // With nothing to measure, such as a horizontal dimension between points of equal X, the last
    // preview stays on the picture.
    if (medida(muestra().Estilo, I.Pto1_X, I.Pto1_Y, I.Pto2_X, I.Pto2_Y) == 0) return;
    Vista_Restaura();
    Cota_Muestra_Llena();
    Texto_Pinta(0, 1);
}

void Texto_modificar_seleccionado_3(double x, double y) {
    Guarda_Procedimiento(QStringLiteral("Texto_modificar_seleccionado_3"), [&] {
        Vista_Restaura();
        auto& t = muestra();
        t.X3 = x, t.Y3 = y;
        Texto_Pinta(0, 1);
    });
}

bool Texto_H_continua(double x, double y) {
    bool sigue = false;
    Guarda_Procedimiento(QStringLiteral("Texto_H_continua"), [&] {
        if (W.NTex < 1 || W.NTex > W.Texto_Datos.Limite_Superior()) return;
        // The chain grows from the last text of the table, while the kind comes from the preview.
        const Texto_Datos L = W.Texto_Datos[W.NTex];
        auto& t = muestra();
        const bool vertical = t.Estilo == tipo_texto::Vertical;
        // Along the chain: X for a horizontal chain, Y for a vertical one.
        const double p = vertical ? y : x, a = vertical ? L.Y : L.X, b = vertical ? L.Y2 : L.X2;
        if (p == a || p == b) return;
        // The new dimension runs from the pointer to the nearer end of the last one. If that spans
        // X 10 to 25, a pointer at 4 gives 4 to 10, one at 40 gives 25 to 40, and one at 18 gives
        // false.
        if (p < a && p < b) {
            t.X = x, t.Y = y;
            if (b <= a) t.X2 = L.X2, t.Y2 = L.Y2;
            else t.X2 = L.X, t.Y2 = L.Y;
        } else if (p > a && p > b) {
            if (a <= b) t.X = L.X2, t.Y = L.Y2;
            else t.X = L.X, t.Y = L.Y;
            t.X2 = x, t.Y2 = y;
        } else {
            return;
        }
        sigue = true;
        // Sharing the third point keeps the dimension lines of the chain in line.
        t.X3 = L.X3, t.Y3 = L.Y3;
        Vista_Restaura();
        Texto_Pinta(0, 1);
    });
    return sigue;
}

void Texto_Crea_Raton() {
    // A copy, because the resize below may move the table and leave a reference to slot 0
    // dangling.
    const Texto_Datos m = muestra();
    const int32_t k = Cuenta_Siguiente(W.NTex);
    W.NTex = k;
    W.Texto_Datos.Redim_Preserve(k);
    Texto_Datos& t = W.Texto_Datos[k];
    // Starts from defaults, so fields of the preview that are not copied below do not carry over.
    t = Texto_Datos{};
    t.Altura = m.Altura;
    t.Texto = m.Texto;
    t.Capa = m.Capa;
    t.X = m.X, t.Y = m.Y, t.X2 = m.X2, t.Y2 = m.Y2, t.X3 = m.X3, t.Y3 = m.Y3;
    t.Orientacion = m.Orientacion;
    t.Estilo = m.Estilo;
    // With the texts hidden the new one shows them all again: the whole picture is drawn anew.
    if (W.Ver_Flags.Textos_Ver() != 1) {
        W.Ver_Flags.Textos_Ver() = 1;
        Dibuja();
        return;
    }
    // The clean picture back first, so the preview does not stay under the new dimension.
    Vista_Restaura();
    Texto_Pinta(k, 1);
}

void Etiqueta_Crea(double x, double y, int16_t bandera) {
    const auto& I = Inter;
    // A side is named by its first vertex, so the last vertex names none: the next index is out of
    // range and gives 0.
    const int32_t a1 = vertice(I.Pol1_Indice, I.Pto1_Indice), a2 = vertice(I.Pol1_Indice, I.Pto1_Indice + 1);
    const int32_t b1 = vertice(I.Pol2_Indice, I.Pto2_Indice), b2 = vertice(I.Pol2_Indice, I.Pto2_Indice + 1);
    if (a1 == 0 || a2 == 0 || b1 == 0 || b2 == 0) return;
    // The same side picked twice has no angle, so the command ends instead of waiting for the
    // pointer to move.
    if (a1 == b1 && a2 == b2) {
        Orden_Servicios().Orden_Termina(0);
        return;
    }
    const auto& X = std::as_const(W.PtoX);
    const auto& Y = std::as_const(W.PtoY);
    double vx = 0, vy = 0;
    if (!cruce_rectas(X[a1], Y[a1], X[a2], Y[a2], X[b1], Y[b1], X[b2], Y[b2], vx, vy)) return;
    const double r = Distancia_Puntos(vx, vy, x, y);
    // Each ray runs from the vertex toward an end of its side: the first side's first vertex and
    // the second side's second, or the other end when that one is the vertex itself.
    const double cerca = 1e-9 * (1 + std::abs(vx) + std::abs(vy));
    auto rayo = [&](int32_t i, int32_t otro) {
        return Distancia_Puntos(vx, vy, X[i], Y[i]) <= cerca ? Azimut_Puntos(vx, vy, X[otro], Y[otro])
                                                              : Azimut_Puntos(vx, vy, X[i], Y[i]);
    };
    const double az1 = rayo(a1, a2), az2 = rayo(b2, b1);
    double p1x, p1y, p2x, p2y;
    Punto_Polar(vx, vy, az1, r, p1x, p1y);
    Punto_Polar(vx, vy, az2, r, p2x, p2y);
    double angulo = az2 - az1;
    // Keeps the angle in one turn: rays at 350 and 50 give -300, then 100.
    if (angulo < 0) angulo += 400;
    const QString texto = Formato_Num(angulo, 3);
    Vista_Restaura();
    if (bandera == -1) {
        Crea_Texto(texto, p1x, p1y, angulo + 100, Textos_Estado.Altura_Texto, QString(), 0, 0);
        // Crea_Texto takes no kind or extra points, so they are set on the text it has just
        // appended.
        auto& t = W.Texto_Datos[W.NTex];
        t.Estilo = tipo_texto::Angular;
        t.X2 = p2x, t.Y2 = p2y;
        t.X3 = x, t.Y3 = y;
        return;
    }
    auto& t = muestra();
    t.Texto = texto;
    t.Estilo = tipo_texto::Angular;
    t.X = p1x, t.Y = p1y;
    t.X2 = p2x, t.Y2 = p2y;
    t.X3 = x, t.Y3 = y;
    t.Altura = Textos_Estado.Altura_Texto;
    t.Orientacion = angulo + 100;
    t.Capa = W.CapaActual;
    Texto_Pinta(0, 1);
}

} // namespace qlm
