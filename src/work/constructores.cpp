/*
 * Appends points, polylines, texts and layers to the working drawing W, and sets the size of its
 * point arrays. Entities count from 1: a constructor takes the next count, grows the arrays and
 * fills the last element, which later steps find through W.NPuntos, W.NPol or W.NTex. W.CapaActual
 * is the shared fallback layer, repaired in place by one of two rules, so adding an entity can
 * change the current layer. Polylines hold point indices, so a figure's points are created before
 * the polyline that joins them.
 */
#include "work/constructores.h"
#include "work/arbol_servicios.h"
#include "work/rejillas_servicios.h"

#include "work/sel_indices.h"
#include "core/estado.h"
#include "work/limpieza.h"
#include "core/puntos_arreglos.h"
#include "work/en3d_estado.h"
#include "work/giro_3d.h"

#include <limits>

namespace qlm {

namespace {


// Storing a Long into an Integer field overflows outside 16 bits.
int16_t a_entero(int32_t v) {
    // Checked before the cast, which would otherwise change the value silently: 32767 passes,
    // 32768 raises the overflow.
    if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max())
        Lanza_Desbordamiento();
    return int16_t(v);
}

// The 3D view's arrays follow the point count while the view is on.
void en3d_redim_preserve(int32_t ub) {
    En3D_Estado.Vista_X.Redim_Preserve(ub);
    En3D_Estado.Vista_Y.Redim_Preserve(ub);
}

// Current layer repaired as the "only 0 becomes 1" constructors do.
void capa_actual_cero_a_uno() {
    if (W.CapaActual == 0) W.CapaActual = 1;
}

// Current layer clamped as the "0 or above NCapas becomes NCapas" constructors do.
void capa_actual_a_ultima() {
    // With 4 layers, a current layer of 0 or 7 becomes 4; with no layers it ends at 0.
    if (W.CapaActual == 0 || W.CapaActual > W.NCapas) W.CapaActual = a_entero(W.NCapas);
}

// Appends the point with its plain-view fields (steps 1 to 3 of both point constructors).
void punto_anade(const QString& numero, double x, double y, double z, const QString& codigo, int16_t capa) {
    const int32_t n = Cuenta_Siguiente(W.NPuntos);
    W.NPuntos = n;
    Puntos_Redim_Preserve(n);
    W.PtoCapa[n] = capa;
    W.PtoNum[n] = numero;
    W.PtoX[n] = x;
    W.PtoY[n] = y;
    W.PtoZ[n] = z;
    W.PtoCod[n] = codigo;
}

// Appends an empty polyline record of n vertices, kind 0, layer CapaActual.
void pol_anade(int32_t n) {
    const int32_t k = Cuenta_Siguiente(W.NPol);
    W.NPol = k;
    W.Poli_Datos.Redim_Preserve(k);
    Poli_Datos& p = W.Poli_Datos[k];
    p.NVertices = n;
    // Elements run 0..n: 0 holds the kind and 1..n the point indices, so n counts vertices only.
    p.Vertices.Redim(n);
    p.Capa = W.CapaActual;
}

} // namespace

int32_t Cuenta_Siguiente(int32_t n) {
    // Tested before adding, since signed overflow is undefined in C++.
    if (n == std::numeric_limits<int32_t>::max()) Lanza_Desbordamiento();
    return n + 1;
}

void Puntos_Redim_Preserve(int32_t ub) { Puntos_Arreglos_Redim_Preserve(W, ub); }

