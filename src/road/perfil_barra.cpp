/*
 * Answers the keys of the profile bar and keeps a marker on the plan in step with the pointer over
 * the profile. The two pointer routines get the plan point in different ways, one by measuring
 * along a polyline and one by taking it as given. Both then fill the shared Perfil_Marca, which
 * stays visible until Perfil_Marca_Oculta clears its flag.
 */
#include "road/perfil_barra.h"
#include "work/orden_servicios.h"

#include "view/sel_senala.h"
#include "view/interaccion.h"
#include "work/dibujos_obra.h"
#include "core/error_vb.h"
#include "core/geometria.h"
#include "work/guardas.h"
#include "exchange/cad_enlace.h"
#include "exchange/dxf_perfil.h"
#include "platform/picture.h"
#include "road/perfil_consultas.h"
#include "road/perfil_crea_dibujo.h"
#include "road/perfil_exporta.h"
#include "road/perfil_ventana.h"
#include "road/perfiles_estado.h"
#include "work/ventana.h"
#include "view/transformaciones.h"

#include <vector>

namespace qlm {

namespace {

// The position is stored already converted to pixels, so it fits the view in force at the call.
void marca(double x, double y, const QString& t) {
    auto& m = Perfil_Marca;
    m.X = Pantalla_X(x);
    m.Y = Pantalla_Y(y);
    m.Texto = t;
    m.Visible = true;
    Ventana().Control_Visible(QStringLiteral("FraInf"), false);
    Ventana().Marcas_Captura_Refresca();
}

} // namespace

void Punto_A_Distancia(const double* X, const double* Y, int32_t n, double d, double& x, double& y) {
    x = y = 0;
    if (n < 2) return;
    double acumulado = 0;
    for (int32_t i = 2; i <= n; ++i) {
        double a = 0, l = 0;
        Azimut_Distancia(X[i - 1], Y[i - 1], X[i], Y[i], a, l);
        // With vertices (0, 0), (10, 0), (10, 5) and d = 12, the first chord only brings the sum
        // to 10; the second reaches 15, so the point lies 2 beyond (10, 0), at (10, 2). A distance
        // that falls exactly on a vertex is settled by the chord arriving there.
        if (acumulado + l >= d) {
            Punto_Polar(X[i - 1], Y[i - 1], a, d - acumulado, x, y);
            return;
        }
        acumulado += l;
    }
    x = X[n];
    y = Y[n];
}

void BPf_Tool(QString& tocado) {
    Guarda_Procedimiento(QStringLiteral("BPf_Tool "), [&] {
        const int32_t w = Perfiles.Puntos_Ancho_N;
        if (tocado == QLatin1String("NPKZ")) {
            Ext_Mensaje(Perfiles.Perfil_Actual.Listado, QStringLiteral("Perfil:"));
        } else if (tocado == QLatin1String("DXF")) {
            DXF_Exporta_Perfil();
        } else if (QStringList({"Cad14", "Cad15", "Cad16", "Cad17", "Cad18"}).contains(tocado)) {
            Cad_Perfil();
        } else if (tocado == QLatin1String("Long")) {
            // Crea_Perfil writes into the active drawing, so the new empty one has to be added
            // before it runs.
            if (w > 0) {
                Anade_Longitudinal();
                Crea_Perfil(QStringLiteral("Lon"));
            } else {
                Crea_Perfil_W(QStringLiteral("Lon"));
            }
            // Leaves the guarded block before descargaBarra, unlike the listing and export keys.
            return;
        } else if (tocado == QLatin1String("Trans")) {
            if (w > 0) {
                Anade_Perfil();
                Crea_Perfil(QStringLiteral("Tra"));
            } else {
                Crea_Perfil_W(QStringLiteral("Tra"));
            }
            return;
        } else if (tocado == QLatin1String("Planta")) {
            Crea_Perfil_W(QStringLiteral("Pla"));
            return;
        }
        descargaBarra();
    });
}

void Bpf_PintaLong(double& xo, double& cota, QString& t, int32_t& pol) {
    (void)cota;
    Guarda_Procedimiento(QStringLiteral("Bpf_PintaLong"), [&] {
        Polilinea_Senala(pol, 3, 0);
        // Pol_Vertices_XY raises an error on an index out of range; this test makes such a call
        // end quietly.
        if (pol < 1 || pol > W.NPol) return;
        std::vector<double> X, Y;
        Pol_Vertices_XY(pol, X, Y);
        double x = 0, y = 0;
        // Element 0 is a filler, hence one vertex fewer than the size.
        Punto_A_Distancia(X.data(), Y.data(), int32_t(X.size()) - 1, xo, x, y);
        marca(x, y, t);
    });
}

void Bpf_PintaPerf(double& x, double& y, QString& t) {
    marca(x, y, t);
    Picture* p = Ventana().Dibujo_Picture();
    if (!p) return;
    const auto& I = Inter;
    p->DrawWidth = 2;
    p->Line(Pantalla_X(I.Pto1_X), Pantalla_Y(I.Pto1_Y), Pantalla_X(I.Pto2_X), Pantalla_Y(I.Pto2_Y), RGB(255, 255, 255));
    Ventana().Dibujo_Refresca();
}

void BPf_Cierra() { Orden_Servicios().Orden_Termina(0); }

bool Perfil_Marca_Oculta() {
    // With no marker showing, a mouse move costs no refresh.
    if (!Perfil_Marca.Visible) return false;
    Perfil_Marca.Visible = false;
    Ventana().Marcas_Captura_Refresca();
    return true;
}

} // namespace qlm
