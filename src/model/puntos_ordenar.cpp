/*
 * Reorders a drawing's point arrays by one coordinate and rewrites the point numbers held by
 * polylines and triangles to match; two further commands exchange coordinates in place.
 * Puntos_Ordena does the work on the drawing it is given, and Ordenar_puntos runs it on the active
 * drawing W, then refits the view and reports if asked. References are translated last, through a
 * map built before the arrays move.
 */
#include "model/puntos_ordenar.h"

#include "core/en_paralelo.h"
#include "core/error_vb.h"
#include "core/ordenar.h"
#include "platform/dialogos.h"
#include "view/extremos.h"

#include <utility>

namespace qlm {

void Puntos_Ordena(Trabajo& t, const QString& clave) {
    const int32_t n = t.NPuntos;
    if (n <= 0) return;
    // Any key other than "Y" or "Z" sorts by X.
    const Arreglo<double>& k = clave == QLatin1String("Y") ? t.PtoY : clave == QLatin1String("Z") ? t.PtoZ : t.PtoX;
    Arreglo<int32_t> o;
    Ordena_Double_Index(n, k, o);
    std::vector<int32_t> nuevo(size_t(n) + 1, 0);
    // o gives the old index for each new position, and nuevo is its inverse. With X = 30, 10, 20,
    // o is 2, 3, 1, so nuevo[1] = 3, nuevo[2] = 1 and nuevo[3] = 2.
    for (int32_t i = 1; i <= n; ++i) nuevo[size_t(o[i])] = i;

    const auto orden = o.Datos();
    // Every array long enough before any is changed.
    for (const int32_t ub : {t.PtoX.Limite_Superior(), t.PtoY.Limite_Superior(), t.PtoZ.Limite_Superior(), t.PtoCapa.Limite_Superior(),
                             t.PtoNum.Sin_Casillas() ? n : t.PtoNum.Limite_Superior(),
                             t.PtoCod.Sin_Casillas() ? n : t.PtoCod.Limite_Superior()})
        if (ub < n) Lanza_Subindice();
    // Reads the untouched array while writing the copy, so no value is overwritten before it is
    // used; slot 0 and slots above n keep their contents.
    const auto reordena = [&](auto& a) {
        auto b = a;
        const auto v = a.Datos();
        auto d = b.Datos_Escritura();
        for (int32_t i = 1; i <= n; ++i) d[size_t(i)] = v[size_t(orden[size_t(i)])];
        a = b;
    };
    // Text slots are moved as they are: their characters stay where they lie, shared by both
    // copies, and no text is built on the way.
    const auto reordena_textos = [&](Arreglo<QString>& a) { a.Permuta(orden.first(size_t(n) + 1)); };
    const auto arreglo = [&](size_t k) {
        switch (k) {
        case 0: reordena_textos(t.PtoNum); break;
        case 1: reordena(t.PtoX); break;
        case 2: reordena(t.PtoY); break;
        case 3: reordena(t.PtoZ); break;
        case 4: reordena_textos(t.PtoCod); break;
        default: reordena(t.PtoCapa); break;
        }
    };
    // A large survey's arrays each by a thread of its own.
    if (n >= 50000) En_Paralelo(6, arreglo);
    else
        for (size_t k = 0; k < 6; ++k) arreglo(k);

    // References outside 1..n, such as 0, pass through unchanged.
    const auto nuevo_de = [&](int32_t v) { return v >= 1 && v <= n ? nuevo[size_t(v)] : v; };
    for (int32_t p = 1; p <= t.NPol; ++p) {
        auto& pol = t.Poli_Datos[p];
        for (int32_t j = 1; j <= pol.NVertices; ++j)
            if (pol.Vertices[j] > 0) pol.Vertices[j] = nuevo_de(pol.Vertices[j]);
    }
    if (Hay_Triangulos(t)) {
        for (int32_t j = 0; j <= t.NTri; ++j) {
            // A triangle with a corner of 0 or less is left whole as it is.
            if (t.Tri1[j] <= 0 || t.Tri2[j] <= 0 || t.Tri3[j] <= 0) continue;
            t.Tri1[j] = nuevo_de(t.Tri1[j]), t.Tri2[j] = nuevo_de(t.Tri2[j]), t.Tri3[j] = nuevo_de(t.Tri3[j]);
        }
    }
}

void Ordenar_puntos(const QString& clave, int16_t reencuadra, int16_t silencio) {
    if (W.NPuntos == 0) return;
    Guarda_Procedimiento(QStringLiteral("Ordenar_puntos"), [&] {
        Puntos_Ordena(W, clave);
        if (reencuadra == -1) Zoom_Todo();
        if (silencio == 0)
            MsgBox(QStringLiteral("Puntos ordenados correctamente en ") + clave, msg::Ok | msg::Informacion,
                   QStringLiteral("Ordenar puntos en ") + clave + QStringLiteral(":"));
    });
}

// Point indices do not change, so polylines and triangles need no renumbering; nothing is redrawn
// here.
void CambiarX_por_Y() {
    Guarda_Procedimiento(QStringLiteral("CambiarX_por_Y"), [] {
        for (int32_t i = 1; i <= W.NPuntos; ++i) std::swap(W.PtoX[i], W.PtoY[i]);
    });
}

void CambiarY_por_Z() {
    Guarda_Procedimiento(QStringLiteral("CambiarY_por_Z"), [] {
        for (int32_t i = 1; i <= W.NPuntos; ++i) std::swap(W.PtoY[i], W.PtoZ[i]);
    });
}

} // namespace qlm
