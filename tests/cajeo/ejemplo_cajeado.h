// The example road boxed, and the fitted sections the boxing left: for the tests that hold the
// stake-out plan and the listings against the sections.
#pragma once

#include "commands/despachador.h"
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
#include <QStringList>
#include <algorithm>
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

// The example road as it is opened, with the library's "Camino" (a 3 % crown, the example's is
// 2 %) added as a second typical section ("Añadir Sección", 5114); its plan active.
inline void ejemplo_con_camino() {
    ejemplo_abierto();
    Guion().obras.push_back(QStringLiteral(QLM_RESOURCES_DIR "/Secciones Tipo/Camino.top"));
    Ejecuta_Orden(QStringLiteral("5114"));
    Dibujo_Recarga(1);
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

// The crossfalls (percent) of a fitted section: its lanes from the axis vertex to the next one
// each way.
inline void pendientes_seccion(const Seccion_Encajada& s, double& izq, double& dch) {
    const size_t e = size_t(std::find(s.X.begin(), s.X.end(), 0.0) - s.X.begin());
    ASSERT_TRUE(e > 0 && e + 1 < s.X.size()) << s.PK;
    izq = 100 * (s.Z[e - 1] - s.Z[e]) / -s.X[e - 1];
    dch = 100 * (s.Z[e + 1] - s.Z[e]) / s.X[e + 1];
}

// The singular points' listing (key X, "P.Singulares") against the fitted sections: its last block
// has one line each, in the same order, with the crossfalls the section has to its three
// decimals (with `con_peralte`) or none; a section level both ways (where a reverse curve turns
// through 0 %) lists its station alone when its crossfalls are exactly 0. Returns how many lines
// carry values. With `lado`, the side it names is the one that rises where the two sides differ
// (sections whose crown is the same on both sides).
inline int32_t Listado_Contra_Secciones(const QString& listado, const std::vector<Seccion_Encajada>& secciones, bool con_peralte,
                                        bool lado = true) {
    const QStringList bloques = listado.split(QStringLiteral("\r\n\r\n"));
    EXPECT_EQ(bloques.size(), 4);
    const QStringList lineas = bloques.back().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    EXPECT_EQ(size_t(lineas.size()), secciones.size());
    int32_t con_valores = 0;
    for (size_t i = 0; i < std::min(size_t(lineas.size()), secciones.size()); ++i) {
        const QStringList c = lineas[qsizetype(i)].split(u' ', Qt::SkipEmptyParts);
        const Seccion_Encajada& s = secciones[i];
        EXPECT_NEAR(c[0].toDouble(), s.PK, 0.0005);
        double izq = 0, dch = 0;
        pendientes_seccion(s, izq, dch);
        const bool nivelada = std::fabs(izq) < 1e-9 && std::fabs(dch) < 1e-9;
        if (!nivelada || !con_peralte) EXPECT_EQ(c.size() == 4, con_peralte) << s.PK;
        if (c.size() != 4) continue;
        ++con_valores;
        EXPECT_NEAR(c[2].toDouble(), izq, 0.0005 + 1e-9) << s.PK;
        EXPECT_NEAR(c[3].toDouble(), dch, 0.0005 + 1e-9) << s.PK;
        // The side of the curve: the outer side rises where the section is superelevated.
        if (lado && std::fabs(izq - dch) > 0.01) EXPECT_EQ(c[1], izq < dch ? QStringLiteral("Izq") : QStringLiteral("Dch")) << s.PK;
    }
    return con_valores;
}

} // namespace qlm::prueba
