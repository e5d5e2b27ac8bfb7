/*
 * Makes the cross sections of the current axis from its station table and replaces the axis's
 * earlier ones. One test decides which stations get a section, and it serves the table's marks,
 * the count announced beforehand and the drawing loop. Each chosen station has its two ends
 * placed, the solids and the terrain are cut along that line, and the drawing is held in memory.
 * The old sections are replaced only after the loop has finished, so a cancel leaves them in
 * place.
 */
#include "road/transversales_eje.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "core/geometria.h"
#include "core/numeros_texto.h"
#include "work/proceso.h"
#include "model/arbol_trabajo.h"
#include "view/eje_ajustes.h"
#include "view/eje_estado.h"
#include "road/lon_rasante.h"
#include "road/motor_ajustes.h"
#include "road/perfil_solidos.h"
#include "road/perfil_ventana.h"
#include "road/perfiles_estado.h"
#include "road/secciones_inicia.h"
#include "road/secciones_obra.h"
#include "road/transversales_comun.h"
#include "platform/picture.h"
#include "work/ventana.h"
#include "view/transformaciones.h"

#include <cmath>
#include <optional>
#include <vector>

namespace qlm {

// Compares with the nearest multiple, so rounding on either side is accepted: 60.0000004 with
// interval 20 gives q = 3 and passes, while 59.99 is 0.01 away and does not. The interval must not
// be zero.
bool PK_Multiplo_Intervalo(double pk, double intervalo) {
    const double q = std::round(pk / intervalo);
    return std::fabs(pk - q * intervalo) <= 1e-6;
}

// The first and last stations get a section whatever the interval. An interval of zero or less
// turns the multiples off, which also keeps the division above from meeting a zero. A label counts
// from four characters on.
bool Estacion_Con_Seccion(double pk, double intervalo, int32_t e, int32_t n, const QString& etiqueta, bool singulares) {
    if (e == 1 || e == n) return true;
    if (intervalo > 0 && PK_Multiplo_Intervalo(pk, intervalo)) return true;
    return singulares && etiqueta.size() > 3 && etiqueta != QLatin1String("M.");
}

// Passes no label and no singular points, so the marks cover just the two ends and the multiples;
// the run below tests the singular stations itself.
void Clo_Transversales_Filtra() {
    auto& t = Eje_Estado.Tabla_Estaciones;
    const double intervalo = Eje_Estado.Eje_Ajustes.Intervalo;
    const int32_t n = std::min(t.N, t.Fila.Limite_Superior());
    for (int32_t i = 1; i <= n; ++i)
        t.Fila[i].Marcada = Estacion_Con_Seccion(std::as_const(t.Fila)[i].PK, intervalo, i, n, QString(), false) ? -1 : 0;
}

namespace {

// The section line of a station: each end moved along its own direction from the axis point to
// the width of its side (along the normal of travel when the stored end is on the axis point),
// both ends at the height of the axis point. Written back into the station.
void pon_extremos(Estacion_Eje& s, double izq, double dch) {
    const auto extremo = [&](double& x, double& y, double ancho, double giro) {
        // An end lying on the axis point gives no direction to prolong, so the azimuth is used
        // instead. A half turn is added before the quarter turn: with Azimut 50 the left end goes
        // at 150 and the right one at 350.
        if (Distancia_Puntos(s.X, s.Y, x, y) > 1e-9) Punto_Prolonga(s.X, s.Y, x, y, ancho, x, y);
        else Punto_Polar(s.X, s.Y, s.Azimut + 200 + giro, ancho, x, y);
    };
    extremo(s.X_Izq, s.Y_Izq, izq, -100);
    extremo(s.X_Dcha, s.Y_Dcha, dch, 100);
    s.Z_Izq = s.Z;
    s.Z_Dcha = s.Z;
}

// The terrain of the section reaches both sides of the axis.
bool a_ambos_lados(const Perfil_Datos& r) {
    if (r.NPerfil < 2) return false;
    return std::as_const(r.Perfil_D)[1] <= 0 && std::as_const(r.Perfil_D)[r.NPerfil] >= 0;
}

} // namespace

// Does nothing without a final PK, triangles or at least two stations. `Cancelado` becomes -1 on a
// cancel in the loop, and Secciones_Rehusadas tells a refusal at the opening question from that
// later cancel.
void Clo_Perf_Transversales(int16_t& Cancelado) {
    // The lambda below reads this text when it is called, so the procedure name carries the last
    // step reached.
    QString paso = QStringLiteral("1");
    Guarda_Procedimiento([&] { return QStringLiteral("Clo_Perf_Transversales en ") + paso; }, [&] {
        auto& st = Eje_Estado;
        st.Secciones_Rehusadas = 0;
        if (st.PK_Final == 0 || !Hay_Triangulos(W)) return;
        const int32_t n = std::min(st.Tabla_Estaciones.N, st.Tabla_Estaciones.Fila.Limite_Superior());
        if (n < 2) return;
        paso = QStringLiteral("1a");
        Ventana().Control_Visible(QStringLiteral("FraPDF"), false);
        Perfil_Barra_Oculta();
        paso = QStringLiteral("1b");
        // Optional so that this process can be ended before the next one begins, instead of
        // lasting until the function returns.
        std::optional<Proceso_En_Curso> proceso{std::in_place, QStringLiteral("Calculando Transversales...")};
        paso = QStringLiteral("4");
        Clo_Transversales_Filtra();

        paso = QStringLiteral("8");
        const Eje_Ajustes_Datos& a = st.Eje_Ajustes;
        const bool singulares = Transv_P_Sing_Lee() == 1;
        const int32_t eje = Eje_Secciones();
        Perfil_Datos r;
        double altura_planta = 0;
        Motor_Ajustes_Lee(r, altura_planta);
        // The widths of the axis settings replace those just read, so they must be set after
        // Motor_Ajustes_Lee.
        r.P_Izq = a.Ancho_Izq;
        r.P_Dch = a.Ancho_Drc;
        Motor_Transversales& m = Perfiles_Motor();
        Transversales_Terreno(m);

        // The solids the axis runs through, along the axis points of its stations.
        paso = QStringLiteral("6");
        // Slot 0 is a filler: station e is at index e.
        std::vector<double> ax{0}, ay{0};
        Secciones_Resumen resumen;
        resumen.Eje = eje;
        resumen.Estaciones = n;
        resumen.PK_Inicio = std::as_const(st.Tabla_Estaciones.Fila)[1].PK;
        for (int32_t e = 1; e <= n; ++e) {
            const Estacion_Eje& s = std::as_const(st.Tabla_Estaciones.Fila)[e];
            ax.push_back(s.X);
            ay.push_back(s.Y);
            // Counts the stations that will be tried. Fewer drawings may result, since the loop
            // drops sections whose terrain does not reach both sides.
            resumen.Secciones += Estacion_Con_Seccion(s.PK, a.Intervalo, e, n, s.Etiqueta, singulares);
        }
        Revit_Perfil_Recorrido(ax, ay, r);

        paso = QStringLiteral("10");
        Secciones_Inicia(r, resumen, Cancelado);
        // A cancel here leaves the axis with the sections it had.
        if (Cancelado == -1) {
            st.Secciones_Rehusadas = -1;
            return;
        }

        paso = QStringLiteral("11");
        proceso.reset();
        proceso.emplace(QStringLiteral("Calculando Perfiles..."));
        int16_t partes = 50;
        // At least 1, because the loop takes a remainder by it. A cancel is noticed only at
        // multiples of this step.
        const int32_t cada = std::max(1, Progreso_Paso(n, partes, 0));
        Picture* img = Ventana().Dibujo_Picture();
        if (img) img->DrawWidth = 1;
        // Held here until the loop ends, so a cancel discards them with nothing yet replaced.
        std::vector<Dibujo> nuevos;
        for (int32_t e = 1; e <= n; ++e) {
            if (e % cada == 0) {
                if (Paso_Con_Pausa(QStringLiteral("Calculando Perfiles..."), e, cada, n)) {
                    // The old sections stay: the run was not complete.
                    Cancelado = -1;
                    return;
                }
                Ventana().Etiqueta_XYZ_Pon(1, QString::number(e) + QStringLiteral(" de") + QString::number(n) +
                                                  QStringLiteral("  ->> ") + QString::number(nuevos.size()) +
                                                  QStringLiteral("  Perfiles"));
                if (img) Ventana().Dibujo_Refresca();
            }
            paso = QStringLiteral("11a");
            Estacion_Eje& s = st.Tabla_Estaciones.Fila[e];
            // Set for stations without a section too, so the heights of their ends follow the axis
            // as well.
            s.Z_Izq = s.Z;
            s.Z_Dcha = s.Z;
            if (!Estacion_Con_Seccion(s.PK, a.Intervalo, e, n, s.Etiqueta, singulares)) continue;
            pon_extremos(s, a.Ancho_Izq, a.Ancho_Drc);
            // The section line on the plan as it is cut.
            if (img) Linea_Mundo(*img, s.X_Dcha, s.Y_Dcha, s.X_Izq, s.Y_Izq, a.Color_Espec);
            r.Eje_X = s.X, r.Eje_Y = s.Y;
            r.X1 = s.X_Izq, r.Y1 = s.Y_Izq, r.X2 = s.X_Dcha, r.Y2 = s.Y_Dcha;

            paso = QStringLiteral("12");
            // The solid spans go into `r` before the terrain is cut with the same record.
            Revit_Perfil_Rapido(r, -1);
            m.Seccion_Dibuja(r, -1);
            paso = QStringLiteral("13");
            if (!a_ambos_lados(r)) continue;
            Dibujo d = m.Seccion_Crea_Dibujo(r, QStringLiteral("PK ") + Formato_PK(s.PK, 0), W.Capa_Datos, eje);
            // An empty name means that no drawing was made.
            if (d.Nombre.isEmpty()) continue;
            d.Perfil_Bloque.Eje = eje;
            d.Perfil_Bloque.Valores[0] = s.PK;
            if (singulares && s.Etiqueta.size() > 3)
                d.Nombre += QStringLiteral(" (") + Clo_PK_Texto(s.Etiqueta) + QLatin1Char(')');
            nuevos.push_back(std::move(d));
            Cede_si_Entrada();
        }

        paso = QStringLiteral("14");
        proceso.reset();
        // Comes before the longitudinal grade drawing and the tree, so both are built with the new
        // sections in place.
        Perfiles_Sustituye(eje, true, nuevos);
        Clo_Crea_Lon_Rasante();
        // From 11 upwards these three label settings are switched to "0"; at 10 or fewer they keep
        // their values.
        if (st.Eje_Copia.N > 10) {
            st.Eje_Ajustes.Etiq_Vert = QStringLiteral("0");
            st.Eje_Ajustes.Etiq_Esp = QStringLiteral("0");
            st.Eje_Ajustes.Etiq_Tras = QStringLiteral("0");
        }
        Arbol_de_Trabajo();
    });
}

} // namespace qlm
