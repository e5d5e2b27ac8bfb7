/*
 * Runs slopes from a closed outline out to the terrain and joins the places where they land into a
 * contact polyline. Plataf_Bisecciones walks the corners: esquina finds each corner's contact
 * along the bisector, then cuerda fills the edge just passed with slopes spaced along the line
 * between its two corner contacts. Corrida holds the run's state; its new points wait in a list
 * under indices fixed in advance, and vuelca creates them before the two polylines that use them.
 * The last two layers must already be the platform's and the contact's, in that order.
 */
#include "road/plataforma_bisecciones.h"

#include "work/constructores.h"
#include "core/error_vb.h"
#include "core/geometria.h"
#include "core/intersecciones.h"
#include "work/proceso.h"
#include "road/perfil_rapido.h"
#include "road/plataforma_nucleo.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qlm {

namespace {

constexpr int32_t Max_Vertices = 9000, Max_Contactos = 10000;

// A point the run makes: it is added to the drawing with the others at the end, under the index it
// is given now, so the terrain's edge grid built for the slopes stays valid through the run.
struct Punto_Nuevo {
    double x, y, z;
    QString codigo;
    int32_t capa;
};

struct Corrida {
    double Parc, TalH, TalV;
    // In walking order: the refined outline, one contact for each corner handled, and the contact
    // polyline. Corner contacts have a list of their own because cuerda needs the last two
    // whatever lies between them.
    std::vector<int32_t> vertices, por_esquina, contactos;
    int64_t estaciones = 0, k = 0;
    bool parada = false;
    // The point count at the start. The indices handed out rest on it, so nothing else may create
    // points until vuelca has run.
    int32_t base = W.NPuntos;
    std::vector<Punto_Nuevo> nuevos;
    std::vector<std::pair<int32_t, int32_t>> laderas;
    Zona_Taludes zona;

    // With base 500 the first new point gets index 501 and the second 502; vuelca creates them in
    // the same order, which makes those indices true.
    int32_t crea(double x, double y, double z, const QString& codigo, int32_t capa) {
        nuevos.push_back({x, y, z, codigo, capa});
        return base + int32_t(nuevos.size());
    }
    // Indices above base are still in the list: with base 500, point 501 is element 0.
    double X(int32_t p) const { return p > base ? nuevos[size_t(p - base - 1)].x : std::as_const(W).PtoX[p]; }
    double Y(int32_t p) const { return p > base ? nuevos[size_t(p - base - 1)].y : std::as_const(W).PtoY[p]; }

    // The points and slope lines made, in the order they were made.
    void vuelca() {
        for (const Punto_Nuevo& p : nuevos) Punto_crea(QString(), p.x, p.y, p.z, p.codigo, p.capa);
        for (auto [a, b] : laderas) Pol_crea_2_Vertices(a, b, W.NCapas - 1);
        // Emptied so that a second call adds nothing: a finished run calls this itself and the
        // guard in Plataf_Bisecciones calls it again.
        nuevos.clear();
        laderas.clear();
    }

    void anade(std::vector<int32_t>& l, int32_t p, size_t max) {
        if (l.size() >= max) throw ErrorVB(9, Error_Descripcion(9));
        l.push_back(p);
    }

    // A contact point where the slope from (x, y, z) towards (x2, y2) meets the terrain.
    int32_t contacto(double x, double y, double z, double x2, double y2, double th, double tv) {
        double cota = 0;
        int16_t terraplen = 0;
        // x2, y2 go in as the direction's far point and come back as the contact; being this
        // method's own copies, the caller's values do not change.
        Plataf_Biseccion_Lineas(x, y, z, x2, y2, cota, th, tv, terraplen, &zona);
        return crea(x2, y2, cota, terraplen == -1 ? QStringLiteral("T") : QStringLiteral("D"), W.NCapas);
    }

