#include "road/perfil_rapido.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "core/geometria.h"
#include "core/intersecciones.h"
#include "terrain/corte_terreno.h"
#include "road/perfiles_estado.h"
#include "terrain/mdt_rectas.h"
#include "view/mdt_tocado.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qlm {

namespace {

const Modelo_Corte& modelo_rectas() {
    auto& c = Perfiles.Rectas;
    const auto& R = MDT_Rectas;
    const bool aristas = c.m == R.NRectas && Copia_Al_Dia(c.A, R.Recta1) && Copia_Al_Dia(c.B, R.Recta2);
    if (aristas && c.n == W.NPuntos && Copia_Al_Dia(c.X, W.PtoX) && Copia_Al_Dia(c.Y, W.PtoY) && Copia_Al_Dia(c.Z, W.PtoZ))
        return c.modelo;
    if (aristas && c.n >= 0 && W.NPuntos > c.n && Prefijo_Igual(c.X, W.PtoX, c.n) && Prefijo_Igual(c.Y, W.PtoY, c.n) &&
        Prefijo_Igual(c.Z, W.PtoZ, c.n)) {
        // Only points added since (contact points, slope ends): the grid stands as it was.
        c.X = W.PtoX, c.Y = W.PtoY, c.Z = W.PtoZ;
        c.n = W.NPuntos;
        c.modelo.Anade_Puntos(c.n, c.X, c.Y, c.Z);
        return c.modelo;
    }
    c.X = W.PtoX, c.Y = W.PtoY, c.Z = W.PtoZ, c.A = R.Recta1, c.B = R.Recta2;
    c.n = W.NPuntos;
    c.m = R.NRectas;
    c.modelo.Carga_Aristas(c.n, c.X, c.Y, c.Z, c.m, c.A, c.B);
    ++c.construcciones;
    return c.modelo;
}

// Margin kept from the zone's sides: a crossing snapped to an edge's end a little away still
// comes from an edge inside.
constexpr double Borde_Zona = 0.05;
// Height by which both slopes clear the terrain's range beyond their reach.
constexpr double Holgura_Talud = 0.5;

// The distance beyond which the cut slope (Hd) and the fill slope (Ht) from height Z both stand
// clear of every terrain height of the zone's model.
double alcance_taludes(const Zona_Taludes& zona, double Z, double Hd, double Ht) {
    return std::max({(zona.zmax + Holgura_Talud - Z) * Hd, (Z - zona.zmin + Holgura_Talud) * Ht, 0.0});
}

// The profile of the 10 000 m ray from (x, y) through (x2, y2), as Perfil_Rapido_Prepara measures
// it, from the zone. A slope from Z meets the terrain within its reach or nowhere, so the zone's
// profile serves when it holds every entry up to the first one beyond the reach; false otherwise.
bool perfil_zona(const Zona_Taludes& zona, double x, double y, double x2, double y2, double Z, double Hd, double Ht,
                 int32_t& n, Arreglo<double>& D, Arreglo<double>& P) {
    if (!zona.valida || !(Hd > 0) || !(Ht > 0)) return false;
    const double alcance = alcance_taludes(zona, Z, Hd, Ht);
    double a = 0, d = 0, ex = 0, ey = 0;
    Azimut_Distancia0(x, y, x2, y2, a, d);
    Punto_Polar(x, y, a, 10000, ex, ey);
    std::vector<Corte_Punto> c;
    double z = 0;
    if (zona.modelo.Cota(x, y, z)) c.push_back({0, z, 0});
    double x1 = x, y1 = y;
    if (std::fabs(x1 - ex) < 0.0001) x1 += 0.0001;
    if (std::fabs(y1 - ey) < 0.0001) y1 += 0.0001;
    // How far the ray runs inside the zone's box.
    const double bx0 = zona.x0 + Borde_Zona, bx1 = zona.x1 - Borde_Zona, by0 = zona.y0 + Borde_Zona, by1 = zona.y1 - Borde_Zona;
    if (!(x1 >= bx0 && x1 <= bx1 && y1 >= by0 && y1 <= by1)) return false;
    const double largo = Distancia_Puntos(x1, y1, ex, ey);
    if (!(largo > 0)) return false;
    const double ux = (ex - x1) / largo, uy = (ey - y1) / largo;
    double dentro = largo;
    if (ux > 0) dentro = std::min(dentro, (bx1 - x1) / ux);
    if (ux < 0) dentro = std::min(dentro, (bx0 - x1) / ux);
    if (uy > 0) dentro = std::min(dentro, (by1 - y1) / uy);
    if (uy < 0) dentro = std::min(dentro, (by0 - y1) / uy);
    if (!(dentro > alcance)) return false;
    const auto cruces = zona.modelo.Corta(x1, y1, ex, ey, Corte_Modo::Clasico, false);
    c.insert(c.end(), cruces.begin(), cruces.end());
    if (zona.modelo.Cota(ex, ey, z)) c.push_back({largo, z, zona.modelo.Aristas() + 1});
    Corte_Ordena(c);
    const auto mas_alla = std::find_if(c.begin(), c.end(), [&](const Corte_Punto& p) { return p.D > alcance; });
    if (mas_alla == c.end() || mas_alla->D > dentro) return false;
    n = int32_t(c.size());
    D.Redim(n);
    P.Redim(n);
    for (int32_t i = 1; i <= n; ++i) {
        D[i] = c[size_t(i - 1)].D;
        P[i] = c[size_t(i - 1)].Z;
    }
    return true;
}

} // namespace

