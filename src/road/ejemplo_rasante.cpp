/*
 * Computes the axis, samples the terrain model at its stations and builds from the samples a
 * longitudinal drawing with two polylines, terrain and grade line. The grade vertices are set at
 * heights relative to the sampled profile, so the terrain has to be gathered first. The drawing is
 * put together in a Dibujo_Nuevo and joins the work in the last step; an early return adds
 * nothing.
 */
#include "road/ejemplo_rasante.h"

#include "core/estado.h"
#include "platform/picture.h"
#include "road/clo_pinta.h"
#include "road/dibujo_nuevo.h"
#include "view/eje_estado.h"
#include "road/perfil_crea_dibujo.h"
#include "road/rasante_obra.h"
#include "view/mdt_tocado.h"

#include <cmath>
#include <vector>

namespace qlm {

namespace {

double centimetro(double v) { return std::round(v * 100.0) / 100.0; }

} // namespace

void Ejemplo_Rasante_Anade(int32_t eje, const std::vector<Ejemplo_Rasante_Vertice>& puntos) {
    Sesion.Eje_Actual = 1;
    Clo_Pinta(eje, -1);
    const auto& t = Eje_Estado.Tabla_Estaciones;
    if (t.N < 2) return;
    Dibujo_Nuevo b(tipos::Longitudinal, Rasante_Nombre(1));
    const int32_t terreno = b.Capa(QStringLiteral("Terreno"), RGB(0, 255, 0), 0);
    const int32_t rasante = b.Capa(QStringLiteral("Rasante"), RGB(255, 0, 0), 0);
    // The terrain at every station of the axis.
    std::vector<int32_t> linea{0};
    // Parallel lists with the unrounded chainage and elevation of each station that has ground;
    // the interpolation below reads these, not the rounded points.
    std::vector<double> pk, z;
    for (int32_t i = 1; i <= t.N; ++i) {
        const Estacion_Eje& e = t.Fila[i];
        int16_t fuera = 0;
        const double cota = MDT_Cota_Punto(e.X, e.Y, fuera);
        // A station off the terrain model is skipped, and the terrain line joins its neighbours
        // directly.
        if (fuera == -1) continue;
        pk.push_back(e.PK);
        z.push_back(cota);
        linea.push_back(b.Punto(centimetro(e.PK), centimetro(cota), 0, QString(), terreno));
    }
    if (pk.size() < 2 || puntos.size() < 2) return;
    b.Poli(linea, terreno, -300);
    // The vertices near the terrain, the first and the last on the profile's ends.
    auto cota_en = [&](double x) {
        // Finds the stretch holding x and interpolates in it: with chainages 0, 20, 40 and
        // elevations 320, 322, 326, x = 30 stops at k = 2 and gives 322 + 4 * 10 / 20 = 324. It
        // needs at least two samples, as checked above.
        size_t k = 1;
        while (k + 1 < pk.size() && pk[k] < x) ++k;
        return z[k - 1] + (z[k] - z[k - 1]) * (x - pk[k - 1]) / (pk[k] - pk[k - 1]);
    };
    const double largo = pk.back();
    std::vector<int32_t> vertices{0};
    for (size_t i = 0; i < puntos.size(); ++i) {
        const Ejemplo_Rasante_Vertice& r = puntos[i];
        // The end vertices take the profile's exact ends; an inner one takes its fraction of the
        // last chainage, so 0.35 of 400 m stands at 140.
        const double x = i == 0 ? pk.front() : i + 1 == puntos.size() ? pk.back() : centimetro(r.Fraccion * largo);
        const QString kv = r.Kv > 0 ? QStringLiteral("Kv= ") + QString::number(r.Kv) : QString();
        vertices.push_back(b.Punto(x, centimetro(cota_en(x) + r.Sobre), 0, kv, rasante));
    }
    b.Poli(vertices, rasante, Tipo_Rasante_Pol);
    Dibujo d = b.Termina();
    d.Triangulos = Conjunto_Triangulos();
    auto& v = d.Visualizacion;
    v.Ver_Flags.Puntos_Ver() = 1;
    v.Ver_Flags.Polilineas_Ver = 1;
    v.Vista_Estado.K = 5;
    v.Vista_Estado.Escala = -1;
    M_anade_Fichero(d);
}

} // namespace qlm
