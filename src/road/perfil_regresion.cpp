/*
 * Builds a longitudinal profile by projecting surveyed points onto the segments of a plan
 * polyline. Regresion_Entradas does the geometry on plain arrays; Perfil_por_Regresion feeds it
 * the points on active layers, draws the projections, fills the shared Perfiles.Perfil_Actual and,
 * on request, turns the entries into a new drawing. The band width and table settings travel in
 * Perfiles.Regresion, which the dialog fills beforehand. A cancelled dialog is reported through
 * Perfiles.Regresion_Cancelada, which Regresion_Orden reads before it starts the pick.
 */
#include "road/perfil_regresion.h"
#include "kernels/celdas_niveles.h"
#include "work/orden_servicios.h"

#include "view/interaccion.h"
#include "work/constructores.h"
#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/geometria.h"
#include "work/limpieza.h"
#include "core/numeros_texto.h"
#include "model/capas_crea.h"
#include "model/arbol_navega.h"
#include "model/polilineas_crea.h"
#include "platform/dialogo_propiedades.h"
#include "platform/picture.h"
#include "road/guitarra.h"
#include "road/guitarra_ordenes.h"
#include "road/perfil_consultas.h"
#include "road/perfil_ventana.h"
#include "road/perfiles_estado.h"
#include "work/ventana.h"
#include "view/redibujo.h"
#include "view/transformaciones.h"

#include <algorithm>
#include <cmath>

namespace qlm {

namespace {

// The active points in cells, so that each segment looks only at the points near it.
struct Rejilla_Puntos {
    std::vector<int32_t> puntos;           // box k of the cells is point puntos[k]
    Celdas_Niveles celdas;

    // The arrays count from 1, so index 0 is skipped. The boxes and puntos must grow in step for
    // box k to stand for puntos[k], which requires puntos to be empty on entry: build each grid
    // once.
    void construye(std::span<const double> X, std::span<const double> Y, std::span<const char> activo) {
        const size_t m = std::min({X.size(), Y.size(), activo.size()});
        std::vector<Celdas_Niveles::Caja> cajas;
        for (size_t p = 1; p < m; ++p)
            if (activo[p]) puntos.push_back(int32_t(p)), cajas.push_back({X[p], Y[p], X[p], Y[p]});
        celdas = Celdas_Niveles(cajas, 2);
    }