    // The angle at p2 is measured from the side back to p1 round to the side towards p3, in gons.
    // Arriving northwards and leaving westwards gives 300 - 200 = 100, a square corner; a negative
    // difference is brought back into range by adding a full turn of 400.
    void esquina(int32_t p1, int32_t p2, int32_t p3) {
        double az21 = 0, az23 = 0, d = 0;
        Azimut_Distancia(std::as_const(W).PtoX[p2], std::as_const(W).PtoY[p2], std::as_const(W).PtoX[p1], std::as_const(W).PtoY[p1], az21, d);
        Azimut_Distancia(std::as_const(W).PtoX[p2], std::as_const(W).PtoY[p2], std::as_const(W).PtoX[p3], std::as_const(W).PtoY[p3], az23, d);
        double a = az23 - az21;
        if (a < 0) a += 400;
        const double bis = Bisectriz_Plataforma(p1, p2, p3);
        double dx = 0, dy = 0;
        Punto_Polar(std::as_const(W).PtoX[p2], std::as_const(W).PtoY[p2], bis, 1000, dx, dy);
        // Along a bisector the same offset from the edges takes a longer run, about 1.414 m per
        // metre at a square corner, so both slopes are scaled by the corner's angle.
        const double f = Factor_Talud_Esquina(a);
        int32_t c = p2;
        // A vertex coded "C" is its own contact and gets no slope line, but it still enters
        // por_esquina so that the edges on both sides find their ends.
        if (std::as_const(W).PtoCod[p2] != QLatin1String("C")) {
            c = contacto(std::as_const(W).PtoX[p2], std::as_const(W).PtoY[p2], std::as_const(W).PtoZ[p2], dx, dy, TalH * f, TalV * f);
            laderas.push_back({p2, c});
        }
        anade(por_esquina, c, Max_Vertices);
    }

    // The intermediate slopes of edge p1 -> p2, between the contacts of its corners.
    void cuerda(int32_t p1, int32_t p2, bool con_final) {
        // The first corner has no earlier one to pair with, so only its contact is added; the edge
        // leading to it is done last, by the closing call.
        if (por_esquina.size() < 2) {
            if (con_final) anade(contactos, por_esquina.back(), Max_Contactos);
            return;
        }
        const int32_t pa = por_esquina[por_esquina.size() - 2], pb = por_esquina.back();
        double az = 0, l = 0;
        Azimut_Distancia(X(pa), Y(pa), X(pb), Y(pb), az, l);
        if (l > Parc) {
            // Stations stop more than Parc short of the far contact: 35 m at 10 m gives 10 and 20,
            // leaving 15. The total grows edge by edge, as k does, for the progress display.
            for (double d = Parc; d < l - Parc; d += Parc) ++estaciones;
            int16_t partes = 100;
            const int32_t paso = std::max<int32_t>(1, Progreso_Paso(int32_t(std::min<int64_t>(estaciones, INT32_MAX)), partes, 0));
            for (double d = Parc; l - Parc > d; d += Parc) {
                ++k;
                if (k % paso == 0 &&
                    Proceso_Pausa(QStringLiteral("Calculo de bisecciones plataforma "), int32_t(k), int32_t(estaciones), -1) == -1) {
                    parada = true;
                    return;
                }
                double sx = 0, sy = 0;
                Punto_Polar(X(pa), Y(pa), az, d, sx, sy);
                double fx = 0, fy = 0, fz = 0;
                int32_t posicion = 0;
                // The station lies between the corner contacts, not on the edge. Its foot on the
                // edge gives the start and height of the slope, which then runs back out through
                // the station.
                Perpendicular_Punto(sx, sy, std::as_const(W).PtoX[p1], std::as_const(W).PtoY[p1], std::as_const(W).PtoZ[p1], std::as_const(W).PtoX[p2], std::as_const(W).PtoY[p2], std::as_const(W).PtoZ[p2], fx, fy, fz, posicion);
                if (posicion == 0) anade(vertices, crea(fx, fy, fz, QString(), W.NCapas - 1), Max_Vertices);
                // Beyond the edge's ends the slope starts on its extension.
                anade(contactos, contacto(fx, fy, fz, sx, sy, TalH, TalV), Max_Contactos);
            }
        }
        if (con_final) anade(contactos, pb, Max_Contactos);
    }
};

} // namespace

// Both sides are moved 10 to the right and the bisector points from p2 to where they cross.
// Arriving northwards at (0, 0) and leaving westwards, they cross at (10, 10), azimuth 50.
double Bisectriz_Plataforma(int32_t p1, int32_t p2, int32_t p3) {
    double a1 = 0, b1 = 0, a2 = 0, b2 = 0, c1 = 0, d1 = 0, c2 = 0, d2 = 0;
    Paralela_Puntos(std::as_const(W).PtoX[p1], std::as_const(W).PtoY[p1], std::as_const(W).PtoX[p2], std::as_const(W).PtoY[p2], a1, b1, a2, b2, 10);
    Paralela_Puntos(std::as_const(W).PtoX[p2], std::as_const(W).PtoY[p2], std::as_const(W).PtoX[p3], std::as_const(W).PtoY[p3], c1, d1, c2, d2, 10);
    double ix = a2, iy = b2;
    int16_t paralelas = 0;
    Interseccion_Rectas_Coef(a1, b1, a2, b2, c1, d1, c2, d2, ix, iy, paralelas);
    // Sides in line have no crossing; the end of the first moved side gives the direction square
    // to it.
    if (paralelas == -1) ix = a2, iy = b2;
    double bis = 0, d = 0;
    Azimut_Distancia(std::as_const(W).PtoX[p2], std::as_const(W).PtoY[p2], ix, iy, bis, d);
    return bis;
}

