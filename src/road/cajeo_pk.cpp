/*
 * Builds the table that says which typical section applies from each chainage of the axis, and
 * looks sections up in it. Secion_Tipo_por_Pk drives the work: Tabla_Secciones_Lee finds the axis
 * and the usable sections and takes its rows from PK_Secciones_Defecto or from the table kept in
 * the document, the user may edit them, and the result is both stored and published in
 * Cajeo_Estado.PK_Secciones. Stored chainages are relative to the axis origin, published ones
 * absolute. Seccion_Tipo_En relies on the rows being in ascending chainage.
 */
#include "road/cajeo_pk.h"

#include "core/dibujo_datos1.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/geometria.h"
#include "kernels/eje_calculo.h"
#include "platform/dialogos.h"
#include "road/cajeo_estado.h"
#include "view/eje_estado.h"
#include "road/peralte_ajustes.h"
#include "road/rasante_obra.h"

#include <algorithm>

namespace qlm {

namespace {

const QString Nombre_Tabla = QStringLiteral("PK de Secciones");
// Reading accepts fewer rows than this and writing stops at one less, so a table written here is
// never refused for its length.
constexpr int32_t Limite_Filas = 1000;

} // namespace

// The rows leave the section name empty; Tabla_Secciones_Lee fills it in. Both arguments must be
// valid indices, as they are used unchecked.
std::vector<Fila_PK> PK_Secciones_Defecto(int32_t dibujo, int32_t pol) {
    std::vector<Fila_PK> r;
    const Dibujo& d = std::as_const(Doc.Dibujos)[dibujo];
    const Poli_Datos& p = std::as_const(d.Polilineas.Poli_Datos)[pol];
    const int32_t tipo = Cajeo_Tipo(p);
    const double origen = Eje_Estado.Eje_Ajustes.PK_Origen;
    const bool singulares = Peralte_Ajustes.Transv_P_Sing == 1;
    auto marcada = [](const QString& t) { return t.contains(QLatin1String("T.S.")) || t.contains(QLatin1String("T.E.")); };
    if (singulares && tipo == -(3000 + Cajeo_Eje())) {
        const auto& t = Eje_Estado.Tabla_Estaciones;
        r.push_back({origen, QStringLiteral("INICIO"), {}});
        int32_t l = 0;
        // The first and last stations are skipped because the INICIO and FINAL rows stand for
        // them.
        for (int32_t s = 2; s <= t.N - 1; ++s) {
            const Estacion_Eje& e = std::as_const(t.Fila)[s];
            if (!marcada(e.Etiqueta)) continue;
            // The number goes up before a "T.E." row is written, so the labels T.S., T.E., T.S.
            // are numbered 0, 1 and 1.
            if (e.Etiqueta.contains(QLatin1String("T.E."))) ++l;
            r.push_back({e.PK, QString::number(l) + QStringLiteral(" - ") + e.Etiqueta, {}});
        }
        r.push_back({t.N >= 1 ? std::as_const(t.Fila)[t.N].PK : origen, QStringLiteral("FINAL"), {}});
        return r;
    }
    // For these kinds the chainage is summed along the vertices instead of read from the station
    // table. Unmarked vertices add their distance too: from origin 100 with segments of 30 and 20,
    // a mark on the third vertex falls at 150.
    if (singulares && (tipo == -600 || tipo == -603)) {
        const auto& pt = d.Puntos;
        r.push_back({origen, QStringLiteral("INICIO"), {}});
        double pk = origen;
        int32_t l = 0;
        for (int32_t v = 2; v <= std::min(p.NVertices, p.Vertices.Limite_Superior()); ++v) {
            const int32_t a = p.Vertices[v - 1], b = p.Vertices[v];
            pk += Distancia_Puntos(pt.PtoX[a], pt.PtoY[a], pt.PtoX[b], pt.PtoY[b]);
            const QString nombre = std::as_const(pt.PtoNum)[b];
            if (!marcada(nombre)) continue;
            if (nombre.contains(QLatin1String("T.E."))) ++l;
            r.push_back({pk, QString::number(l) + QStringLiteral(" - ") + nombre, {}});
        }
        r.push_back({pk, QStringLiteral("FINAL"), {}});
        return r;
    }
    // From 600 drawings on, the row per cross section gives way to start, middle and end: origin
    // 1000 and length 300 give 1000, 1150 and 1300.
    if (Doc.NDibujos >= 600) {
        const double largo = Eje_Longitud(Eje_Estado.Tabla_Estaciones, Eje_Estado.PK_Final);
        return {{origen, QStringLiteral("INICIO"), {}}, {origen + largo / 2, {}, {}}, {origen + largo, QStringLiteral("FINAL"), {}}};
    }
    // One row for each cross section of the axis, in drawing order; nothing sorts them here.
    for (int32_t i = 1; i <= Cajeo_NDibujos(); ++i) {
        const Dibujo& s = std::as_const(Doc.Dibujos)[i];
        if (s.Tipo == tipos::Perfil && s.Perfil_Bloque.Eje == Cajeo_Eje())
            r.push_back({s.Perfil_Bloque.Valores[0], s.Perfil_Bloque.Texto, {}});
    }
    return r;
}

// Dibujo_De runs parallel to Lista. An unknown name gives index -1, which is raised to 0 and so
// means the first section; a repeated name resolves to its first entry. The result is 0 only when
// there are no sections.
int32_t Tabla_Secciones_Leida::Dibujo_Fila(const Fila_PK& f) const {
    if (Dibujo_De.empty()) return 0;
    const qsizetype k = Lista.indexOf(f.Seccion);
    return Dibujo_De[size_t(std::max<qsizetype>(0, k))];
}

// The step text is written through the caller's string when one is given, so the caller's error
// guard can name the step reached. A refusal comes back in Aviso with Filas empty, and no message
// is shown here.
Tabla_Secciones_Leida Tabla_Secciones_Lee(QString* paso_externo) {
    QString propio;
    QString& paso = paso_externo ? *paso_externo : propio;
    Tabla_Secciones_Leida r;
    paso = QStringLiteral("1");
    int32_t tabla = 0, planos = 0, ejes = 0, dib_eje = 0, pol_eje = 0;
    const int32_t propio_eje = -(3000 + Cajeo_Eje());
    for (int32_t i = 1; i <= Cajeo_NDibujos(); ++i) {
        const Dibujo& d = std::as_const(Doc.Dibujos)[i];
        if (d.Tipo == tipos::Datos1 && d.Nombre == Nombre_Tabla) tabla = i;
        if (d.Tipo != tipos::Planta) continue;
        ++planos;
        const auto& pols = d.Polilineas;
        for (int32_t l = 1; l <= std::min(pols.NPol, pols.Poli_Datos.Limite_Superior()); ++l) {
            const int32_t t = Cajeo_Tipo(std::as_const(pols.Poli_Datos)[l]);
            if (t != -603 && t != -600 && t != propio_eje) continue;
            ++ejes;
            dib_eje = i, pol_eje = l;
            // The current axis overrides whatever was counted before it and ends the search of
            // this plan. Later plans are still searched, so a polyline of kind -600 or -603 in one
            // of them raises the count to 2 and the table is refused.
            if (t == propio_eje) {
                ejes = 1;
                break;
            }
        }
    }
    paso = QStringLiteral("2");
    if (planos == 0) r.Aviso = QStringLiteral("No hay ningun dibujo de Planta");
    else if (ejes == 0) r.Aviso = QStringLiteral("No hay eje definido en ningun dibujo de planta");
    else if (ejes > 1)
        r.Aviso = QStringLiteral("Hay ") + QString::number(ejes) +
                  QStringLiteral(" ejes definidos en los dibujos de plantas.\r\nsolo debe haber uu eje por fichero");
    if (!r.Aviso.isEmpty()) return r;
    paso = QStringLiteral("3");
    std::vector<Fila_PK> filas = PK_Secciones_Defecto(dib_eje, pol_eje);
    paso = QStringLiteral("8");
    int32_t secciones = 0;
    for (int32_t i = 1; i <= Cajeo_NDibujos(); ++i) {
        const Dibujo& d = std::as_const(Doc.Dibujos)[i];
        if (d.Tipo != tipos::Seccion) continue;
        // Counts sections with or without a grade polyline, so that the notice can tell a missing
        // section from one that lacks its grade.
        ++secciones;
        const auto& pols = d.Polilineas;
        for (int32_t l = 1; l <= std::min(pols.NPol, pols.Poli_Datos.Limite_Superior()); ++l)
            if (Cajeo_Tipo(std::as_const(pols.Poli_Datos)[l]) == Tipo_Seccion_Tipo_Pol) {
                // Both lists grow together, one entry per grade polyline, which keeps their
                // indices matched for Dibujo_Fila.
                r.Lista << d.Nombre;
                r.Dibujo_De.push_back(i);
            }
    }
    paso = QStringLiteral("9");
    if (r.Lista.isEmpty()) {
        r.Aviso = secciones == 0 ? QStringLiteral("No hay ninguna Sección Tipo para cajear, añade una.")
                                 : QStringLiteral("La Sección Tipo no tiene una rasante definida para cajear");
        return r;
    }
    for (Fila_PK& f : filas) f.Seccion = r.Lista.front();
    paso = QStringLiteral("0");
    // With a single section there is nothing to choose, so the kept table is ignored and the
    // default rows stand.
    if (tabla > 0 && r.Lista.size() >= 2) {
        const Conjunto_Puntos& pt = std::as_const(Doc.Dibujos)[tabla].Puntos;
        // The first PtoCapa cell holds the row count. If it is out of range or any of the arrays
        // is shorter than it, the default rows stay.
        const int32_t n = pt.PtoCapa.Limite_Superior() >= 1 ? pt.PtoCapa[1] : 0;
        if (pt.PtoX.Limite_Superior() >= 1 && n >= 1 && n < Limite_Filas && n <= pt.PtoX.Limite_Superior() &&
            n <= pt.PtoNum.Limite_Superior() && n <= pt.PtoCod.Limite_Superior()) {
            filas.clear();
            // Stored as metres from the origin, whatever the first row: the rows stay on the
            // ground they were typed for when the origin moves, and reading and writing them
            // back at every boxing leaves them where they are. (A table whose first row is at
            // the origin reads as it always did.)
            const double origen = Eje_Estado.Eje_Ajustes.PK_Origen;
            for (int32_t k = 1; k <= n; ++k) filas.push_back({pt.PtoX[k] + origen, pt.PtoCod[k], pt.PtoNum[k]});
        }
    }
    r.Filas = std::move(filas);
    return r;
}

// Searches from the end for the last row that starts at or before pk, or strictly before it with
// antes. With rows at 0 and 100, pk 100 gives the second row, or the first with antes. Ahead of
// the first row the result is 0, no section.
int32_t Seccion_Tipo_En(const std::vector<PK_Seccion>& tabla, double pk, bool antes) {
    for (auto it = tabla.rbegin(); it != tabla.rend(); ++it)
        if (antes ? it->PK < pk : it->PK <= pk) return it->Dibujo_Seccion;
    return 0;
}

void Secion_Tipo_por_Pk(int16_t& detener, int16_t silencioso, int16_t regenerando) {
    QString paso = QStringLiteral("1");
    Guarda_Procedimiento([&] { return QStringLiteral("Secion_Tipo_por_Pk ") + paso; }, [&] {
        auto& publicada = Cajeo_Estado.PK_Secciones;
        // Emptied first, so a refusal or a cancelled editor leaves no rows from an earlier run.
        // Cajeo stops on an empty table, and detener at -1 keeps it from adding its own message.
        publicada.clear();
        Tabla_Secciones_Leida leida = Tabla_Secciones_Lee(&paso);
        if (!leida.Aviso.isEmpty()) {
            MsgBox(leida.Aviso, msg::Informacion, QStringLiteral("Seción Tipo por Pk "));
            detener = -1;
            return;
        }
        std::vector<Fila_PK>& filas = leida.Filas;
        const QStringList& lista = leida.Lista;
        paso = QStringLiteral("11");
        // The editor opens only when both switches are 0; Cajeo passes -1 as silencioso and so
        // takes the rows as read.
        if (silencioso == 0 && regenerando == 0) {
            Tabla_Secciones_PK t;
            for (const Fila_PK& f : filas) t.filas.push_back({f.PK, f.Etiqueta, f.Seccion});
            t.secciones = lista;
            if (!Dialogos().Editor_Secciones_PK(t)) {
                detener = -1;
                return;
            }
            filas.clear();
            for (const auto& f : t.filas) filas.push_back({f.PK, f.Etiqueta, f.Seccion});
        }
        paso = QStringLiteral("12");
        Dibujo_DATOS1(Nombre_Tabla);
        const int32_t datos = Dibujos_Estado.Indice_DATOS1;
        if (datos < 1 || datos > Cajeo_NDibujos()) Lanza_Subindice();
        Conjunto_Puntos& pt = Doc.Dibujos[datos].Puntos;
        const int32_t n = std::min<int32_t>(int32_t(filas.size()), Limite_Filas - 1);
        const double origen = Eje_Estado.Eje_Ajustes.PK_Origen;
        // The arrays only grow. Rows left over from a longer table stay behind the count and are
        // not read back, and PtoCapa keeps at least one cell for the count even with no rows.
        if (pt.PtoCapa.Limite_Superior() < n) pt.PtoCapa.Redim_Preserve(std::max(n, 1));
        for (auto* a : {&pt.PtoX}) if (a->Limite_Superior() < n) a->Redim_Preserve(n);
        for (auto* a : {&pt.PtoNum, &pt.PtoCod}) if (a->Limite_Superior() < n) a->Redim_Preserve(n);
        pt.PtoCapa[1] = int16_t(n);
        for (int32_t r = 1; r <= n; ++r) {
            Fila_PK& f = filas[size_t(r - 1)];
            // A kept or edited row may name a section that is not in the list; it takes the first
            // one, in the stored table as well as the published one. The list cannot be empty
            // here, since that case returned with a notice.
            if (!lista.contains(f.Seccion)) f.Seccion = lista.front();
            pt.PtoNum[r] = f.Seccion;
            // The inverse of the reading: with origin 1000, a row at 1050 is stored as 50 and read
            // back as 1050.
            pt.PtoX[r] = f.PK - origen;
            pt.PtoCod[r] = f.Etiqueta;
            publicada.push_back({f.PK, leida.Dibujo_Fila(f)});
        }
    });
}

} // namespace qlm