void Punto_crea(const QString& numero, double x, double y, double z, const QString& codigo, int32_t capa) {
    // The pickers' grids take the new point in (a pick after each new point stays quick).
    Edicion_Puntos e = Rejillas_Servicios().Edicion_Puntos_Empieza(false);
    // Kept to tell afterwards whether the count rose: from 10 points to 11, the grids are told of
    // index 11.
    const int32_t antes = W.NPuntos;
    Guarda_Procedimiento(QStringLiteral(" Punto_crea"), [&] {
        int16_t c;
        if (capa >= 1 && capa <= W.NCapas) {
            c = a_entero(capa);
        } else {
            capa_actual_cero_a_uno();
            c = W.CapaActual;
        }
        punto_anade(numero, x, y, z, codigo, c);
        // Leaves only the lambda, so the grids' edit below is still finished when the view is off.
        if (En3D_Estado.Activa != -1) return;
        // 3D view on: the new point is shown where the view puts it.
        const int32_t n = W.NPuntos;
        en3d_redim_preserve(n);
        const Punto_Vista v = Posicion_En_Vista()(x, y, z);
        En3D_Estado.Vista_X[n] = v.x;
        En3D_Estado.Vista_Y[n] = v.y;
    });
    if (W.NPuntos > antes) Rejillas_Servicios().Edicion_Puntos_Anadidos(e, antes + 1);
    Rejillas_Servicios().Edicion_Puntos_Termina(e);
}

void Ptos_crea_uno_NXYZC(const QString& numero, double x, double y, double z, const QString& codigo,
                         int32_t capa) {
    Guarda_Procedimiento(QStringLiteral(" Ptos_crea_uno_NXYZC"), [&] {
        int16_t c;
        if (capa >= 1 && capa <= W.NCapas) {
            c = a_entero(capa);
        } else {
            // A current layer of 7 among 4 becomes 4 here, where Punto_crea would keep 7.
            capa_actual_a_ultima();
            c = W.CapaActual;
        }
        punto_anade(numero, x, y, z, codigo, c);
    });
}

void Ptos_Redim(int32_t n) {
    const int32_t antes = W.NPuntos;
    Puntos_Redim_Preserve(n);
    if (En3D_Estado.Activa == -1) en3d_redim_preserve(n);
    capa_actual_cero_a_uno();
    // Only added points get the current layer: growing from 3 to 5 sets 4 and 5, and shrinking
    // sets none.
    for (int32_t i = std::max(antes, 0) + 1; i <= n; ++i) W.PtoCapa[i] = W.CapaActual;
    W.NPuntos = n;
    // Polylines and triangles refer to points by index, so none may outlive the last point; texts
    // stay.
    if (n == 0) {
        W.NPol = 0;
        Sin_Triangulos(W);
        Borra_Curvado();
    }
}

void Crea_Pol(int32_t n) {
    Guarda_Procedimiento(QStringLiteral(" crea Pol"), [&] {
        capa_actual_cero_a_uno();
        pol_anade(n);
    });
}

void Crea_Pol_Capa(int32_t n, const Arreglo<int32_t>& indices) {
    Guarda_Procedimiento(QStringLiteral(" crea Pol"), [&] {
        capa_actual_a_ultima();
        pol_anade(n);
        Poli_Datos& p = W.Poli_Datos[W.NPol];
        for (int32_t i = 1; i <= n; ++i) p.Vertices[i] = indices[i];
    });
}

void Pol_crea_de_Ptos(int32_t n, const Arreglo<int32_t>& vertices, int32_t capa) {
    Crea_Pol(n);
    Poli_Datos& p = W.Poli_Datos[W.NPol];
    for (int32_t i = 0; i <= n; ++i) p.Vertices[i] = vertices[i];
    // A road-axis kind becomes an imported axis; -3099 and every other kind stay.
    if (p.Vertices[0] >= -3098 && p.Vertices[0] <= -3001) p.Vertices[0] = -3200;
    // Zero or a negative layer keeps the one Crea_Pol gave; a positive one is stored without
    // comparing it with NCapas.
    if (capa >= 1) p.Capa = capa;
}

void Pol_crea_2_Vertices(int32_t a, int32_t b, int32_t capa) {
    Crea_Pol(2);
    Poli_Datos& p = W.Poli_Datos[W.NPol];
    p.Vertices[1] = a;
    p.Vertices[2] = b;
    if (capa >= 1) p.Capa = capa;
}

