/*
 * Sets and finds the kind code that each polyline carries in slot 0 of its vertex list, ahead of
 * the real vertices. As there is one slot, a new kind replaces the old one. Toggles and the
 * vertex-count kinds redraw at once, whereas assigning a role packs the drawing instead.
 */
#include "model/poli_tipos.h"

#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "view/poli_edicion_estado.h"
#include "platform/dialogos.h"
#include "view/redibujo.h"

namespace qlm {

namespace {

bool tipos_valida(int32_t p) { return p >= 1 && p <= W.NPol; }

// Gives write access to the code, while the function after it reads through a const view. Neither
// checks p, so tipos_valida has to come first.
int32_t& tipos_de(int32_t p) { return W.Poli_Datos[p].Vertices[0]; }
int32_t tipos_tipo_de(int32_t p) { return std::as_const(W).Poli_Datos[p].Vertices[0]; }

void tipos_alterna(int32_t p, int32_t k) {
    if (!tipos_valida(p)) return;
    // With k = -60, kind -60 becomes 0 while kind 3 or 0 becomes -60.
    tipos_de(p) = tipos_tipo_de(p) == k ? 0 : k;
    Dibuja();
}

} // namespace

void Pol_Tipo_Marca(int32_t p) {
    if (!tipos_valida(p) || tipos_tipo_de(p) > 99) return;
    const int32_t h = Poli_Edicion.Tipo_Sombreado;
    if (h == -55) tipos_de(p) = 0;
    else tipos_de(p) = tipos_tipo_de(p) == h ? 0 : h;
    Dibuja();
}

void Pol_Tipo_Marca_60(int32_t p) {
    // Kinds above 99 are turned away here because tipos_alterna does not test for them.
    if (!tipos_valida(p) || tipos_tipo_de(p) > 99) return;
    tipos_alterna(p, -60);
}

void Ajustar_Circular(int32_t p) { tipos_alterna(p, -1); }
// Both fits use the same slot, so choosing the parabola on a circular polyline changes -1 to -2
// directly.
void Ajustar_Parabola(int32_t p) { tipos_alterna(p, -2); }

int32_t Tipo_de_Pol_Codigo(int32_t numero) {
    switch (numero) {
    case 0: return -100;
    case 1: return -200;
    case 2: return -300;
    case 3: return -400;
    case 4: return -600;
    case 5:
    case 7: return -500;
    case 6: return 6;
    default: return 0;
    }
}

void Tipo_de_Pol_mete(int32_t p, int32_t numero) {
    Guarda_Procedimiento(QStringLiteral("Tipo_de_Pol_mete +"), [&] {
        if (p == 0 || !tipos_valida(p)) return;
        const int32_t k = Tipo_de_Pol_Codigo(numero);
        // Role 0 may be held by several polylines, and so may kind 6; neither is taken from the
        // others.
        const bool unica = (numero >= 1 && numero <= 5) || numero == 7;
        if (unica)
            for (int32_t i = 1; i <= W.NPol; ++i)
                if (tipos_tipo_de(i) == k) tipos_de(i) = 0;
        // This must follow the clearing loop, which would otherwise reset p as well.
        tipos_de(p) = k;
        Quiloma_Haz1();
    });
}

int32_t Tipo_de_Pol_saca(int32_t numero, int32_t defecto) {
    // r lives outside the guarded block because the return inside the loop leaves only the lambda.
    int32_t r = 0;
    Guarda_Procedimiento(QStringLiteral("Tipo_de_Pol_saca "), [&] {
        const bool con_papel = (numero >= 1 && numero <= 5) || numero == 7;
        // Number 3 is looked up as kind -400, but -1 is looked up as it stands and finds the first
        // circular fit. Number 0 therefore finds the first plain polyline, not role 0's kind.
        const int32_t k = con_papel ? Tipo_de_Pol_Codigo(numero) : numero;
        for (int32_t i = 1; i <= W.NPol; ++i)
            if (tipos_tipo_de(i) == k) {
                r = i;
                return;
            }
        r = defecto >= 1 ? defecto : 0;
    });
    return r;
}

namespace {

// A kind that needs an exact vertex count.
void tipos_por_vertices(int32_t p, int32_t n, int32_t k, const QString& nombre, const QString& aviso, const QString& titulo) {
    // The count is checked before the write, so a refused polyline keeps its kind. Unlike the
    // toggles, a repeated call sets the same kind again.
    Guarda_Procedimiento(nombre, [&] {
        if (!tipos_valida(p)) return;
        if (std::as_const(W).Poli_Datos[p].NVertices != n) {
            MsgBox(aviso, msg::Critico, titulo);
            return;
        }
        tipos_de(p) = k;
        Dibuja();
    });
}

} // namespace

void Pol_Arco(int32_t p) {
    tipos_por_vertices(p, 3, 3, QStringLiteral("Pol_Arco"), QStringLiteral("Debe tener tres vertices"), QStringLiteral("Adaptar arco"));
}

void Pol_Circulo(int32_t p) {
    tipos_por_vertices(p, 2, 2, QStringLiteral("Pol_Circulo"), QStringLiteral("Debe tener dos vertices"),
                 QStringLiteral("Adaptar circulo"));
}

} // namespace qlm
