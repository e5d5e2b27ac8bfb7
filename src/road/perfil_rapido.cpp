#include "road/perfil_rapido.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "core/geometria.h"
#include "core/intersecciones.h"
#include "road/corte_terreno.h"
#include "road/perfiles_estado.h"
#include "terrain/mdt_rectas.h"
#include "terrain/mdt_tocado.h"

#include <cmath>

namespace qlm {

namespace {

const Modelo_Corte& modelo_rectas() {
    auto& c = Perfiles.Rectas;
    const auto& R = MDT_Rectas;
    if (c.n != W.NPuntos || c.m != R.NRectas || !Copia_Al_Dia(c.X, W.PtoX) || !Copia_Al_Dia(c.Y, W.PtoY) || !Copia_Al_Dia(c.Z, W.PtoZ) ||
        !Copia_Al_Dia(c.A, R.Recta1) || !Copia_Al_Dia(c.B, R.Recta2)) {
        c.X = W.PtoX, c.Y = W.PtoY, c.Z = W.PtoZ, c.A = R.Recta1, c.B = R.Recta2;
        c.n = W.NPuntos;
        c.m = R.NRectas;
        c.modelo.Carga_Aristas(c.n, c.X, c.Y, c.Z, c.m, c.A, c.B);
    }
    return c.modelo;
}

} // namespace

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
                             int16_t& terraplen) {
    double a = 0, d = 0;
    Azimut_Distancia0(X, Y, X2, Y2, a, d);
    int32_t n = 0;
    Arreglo<double> D, P;
    Perfil_Rapido_Prepara(X, Y, X2, Y2, n, D, P);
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
    const bool desmonte = corta_d == -1 || (corta_t != -1 && std::fabs(sd) <= std::fabs(st));
    const double dist = desmonte ? dd : dt;
    cota = desmonte ? zd : zt;
    terraplen = desmonte ? int16_t(0) : int16_t(-1);
    Punto_Polar(X, Y, a, dist, X2, Y2);
}

} // namespace qlm