bool Plataf_Bisecciones(int32_t nVt, const std::vector<int32_t>& Nv, double Parc, double TalH, double TalV) {
    bool hecho = false;
    Guarda_Procedimiento_Literal([] { return QStringLiteral("Plataf_bisecciones en  - Error nº "); }, [&] {
        // Element 0 is unused, so nVt vertices need nVt + 1 elements.
        if (nVt < 3 || int32_t(Nv.size()) <= nVt) return;
        if (nVt - 1 > Max_Vertices) throw ErrorVB(9, Error_Descripcion(9));
        Corrida c{Parc, TalH, TalV, {}, {}, {}};
        {
            // The slopes start on the outline (or its sides' extensions): the terrain about it
            // is prepared once for all of them.
            double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY, z0 = INFINITY, z1 = -INFINITY;
            for (int32_t i = 1; i <= nVt; ++i) {
                const int32_t p = Nv[size_t(i)];
                x0 = std::min(x0, std::as_const(W).PtoX[p]), x1 = std::max(x1, std::as_const(W).PtoX[p]);
                y0 = std::min(y0, std::as_const(W).PtoY[p]), y1 = std::max(y1, std::as_const(W).PtoY[p]);
                z0 = std::min(z0, std::as_const(W).PtoZ[p]), z1 = std::max(z1, std::as_const(W).PtoZ[p]);
            }
            Zona_Taludes_Prepara(c.zona, x0, y0, x1, y1, z0, z1, TalH, TalV);
        }
        // What was made stays in the drawing however the run ends.
        struct Vuelca {
            Corrida& c;
            ~Vuelca() { c.vuelca(); }
        } vuelca{c};
        for (int32_t i = 2; i <= nVt; ++i) {
            if (Proceso_Pausa(QStringLiteral("Calculo de bisecciones plataforma "), i, nVt, 0) == -1) return;
            if (i < 3) continue;
            c.esquina(Nv[size_t(i - 2)], Nv[size_t(i - 1)], Nv[size_t(i)]);
            c.cuerda(Nv[size_t(i - 2)], Nv[size_t(i - 1)], true);
            if (c.parada) return;
            c.anade(c.vertices, Nv[size_t(i - 1)], Max_Vertices);
        }
        // The closing vertex repeats the first, so the one after it is Nv[2]. With nVt 5 the loop
        // does corners 2, 3 and 4, and this one does 5.
        c.esquina(Nv[size_t(nVt - 1)], Nv[size_t(nVt)], Nv[2]);
        c.cuerda(Nv[size_t(nVt - 1)], Nv[size_t(nVt)], true);
        if (c.parada) return;
        c.anade(c.vertices, Nv[size_t(nVt)], Max_Vertices);
        // The closing edge, from the last corner back to the first one handled.
        c.anade(c.por_esquina, c.por_esquina.front(), Max_Vertices);
        // No final contact here: corner 2's already opens the contact list.
        c.cuerda(Nv[size_t(nVt)], Nv[2], false);
        if (c.parada) return;
        if (std::as_const(W).PtoCod[Nv[2]] == QLatin1String("C")) c.anade(c.contactos, Nv[2], Max_Contactos);
        c.vuelca();
        c.anade(c.contactos, c.contactos.front(), Max_Contactos);
        c.anade(c.vertices, Nv[2], Max_Vertices);
        auto poli = [](const std::vector<int32_t>& l, int32_t capa) {
            Arreglo<int32_t> v;
            v.Redim(int32_t(l.size()));
            v[0] = 0;
            for (size_t i = 0; i < l.size(); ++i) v[int32_t(i + 1)] = l[i];
            Pol_crea_de_Ptos(int32_t(l.size()), v, capa);
        };
        poli(c.vertices, W.NCapas - 1);
        poli(c.contactos, W.NCapas);
        // The contact polyline is made last, so NPol is its index; Plataforma_Construye counts on
        // it following the platform polyline.
        W.Poli_Datos[W.NPol].Vertices[0] = -200;
        for (int32_t p : c.vertices) W.PtoCapa[p] = int16_t(W.NCapas - 1);
        hecho = true;
    });
    return hecho;
}

} // namespace qlm
