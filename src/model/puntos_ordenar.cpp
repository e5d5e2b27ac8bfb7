#include "model/puntos_ordenar.h"

#include "core/error_vb.h"
#include "core/ordenar.h"
#include "platform/dialogos.h"
#include "view/extremos.h"

#include <utility>

namespace qlm {

void Puntos_Ordena(Trabajo& t, const QString& clave) {
    const int32_t n = t.NPuntos;
    if (n <= 0) return;
    const Arreglo<double>& k = clave == QLatin1String("Y") ? t.PtoY : clave == QLatin1String("Z") ? t.PtoZ : t.PtoX;
    Arreglo<int32_t> o;
    Ordena_Double_Index(n, k, o);
    std::vector<int32_t> nuevo(size_t(n) + 1, 0);
    for (int32_t i = 1; i <= n; ++i) nuevo[size_t(o[i])] = i;

    const auto reordena = [&](auto& a) {
        auto b = a;
        for (int32_t i = 1; i <= n; ++i) b[i] = std::as_const(a)[o[i]];
        a = b;
    };
    // Text slots are moved as they are: their characters stay where they lie, shared by both
    // copies, and no text is built on the way.
    const auto reordena_textos = [&](Arreglo<QString>& a) {
        if (a.Sin_Casillas()) return;
        auto b = a;
        for (int32_t i = 1; i <= n; ++i) b.Copia_De(i, a, o[i]);
        a = b;
    };
    reordena_textos(t.PtoNum), reordena(t.PtoX), reordena(t.PtoY), reordena(t.PtoZ), reordena_textos(t.PtoCod),
        reordena(t.PtoCapa);

    const auto nuevo_de = [&](int32_t v) { return v >= 1 && v <= n ? nuevo[size_t(v)] : v; };
    for (int32_t p = 1; p <= t.NPol; ++p) {
        auto& pol = t.Poli_Datos[p];
        for (int32_t j = 1; j <= pol.NVertices; ++j)
            if (pol.Vertices[j] > 0) pol.Vertices[j] = nuevo_de(pol.Vertices[j]);
    }
    if (Hay_Triangulos(t)) {
        for (int32_t j = 0; j <= t.NTri; ++j) {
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
