#include "road/ejemplo_obra_lineal.h"
#include "road/ejemplo_cajeo.h"
#include "road/ejemplo_rasante.h"

#include "work/constructores.h"
#include "core/dibujo_datos1.h"
#include "work/ejemplos.h"
#include "work/empaquetado.h"
#include "core/estado.h"
#include "work/limpieza.h"
#include "work/nuevo_trabajo.h"
#include "platform/picture.h"
#include "view/eje_ajustes.h"
#include "terrain/calcula_mdt.h"
#include "kernels/eje_calculo.h"

#include <cmath>
#include <vector>

namespace qlm {

namespace {

constexpr double Obra_X0 = 431800.0, Obra_Y0 = 4472500.0;

double milimetro(double v) { return std::round(v * 1000.0) / 1000.0; }

// A valley running north-east with a ridge to the west: the road climbs out of it.
double cota_obra(double x, double y) {
    const double u = (x - 0.8 * y - 60) / 90.0;
    return 318.0 + 0.035 * x + 0.05 * y + 9.0 * (1 - std::exp(-u * u)) + 3.0 * std::sin(x / 47.0) * std::cos(y / 61.0);
}

int32_t punto_obra(double x, double y, double z, int32_t capa, const QString& codigo) {
    Punto_crea(QString::number(W.NPuntos + 1), milimetro(Obra_X0 + x), milimetro(Obra_Y0 + y), milimetro(z), codigo, capa);
    return W.NPuntos;
}

} // namespace

void Ejemplo_Ajustes_Eje(double ancho) {
    Dibujo_DATOS1(QString());
    Eje_Ajustes_Datos a;
    a.Intervalo = 20;
    a.Ancho_Izq = a.Ancho_Drc = ancho;
    a.Desplado_Izqu = a.Desplado_Dcha = 3.5;
    a.Altura = 2;
    a.Altura_Esp = 2;
    Ranuras_Geometria_Escribe(a);
    Ranuras_Dibujo_Escribe(a);
}

int32_t Ejemplo_Eje_Anade(const std::vector<Ejemplo_Vertice>& vertices, int32_t capa) {
    Arreglo<int32_t> v;
    v.Redim(int32_t(vertices.size()));
    for (size_t k = 0; k < vertices.size(); ++k) {
        const Ejemplo_Vertice& e = vertices[k];
        const QString codigo = e.R == 0 && e.L == 0 ? QString() : Eje_Codigo_Curva(e.R, e.L);
        Punto_crea(QStringLiteral("Vértice ") + QString::number(k + 1), milimetro(e.X), milimetro(e.Y), 0, codigo, capa);
        v[int32_t(k) + 1] = W.NPuntos;
    }
    Pol_crea_de_Ptos(int32_t(vertices.size()), v, capa);
    W.Poli_Datos[W.NPol].Vertices[0] = -3001;
    return W.NPol;
}

Documento Ejemplo_Obra_Lineal() {
    Ejemplo_Empieza("Obra lineal", {{"Terreno", RGB(200, 200, 0)}, {"Eje", RGB(0, 255, 0)}, {"Textos", RGB(255, 255, 255)}});

    // The survey: a loose grid of 18 x 14 points every 25 m, and its terrain model. It reaches a
    // row and a column beyond the axis's end, so that the section there has ground on both sides
    // and the earthworks run to the end of the road.
    for (int j = 0; j < 14; ++j)
        for (int i = 0; i < 18; ++i) {
            const double x = i * 25.0 + 3.1 * std::sin(2.9 * i + 1.3 * j), y = j * 25.0 + 2.7 * std::cos(1.7 * j + 2.1 * i);
            punto_obra(x, y, cota_obra(x, y), 1, QStringLiteral("TN"));
        }
    int16_t hecho = 0;
    MDT(0, 1000, hecho);

    // The axis: two clothoid curves and a circular arc between them.
    const int32_t eje_pol = Ejemplo_Eje_Anade({{Obra_X0 + 15, Obra_Y0 + 20},
                                               {Obra_X0 + 150, Obra_Y0 + 55, 120, 40},
                                               {Obra_X0 + 235, Obra_Y0 + 215, 110},
                                               {Obra_X0 + 360, Obra_Y0 + 235, 90, 35},
                                               {Obra_X0 + 395, Obra_Y0 + 300}},
                                              2);

    W.CapaActual = 3;
    Crea_Texto(QStringLiteral("Obra lineal de ejemplo"), Obra_X0 + 20, Obra_Y0 + 285, 0.0, 5.0, QString(), 0, 0);

    Ejemplo_Ajustes_Eje();

    W.Ver_Flags.Puntos_Ver() = 1;
    W.Ver_Flags.Puntos_Color_Modo() = 1;
    W.Ver_Flags.Polilineas_Ver = 1;
    W.Ver_Flags.Textos_Ver() = 1;
    W.Ver_Flags.Terreno.MDT_Ver = 1;
    Ejemplo_Curvado_Pon(1, 5);
    W.Vista_Estado.Escala = -1;
    W.CapaActual = 1;
    Quiloma_Haz();
    // Its grade line, in a longitudinal drawing of its own.
    Ejemplo_Rasante_Anade(eje_pol);
    // Its cross sections, typical section and the road boxed with them.
    Ejemplo_Cajeo_Anade();
    return Doc;
}

} // namespace qlm