void Zona_Taludes_Prepara(Zona_Taludes& zona, double bx0, double by0, double bx1, double by1, double zlo, double zhi,
                          double Hd, double Ht) {
    zona = Zona_Taludes{};
    const Trabajo& w = W;
    const auto& R = MDT_Rectas;
    if (R.NRectas < 1 || !(Hd > 0) || !(Ht > 0) || !(bx0 <= bx1) || !(by0 <= by1)) return;
    if (!Cotas_Extremas_Triangulos(w.NPuntos, w.PtoZ, w.NTri, w.Tri1, w.Tri2, w.Tri3, zona.zmin, zona.zmax)) return;
    // Room for the reach from the lowest and the highest start, twice over: corners flatten their
    // slopes (a square one by 1.41) and slopes may start on an edge's extension.
    const double alcance = std::max(alcance_taludes(zona, zlo, Hd, Ht), alcance_taludes(zona, zhi, Hd, Ht));
    const double margen = 2 * alcance + 20;
    if (!std::isfinite(margen)) return;
    zona.x0 = bx0 - margen, zona.y0 = by0 - margen, zona.x1 = bx1 + margen, zona.y1 = by1 + margen;
    zona.modelo.Carga_Zona(w.NPuntos, w.PtoX, w.PtoY, w.PtoZ, w.NTri, w.Tri1, w.Tri2, w.Tri3, R.NRectas, &R.Recta1,
                           &R.Recta2, zona.x0, zona.y0, zona.x1, zona.y1);
    zona.valida = true;
}

void Perfil_Rapido(double& x1, double& y1, double& x2, double& y2, int32_t& n, Arreglo<double>& D, Arreglo<double>& Z) {
    std::vector<Corte_Punto> c;
    Guarda_Procedimiento(QStringLiteral("Perfil Rápido1"), [&] {
        int16_t fuera = 0;
        double z = MDT_Cota_Punto(x1, y1, fuera);
        if (fuera == 0) c.push_back({0, z, 0});
        if (std::fabs(x1 - x2) < 0.0001) x1 += 0.0001;
        if (std::fabs(y1 - y2) < 0.0001) y1 += 0.0001;
        const Modelo_Corte& m = modelo_rectas();
        const auto cruces = m.Corta(x1, y1, x2, y2, Corte_Modo::Clasico);
        c.insert(c.end(), cruces.begin(), cruces.end());
        fuera = 0;
        z = MDT_Cota_Punto(x2, y2, fuera);
        if (fuera == 0) c.push_back({Distancia_Puntos(x1, y1, x2, y2), z, m.Aristas() + 1});
    });
    Corte_Ordena(c);
    n = int32_t(c.size());
    D.Redim(n);
    Z.Redim(n);
    for (int32_t i = 1; i <= n; ++i) {
        D[i] = c[size_t(i - 1)].D;
        Z[i] = c[size_t(i - 1)].Z;
    }
}

void Perfil_Rapido_Prepara(double x, double y, double x2, double y2, int32_t& n, Arreglo<double>& D,
                           Arreglo<double>& Z) {
    double a = 0, d = 0, ex = 0, ey = 0;
    Azimut_Distancia0(x, y, x2, y2, a, d);
    Punto_Polar(x, y, a, 10000, ex, ey);
    Perfil_Rapido(x, y, ex, ey, n, D, Z);
}

void Plataf_Biseccion_Lineas(double X, double Y, double Z, double& X2, double& Y2, double& cota, double Hd, double Ht,
                             int16_t& terraplen, const Zona_Taludes* zona) {
    double a = 0, d = 0;
    Azimut_Distancia0(X, Y, X2, Y2, a, d);
    int32_t n = 0;
    Arreglo<double> D, P;
    const bool en_zona = zona && perfil_zona(*zona, X, Y, X2, Y2, Z, Hd, Ht, n, D, P);
    if (!en_zona) Perfil_Rapido_Prepara(X, Y, X2, Y2, n, D, P);
    // The two slopes in the profile's plane (distance, elevation), 10 000 m long from (0, Z).
    auto talud = [&](double h, double v, int16_t& hallado, double& dx, double& dz, double& salto) {
        double az = 0, l = 0, ex = 0, ez = 0;
        Azimut_Distancia0(0, Z, h, Z + v, az, l);
        Punto_Polar(0, Z, az, 10000, ex, ez);
        Interseccion_Poli_Recta(0, Z, ex, ez, n, D.Datos(), P.Datos(), hallado, dx, dz, salto);
    };
    int16_t corta_d = 0, corta_t = 0;
    double dd = 0, zd = 0, sd = 0, dt = 0, zt = 0, st = 0;
    talud(Hd, 1, corta_d, dd, zd, sd);
    talud(Ht, -1, corta_t, dt, zt, st);
    if (en_zona && corta_d != -1 && corta_t != -1) {
        // Neither meets: the choice goes by where each passes the profile's end, which only the
        // whole model knows.
        Perfil_Rapido_Prepara(X, Y, X2, Y2, n, D, P);
        talud(Hd, 1, corta_d, dd, zd, sd);
        talud(Ht, -1, corta_t, dt, zt, st);
    }
    const bool desmonte = corta_d == -1 || (corta_t != -1 && std::fabs(sd) <= std::fabs(st));
    const double dist = desmonte ? dd : dt;
    cota = desmonte ? zd : zt;
    terraplen = desmonte ? int16_t(0) : int16_t(-1);
    Punto_Polar(X, Y, a, dist, X2, Y2);
}

} // namespace qlm
