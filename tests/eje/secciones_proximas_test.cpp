// Stations closer than a millimetre are one cross section: a curve point a nanometre to a
// millimetre from a station of the interval or from the start of the axis, and an imported start
// station a fraction of a millimetre before station 0, each made into a linear work and boxed with
// superelevation as the user does it.
#include "obra_alineacion.h"
#include "obra_eje.h"

#include "../cajeo/ejemplo_cajeado.h"
#include "core/codigos_orden.h"
#include "formatos/landxml_prueba.h"
#include "kernels/eje_calculo.h"
#include "platform/ventana_obra.h"
#include "qlm_rutas.h"
#include "view/extremos.h"

#include <QString>
#include <cmath>
#include <functional>
#include <map>
#include <utility>
#include <vector>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// A section of the work near the station looked at: its chainage, its drawing's name and the
// crossfalls its fitted platform has (percent, left and right).
struct Seccion_Vista {
    double PK = 0;
    QString Nombre;
    double Izq = 0, Dch = 0;
};

class Secciones_Proximas : public Obra_Eje {
protected:
    static int32_t eje_con_curva_en(double pk_curva);
};

// Our own axis over the flat terrain: north from its first vertex to (452000, 4539400), then a
// circular curve of 300 m ("R=300") turning 50 gons to the right. The first vertex is put where
// the curve's T.E. falls at chainage `pk_curva` from chainage origin 0.
int32_t Secciones_Proximas::eje_con_curva_en(double pk_curva) {
    const double x = 452000, y2 = 4539400;
    Eje_Entrada e;
    e.Vertices = {{x, y2 - 400, 1, {}}, {x, y2, 2, QStringLiteral("R=300")}, {x + 300, y2 + 300, 3, {}}};
    const Eje_Resultado r = Eje_Calcula(e);
    double te = -1;
    for (int32_t i = 1; i <= r.Estaciones.N; ++i)
        if (r.Estaciones.Fila[i].Etiqueta.contains(QStringLiteral("T.E."))) te = r.Estaciones.Fila[i].PK;
    EXPECT_GT(te, 200);
    W.Ver_Flags.Polilineas_Ver = 1;
    return Poli({{x, y2 - 400 + te - pk_curva}, {x, y2}, {x + 300, y2 + 300}}, {{}, QStringLiteral("R=300"), {}}, 0);
}

// "Cubicar" with "Aplicar Peraltes" ticked, on the library's typical section and a provisional
// grade line; then the sections within 2 mm of `pk`.
std::vector<Seccion_Vista> cubica_y_mira(double pk) {
    Ventana_Obra_Guion_Instala().usuarios.push_back([](Formulario_Obra& f, const std::function<bool(const Evento_Obra&)>& envia) {
        f.Peraltes = true;
        envia({Evento_Obra::Peraltes, 0});
        envia({Evento_Obra::Boton, 5});
    });
    Ejecuta_Orden(QString(Cod::Cajear_obra_lineal));
    std::vector<Seccion_Vista> r;
    for (const Seccion_Encajada& s : secciones_encajadas()) {
        if (std::fabs(s.PK - pk) > 0.002) continue;
        Seccion_Vista v;
        v.PK = s.PK;
        pendientes_seccion(s, v.Izq, v.Dch);
        for (int32_t i = 1; i <= Doc.NDibujos; ++i)
            if (Doc.Dibujos[i].Tipo == tipos::Perfil && Doc.Dibujos[i].Perfil_Bloque.Valores[0] == s.PK) v.Nombre = Doc.Dibujos[i].Nombre;
        r.push_back(v);
    }
    return r;
}

} // namespace

// Each row makes a linear work as the user does (5106, "Crear") and boxes it with superelevation
// (5113, "Cubicar"), then looks at the sections within 2 mm of a station: on our own axis whose
// T.E. falls 1 nm to 1.001 mm from the interval station 200 or from the start, and on imported
// alignments whose start station is -0.0004 (station 0 of the grid 0.4 mm after it) or whose curve
// begins 5 µm after the start. Closer than a millimetre they are one section, at the station of
// the grid or the start, named after the curve point and built with the crossfall the curve
// point's own section has where it stands apart (the row of 1.001 mm before each group). There
// were two, side by side: at the start one at -2/-2 and one at the curve's full 8 %.
TEST_F(Secciones_Proximas, UnaSeccionPorEstacion) {
    struct Caso {
        const char* que;
        const char* alineacion;            // the fixture's alignment, or our own axis
        double curva;                      // our own axis: the chainage of its T.E.
        double mira;
        std::vector<double> secciones;
        int curva_en;                      // the section named after the curve point, -1 none
    };
    const Caso casos[] = {
        {"1.001 mm after 200", nullptr, 200.001001, 200, {200, 200.001001}, 1},
        {"1 nm after 200", nullptr, 200 + 1e-9, 200, {200}, 0},
        {"5 um after 200", nullptr, 200.000005, 200, {200}, 0},
        {"0.4 mm after 200", nullptr, 200.0004, 200, {200}, 0},
        {"0.4 mm before 200", nullptr, 199.9996, 200, {200}, 0},
        {"0.999 mm after 200", nullptr, 200.000999, 200, {200}, 0},
        {"1.001 mm after the start", nullptr, 0.001001, 0, {0, 0.001001}, 1},
        {"5 um after the start", nullptr, 0.000005, 0, {0}, 0},
        {"0.4 mm after the start", nullptr, 0.0004, 0, {0}, 0},
        {"start at -0.0004", "Casi cero", 0, 0, {-0.0004}, -1},
        {"imported curve 1.001 mm after the start", "Curva tras un milímetro", 0, 0, {0, 0.001001}, 1},
        {"imported curve 5 um after the start", "Curva al empezar", 0, 0, {0}, 0},
    };
    std::map<double, std::pair<double, double>> propia;   // the curve point's crossfalls, by station looked at
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        SetUp();
        int32_t p = 0;
        if (c.alineacion) {
            importa(QStringLiteral(QLM_TEST_DATA "/landxml/inicio_proximo.xml"));
            terreno_plano();
            p = alineacion_llamada(QString::fromUtf8(c.alineacion));
        } else {
            terreno_plano();
            p = eje_con_curva_en(c.curva);
            Zoom_Todo();
        }
        ASSERT_GT(p, 0);
        crea_obra(p);
        const std::vector<Seccion_Vista> v = cubica_y_mira(c.mira);
        ASSERT_EQ(v.size(), c.secciones.size());
        for (size_t k = 0; k < v.size(); ++k) {
            EXPECT_NEAR(v[k].PK, c.secciones[k], 1e-6) << k;
            EXPECT_EQ(v[k].Nombre.contains(QStringLiteral("TE")), int(k) == c.curva_en) << v[k].Nombre.toStdString();
        }
        if (c.curva_en < 0) continue;
        const Seccion_Vista& s = v[size_t(c.curva_en)];
        if (v.size() > 1) {
            propia[c.mira] = {s.Izq, s.Dch};
        } else {
            ASSERT_TRUE(propia.count(c.mira));
            EXPECT_NEAR(s.Izq, propia[c.mira].first, 1e-6);
            EXPECT_NEAR(s.Dch, propia[c.mira].second, 1e-6);
        }
    }
}
