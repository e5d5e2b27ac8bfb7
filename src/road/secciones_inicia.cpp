/*
 * Lays out the summary of a run in a property dialog, as value rows, and reports only whether the
 * user accepted it. The spans through solids arrive as distances along the axis and are shown as
 * chainages, under the name of their layer.
 */
#include "road/secciones_inicia.h"

#include "core/estado.h"
#include "core/numeros_texto.h"
#include "platform/dialogo_propiedades.h"

#include <algorithm>

namespace qlm {

namespace {

// More crossings than this are summed up in one row: the dialog stays on the screen.
constexpr int32_t Cruces_En_Lista = 40;

// A layer index out of range, or a name that is blank once trimmed, falls back to "Sólido", so
// that each crossing row has a label.
QString nombre_capa(int32_t c) {
    if (c < 1 || c > W.Capa_Datos.Limite_Superior()) return QStringLiteral("Sólido");
    const QString n = std::as_const(W.Capa_Datos)[c].Nombre.trimmed();
    return n.isEmpty() ? QStringLiteral("Sólido") : n;
}

} // namespace

void Secciones_Inicia(const Perfil_Datos& r, const Secciones_Resumen& s, int16_t& Cancelado) {
    Dialogo_Propiedades d;
    d.Titulo(QStringLiteral("Perfiles Transversales:"));
    d.Anade_Campo(campo::Rotulo, QStringLiteral("Eje ") + QString::number(s.Eje));
    d.Anade_Campo(campo::Valor, QStringLiteral("Estaciones del eje"), QString::number(s.Estaciones));
    d.Anade_Campo(campo::Valor, QStringLiteral("Perfiles a calcular"), QString::number(s.Secciones));
    d.Anade_Campo(campo::Valor, QStringLiteral("Ancho a la izquierda"), Formato_Num(r.P_Izq, 2));
    d.Anade_Campo(campo::Valor, QStringLiteral("Ancho a la derecha"), Formato_Num(r.P_Dch, 2));
    d.Anade_Campo(campo::Rotulo, QStringLiteral("Cruces del eje con sólidos"));
    // The count is held to the length of the first distance array.
    const int32_t n = std::min(r.NTramos, r.Tramo_D1.Limite_Superior());
    if (n < 1) d.Anade_Campo(campo::Valor, QStringLiteral("Cruces"), QStringLiteral("Ninguno"));
    for (int32_t k = 1; k <= std::min(n, Cruces_En_Lista); ++k) {
        // A span may be recorded from its far end, so the ends are sorted for display: with a
        // first station at 1000, distances 35 and 20 are shown as 1020 to 1035.
        const double a = std::as_const(r.Tramo_D1)[k] + s.PK_Inicio, b = std::as_const(r.Tramo_D2)[k] + s.PK_Inicio;
        d.Anade_Campo(campo::Valor, nombre_capa(std::as_const(r.Tramo_Capa)[k]),
                      Formato_PK(std::min(a, b)) + QStringLiteral(" a ") + Formato_PK(std::max(a, b)));
    }
    // With 45 crossings, 40 get their own row and this one says 5.
    if (n > Cruces_En_Lista)
        d.Anade_Campo(campo::Valor, QStringLiteral("Otros cruces"), QString::number(n - Cruces_En_Lista));
    d.Mostrar();
    if (!d.Aceptado()) Cancelado = -1;
}

} // namespace qlm
