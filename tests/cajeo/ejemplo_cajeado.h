// The example road boxed, and the fitted sections the boxing left: for the tests that hold the
// stake-out plan and the listings against the sections.
#pragma once

#include "core/estado.h"
#include "core/fichero_top.h"
#include "platform/ajustes.h"
#include "platform/dialogos.h"
#include "prueba_util.h"
#include "qlm_rutas.h"
#include "road/cajeo_estado.h"
#include "road/cajeo_orden.h"
#include "view/eje_ajustes.h"
#include "work/empaquetado.h"

#include <QFile>
#include <QString>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace qlm::prueba {

struct Plano_Punto {
    double X = 0, Y = 0;
};

// One fitted station: its section line in plan and the fitted section's vertices (offset, height).
struct Seccion_Encajada {
    double PK = 0;
    Plano_Punto A, U;                       // the axis point and the unit vector towards the right end
    std::vector<double> X, Z;
    Plano_Punto En_Planta(double x) const { return {A.X + U.X * x, A.Y + U.Y * x}; }
};

// The example road as it is opened, with an empty settings store, its plan active.
inline void ejemplo_abierto() {
    Estado_Reiniciar();
    Ajustes_Reabre();
    QFile::remove(Ajustes_Fichero());
    Dialogos_Guion_Instala();
    const Top_Lectura l = Top_Fichero_Lee(QStringLiteral(QLM_RESOURCES_DIR "/Ejemplos/Obra Lineal.top"));
    EXPECT_TRUE(l.ok);
    Doc = l.documento;
    Dibujo_Recarga(1);
    Sesion.Eje_Actual = 1;
}

// The example road boxed as it comes (superelevation on) or with superelevation switched off in
// its own settings; `interruptor` the switch as the work stores it while on (1 as it comes), and
// `transicion` the transition of its arcs without clothoids when above 0 (30 m as it comes). The
// summary the boxing shows.
inline QString ejemplo_cajeado(bool peralte, double interruptor = 1, double transicion = 0) {
    ejemplo_abierto();
    EXPECT_EQ(Ranura_DATOS1(120).X, -1);
    EXPECT_EQ(Ranura_DATOS1(120).Altura, 1);
    Ranura_DATOS1(120).Altura = peralte ? interruptor : 0;
    if (transicion > 0) Ranura_DATOS1(120).X3 = transicion;
    QString informe;
    double desmonte = 0, terraplen = 0, diferencia = 0;
    Cajeo(QStringLiteral("T4"), informe, desmonte, terraplen, diferencia, -1, 0);
    return Guion().mostrados.empty() ? QString() : Guion().mostrados.back().texto;
}

// The fitted stations of the boxing, in order.
inline std::vector<Seccion_Encajada> secciones_encajadas() {
    std::vector<Seccion_Encajada> r;
    for (const Cajeo_Estacion& e : Cajeo_Estado.Cajeo_Estaciones) {
        if (e.Dibujo < 1) continue;
        const Dibujo& d = Doc.Dibujos[e.Dibujo];
        const Perfil_Bloque& b = d.Perfil_Bloque;
        Seccion_Encajada s;
        s.PK = b.Valores[0];
        s.A = {b.Datos[2], b.Datos[3]};
        const double l = std::hypot(b.Datos[4] - b.Datos[2], b.Datos[5] - b.Datos[3]);
        s.U = {(b.Datos[4] - b.Datos[2]) / l, (b.Datos[5] - b.Datos[3]) / l};
        for (int32_t p = 1; p <= d.Polilineas.NPol; ++p) {
            const Poli_Datos& pol = d.Polilineas.Poli_Datos[p];
            if (pol.Vertices[0] != Tipo_Seccion_Encajada) continue;
            for (int32_t k = 1; k <= pol.NVertices; ++k) {
                s.X.push_back(d.Puntos.PtoX[pol.Vertices[k]]);
                s.Z.push_back(d.Puntos.PtoY[pol.Vertices[k]]);
            }
            break;
        }
        r.push_back(s);
    }
    return r;
}

} // namespace qlm::prueba