    // The points in the box, in ascending index (and maybe a few more near it).
    void consulta(double x0, double y0, double x1, double y1, std::vector<int32_t>& r) const {
        r.clear();
        celdas.Visita(x0, y0, x1, y1, [&](int32_t k) { r.push_back(puntos[size_t(k)]); });
        // Ascending index makes the result independent of how the cells are visited, and decides
        // which of two points at the same station comes first.
        std::sort(r.begin(), r.end());
    }
};

} // namespace

// Works one segment at a time with C as the length already covered. A point within the band of two
// segments gets an entry on both, for instance inside a bend.
std::vector<Regresion_Entrada> Regresion_Entradas(std::span<const double> VX, std::span<const double> VY,
                                                  std::span<const int32_t> vertices, std::span<const double> PX,
                                                  std::span<const double> PY, std::span<const double> PZ,
                                                  Textos_Vista nombres, std::span<const char> activo,
                                                  double franja) {
    // Entry 0 is reserved for the start vertex; its elevation is filled in after the loop, once
    // there is another entry to take it from.
    std::vector<Regresion_Entrada> e(1);
    e[0].Rotulo = QStringLiteral("V-1");
    Rejilla_Puntos rejilla;
    rejilla.construye(PX, PY, activo);
    std::vector<int32_t> cerca;
    const size_t nv = std::min({VX.size(), VY.size(), vertices.size()});
    double C = 0, Zu = 0;
    for (size_t j = 2; j < nv; ++j) {
        const double ax = VX[j - 1], ay = VY[j - 1], bx = VX[j], by = VY[j];
        double az = 0, L = 0;
        Azimut_Distancia(ax, ay, bx, by, az, L);
        double smax = 0;
        // The search box must not lose a point that the exact test below would take: the foot may
        // pass the segment's end by the 0.001 tolerance, so the margin is slightly wider than the
        // band.
        const double m = franja + 0.002;
        rejilla.consulta(std::min(ax, bx) - m, std::min(ay, by) - m, std::max(ax, bx) + m, std::max(ay, by) + m, cerca);
        const double dx = bx - ax, dy = by - ay, l2 = dx * dx + dy * dy;
        for (int32_t p : cerca) {
            // A segment of no length has no direction to project on, and the division by l2 needs
            // it to be nonzero.
            if (p == vertices[j] || p == vertices[j - 1] || l2 == 0) continue;
            // The foot of the perpendicular from the point onto the line of the segment.
            const double t = ((PX[size_t(p)] - ax) * dx + (PY[size_t(p)] - ay) * dy) / l2;
            const double fx = ax + t * dx, fy = ay + t * dy;
            const double d = Distancia_Puntos(fx, fy, PX[size_t(p)], PY[size_t(p)]);
            // For a segment from (0, 0) to (10, 0) and a band of 5, the point (4, 3) gives t =
            // 0.4, foot (4, 0) and distance 3, so it is taken; with C = 100 its station is 104.
            if (!Punto_en_Segmento(fx, fy, ax, ay, bx, by, 0.001) || d > franja) continue;
            Regresion_Entrada r;
            r.Estacion = C + Distancia_Puntos(ax, ay, fx, fy);
            r.Cota = PZ[size_t(p)];
            r.Rotulo = size_t(p) < nombres.size() ? nombres[size_t(p)] : QString();
            r.Punto = p;
            r.Pie_X = fx;
            r.Pie_Y = fy;
            // Zu ends as the elevation of the point furthest along this segment, whatever the
            // index order; of two at the same station the first stays. A segment without points
            // leaves Zu alone, so its end vertex repeats the elevation carried from earlier
            // segments.
            if (r.Estacion > smax) {
                smax = r.Estacion;
                Zu = r.Cota;
            }
            e.push_back(r);
        }
        C += L;
        if (e.back().Estacion < C) {
            Regresion_Entrada r;
            r.Estacion = C;
            r.Cota = Zu;
            r.Rotulo = QStringLiteral("V-") + QString::number(j);
            e.push_back(r);
        }
    }
    e[0].Estacion = 0;
    e[0].Cota = e.size() > 1 ? e[1].Cota : 0;
    // Points were added in index order within each segment, so they need sorting by station. A
    // stable sort keeps the start entry first even when a point also projects at station 0.
    std::stable_sort(e.begin(), e.end(),
                     [](const Regresion_Entrada& a, const Regresion_Entrada& b) { return a.Estacion < b.Estacion; });
    return e;
}

bool Propiedades_Regresion() {
    auto& R = Perfiles.Regresion;
    bool aceptado = false;
    Guarda_Procedimiento(QStringLiteral("Propiedades_Regresion"), [&] {
        // The defaults are written at every opening, so values entered the previous time are not
        // offered again.
        R.Alh = 2;
        R.Fra = 5;
        R.Dy = 4;
        R.Pki = 0;
        Dialogo_Propiedades d;
        d.Titulo(QStringLiteral("Perfil por Regresión:"));
        d.Anade_Campo(campo::Numero, QStringLiteral("PK Inicial"), Texto_General(R.Pki));
        d.Anade_Campo(campo::Numero, QStringLiteral("Franja de Regresión"), Texto_General(R.Fra));
        d.Anade_Campo(campo::Rotulo, QStringLiteral("Guitarra"));
        d.Anade_Campo(campo::Numero, QStringLiteral("Altura Rotulación"), Texto_General(R.Alh));
        d.Anade_Campo(campo::Numero, QStringLiteral("Deformación Vertical"), Texto_General(R.Dy));
        d.Mostrar();
        if (!d.Aceptado()) return;
        R.Pki = Val_Texto(d.Lee(1));
        R.Fra = Val_Texto(d.Lee(2));
        // Fields are read by position and the heading "Guitarra" takes the third one, so the
        // height is field 4. Inserting a field above shifts these numbers.
        R.Alh = Val_Texto(d.Lee(4));
        R.Dy = Val_Texto(d.Lee(5));
        aceptado = true;
    });
    return aceptado;
}

void Perfil_por_Regresion(int32_t pol, int16_t dialogo, int16_t crear) {
    auto& P = Perfiles;
    Guarda_Procedimiento(QStringLiteral("Regresión"), [&] {
        P.Regresion_Cancelada = 0;
        // A cancelled dialog stops the command: no picking starts after it.
        if (dialogo == -1 && !Propiedades_Regresion()) P.Regresion_Cancelada = -1;
        if (pol == 0 || pol > W.NPol) return;
        const Poli_Datos pl = std::as_const(W.Poli_Datos)[pol];
        std::vector<double> VX, VY;
        Pol_Vertices_XY(pol, VX, VY);
        // Element 0 is copied too, so that vertex j here matches VX[j] and VY[j].
        const std::vector<int32_t> V(pl.Vertices.Datos().begin(), pl.Vertices.Datos().begin() + pl.NVertices + 1);
        std::vector<char> activo(size_t(W.NPuntos) + 1, 0);
        for (int32_t p = 1; p <= W.NPuntos; ++p) {
            const int16_t c = std::as_const(W.PtoCapa)[p];
            // A point whose layer number falls outside the layer table is left out instead of
            // being looked up.
            activo[size_t(p)] = c >= 1 && c <= W.Capa_Datos.Limite_Superior() && std::as_const(W.Capa_Datos)[c].Activa != 0;
        }
        const auto e = Regresion_Entradas(VX, VY, V, W.PtoX.Datos(), W.PtoY.Datos(), W.PtoZ.Datos(), W.PtoNum.Datos(),
                                          activo, P.Regresion.Fra);
        // The projections of the points taken, on the drawing.
        if (Picture* img = Ventana().Dibujo_Picture()) {
            img->DrawWidth = 1;
            for (const auto& r : e)
                if (r.Punto > 0)
                    img->Line(Pantalla_X(std::as_const(W.PtoX)[r.Punto]), Pantalla_Y(std::as_const(W.PtoY)[r.Punto]),
                              Pantalla_X(r.Pie_X), Pantalla_Y(r.Pie_Y), RGB(255, 0, 0));
            Ventana().Dibujo_Refresca();
        }
        const int32_t n = int32_t(e.size());
        auto& r = P.Perfil_Actual;
        std::vector<Corte_Punto> c;
        for (const auto& x : e) c.push_back({x.Estacion, x.Cota, 0});
        Perfil_Registro_Pon(r, c);
        // This profile carries no solid spans, so any count left in the shared record by an
        // earlier profile is cleared.
        r.NTramos = 0;
        for (int32_t i = 1; i <= n; ++i) r.Perfil_Txt[i] = e[size_t(i - 1)].Rotulo;
        CargaBarra();
        Perfil_Mete0(n, r.Perfil_D, r.Perfil_Z, 0, 0, 0, 0, pol, r);
        // Without creation the work ends here, with the profile shown and the drawing's data
        // unchanged.
        if (crear == 0 || n < 2) return;
        Quiloma_Haz();
        Dibujo_Anade_Tipo(1, tipos::Longitudinal, 1, QStringLiteral("P. Regresión"));
        Borra_Todo();
        Capas_crea(QStringLiteral("Terreno"), -1, RGB(255, 0, 0), 0, -1, 2, 0, 0);
        // The polyline is created with n vertices first and its slots are filled below, each with
        // the index of the point just created. The entries in e are a separate list, so they
        // outlast the clearing of the working data.
        Poli_crea(n, 0);
        double zmin = e[0].Cota;
        for (int32_t k = 1; k <= n; ++k) {
            const auto& x = e[size_t(k - 1)];
            Punto_crea(x.Rotulo, x.Estacion, x.Cota, 0, QString(), 1);
            W.Poli_Datos[1].Vertices[k] = W.NPuntos;
            zmin = std::min(zmin, x.Cota);
        }
        // The base level is the multiple of 10 at or below the lowest elevation: 123.7 gives 120,
        // and -3.2 gives -10.
        double Z0 = std::floor(zmin / 10) * 10, H = P.Regresion.Alh, E = P.Regresion.Dy, S = 0;
        Guitarra_Terreno(1, Z0, H, E, S, 1, 0, -1);
        Guitarra_Cierra(E, false);
    });
}

void Regresion_Orden() {
    // With polyline 0 this call shows only the dialog; the profile itself waits for the pick.
    Perfil_por_Regresion(0, -1, 0);
    if (Perfiles.Regresion_Cancelada == -1) return;
    int16_t cancela = 0;
    Orden_Servicios().Iniciar(QStringLiteral("POL"), QStringLiteral("Poli_Regresion"), QStringLiteral("Pol"), cancela, 0,
            QStringLiteral("P1"), QString());
    Inter.Regresion_Pol_Previa = 0;
}

} // namespace qlm
