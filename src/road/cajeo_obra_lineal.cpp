/*
 * Gives a linear work a provisional grade line, boxes its typical sections along the axis and
 * reports the volumes. Clo_Crea_Rasante reads the ground from the longitudinal profile, fills
 * Terreno_Perfil and Rasante_Cache and then has the profile drawn again; Clo_Cajeo needs a grade
 * line to exist and stops without one. The procedures talk to each other through shared state,
 * namely the open drawings in Doc, the working data in W and the axis data in Eje_Estado. Their
 * bodies run inside Guarda_Procedimiento, so results are prepared outside it with values that hold
 * if the body ends early.
 */
#include "road/cajeo_obra_lineal.h"

#include "core/dibujo_datos1.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/numeros_texto.h"
#include "model/capas_agrupar.h"
#include "model/capas_actualiza.h"
#include "platform/ajustes.h"
#include "road/cajeo_avisos.h"
#include "road/cajeo_estado.h"
#include "road/cajeo_pk.h"
#include "road/cajeo_run.h"
#include "road/cajeo_volumen.h"
#include "road/clo_crear.h"
#include "view/eje_ajustes.h"
#include "view/eje_estado.h"
#include "road/lon_rasante.h"
#include "road/rasante_obra.h"

#include <cmath>

namespace qlm {

namespace {

// Linear interpolation on a polyline of ascending stations, held at its ends.
double interpola_rasante(const std::vector<double>& X, const std::vector<double>& Y, double x) {
    // Stations must ascend and Y must be as long as X. The two end tests leave x strictly inside,
    // so upper_bound finds a k with a station on each side. With stations 0 and 100 at heights 50
    // and 60, x = 25 gives 52.5. At a repeated station the later height is used.
    if (X.empty()) return 0;
    if (x <= X.front()) return Y.front();
    if (x >= X.back()) return Y.back();
    const auto it = std::upper_bound(X.begin(), X.end(), x);
    const size_t k = size_t(it - X.begin());
    const double dx = X[k] - X[k - 1];
    return dx == 0 ? Y[k] : Y[k - 1] + (Y[k] - Y[k - 1]) * (x - X[k - 1]) / dx;
}

} // namespace

std::vector<Vertice_Rasante> Rasante_Provisional(const std::vector<double>& X, const std::vector<double>& Y, double origen) {
    std::vector<Vertice_Rasante> r;
    const size_t n = std::min(X.size(), Y.size());
    // The ground must end strictly beyond the origin; otherwise the stretches would have no
    // length, and the empty result tells the caller to build nothing.
    if (n < 2 || !(X[n - 1] > origen)) return r;
    // A quarter of the road's own length, from its start: a road whose chainage starts past 0
    // gets its four stretches as one that starts at 0 does. Each vertex is placed from the start
    // and the last is the end itself: quarters summed one by one can fall short of the end and
    // leave a stretch of nothing before it.
    const double paso = (X[n - 1] - origen) / 4;
    // From origin 1000 to an end at 1400 the vertices fall at 1000, 1100, 1200, 1300 and 1400.
    // Over flat ground at 50 their heights become 50, 52, 48, 52 and 50, the ends staying on the
    // ground.
    for (int k = 0; k < 4; ++k) r.push_back({origen + k * paso, 0});
    r.push_back({X[n - 1], 0});
    const std::vector<double> xs(X.begin(), X.begin() + long(n)), ys(Y.begin(), Y.begin() + long(n));
    for (size_t k = 0; k < r.size(); ++k) {
        r[k].Z = interpola_rasante(xs, ys, r[k].PK);
        // Inner vertices: the second (1-based even) up, the third down, in turn.
        if (k > 0 && k + 1 < r.size()) r[k].Z += (k + 1) % 2 == 0 ? 2 : -2;
    }
    return r;
}

// Returns an empty text when the work has a grade line at the end, whether drawn now or found
// already there, and otherwise the reason to show the user.
QString Clo_Crea_Rasante() {
    QString motivo;
    const QString eje = QStringLiteral("Eje ") + QString::number(Sesion.Eje_Actual);
    Guarda_Procedimiento(QStringLiteral("Clo_Crea_Rasante"), [&] {
        if (Clo_Secc_Hay() <= 0) {
            motivo = QStringLiteral("la obra no tiene Sección Tipo");
            return;
        }
        int32_t p = 0;
        double largo = 0;
        int16_t hay_kv = 0;
        const int32_t d = Clo_Rasante_Busca(p, largo, hay_kv);
        // A grade line already exists and is left as it is; the search at the end finds it again
        // and returns no reason.
        if (p > 0) return;
        if (d < 1) {
            motivo = QStringLiteral("no existe el Perfil Longitudinal del ") + eje;
            return;
        }
        const Dibujo& lon = std::as_const(Doc.Dibujos)[d];
        std::vector<double> X, Y;
        if (lon.Polilineas.NPol >= 1) {
            const Poli_Datos& t = std::as_const(lon.Polilineas.Poli_Datos)[1];
            // The vertex count is held to the size of the array, so a polyline with a larger count
            // does not read past its end.
            for (int32_t k = 1; k <= std::min(t.NVertices, t.Vertices.Limite_Superior()); ++k) {
                X.push_back(lon.Puntos.PtoX[t.Vertices[k]]);
                Y.push_back(lon.Puntos.PtoY[t.Vertices[k]]);
            }
        }
        if (X.size() < 2) {
            motivo = QStringLiteral("el Perfil Longitudinal del ") + eje + QStringLiteral(" no tiene la línea del terreno");
            return;
        }
        const double origen = Eje_Estado.Eje_Ajustes.PK_Origen;
        // The guard's name is built by a lambda that reads this text by reference, so it carries
        // the step reached at that moment.
        QString paso = QStringLiteral("1");
        Guarda_Procedimiento([&] { return QStringLiteral("Clo_Rasante ") + paso; }, [&] {
            auto& tp = Terreno_Perfil;
            tp.N = int32_t(X.size());
            // Slot 0 is a filler, so the ground stations run from 1 to N as in the drawing arrays.
            tp.PK.assign(1, 0), tp.Z.assign(1, 0);
            tp.PK.insert(tp.PK.end(), X.begin(), X.end());
            tp.Z.insert(tp.Z.end(), Y.begin(), Y.end());
            // The last station is set to the axis's final PK when there is one. Only this copy
            // changes: the provisional grade line is still computed from the stations as drawn.
            if (tp.N >= 1 && Eje_Estado.PK_Final > 0) tp.PK.back() = Eje_Estado.PK_Final;
            paso = QStringLiteral("4");
            const std::vector<Vertice_Rasante> v = Rasante_Provisional(X, Y, origen);
            // Nothing is built when the terrain does not reach past the start of the axis.
            if (v.empty()) {
                motivo = QStringLiteral("el terreno del Perfil Longitudinal del ") + eje + QStringLiteral(" acaba en el PK ") +
                         Formato_PK(X.back()) + QStringLiteral(", sin pasar del origen del eje (PK ") + Formato_PK(origen) +
                         QStringLiteral("): recalcula la Obra Lineal");
                return;
            }
            paso = QStringLiteral("5");
            auto& c = Rasante_Cache;
            c.N = int32_t(v.size());
            // The cache counts from 1 and the vertex list from 0, hence the k - 1 below. The plain
            // vectors rx and ry repeat the values for the interpolation at the stations.
            c.X.Redim(c.N), c.Y.Redim(c.N), c.Codigos.Redim(c.N);
            std::vector<double> rx, ry;
            for (int32_t k = 1; k <= c.N; ++k) {
                c.X[k] = v[size_t(k - 1)].PK, c.Y[k] = v[size_t(k - 1)].Z, c.Codigos[k].clear();
                rx.push_back(c.X[k]), ry.push_back(c.Y[k]);
            }
            paso = QStringLiteral("6");
            const auto& e = Eje_Estado.Tabla_Estaciones;
            tp.Rasante_Estaciones.clear();
            for (int32_t i = 1; i <= e.N; ++i) tp.Rasante_Estaciones.push_back(interpola_rasante(rx, ry, e.Fila[i].PK));
        });
        // Draws only after the cache and the station heights are filled, and not at all if a
        // reason for stopping was noted.
        if (motivo.isEmpty()) Clo_Crea_Lon_Rasante();
    });
    // The rebuilt drawing must hold it: the user is told when it does not (after an error,
    // reported already, or with an axis not computed).
    int32_t p = 0;
    double largo = 0;
    int16_t hay_kv = 0;
    Clo_Rasante_Busca(p, largo, hay_kv);
    if (p > 0) return {};
    return motivo.isEmpty() ? QStringLiteral("no se ha podido dibujar en el Perfil Longitudinal del ") + eje : motivo;
}

// The text in volumenes is written at the very end, so every early return leaves the caller's text
// as it was.
void Clo_Cajeo(QString& volumenes, int16_t silencioso, int16_t regenerando) {
    Guarda_Procedimiento(QStringLiteral("Clo_Cajeo"), [&] {
        if (Clo_Rasante_Busca() == 0) return;
        Dibujo_DATOS1(QString());
        int16_t detener = 0;
        Secion_Tipo_por_Pk(detener, silencioso, regenerando);
        if (detener == -1 || Cajeo_Estado.PK_Secciones.empty()) return;
        int16_t hecho = 0;
        int32_t replanteo = 0;
        {
            // The braces limit this object to the boxing call: it is destroyed before the volumes
            // are computed.
            Cajeo_Silencio en_curso(-1, Cajeo_Estado.Sin_Avisar);
            Sec_Tipo_Cajea(hecho, QStringLiteral("T4"), replanteo);
        }
        // Volumes are computed only after the boxing reports -1; any other value ends the
        // procedure here.
        if (hecho != -1) return;
        QString resumen;
        double desmonte = 0, terraplen = 0, diferencia = 0, vegetal = 0;
        int32_t documento = 0;
        Volumen_Seccion_Tipo(resumen, desmonte, terraplen, diferencia, 0, documento, QString(), vegetal);
        Capas_Agrupar_iguales(-1);
        Capas_eliminar_vacias(0, -1);
        // Runs after the layers have been merged and the empty ones removed, since that can change
        // which layer is number 1. Drawings with no layer are passed over.
        for (int32_t i = 1; i <= Cajeo_NDibujos(); ++i) {
            Dibujo& d = Doc.Dibujos[i];
            if (d.Tipo == tipos::Perfil && d.Capas.Capa_Datos.Limite_Superior() >= 1) d.Capas.Capa_Datos[1].Activa = -1;
        }
        // The current drawing has its layers in W too, so the flag is set there as well before the
        // layers are refreshed.
        if (Doc.Dibujo_Actual >= 1 && Doc.Dibujo_Actual <= Cajeo_NDibujos() &&
            std::as_const(Doc.Dibujos)[Doc.Dibujo_Actual].Tipo == tipos::Perfil && W.Capa_Datos.Limite_Superior() >= 1) {
            W.Capa_Datos[1].Activa = -1;
            CAPAS_ACTUALIZA(-1);
        }
        volumenes = resumen + Avisos_Encaje_Tras_Resultado();
    });
}

// Takes the platform edges from the first section drawing and returns -1, or 0 when there is no
// such drawing.
int16_t Clo_Secc_Anchos() {
    int16_t r = 0;
    Guarda_Procedimiento(QStringLiteral("Clo_Secc_Anchos"), [&] {
        int32_t s = 0;
        for (int32_t i = 1; i <= Cajeo_NDibujos() && s == 0; ++i)
            if (std::as_const(Doc.Dibujos)[i].Tipo == tipos::Seccion) s = i;
        if (s == 0) return;
        const Dibujo& d = std::as_const(Doc.Dibujos)[s];
        auto& a = Eje_Estado.Eje_Ajustes;
        double zi = 0, zd = 0;
        bool hay = false;
        for (int32_t l = 1; l <= d.Polilineas.NPol; ++l) {
            const Poli_Datos& p = d.Polilineas.Poli_Datos[l];
            // Element 0 holds the polyline's type and the points start at 1, so 2 and NVertices -
            // 1 are the platform edges. The loop runs on after a match, so with several typical
            // sections the last one sets the widths.
            if (p.Vertices[0] != Tipo_Seccion_Tipo_Pol) continue;
            const int32_t v2 = p.Vertices[2], vn = p.Vertices[p.NVertices - 1];
            // Offsets left of the axis are negative, so an edge at -3.5 is stored as a width of
            // 3.5.
            a.Cr_Ancho_Izqu = std::fabs(d.Puntos.PtoX[v2]);
            a.Cr_Ancho_Dcha = std::fabs(d.Puntos.PtoX[vn]);
            zi = d.Puntos.PtoY[v2];
            zd = d.Puntos.PtoY[vn];
            hay = true;
        }
        (void)hay;
        const QString sub = Sub_Clotoide;
        // The settings keep 3 decimals, while the widths in Eje_Ajustes stay unrounded for this
        // session.
        Ajuste_Guarda(Grupo_Quiloma, sub, QStringLiteral("Cr_Ancho Izqu"), Formato_Num(a.Cr_Ancho_Izqu, 3));
        Ajuste_Guarda(Grupo_Quiloma, sub, QStringLiteral("Cr_Ancho Dcha"), Formato_Num(a.Cr_Ancho_Dcha, 3));
        Ajuste_Guarda(Grupo_Quiloma, sub, QStringLiteral("Cr_Z Izqu"), Formato_Num(zi, 3));
        Ajuste_Guarda(Grupo_Quiloma, sub, QStringLiteral("Cr_Z Dcha"), Formato_Num(zd, 3));
        r = -1;
    });
    return r;
}

void Clo_Obra_Explanada(int32_t pol) {
    Guarda_Procedimiento(QStringLiteral("Clo_Obra_Explanada"), [&] {
        auto& a = Eje_Estado.Eje_Ajustes;
        // An interval of 1 or less is replaced by 10, so 1 itself is not accepted.
        if (!(a.Intervalo > 1)) a.Intervalo = 10;
        // The range is checked before the polyline is touched, and its type is written before
        // Clo_CREAR receives it.
        if (pol < 1 || pol > Cajeo_NPol()) Lanza_Subindice();
        W.Poli_Datos[pol].Vertices[0] = -4001;
        int16_t cancelado = -1;
        Clo_CREAR(pol, cancelado);
    });
}

} // namespace qlm
