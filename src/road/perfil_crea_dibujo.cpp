/*
 * Turns the current quick profile into drawings in two ways. Crea_Perfil_W has Perfil_Dibujo_Nuevo
 * build a separate record, which M_anade_Fichero then appends to the work. Crea_Perfil instead
 * adds points and one polyline to the active drawing, so the caller must have made the right
 * drawing active first. Both then rebuild the work tree and tell the user.
 */
#include "road/perfil_crea_dibujo.h"

#include "work/constructores.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "work/fichero_estado.h"
#include "model/arbol_trabajo.h"
#include "work/dibujo_busca_tipo.h"
#include "platform/dialogos.h"
#include "platform/picture.h"
#include "road/dibujo_nuevo.h"
#include "road/perfiles_estado.h"
#include "view/zoom.h"

#include <algorithm>

namespace qlm {

namespace {

const QString Titulo_Crear = QStringLiteral("Crear dibujo nuevo");
const QString Mensaje = QStringLiteral("Se ha creado con exito el dibujo de ");

// What a bar key stands for: the kind of drawing, the start of its name and the word shown in the
// closing message.
struct Clave_Dibujo {
    QString tipo, prefijo, palabra;
};

// An unknown key returns false and leaves `c` as it was.
bool clave(const QString& t, Clave_Dibujo& c) {
    if (t == QLatin1String("Lon")) c = {tipos::Longitudinal, QStringLiteral("Longitudinal_"), QStringLiteral(" Longitudinal")};
    else if (t == QLatin1String("Tra")) c = {tipos::Perfil, QStringLiteral("Perfil_"), QStringLiteral("Transversal")};
    else if (t == QLatin1String("Pla")) c = {tipos::Planta, QStringLiteral("Vista_"), QStringLiteral("Planta")};
    else return false;
    return true;
}

// Points shown in the fixed point colour, polylines shown.
void interruptores(Ver_Flags& v) {
    v.Puntos_Ver() = 1;
    v.Puntos_Color_Modo() = 3;
    v.Polilineas_Ver = 1;
}

} // namespace

void M_anade_Fichero(const Dibujo& d) {
    Guarda_Procedimiento(QStringLiteral("M_añade_Fichero "), [&] {
        const int32_t n = Cuenta_Siguiente(Doc.NDibujos);
        Doc.Dibujos.Redim_Preserve(n);
        Doc.Dibujos[n] = d;
        // The count rises only after the copy is in place, so it does not cover a slot that has
        // not been filled.
        Doc.NDibujos = n;
        Trabajo_Cambiado();
    });
}

Dibujo Perfil_Dibujo_Nuevo(const QString& tipo, int32_t numero) {
    Clave_Dibujo c;
    // Crea_Perfil_W tests the key beforehand; this error is for other callers.
    if (!clave(tipo, c)) throw ErrorVB(5, Error_Descripcion(5));
    const Perfil_Datos& p = Perfiles.Perfil_Actual;
    const auto& P = Perfiles;
    const bool planta = tipo == QLatin1String("Pla");
    Dibujo_Nuevo b(c.tipo, c.prefijo + QString::number(numero));
    const int32_t terreno = b.Capa(QStringLiteral("Terreno"), RGB(0, 255, 0), 3.0f);
    const int32_t bim = b.Capa(QStringLiteral("BIM"), RGB(255, 255, 255), 0);
    // The count is held to the bounds of both arrays, so a record whose count exceeds its arrays
    // is not read past their end.
    const int32_t n = std::min({p.NPerfil, p.Perfil_D.Limite_Superior(), p.Perfil_Z.Limite_Superior()});
    // Element 0 is a filler, as in the vertex lists of the spans below; vertices count from 1.
    std::vector<int32_t> linea{0};
    // In plan the line lies along Y = 0 and keeps the elevation as Z; in the other kinds the
    // elevation is also the Y.
    for (int32_t i = 1; i <= n; ++i)
        linea.push_back(b.Punto(p.Perfil_D[i], planta ? 0 : p.Perfil_Z[i], p.Perfil_Z[i], QString(), terreno));
    const int32_t w = std::min({P.Puntos_Ancho_N, P.Puntos_Ancho_D.Limite_Superior(), P.Puntos_Ancho_Desvio.Limite_Superior(),
                                P.Puntos_Ancho_Z.Limite_Superior()});
    for (int32_t j = 1; j <= w; ++j) {
        const double d = P.Puntos_Ancho_D[j], o = P.Puntos_Ancho_Desvio[j], z = P.Puntos_Ancho_Z[j];
        // Distance 10, offset -2 and elevation 101 become (10, -2, 101) in plan and (10, 101, -2)
        // in the other kinds.
        b.Punto(d, planta ? o : z, planta ? z : o, QString(), terreno);
    }
    const int32_t s = std::min(p.NTramos, p.Tramo_D1.Limite_Superior());
    std::vector<int32_t> tramos;
    for (int32_t k = 1; k <= s; ++k) {
        tramos.push_back(b.Punto(p.Tramo_D1[k], p.Tramo_Z1[k], 0, QString(), bim));
        tramos.push_back(b.Punto(p.Tramo_D2[k], p.Tramo_Z2[k], 0, QString(), bim));
    }
    b.Poli(linea, terreno);
    // The ends of span k sit side by side in `tramos`, which counts from 0: span 3 uses elements 4
    // and 5. Each span becomes its own two-point polyline in its own colour.
    for (int32_t k = 1; k <= s; ++k)
        b.Poli({0, tramos[size_t(2 * k - 2)], tramos[size_t(2 * k - 1)]}, bim, 0, p.Tramo_Color[k]);
    Dibujo d = b.Termina();
    d.Triangulos = Conjunto_Triangulos();
    interruptores(d.Visualizacion.Ver_Flags);
    return d;
}

void Crea_Perfil_W(const QString& tipo) {
    Guarda_Procedimiento(QStringLiteral("Crea_Perfil_W en "), [&] {
        Clave_Dibujo c;
        if (!clave(tipo, c)) return;
        // The record is built whole before it joins the work: a failure leaves no half drawing.
        const int32_t numero = Dibujo_Busca_Tipo(c.tipo).toInt() + 1;
        // The number is one above what the search for that kind returns; a result that is not a
        // number reads as 0, so numbering then starts at 1.
        const Dibujo d = Perfil_Dibujo_Nuevo(tipo, numero);
        M_anade_Fichero(d);
        Arbol_de_Trabajo();
        MsgBox(Mensaje + c.palabra, msg::Informacion, Titulo_Crear);
    });
}

void Crea_Perfil(const QString& tipo) {
    Guarda_Procedimiento(QStringLiteral("Crea_Perfil "), [&] {
        const Perfil_Datos& p = Perfiles.Perfil_Actual;
        const int32_t n = std::min({p.NPerfil, p.Perfil_D.Limite_Superior(), p.Perfil_Z.Limite_Superior()});
        Arreglo<int32_t> v;
        v.Redim(n);
        for (int32_t i = 1; i <= n; ++i) {
            // Distance goes to X and height to Y whatever the key; band points and solid spans are
            // not added here.
            Punto_crea(QString(), p.Perfil_D[i], p.Perfil_Z[i], 0, QString(), 0);
            // The point just created is the last one, so its index must be read before the next is
            // made.
            v[i] = W.NPuntos;
        }
        Crea_Pol_Capa(n, v);
        interruptores(W.Ver_Flags);
        Arbol_de_Trabajo();
        MsgBox(Mensaje + tipo, msg::Informacion, Titulo_Crear);
        Vista_Refresca();
    });
}

} // namespace qlm