// The frame hangs down from y0, its top edge. With y0 = 100, h = 20, s = 5 and b = 4, the box
// spans 100 to 80 and the inner lines lie at 95 and 84. Each line gets two points of its own, and
// a band of 0 or less draws none.
void Figura_crea(double x0, double y0, double w, double h, int32_t mantiene_color, double s, double b) {
    const QString barra = QStringLiteral("/");
    auto punto = [&](double x, double y) { Punto_crea(QString(), x, y, 0, barra, 0); };
    auto colorea = [&] {
        // Colours the last polyline, so it must follow the Crea_Pol it is meant for.
        if (mantiene_color == 0) W.Poli_Datos[W.NPol].Color = 255;
    };
    auto linea = [&](double ya) {
        punto(x0, ya);
        punto(x0 + w, ya);
        Crea_Pol(2);
        Poli_Datos& p = W.Poli_Datos[W.NPol];
        p.Vertices[1] = W.NPuntos - 1;
        p.Vertices[2] = W.NPuntos;
        colorea();
    };

    punto(x0, y0);
    punto(x0 + w, y0);
    punto(x0 + w, y0 - h);
    punto(x0, y0 - h);
    Crea_Pol(5);
    {
        Poli_Datos& p = W.Poli_Datos[W.NPol];
        // The first of the four corners just added: with 14 points now, the corners are 11 to 14.
        // The fifth vertex repeats 11 to close the box.
        const int32_t p1 = W.NPuntos - 3;
        p.Vertices[1] = p1;
        p.Vertices[2] = p1 + 1;
        p.Vertices[3] = p1 + 2;
        p.Vertices[4] = p1 + 3;
        p.Vertices[5] = p1;
    }
    colorea();
    if (s > 0) linea(y0 - s);
    if (b > 0) linea(y0 - h + b);
}

void Crea_Texto(const QString& texto, double x, double y, double orientacion, double altura,
                const QString& estilo, int16_t fondo, int32_t numero) {
    Guarda_Procedimiento(QStringLiteral("Crea Texto "), [&] {
        const int32_t k = Cuenta_Siguiente(W.NTex);
        W.NTex = k;
        W.Texto_Datos.Redim_Preserve(k);
        Texto_Datos& t = W.Texto_Datos[k];
        t.Texto = texto;
        t.X = x;
        t.Y = y;
        t.Orientacion = orientacion;
        t.Altura = altura;
        t.Fuente = estilo.size() >= 5 ? estilo : QStringLiteral("Arial");
        capa_actual_a_ultima();
        if (fondo == 1) t.Color = 1;
        if (numero != 0) t.Estilo = QString::number(numero);
        t.Capa = W.CapaActual;
        W.Ver_Flags.Textos_Ver() = 1;
    });
}

void Crea_Texto_Curvado(const QString& texto, double x, double y, double orientacion, double altura,
                        int16_t color, int16_t, const QString& estilo, int16_t) {
    Guarda_Procedimiento(QStringLiteral("Crea_Texto_Curvado "), [&] {
        Crea_Texto(texto, x, y, orientacion, altura, estilo, 0, 0);
        // Crea_Texto has just raised NTex, so this is the new label, whose colour and style are
        // now overwritten.
        Texto_Datos& t = W.Texto_Datos[W.NTex];
        t.Color = color;
        t.Capa = W.CapaActual;
        t.Curvado = 1;
        if (estilo == QStringLiteral("Con_fondo")) t.Estilo = QStringLiteral("9");
    });
}

void Capa_Anade(const QString& nombre, int16_t activa, int32_t color, int32_t tipo) {
    const int32_t k = Cuenta_Siguiente(W.NCapas);
    // Both conversions can overflow, so they come before any change to W: a type of 40000 raises
    // the error with the count and current layer untouched.
    const int16_t tipo16 = a_entero(tipo);
    const int16_t actual = a_entero(k);
    W.NCapas = k;
    W.Capa_Datos.Redim_Preserve(k);
    Capa_Datos& c = W.Capa_Datos[k];
    c.Nombre = nombre;
    c.Activa = activa;
    c.Color = color;
    c.Tipo = tipo16;
    W.CapaActual = actual;
    Arbol_Servicios().LISTA_DE_CAPAS();
}

} // namespace qlm
